"""Level6, "Cannon row": fire cannons shoot every 3 s, slow shots (2 units/s)
at the height of the cannon's mouth, all cannons of the level together, and
a shot lives 8 s (16 units). Level3 showed one low cannon to jump; here the
height of the mouth is the lesson: a cannon on a high bridge shoots over the
head of a hero who stays down; a plank road carries the hero over a low
cannon's line to the cannon itself, a step down to the ground behind it;
its start lies beyond the shots' reach, so the jump onto it is a plain one.
The gate and the ledge of diamond 3 lie out of every cannon's reach."""
import dataclasses

from kit import THEMES, Background, Level

# The cannon row at noon on a hazy, hot day: pale sky, dry hills.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_haze.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_dry.svg", 40, 10, 0.4)))

REACH = 16 + 1.5   # a shot's flight, and a margin for the hero's width


def road_cannon(lv, end):
    """A plank road (top 5, the shots fly under it) ending at `end` against
    a low cannon; the road starts where the cannon's shots no longer reach."""
    c = end + 0.7                     # the cannon's left side meets the road's end
    start = int(c - 0.95 - REACH) + 1
    lv.platform(start, end, 5)
    lv.cannon(c)
    return start, c


def step_coins(lv, s):
    """Coins on the jump up onto a road that starts at s."""
    for dx, y in ((-2, 5.0), (-1, 6.6), (0, 7.2)):
        lv.coin(s + dx, y)


def level():
    lv = Level("Level6", 196)
    lv.theme = LOOK
    lv.ground(0, 196)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # Teach: the bridge cannon. Its shots fly at 7.7, over a hero who walks
    # on; the bridge (underside 6) is out of a jump's reach from the ground.
    lv.platform(17, 25, 7)
    lv.cannon(22, 7)
    lv.coins(15, 4.2, 10)

    # Develop: the plank road over a low cannon's line; diamond 1 on the
    # cannon, where the road ends.
    s, c = road_cannon(lv, 50)
    step_coins(lv, s)
    lv.coins(s + 2, 6.2, 12)
    lv.diamond(c, 5.4)
    lv.coins(c + 3, 4.2, 5)

    # A pool out of reach of the next bridge cannon, whose shots would meet the
    # top of the jump; then the twist: that bridge cannon over the way, and another
    # plank road whose cannon (diamond 2) shoots under it.
    lv.gap(55, 57)
    lv.coin_arc(54.2, 57.8, 4.6, 1.6, 4)
    lv.platform(70, 78, 7)
    lv.cannon(75, 7)
    lv.coins(67, 4.2, 12)
    s, c = road_cannon(lv, 104)
    step_coins(lv, s)
    lv.coins(s + 2, 6.2, 12)
    lv.diamond(c, 5.4)
    lv.coins(c + 3, 4.2, 6)
    lv.gap(118, 120)
    lv.coin_arc(117.2, 120.8, 4.6, 1.6, 4)
    last = c

    # Off the path, out of every cannon's reach: a spring to a ledge with
    # diamond 3; the gate after it.
    lv.coins(124, 4.2, 8)
    lv.spring(136)
    lv.coins(136.3, 6.2, 3, dx=0.4, dy=0.9)      # on the bounce
    lv.platform(138, 144, 7)
    lv.coins(138.5, 8, 4)
    lv.diamond(143.3, 8.2)
    lv.coins(147, 4.2, 8)
    assert 136 > last + REACH

    # Coins along the open path: a level pays for its next one (docs/levels.md).

    lv.path_coins(4, 170)

    lv.path_coins(4, 170, every=2, rise=2.8)

    lv.gate(172)
    lv.end(180)
    lv.decorate(skip=[(14, 26), (30, 52), (67, 79), (84, 107), (134, 146), (170, 182)])
    return lv


if __name__ == "__main__":
    level().write()

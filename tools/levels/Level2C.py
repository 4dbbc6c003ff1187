"""Level2C, "Fire Night": a mountain night lit by fire. Fireballs hang low
on the path and are jumped; fire cannons shoot slow shots at the height of
their mouths, which pass just under a hero standing on a cannon, or on snow
and ice as high as its top. So the way keeps to that height: an ice ledge
(diamond 1), a shelf with a plain cannon sunk in it, two ice cannons over a
trough (diamond 2 on the shelf past them), a lake crossed on six firing ice
cannons, each with an ice block behind it to land on; then the twist,
holders between the cannons, sinking at each landing, walked off onto the
next cannon; last, a row of low fireballs and a
cannon sunk in the snow before the gate."""
import dataclasses

from kit import THEMES, Background, Level

# Island 3 on a moonless night: the fire is the light.
FIRE_NIGHT = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_fire_night.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_fire_night.svg", 40, 10, 0.4)))


def ice_cannon(lv, x, y=3.6):
    """A fire cannon frozen into ice ("IceCannon"): it fires like any other,
    and its top is ground, so the hero can jump off it."""
    return lv.place("IceCannon", x, y, w=1.6, h=1.2)


def post(lv, n):
    """An ice cannon at n + 0.3 on a pedestal, an ice block three wide behind
    it, flush with its top: 4.4 to land on, the next cannon's shots under it."""
    lv.ground(n, n + 1, top=3)
    ice_cannon(lv, n + 0.3)
    lv.ground(n + 1, n + 4, top=4)


def level():
    lv = Level("Level2C", 230, island=3)
    lv.theme = FIRE_NIGHT

    # Teach: a low fireball on the path; an ice ledge one over the bump,
    # too low to pass under, with diamond 1 at its end.
    lv.ground(0, 150)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.fireball(14, 3.6)
    lv.coin_arc(12, 16, 4.5, 3, 5)
    lv.ground(20, 24, top=4)
    lv.platform(24, 31, 5, tile="stone")
    lv.coins(24.8, 6, 4)
    lv.diamond(30.3, 6.2)

    # A shelf as high as the cannons' tops: their shots fly under it. A
    # fireball on it; a plain cannon sunk in it (walked over, never jumped
    # from); two ice cannons over a trough, jumped from one to the other
    # while the second fires under; diamond 2 on the shelf past them.
    lv.ground(31, 50, top=4)
    lv.fireball(36, 4.6)
    lv.coin_arc(34, 38, 5.5, 2.6, 3)
    lv.coins(40, 5.2, 8)
    lv.cannon(50.3, 3)
    lv.ground(51, 67, top=4)
    lv.coins(52, 5.2, 8, dx=2)
    ice_cannon(lv, 68)
    ice_cannon(lv, 72)
    lv.coin(68, 5)
    lv.coin_arc(68.5, 71.5, 5.6, 1.4, 3)
    lv.ground(73, 94, top=4)
    lv.coins(74, 5.2, 4)
    lv.diamond(78, 5.4)
    lv.coins(80, 5.2, 12)

    # Develop: the cannon lake, six ice cannons with their blocks; diamond 3
    # at the top of the middle jump.
    lv.gap(94, 150)
    for k in range(6):
        post(lv, 96 + 6 * k)
    for k in range(5):
        if k != 2:
            lv.coin_arc(99 + 6 * k, 103 + 6 * k, 5.6, 2.2, 3)
        lv.coins(97.5 + 6 * k, 5.2, 2)
    lv.diamond(112.5, 7.6)

    # Twist: holders between ice cannons, high enough that three landings
    # (over, back for a diamond, over again) still leave one over the line
    # of fire; each sinks at a landing and the hero walks off it onto the
    # next cannon.
    lv.holder(133, 6.5)
    lv.ground(135, 136, top=3)
    ice_cannon(lv, 135.3)
    lv.ground(136, 139, top=4)
    lv.holder(142, 6.5)
    lv.ground(144, 145, top=3)
    ice_cannon(lv, 144.3)
    lv.ground(145, 150, top=4)
    for x in (133, 142):
        lv.coins(x - 0.8, 7.4, 3, dx=0.8)
    lv.ground(150, 230)

    # Test: low fireballs in a running rhythm, a step up to a stretch as high
    # as the last cannon's top, sunk in it, whose shots fly under the hero.
    for x in (162, 168, 174):
        lv.fireball(x, 3.6)
        lv.coin_arc(x - 2, x + 2, 4.6, 3, 3)
    lv.ground(180, 199, top=4)
    lv.fireball(186, 4.6)
    lv.coin_arc(184, 188, 5.6, 3, 3)
    lv.coins(190, 5.2, 8)
    lv.cannon(200.3, 3)
    lv.coins(203, 4.2, 5)

    lv.gate(214)
    lv.end(221)
    lv.decorate(skip=[(10, 94), (150, 152), (160, 206), (212, 223)])
    return lv


if __name__ == "__main__":
    level().write()

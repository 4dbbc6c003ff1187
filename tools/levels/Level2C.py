"""Level2C, "Fire Night": a mountain night lit by fire. Fireballs hang low
on the path and are jumped; fire cannons shoot slow shots at the height of
their mouths. The cannons stand in open fire channels under plank bridges,
so their shots run well under the hero's feet, in plain view, and
hurt only who falls in: an ice ledge (diamond 1), a bridge with holes over a
channel of three cannons (diamond 2 on the shelf past it), a lake crossed on
planks over six firing cannons; then the twist, holders between the
planks, sinking at each landing, walked off onto the next plank; last, a row
of low fireballs and a bridge over the last cannon before the gate."""
import dataclasses

from kit import THEMES, Background, Level

# Island 3 on a moonless night: the fire is the light.
FIRE_NIGHT = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_fire_night.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_fire_night.svg", 40, 10, 0.4)))


def ice_cannon(lv, x, y=2.4):
    """A fire cannon frozen into ice ("IceCannon"), standing in a fire channel
    (floor at 2) under the planks at 4: its shots fly at 2.2-2.8, in the
    open under the planks' underside at 3."""
    return lv.place("IceCannon", x, y, w=1.6, h=1.2)


def channel(lv, x0, x1, holes=()):
    """A fire channel from x0 to x1 (floor at 2, open up to 3) under a bridge of
    planks at 4, with holes (x, width) jumped over: who falls in stands in
    the line of fire and jumps out."""
    lv.ground(x0, x1, top=2)
    x = x0
    for h, w in sorted(holes) + [(x1, 0)]:
        lv.platform(x, h, 4)
        x = h + w


def post(lv, n):
    """An ice cannon at n + 0.3 on a pedestal in the lake, under a plank
    four long; the next cannon's shots fly under the plank, over the water."""
    lv.ground(n, n + 1, top=2)
    ice_cannon(lv, n + 0.3)
    lv.platform(n, n + 4, 4)


def level():
    lv = Level("Level2C", 230, island=3)
    lv.theme = FIRE_NIGHT

    # Teach: a low fireball on the path; an ice ledge one over the bump,
    # too low to pass under, with diamond 1 at its end.
    lv.ground(0, 150)
    lv.hero(3)
    # The first fireball short of the Hit button while the camera waits at
    # the level's start.
    lv.coins(5, 4.2, 3)
    lv.fireball(12, 3.6)
    lv.coin_arc(10, 14, 4.5, 3, 5)
    lv.ground(20, 24, top=4)
    lv.platform(24, 31, 5, tile="stone")
    lv.coins(24.8, 6, 4)
    lv.diamond(30.3, 6.2)

    # The fire channel: cannons stand in an open channel under a bridge of
    # planks, their shots run along it well under the hero's feet; holes in
    # the bridge are jumped (a fireball on it too). Shots live 16 units, so
    # the channel runs on 16 past the first cannon's muzzle.
    lv.ground(31, 32, top=4)
    channel(lv, 32, 74, holes=((43, 2), (57, 2), (65, 2)))
    lv.fireball(36, 4.6)
    lv.coin_arc(34, 38, 5.5, 2.6, 3)
    lv.coin_arc(42, 46, 5.6, 2.2, 3)
    lv.coins(48, 5.2, 8)
    lv.cannon(50.3, 2.4)
    lv.coin_arc(56, 60, 5.6, 2.2, 3)
    ice_cannon(lv, 68)
    ice_cannon(lv, 72)
    lv.coin_arc(64, 68, 5.6, 2.2, 3)
    lv.coins(69, 5.2, 4)
    lv.ground(74, 94, top=4)
    lv.coins(75, 5.2, 2)
    lv.diamond(78, 5.4)
    lv.coins(80, 5.2, 12)

    # Develop: the cannon lake, six ice cannons under their planks; diamond 3
    # at the top of the middle jump.
    lv.gap(94, 150)
    for k in range(6):
        post(lv, 96 + 6 * k)
    for k in range(5):
        if k != 2:
            lv.coin_arc(99 + 6 * k, 103 + 6 * k, 5.6, 2.2, 3)
        lv.coins(97.5 + 6 * k, 5.2, 2)
    lv.diamond(112.5, 7.6)

    # Twist: holders between the planks, high enough that three landings
    # (over, back for a diamond, over again) still leave one well over the
    # planks; each sinks at a landing and the hero walks off it onto the next
    # plank.
    lv.holder(133, 6.5)
    lv.ground(135, 136, top=2)
    ice_cannon(lv, 135.3)
    lv.platform(135, 139, 4)
    lv.holder(142, 6.5)
    lv.ground(144, 145, top=2)
    ice_cannon(lv, 144.3)
    lv.platform(144, 150, 4)
    for x in (133, 142):
        lv.coins(x - 0.8, 7.4, 3, dx=0.8)
    lv.ground(150, 230)

    # Test: low fireballs in a running rhythm, a step up to a last bridge
    # over a channel with a fireball on it; the last cannon under its end,
    # and the way down to the gate as low as the channel's floor, so its
    # shots, flying after a hero who has passed it, run in the open.
    for x in (162, 168, 174):
        lv.fireball(x, 3.6)
        lv.coin_arc(x - 2, x + 2, 4.6, 3, 3)
    lv.ground(180, 182, top=4)
    channel(lv, 182, 204)
    lv.ground(204, 230, top=2)
    lv.fireball(186, 4.6)
    lv.coin_arc(184, 188, 5.6, 3, 3)
    lv.coins(190, 5.2, 8)
    lv.cannon(200.3, 2.4)
    lv.coins(206, 3.2, 7)

    lv.gate(214)
    lv.end(221)
    lv.decorate(skip=[(10, 94), (150, 152), (160, 206), (212, 223)])
    return lv


if __name__ == "__main__":
    level().write()

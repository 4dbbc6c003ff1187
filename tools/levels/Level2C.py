"""Level2C, "Fire Night": a mountain night lit by fire. Fireballs hang low
on the path and are jumped; fire cannons shoot slow shots at the height of
their mouths, which pass just under a hero standing on a cannon. So a
cannon is a safe step: two on dry ground first, then a lake crossed on the
tops of six cannons standing on ice posts, all firing; then the twist,
holders between the cannons that sink into the line of fire at a landing;
last, a row of low fireballs and a cannon before the gate."""
import dataclasses

from kit import THEMES, Background, Level

# Island 3 on a moonless night: the fire is the light.
FIRE_NIGHT = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_fire_night.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_fire_night.svg", 40, 10, 0.4)))


def ice_cannon(lv, x):
    """A fire cannon frozen into ice ("IceCannon"): it fires like any other,
    and its top is ground, so the hero can jump off it."""
    return lv.place("IceCannon", x, lv.top_at(x) + 0.6, w=1.6, h=1.2)


def level():
    lv = Level("Level2C", 230, island=3)
    lv.theme = FIRE_NIGHT

    # Teach: low fireballs on the path; diamond 1 on an ice ledge above it,
    # reached from a bump, with a fireball to jump on the ledge.
    lv.ground(0, 93)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.fireball(14, 3.6)
    lv.coin_arc(12, 16, 4.5, 3, 5)
    lv.ground(20, 23, top=4)
    lv.platform(24, 31, 6, tile="stone")
    lv.fireball(28.2, 6.6)
    lv.coin_arc(26.5, 29.9, 7.2, 1.8, 3)
    lv.diamond(30.3, 7)
    lv.coins(24.5, 4.2, 7)

    # A cannon on open ground: jump its shots, then the cannon.
    lv.coins(34, 4.2, 8)
    lv.cannon(50)

    # Two ice cannons side by side: stand on one while the other fires under
    # you (coins on their tops); diamond 2 on a plank reached from the second.
    lv.coins(56, 4.2, 6)
    ice_cannon(lv, 68)
    ice_cannon(lv, 72.5)
    lv.coin(68, 5)
    lv.coin(72.5, 5)
    lv.platform(75, 79, 6)
    lv.coins(75.5, 7, 2)
    lv.diamond(78, 7)

    # An ice shelf before the lake, a unit over the ground: the lake's shots
    # pass under a hero who stands on it.
    lv.ground(80, 93, top=4)
    lv.coins(81, 5.2, 11)

    # Develop: the cannon lake, six ice cannons on posts; diamond 3 over the
    # middle gap, at the top of the jump.
    lv.gap(93, 122)
    posts = (96, 100.5, 105, 109.5, 114, 118.5)
    for x in posts:
        lv.ground(x - 1, x + 1)
        ice_cannon(lv, x)
    for a, b in zip(posts, posts[1:]):
        if (a, b) != (105, 109.5):
            lv.coin_arc(a, b, 5.2, 2.6, 3)
    lv.diamond(107.25, 8.1)
    lv.ground(122, 128, top=4)
    lv.coins(123, 5.2, 4)

    # Twist: holders between the ice cannons; a landing sinks one into the
    # line of fire, so go on at once.
    lv.gap(128, 153)
    lv.holder(131.5, 4)
    lv.ground(135, 137)
    ice_cannon(lv, 136)
    lv.holder(140.5, 4)
    lv.ground(144, 146)
    ice_cannon(lv, 145)
    lv.holder(149.5, 4)
    for x in (131.5, 140.5, 149.5):
        lv.coins(x - 0.8, 5.2, 3, dx=0.8)
    lv.ground(153, 230)

    # Test: low fireballs in a running rhythm, a last cannon before the gate.
    for x in (166, 172, 178, 184):
        lv.fireball(x, 3.6)
        lv.coin_arc(x - 2, x + 2, 4.6, 3, 3)
    lv.coins(187, 4.2, 6)
    lv.cannon(200)
    lv.coins(202, 5.5, 5)

    lv.gate(214)
    lv.end(221)
    lv.decorate(skip=[(10, 32), (44, 93), (122, 128), (160, 206), (212, 223)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level6, "Cannon row": fire cannons shoot at the hero every 3 s, slow shots
(2 units/s) at the height of the cannon's mouth. Jump a low shot; stay down
under a high one; a cannon is also a step. Shots can be seen coming from a
screen away, and each hits for a fifth of the health bar."""
from kit import Level


def level():
    lv = Level("Level6", 208)

    # Teach: one cannon on open ground, coins over the shots show the jump.
    lv.ground(0, 40)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.cannon(34)
    for x in (20, 25):
        lv.coin_arc(x - 1.5, x + 1.5, 4.6, 1.2, 3)
    # Off the path: planks over the cannon, out of its line, with diamond 1.
    lv.platform(27, 30, 5)
    lv.platform(31, 38, 7)
    lv.coins(31.5, 8, 5)
    lv.diamond(37.3, 8.2)

    # Develop: a cannon on a bridge shoots over the hero's head; walking
    # under it is safe, jumping there is the mistake.
    lv.ground(40, 70)
    lv.platform(56, 62, 6)
    lv.cannon(60.5, 6)
    lv.coins(44, 4.2, 8)
    lv.coins(56.5, 4.2, 5)

    # A pool, then a low cannon again.
    lv.gap(70, 72)
    lv.ground(72, 97)
    lv.cannon(92)
    lv.coin_arc(69.5, 72.5, 4.6, 1.4, 3)
    lv.coins(76, 4.2, 4)

    # Planks over water with fireballs hanging in the gaps: jump from the
    # edge to clear them. Diamond 2 on the arc of the second jump.
    lv.gap(97, 120)
    for i, x in enumerate((97, 103, 109, 115)):
        lv.platform(x, x + 3, 3 + (i % 2))
        lv.coins(x + 0.5, 4.2 + (i % 2), 3)
    lv.fireball(101.5, 4.2)
    lv.fireball(107.5, 4.4)
    lv.fireball(113.5, 4.2)
    lv.diamond(108, 7.4)
    lv.ground(120, 208)

    # Test: jump the low cannon's shots and the cannon, then on under the
    # bridge cannon without a jump; a last low cannon.
    lv.cannon(134)
    lv.platform(146, 154, 6)
    lv.cannon(152, 6)
    lv.coins(122, 4.2, 6)
    lv.coins(137, 4.2, 6)
    lv.coins(146.5, 4.2, 7)
    lv.cannon(176)
    lv.coins(160, 4.2, 6)
    # Off the path: a spring behind the last cannon to a ledge with diamond 3.
    lv.spring(182)
    lv.platform(184, 188, 7)
    lv.coins(184.5, 8, 3)
    lv.diamond(187.5, 8.2)

    lv.gate(194)
    lv.end(201)
    lv.decorate(skip=[(26, 38), (55, 63), (90, 94), (132, 136), (144, 155), (174, 178), (180, 184), (192, 203)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level7, "Rockslide": rocks that crush at a touch. Fallen boulders lie on
the path to be jumped; boxes overhead break from below and open the way up;
then the rolling rocks wait under a bridge, and bouncing on their switch sets
them rolling after the hero, faster than it runs, in a straight line over
every gap, until a wall stops them. The spring at the end is the way out."""
from kit import Level


def level():
    lv = Level("Level7", 184)

    # Teach: boulders fall onto the path as the level starts; jump them.
    lv.ground(0, 38)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    for x in (18, 25, 31):
        lv.fall_rock(x, 7)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    lv.gap(38, 41)
    lv.ground(41, 60)
    lv.fall_rock(46, 7)
    lv.fall_rock(54, 7)
    lv.coin_arc(52.2, 55.8, 5.2, 1.2, 3)

    # Boxes overhead: a shelf whose end is two boxes, a spring under them.
    # The first bounce breaks a box, the next goes up to diamond 1.
    lv.ground(60, 80)
    lv.platform(69, 76, 8)
    lv.box(67, 7)
    lv.box(68, 7)
    lv.ground(66, 70, top=4)
    lv.spring(68)
    lv.coins(70, 9, 5)
    lv.diamond(75, 9.2)
    lv.coins(61, 4.2, 5)

    # The rock trench: five rocks rest under a bridge; the switch is past it.
    lv.ground(80, 82, top=4)
    lv.ground(82, 84, top=5)
    lv.ground(84, 102)
    lv.platform(84, 102, 6)
    for x in (87, 90, 93, 96, 99):
        lv.rock(x, 3)
    lv.platform(92, 95, 9)                  # a detour up from the bridge
    lv.diamond(94, 9.5)                     # low enough to show under the HUD bar
    lv.coins(85, 7, 6)
    lv.coins(96, 7, 4)

    # Test: bounce on the switch and run. Two gaps, then the spring up to the
    # terrace, whose wall stops the rocks.
    lv.ground(102, 120)
    lv.rock_switch(106)
    lv.coins(109, 4.2, 9)
    lv.coins(124.5, 4.2, 6)
    lv.gap(120, 123)
    lv.ground(123, 132)
    lv.diamond(121.5, 6.2)                  # on the jump over the first gap
    lv.gap(132, 135)
    lv.ground(135, 146)
    lv.coin_arc(131.5, 135.5, 4.8, 1.4, 4)
    lv.spring(143)
    lv.ground(146, 184, top=7)
    lv.coins(148, 8, 6)
    lv.coin_arc(156, 162, 8.3, 2.0, 5)

    lv.gate(170)
    lv.end(177)
    lv.decorate(skip=[(16, 20), (23, 33), (44, 56), (66, 70), (80, 102), (104, 108), (141, 145), (168, 179)])
    return lv


if __name__ == "__main__":
    level().write()

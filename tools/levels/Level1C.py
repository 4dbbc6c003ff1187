"""Level1C, "Frozen Climb": up and down the icy mountainside on springs and
holders, which sink 0.8 units at every landing, all of it low enough that a
jump's top stays under the HUD bar: the springs stand in dips of the snow
(walking in bounces) or on posts at the water's level. A spring and a
holder over dry ground first; then a spring up a cliff and holders down and
up over water; then the twist, ice posts in a lake that each hold a spring,
crossed in one bounce after another (letting go of the run bounces in place,
up to the diamond over the last post); the test is the long lake, a holder,
a spring post, two ice ledges and a holder."""
from kit import Level


def level():
    lv = Level("Level1C", 200, island=3)

    # Teach, over dry ground: a spring in a dip (walking in bounces) to an ice
    # ledge, off it onto a holder, from the sunk holder to a higher ledge with
    # diamond 1 (off the path, which runs on below).
    lv.ground(0, 36)
    lv.hero(3)
    lv.coins(6, 4.2, 3)
    lv.ground(11, 13, top=2)
    lv.spring(12)
    lv.coins(12, 4.2, 3, dx=0, dy=1)
    lv.platform(14, 18, 6, tile="stone")
    lv.coins(14.5, 7, 3)
    lv.holder(20.5, 5)
    lv.coin_arc(20, 24, 6.2, 1.2, 3)
    lv.platform(24, 29, 6, tile="stone")
    lv.diamond(27.5, 7)
    lv.coins(24.5, 7, 2)
    lv.coins(19, 4.2, 5)
    lv.coins(30, 4.2, 4)

    # Develop: a pool, a spring in a dip up the cliff, holders down over water.
    lv.gap(36, 38)
    lv.coin_arc(34.5, 39.5, 4.2, 3, 5)
    lv.ground(38, 50)
    lv.coins(41, 4.2, 4)
    lv.ground(47, 49, top=2)
    lv.spring(48)
    lv.ground(50, 62, top=6)
    lv.coins(51, 7, 10)
    lv.gap(62, 78)
    for x, top in ((64.5, 5), (69, 4.5), (73.5, 4)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
    lv.ground(78, 86)
    lv.coins(79, 4.2, 6)

    # ... and up again over water to the terrace.
    lv.gap(86, 102)
    for x, top in ((89.5, 3.5), (94, 4), (98.5, 4.5)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
    lv.ground(102, 106, top=5)
    lv.coins(102.5, 6, 4)
    lv.ground(106, 120)
    lv.coins(107, 4.2, 3)

    # Twist: springs 5 apart, low in the snow and on posts at the water's
    # level; a bounce carries the running hero 5 units, from spring to
    # spring. Twice on dry ground, then on ice posts in the lake. Diamond 2
    # on top of the first bounce over water; diamond 3 over the last post,
    # for a hero who stops there and bounces in place.
    lv.ground(110, 120, top=2)
    lv.spring(113)
    lv.spring(118)
    lv.coin_arc(113, 118, 3.5, 4.5, 5)
    lv.gap(120, 141)
    for x in (123, 128, 133, 138):
        lv.ground(x - 1, x + 1, top=2)
        lv.spring(x)
    lv.diamond(125.5, 8.2)
    lv.coin_arc(128, 133, 3.5, 4.5, 5)
    lv.coin_arc(133, 138, 3.5, 4.5, 5)
    lv.diamond(138, 8.2)
    lv.ground(141, 148, top=4)
    lv.coins(143, 5.2, 4)

    # Test: the long lake: a holder, a spring post, two ice ledges, a holder.
    lv.gap(148, 175)
    lv.holder(151.5, 4)
    lv.ground(155, 158, top=2)
    lv.spring(157)
    lv.coins(157, 4.2, 3, dx=0, dy=1)
    lv.platform(160, 164, 4, tile="stone")
    lv.coins(160.5, 5, 4)
    lv.platform(165, 169, 4, tile="stone")
    lv.holder(171.5, 3.5)
    lv.coin_arc(168, 176, 5, 1.2, 5)
    lv.ground(175, 200)
    lv.coins(177, 4.2, 5)

    lv.gate(186)
    lv.end(193)
    lv.decorate(skip=[(10, 14), (18, 32), (46, 50), (108, 120), (184, 195)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level1C, "Frozen Climb": up and down the icy mountainside on springs and
holders, which sink 0.8 units at every landing, never jumped from while
they sink, all of it low enough that a
jump's top stays under the HUD bar: the springs stand in dips of the snow
(walking in bounces) or on posts at the water's level. A spring and a
holder over dry ground first; then a spring up a cliff, holders side by side
walked down over water and jumped up again, each from against the next;
then the twist, ice posts in a lake that each hold a spring, crossed in one
bounce after another (diamonds 2 and 3 on the bounces); the test is the long
lake, a holder walked off onto a spring post, two ice ledges and a holder."""
from kit import Level


def level():
    lv = Level("Level1C", 200, island=3)

    # Teach, over dry ground: a spring in a dip (walking in bounces) to an ice
    # ledge, off it onto a holder against a higher ledge, jumped onto from
    # the holder once it has settled: diamond 1 over the ledge's end, where
    # every way up passes (the holder bars the way below).
    lv.ground(0, 36)
    lv.hero(3)
    lv.coins(6, 4.2, 3)
    lv.ground(11, 13, top=2)
    lv.spring(12)
    lv.coins(12, 4.2, 3, dx=0, dy=1)
    lv.platform(14, 21, 6, tile="stone")
    lv.coins(14.5, 7, 5)
    lv.holder(22.5, 5)
    lv.coins(21.7, 6, 3, dx=0.8)
    lv.platform(24, 29, 6, tile="stone")
    lv.diamond(24.6, 7.5)
    lv.coins(25.5, 7, 3)
    lv.coins(24.5, 4.2, 4)                         # out from under the stick while the hero waits on the holder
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
    # Holders side by side down over water, each a unit under the one
    # before: walking off one onto the next sinks it in turn, no jump; off
    # the last onto a low shore at the water's level.
    lv.gap(62, 102)
    for x, top in ((63.5, 5), (66.5, 4), (69.5, 3)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
    lv.ground(71, 86, top=2)
    lv.coins(73, 3.2, 6, dx=2)

    # ... and up again to the terrace from a snow post at the shore's end:
    # each holder a unit over the one before, so the hero on a sunk one
    # stands against the next and jumps from there once it has settled.
    lv.ground(86, 87, top=3)
    for x, top in ((89.5, 4), (92.5, 5)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
    lv.ground(94, 106, top=5)
    lv.coins(95, 6, 10)
    lv.ground(106, 120)
    lv.coins(107, 4.2, 3)

    # Twist: springs 5 apart, low in the snow and on posts at the water's
    # level; a bounce carries the running hero 5 units, from spring to
    # spring. Twice on dry ground, then on ice posts in the lake. Diamond 2
    # on top of the first bounce over water; diamond 3 over the last post,
    # for a hero who stops there and bounces in place.
    lv.ground(112, 120, top=2)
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
    lv.diamond(140.5, 7.8)                          # on the last bounce, onto the ledge
    lv.ground(141, 148, top=4)
    lv.coins(143, 5.2, 4)

    # Test: the long lake: walked off the ledge onto a holder and off it
    # onto a spring post; the bounce to two ice ledges; off the second onto
    # a holder, from which the bank is jumped once it has settled.
    lv.gap(148, 171)
    lv.holder(149.5, 3.5)
    lv.ground(151, 154, top=2)
    lv.spring(152)
    lv.coins(152, 4.2, 3, dx=0, dy=1)
    lv.platform(155, 161, 4, tile="stone")
    lv.coins(156, 5, 5)
    lv.platform(162, 168, 4, tile="stone")
    lv.coins(163, 5, 5)
    lv.holder(169.5, 3.5)
    lv.coins(168.7, 4.5, 3, dx=0.8)
    lv.ground(171, 178, top=4)
    lv.ground(178, 200)
    lv.coins(172, 5.2, 5)
    lv.coins(179, 4.2, 4)

    lv.gate(186)
    lv.end(193)
    lv.decorate(skip=[(10, 14), (18, 32), (46, 50), (108, 120), (184, 195)])
    return lv


if __name__ == "__main__":
    level().write()

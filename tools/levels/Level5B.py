"""Level5B, "Feather Dunes": long jumps. A jump crosses 4 units; dropping to
lower sand it carries a little further. One feather lies halfway: for 20 s
the hero is light (a jump crosses about 6.5 and rises about 5), then heavy
again. A second feather would be no use, so there is only one.

1. Long jumps as they are: a dry trench from a dune, then the same jump over
   water (diamond 1 on its arc).
2. The feather: a wide dry trench first, then a cliff no plain jump climbs,
   a wide water gap down to a dune, three sand pillars across the oasis.
3. Off the path, while the feather lasts: a spring lifts the light hero to a
   high ledge with diamond 2 (a heavy hero's bounce falls short of it).
4. The feather runs out about here (at once for a hero who dawdled, by the
   gate for one who ran): diamond 3 lies in a small dry trench; the last long
   jumps drop from a dune over water as in part 1, plain jumps enough; the gate.
"""
from kit import Level


def level():
    lv = Level("Level5B", 192, island=2)

    # 1. plain long jumps: over a short pool, off a dune over a dry trench,
    # then the same jump over water
    lv.ground(0, 20)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.coins(12, 4.2, 4)
    lv.gap(20, 23)
    lv.coin_arc(19.5, 23.5, 4.4, 2.2, 5)
    lv.ground(23, 30)
    x = lv.steps(30, 2, width=2)                 # 4, 5
    lv.ground(x, 37, top=5)
    lv.ground(37, 41, top=2)                     # the dry trench
    lv.coin_arc(37, 41.5, 6.3, 2.2, 5)
    lv.ground(41, 47)
    x = lv.steps(47, 2, width=2)                 # 4, 5
    lv.ground(x, 53, top=5)
    lv.gap(53, 57)                               # the same jump over water
    lv.coin_arc(53, 57.5, 6.3, 2.2, 4)
    lv.diamond(55.2, 8.2)
    lv.ground(57, 66)

    # 2. the feather, then jumps that need it
    lv.pickup("Fether", 61)
    lv.coins(63, 4.2, 2)
    lv.ground(66, 72, top=1)                     # a wide dry trench first
    lv.coin_arc(65.5, 72.5, 4.4, 4.6, 7)
    lv.ground(72, 78)
    lv.coins(73, 4.2, 3)
    lv.ground(78, 84, top=7)                     # a cliff 4 high
    lv.coins(76.5, 6, 3, dx=0, dy=1.2)           # "up here"
    lv.coins(79.5, 8, 4)
    lv.gap(84, 90)                               # 6 wide, down to the dune
    lv.coin_arc(84, 90.5, 8.2, 3.5, 6)
    lv.ground(90, 96, top=5)
    lv.coins(91, 6.2, 4)
    lv.gap(96, 118)                              # the oasis and its pillars
    for x0, top in ((101, 6), (109, 5)):
        lv.ground(x0, x0 + 3, top=top)
        lv.coins(x0 + 0.5, top + 1.2, 3)
    lv.coin_arc(96, 101.5, 6.4, 3.8, 5)
    lv.coin_arc(104, 109.5, 7.4, 3.0, 5)
    lv.coin_arc(112, 118.5, 6.4, 3.4, 5)
    lv.ground(118, 137)

    # 3. off the path: a light hero's spring bounce reaches the high ledge
    lv.ground(122, 126, top=2)                   # the spring stands in a dip
    lv.spring(124)
    lv.coins(124, 4.5, 4, dx=0, dy=1.1)
    lv.platform(126, 132, 8)
    lv.coins(126.5, 9, 4)
    lv.diamond(131.3, 9)

    # 4. the feather runs out: diamond 3 in a small trench, the last long jumps
    lv.ground(134, 137, top=1)
    lv.diamond(135.5, 2.2)
    lv.coins(134.5, 4.8, 3)
    lv.ground(137, 142)
    x = lv.steps(142, 3, width=2)                # 4, 5, 6
    lv.ground(x, 151, top=6)
    lv.coins(148.5, 7.2, 3)
    lv.gap(151, 155)                             # down 2 over water
    lv.coin_arc(151, 155.5, 7.3, 2.2, 4)
    lv.ground(155, 160, top=4)
    lv.gap(160, 163)
    lv.coin_arc(159.5, 163.5, 5.3, 2.0, 4)
    lv.ground(163, 192)
    lv.coins(166, 4.2, 6)

    lv.gate(178)
    lv.end(185)
    lv.decorate(skip=[(28, 58), (59, 64), (64, 100), (116, 142), (176, 187)])
    return lv


if __name__ == "__main__":
    level().write()

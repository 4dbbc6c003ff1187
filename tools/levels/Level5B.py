"""Level5B, "Feather Dunes": long jumps. A jump crosses 4 units; dropping to
lower sand it carries a little further. One feather lies halfway: for 20 s
the hero is light (a jump crosses about 6.7 and rises about 5.3), then heavy
again. A second feather would be no use, so there is only one. Every light
jump starts from the low sand, so its top stays under the HUD bar.

1. Long jumps as they are: a dry trench from a dune, then the same jump over
   water (diamond 1 on its arc).
2. The feather: a wide dry trench first, then the same width over water, a
   cliff four high that no plain jump climbs, sand pillars across the oasis.
3. Off the path, while the feather lasts: a ledge four up with diamond 2,
   which a light jump reaches; without the feather, from the step at its end.
4. The feather runs out about here (at once for a hero who dawdled, by the
   gate for one who ran): diamond 3 lies in a small dry trench; the last long
   jumps drop from a dune over water as in part 1, plain jumps enough; the gate.
"""
import dataclasses

from kit import Background, Level, THEMES

# A windy evening over high dunes
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_wind.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_highdunes.svg", 40, 10, 0.4)))



def level():
    lv = Level("Level5B", 220, island=2)
    lv.theme = LOOK

    # 1. plain long jumps: over a short pool, off a dune over a dry trench,
    # then the same jump over water
    lv.ground(0, 20)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.coins(12, 4.2, 4)
    lv.gap(20, 22)
    lv.coin_arc(19, 23, 4.4, 2.2, 5)
    lv.ground(22, 30)
    lv.ground(30, 37, top=5)                     # a dune two up
    lv.ground(37, 40, top=2)                     # the dry trench, three wide, two down
    lv.coin_arc(36.5, 41, 6.3, 2.2, 5)
    lv.ground(40, 47)
    lv.ground(47, 53, top=5)
    lv.gap(53, 56)                               # the same jump over water
    lv.coin_arc(52.5, 57, 6.3, 2.2, 4)
    lv.diamond(54.7, 8)
    lv.ground(56, 66)

    # 2. the feather, then jumps that need it, all from the low sand
    lv.pickup("Fether", 60)
    lv.coins(62, 4.2, 3)
    lv.ground(66, 71, top=1)                     # a wide dry trench first
    lv.coin_arc(65.5, 71.5, 4.4, 4, 7)
    lv.ground(71, 76)
    lv.gap(76, 81)                               # the same width over water
    lv.coin_arc(75.5, 81.5, 4.4, 4, 6)
    lv.ground(81, 87)
    lv.ground(87, 93, top=7)                     # a cliff 4 high
    lv.coins(85.5, 5.5, 3, dx=0, dy=1.2)         # "up here"
    lv.coins(88.5, 8, 4)
    lv.ground(93, 98)                            # down again to the oasis shore
    lv.gap(98, 119)                              # the oasis and its pillars
    for x0 in (103, 111):
        lv.ground(x0, x0 + 3)
        lv.coins(x0 + 0.5, 4.2, 3)
    lv.coin_arc(97.5, 103.5, 4.4, 4, 5)
    lv.coin_arc(105.5, 111.5, 4.4, 4, 5)
    lv.coin_arc(113.5, 119.5, 4.4, 4, 5)
    lv.ground(119, 160)

    # 3. off the path: a light jump reaches the ledge four up; the step two
    # up at its end is there for whoever comes back once the feather is gone
    lv.platform(126, 131, 7)                     # a unit short of the step: room to jump onto it
    lv.ground(132, 134, top=5)
    lv.coins(126.5, 8, 4)
    lv.diamond(130.5, 8)
    lv.coins(122, 4.2, 3)

    # 4. the feather runs out: diamond 3 in a small trench, the last long jumps
    lv.ground(136, 141, top=1)                   # wide enough to land before its far wall
    lv.diamond(138.5, 2.2)
    lv.coins(137, 4.8, 3)
    # a long run first: the feather has worn off by the dune (its jumps
    # would carry a light hero's head under the HUD bar)
    lv.coins(146, 4.2, 5)
    lv.coins(153, 4.2, 5)
    lv.ground(160, 173, top=5)                   # a dune two up
    lv.coins(169.5, 6.2, 3)
    lv.gap(173, 176)                             # down 1 over water
    lv.coin_arc(172.5, 177, 6.3, 2.2, 4)
    lv.ground(176, 182, top=4)
    lv.gap(182, 185)
    lv.coin_arc(181.5, 186, 5.3, 2.0, 4)
    lv.ground(185, 220)
    lv.coins(188, 4.2, 6)

    lv.path_coins(4, 192)                       # coins line the open path
    lv.path_coins(4, 86, every=2, rise=2.8)       # and the jumps over it, not over the cliff
    lv.path_coins(93, 192, every=2, rise=2.8)
    lv.gate(195)
    lv.end(201)
    lv.decorate(skip=[(28, 58), (59, 64), (64, 100), (116, 165), (193, 203)])
    return lv


if __name__ == "__main__":
    level().write()

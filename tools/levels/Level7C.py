"""Level7C, "Feather Flight": one feather, about 20 s of light jumps, enough from where it lies to the cliff's top with some seconds to spare (a jump
rises about 5.3 and crosses about 6.7), over the long water, with cannons
whose shots cross the line of flight.

1. Heavy: a pool, a cannon on the snow whose low shots are jumped. The
   feather; a dry trench five wide, the first light jump, where a miss lands
   on diamond 1 (off the path) and steps lead out.
2. The first lake: ice posts five apart, an island with a cannon at its end
   whose shots fly at the height of the posts beside it.
3. A bank, an ice ledge over it with diamond 2 (off the path, which runs
   under it), a cliff three high that only a light jump climbs, a cannon on
   its top.
4. The second lake from the cliff: posts four wide and three apart under
   the fire of the far bank's cannon, whose shots pass under the feet of a
   hero on a post; the feather wears off over them, and both a light and a
   heavy jump from a post's end land on the next.
"""
import dataclasses

from kit import THEMES, Background, Level

# Wind and torn clouds over the frozen lakes.
LOOK = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_windy.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_frozen_lake.svg", 40, 10, 0.4)))


def post(lv, x, top, width=2):
    lv.ground(x, x + width, top=top)


def level():
    lv = Level("Level7C", 230, island=3)
    lv.theme = LOOK

    # 1. heavy: a pool, a cannon on the snow
    lv.ground(0, 14)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.gap(14, 17)
    lv.coin_arc(13.5, 17.5, 4.6, 1.8, 4)
    lv.ground(17, 50)
    lv.coins(19, 4.2, 5)
    lv.cannon(31)
    lv.coin_arc(28.5, 33.5, 5.2, 1.6, 4)
    lv.pickup("Fether", 46)
    lv.coins(38, 4.2, 5)
    # the first light jump, over a dry trench; diamond 1 at its bottom
    lv.ground(50, 55, top=1)
    lv.diamond(52.5, 2.0)
    lv.coin_arc(49.5, 55.5, 4.4, 4.0, 6)
    lv.ground(55, 61)

    # 2. the first lake: posts five apart, an island with a cannon
    lv.gap(61, 108)
    for x, top in ((66, 3), (73, 4)):
        post(lv, x, top)
        lv.coin_arc(x - 4.5, x + 1, top + 1.2, 3.8, 5)
    lv.ground(80, 86, top=4)
    lv.cannon(85.2)
    lv.coins(80.5, 5.2, 3)
    lv.coin_arc(84, 90, 6.6, 3.0, 5)
    for x, top in ((90, 3), (97, 4)):
        post(lv, x, top)
        lv.coins(x + 0.5, top + 1.2, 2)
    lv.coin_arc(91.5, 97, 5.4, 3.8, 5)
    lv.coin_arc(98.5, 104, 5.4, 3.4, 5)
    lv.ground(104, 122, top=2)

    # 3. the cliff, four high, a cannon on its top
    lv.coins(104.5, 3.2, 2)
    lv.coins(107, 3.2, 3)
    lv.platform(110, 114, 5, tile="stone")          # diamond 2, off the path
    lv.diamond(113.3, 5.9)
    lv.coins(110.5, 5.9, 3)
    lv.coins(114.5, 3.2, 3)
    lv.ground(118, 135, top=5)
    lv.coin_arc(114, 118, 6.0, 2.0, 4)
    lv.cannon(127)
    lv.coins(119, 6.2, 5)
    lv.coin_arc(125, 129.5, 6.8, 2.0, 4)
    lv.coins(130.5, 6.2, 3)

    # 4. the second lake: posts four wide, three apart, under the far bank's
    # fire; a light jump from a post's end lands on the next, a heavy one too
    lv.gap(135, 180)
    for x, top in ((138, 4), (145, 4), (152, 4), (159, 4), (166, 4), (173, 4)):
        post(lv, x, top, width=4)
        lv.coins(x + 0.5, top + 1.2, 3)
        lv.coin_arc(x - 2.5, x + 0.5, top + 2.4, 1.6, 3)
    lv.diamond(164.5, 7.3)
    lv.ground(180, 230, top=3)
    lv.coin_arc(176.5, 180.5, 5.6, 1.6, 3)
    lv.cannon(195)
    lv.coins(186, 4.2, 5)
    lv.coin_arc(192.5, 197.5, 5.2, 1.6, 4)

    lv.gate(214)
    lv.end(222)
    lv.decorate(skip=[(10, 61), (104, 200), (212, 224)])
    return lv


if __name__ == "__main__":
    level().write()

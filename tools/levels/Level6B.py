"""Level6B, "Box Dunes": boxes and coin blocks among trolls. A box breaks
when it is bumped from below, struck or shot, and is solid until then; a
coin block pays 1 to 4 coins, one a bump. Trolls walk through boxes and take
two strikes.

1. The stick, two coin blocks over open sand, a box wall too high to jump
   (strike its foot), and a troll on open ground: it leaves diamond 1.
2. Box bridges over water: a troll walks the first; the second, higher one
   has a hole in it to jump.
3. The brick tunnel: its roof is too low to jump a troll, so both trolls in it
   must be struck; coin blocks in its roof pay for a jump. The first troll
   leaves diamond 2.
4. All of it over the last lake: a troll on a high bridge, then a hole whose
   jump takes diamond 3, coin blocks past it.
"""
import dataclasses

from kit import Background, Level, THEMES

# A pale morning over the mesas
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_morning.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_island2.svg", 40, 10, 0.4)))


BLOCK_Y = 6.1   # the lower edge of a block a jump from ground at 3 bumps with the head
# Where each troll starts (walking back first): met coming at the hero soon
# after he has broken the box wall before it.
TROLLS = (38.36, 44.32, 104.44, 114.64, 146.88)
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def block(lv, x, y=BLOCK_Y):
    """A coin block centred on x whose lower edge is at y."""
    lv.coin_block(x - 0.5, y)


def door(lv, x, y0, high):
    """A box wall one wide from y0 up: the hero stands at it, strikes its foot
    and meets the troll that walks through it, so he fights from a sure place."""
    for y in range(high):
        lv.box(x, y0 + y)


def bridge(lv, x0, x1, top, holes=()):
    """A row of boxes from x0 to x1 whose tops are at `top`, but at the holes."""
    for c in range(x0, x1):
        if not any(a <= c < b for a, b in holes):
            lv.box(c, top - 1)


def level():
    lv = Level("Level6B", 180, island=2)
    lv.theme = LOOK

    # 1. the stick, blocks, a box wall, the diamond troll behind it
    lv.ground(0, 44)
    lv.hero(3)
    lv.coins(6, 4.2, 3)
    lv.pickup("Steck", 10)
    for x in (15, 19):                            # pairs: a jump a little early still bumps one
        block(lv, x)
        block(lv, x + 1)
        lv.coin(x, 4.4)
    door(lv, 26, 3, 4)                            # 4 high: strike its foot
    lv.troll(TROLLS[0], 26, 40, y=3.4)            # drops diamond 1
    lv.coins(28.5, 4.2, 3)
    lv.coins(33, 4.2, 8)

    # 2. box bridges: a troll on the first; the second is higher, with a hole
    door(lv, 43, 3, 3)
    lv.gap(44, 52)
    bridge(lv, 44, 52, 3)
    lv.troll(TROLLS[1], 43, 50, y=3.4, **COIN)
    lv.coins(45, 4.2, 7)
    lv.ground(52, 62)
    lv.coins(55, 4.2, 5)
    lv.ground(62, 70, top=5)                      # two up: jumped from standing
    lv.coins(62.5, 6.8, 3)
    for x in (67, 68):                            # in pairs, as in the tunnel
        block(lv, x, 8.1)
    lv.gap(70, 80)
    bridge(lv, 70, 80, 5, holes=[(74, 76)])
    lv.coins(70.5, 6.2, 3)
    lv.coin_arc(73.5, 76.5, 6.4, 2, 4)
    lv.coins(77, 6.2, 3)
    lv.ground(80, 88, top=5)
    for x in (85, 86):
        block(lv, x, 8.1)
    lv.ground(88, 90, top=4)

    # 3. the tunnel: a roof 2 over the floor, two box doors and a troll
    # behind each, blocks in the roof
    lv.ground(90, 140)
    roof = (96, 126)
    blocks = (104, 105, 118, 119)                 # in pairs: a jump under them is sure to bump one
    for r in (5, 6):
        for c in range(*roof):
            if not (r == 5 and c in blocks):
                lv.wall(c, r, r + 1, tile="brick")
    for c in blocks:
        lv.coin_block(c, 5)
    # every box a strike breaks costs one use of the stick: more of it here
    lv.pickup("Steck", 92)
    door(lv, 98, 3, 2)
    lv.troll(TROLLS[2], 98, 107, y=3.4)           # drops diamond 2
    door(lv, 111, 3, 2)
    lv.troll(TROLLS[3], 111, 122, y=3.4, **COIN)
    for x0, n in ((100, 5), (113, 6), (124, 2)):
        lv.coins(x0, 3.9, n)                      # taken walking; none under the Jump button at the doors
    lv.coins(127, 4.2, 3)

    # 4. the last lake: a box door, a troll on the bridge, a hole with
    # diamond 3 over it
    door(lv, 139, 3, 3)
    lv.gap(140, 156)
    bridge(lv, 140, 156, 3, holes=[(149, 151)])
    lv.troll(TROLLS[4], 139, 149, y=3.4, **COIN)
    lv.diamond(150, 6.0)
    lv.coin_arc(147.5, 152.5, 5.2, 0.8, 2)
    lv.coins(141.5, 4.2, 6)
    for x in (153, 159):
        block(lv, x)
    lv.ground(156, 180)
    lv.coins(161, 4.2, 3)

    lv.path_coins(4, 164)                       # coins line the open path
    lv.gate(168)
    lv.end(174)
    lv.decorate(skip=[(8, 44), (52, 62), (88, 140), (156, 162)])
    return lv


if __name__ == "__main__":
    level().write()

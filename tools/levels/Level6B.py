"""Level6B, "Box Dunes": boxes and coin blocks among trolls. A box breaks
when it is bumped from below, struck or shot, and is solid until then; a
coin block pays 1 to 4 coins, one a bump. Trolls walk through boxes and take
two strikes.

1. The stick, two coin blocks over open sand, a box wall too high to jump
   (strike its foot), and a troll on open ground: it leaves diamond 1.
2. Box bridges over water: a troll walks the first; the second, higher one
   has a hole in it to jump.
3. The brick tunnel: its roof is too low to jump a troll, so both trolls in it
   must be struck; coin blocks in its roof pay for a jump. A spring at the
   far end lifts the hero onto the roof: back along it for diamond 2.
4. All of it over the last lake: a bridge with a hole and a troll beyond
   it, coin blocks above; diamond 3 sits behind a box on a high shelf.
"""
import dataclasses

from kit import Background, Level, THEMES

# A pale morning over the mesas
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_morning.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_island2.svg", 40, 10, 0.4)))


BLOCK_Y = 6.1   # the lower edge of a block a jump from ground at 3 bumps with the head
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def block(lv, x, y=BLOCK_Y):
    """A coin block centred on x whose lower edge is at y."""
    lv.coin_block(x - 0.5, y)


def bridge(lv, x0, x1, top, holes=()):
    """A row of boxes from x0 to x1 whose tops are at `top`, but at the holes."""
    for c in range(x0, x1):
        if not any(a <= c < b for a, b in holes):
            lv.box(c, top - 1)


def level():
    lv = Level("Level6B", 204, island=2)
    lv.theme = LOOK

    # 1. the stick, blocks, a box wall, the diamond troll
    lv.ground(0, 44)
    lv.hero(3)
    lv.coins(6, 4.2, 3)
    lv.pickup("Steck", 10)
    for x in (15, 19):
        block(lv, x)
        lv.coin(x, 4.4)
    for y in (3.5, 4.5, 5.5, 6.5):                # 4 high: strike its foot
        lv.box(26, y - 0.5)
    lv.coins(28.5, 4.2, 3)
    lv.troll(38, 32, 43, y=3.4)                   # drops diamond 1
    lv.coins(33, 4.2, 8)

    # 2. box bridges: a troll on the first; the second is higher, with a hole
    lv.gap(44, 52)
    bridge(lv, 44, 52, 3)
    lv.troll(48, 45, 51.5, y=3.4, **COIN)
    lv.coins(45, 4.2, 7)
    lv.ground(52, 62)
    block(lv, 56)
    lv.coins(57, 4.2, 4)
    x = lv.steps(62, 2, width=2)                  # 4, 5
    lv.ground(x, 70, top=5)
    lv.gap(70, 82)
    bridge(lv, 70, 82, 5, holes=[(74, 77)])
    lv.coins(70.5, 6.2, 3)
    lv.coin_arc(73.5, 77.5, 6.4, 2, 4)
    lv.coins(78.5, 6.2, 3)
    lv.ground(82, 94, top=5)
    lv.coins(83, 6.2, 3)
    block(lv, 88, 8.1)
    lv.ground(94, 96, top=4)

    # 3. the tunnel: a roof 2 over the floor, two trolls, blocks in the roof
    lv.ground(96, 154)
    roof = (102, 142)
    blocks = (109, 118, 133)
    for r in (5, 6):
        for c in range(*roof):
            if not (r == 5 and c in blocks):
                lv.wall(c, r, r + 1, tile="brick")
    for c in blocks:
        lv.coin_block(c, 5)
    lv.coins(98, 4.2, 3)
    lv.troll(114, 105, 122, y=3.4, **COIN)
    lv.troll(132, 125, 139, y=3.4, **COIN)
    lv.coins(103, 3.9, 3)
    lv.coins(123, 3.9, 2)
    lv.coins(140, 3.9, 2)
    # the roof's top is at 7: only the spring past its end reaches it
    lv.spring(144)
    lv.coins(147, 4.2, 5)
    lv.coins(144, 5, 2, dx=0, dy=1.2)
    lv.coins(139, 8, 14, dx=-1.5)
    lv.diamond(118.5, 8.2)

    # 4. the last lake: a bridge with a hole, a troll beyond it, blocks over it
    lv.gap(154, 170)
    bridge(lv, 154, 170, 3, holes=[(158, 161)])
    lv.coins(154.5, 4.2, 3)
    lv.coin_arc(157.5, 161.5, 4.4, 2, 4)
    lv.troll(166, 162, 169.5, y=3.4, **COIN)
    lv.coins(163.5, 4.2, 5)
    for x in (163, 166):
        block(lv, x)
    lv.ground(170, 204)
    # diamond 3, off the path: a box to stand on, a plank, a high shelf with
    # the diamond behind a box; the path runs under them
    lv.box(172, 3)
    lv.platform(174, 177, 6)
    lv.platform(177, 185, 8, tile="brick")
    lv.box(179, 8)
    lv.diamond(181.5, 8.6)
    lv.coins(182.5, 8.6, 3)
    lv.coins(186, 4.2, 3)

    lv.path_coins(4, 178)                       # coins line the open path
    lv.gate(192)
    lv.end(199)
    lv.decorate(skip=[(8, 44), (52, 62), (94, 154), (170, 201)])
    return lv


if __name__ == "__main__":
    level().write()

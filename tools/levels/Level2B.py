"""Level2B, "Spike Shafts": spikes turned a quarter drop out of slots in
sandstone overhangs and rise back; like every spike they hurt a hero on the
ground, so the way through is to pass under a slot while its spikes are up.

1. One overhang with one shaft, open ground on both sides: watch it, pass.
2. A corridor of three shafts out of step; the first diamond between them.
   Off the path, steps climb to a ledge over its exit with the second.
3. A higher corridor whose floor has two pools to hop: the first with its
   shafts far from it, the second between two shafts.
4. The last corridor is low, four shafts close together, the third diamond
   in the middle; then the gate.
"""
from kit import Level

FLOOR = 3


def overhang(lv, x0, x1, under, rows=2):
    """A sandstone ceiling from x0 to x1 whose underside is `under` high, `rows` thick."""
    lv.wall(x0, under, under + rows, "stone", width=x1 - x0)


def shaft(lv, x, under, top=None, at=None):
    """A slot through the ceiling at x and its spikes: down to the floor, up
    to `top` (default: flush with the ceiling's underside)."""
    for (c, r) in [k for k in lv.solid if k[0] == int(x)]:
        del lv.solid[(c, r)]
    lv.shaft_spike(x + 0.5, FLOOR, under if top is None else top, at)


def level():
    lv = Level("Level2B", 176, island=2)
    lv.ground(0, 176)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # 1. one overhang, one shaft
    overhang(lv, 22, 31, 6)
    shaft(lv, 26, 6)
    lv.coins(23, 4.2, 3)
    lv.coins(28, 4.2, 3)

    # 2. a corridor of three shafts out of step, diamond 1 between them
    overhang(lv, 42, 66, 6)
    shaft(lv, 47, 6, at=3.5)
    shaft(lv, 53, 6, at=5)
    shaft(lv, 59, 6, at=4)
    lv.coins(43, 4.2, 3)
    lv.diamond(56.5, 4.2)
    lv.coins(49.5, 4.2, 2)
    lv.coins(61, 4.2, 4)
    # off the path: steps up to a ledge over the corridor's exit
    lv.wall(70, 3, 4, "stone", width=2)          # 4
    lv.wall(72, 3, 6, "stone", width=3)          # 6
    lv.platform(66, 71, 8, tile="stone")
    lv.diamond(67, 9)
    lv.coins(68, 9, 3)

    # 3. the high corridor over two pools
    overhang(lv, 82, 112, 7)
    lv.gap(87, 89)
    lv.coins(86.5, 5, 3, dx=1)
    shaft(lv, 94, 7, at=6)
    shaft(lv, 98, 7, at=4)
    lv.gap(101, 103)
    lv.coins(100.5, 5, 3, dx=1)
    shaft(lv, 105, 7, at=7)
    lv.coins(107, 4.2, 4)

    # 4. the low corridor: four shafts close together, diamond 3 in the middle
    lv.coins(116, 4.2, 6)
    overhang(lv, 126, 150, 6)
    shaft(lv, 130, 6, at=6)
    shaft(lv, 134, 6, at=4.5)
    lv.diamond(137.5, 4.2)
    shaft(lv, 141, 6, at=3.5)
    shaft(lv, 145, 6, at=5.5)
    lv.coins(131.5, 4.2, 2)
    lv.coins(142.5, 4.2, 2)
    lv.coins(147, 4.2, 3)

    lv.coins(77, 4.2, 4)
    lv.coins(113, 4.2, 3)
    lv.coin_arc(150.5, 156, 4.2, 2.5, 5)
    lv.gate(160)
    lv.end(168)
    lv.decorate(every=6, skip=[(20, 76), (80, 152), (156, 176)])
    return lv


if __name__ == "__main__":
    level().write()

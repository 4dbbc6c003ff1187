"""Level2B, "Spike Shafts": spikes turned a quarter drop out of slots in
sandstone overhangs and rise back; like every spike they hurt a hero on the
ground, so the way through is to pass under a slot while its spikes are up.

1. One overhang with one shaft, open ground on both sides: watch it, pass.
2. A corridor of three shafts out of step; the first diamond between them.
   A step and a stone block past the corridor's exit hold the second.
3. A higher corridor (its roof at 8, so a jump carries over a pool) whose
   floor has two pools to hop: the first with its shafts far from it, the
   second between two shafts, under open sky.
4. The last corridor, four shafts close together with room to stand between
   them, the third diamond in the middle; then the gate. Every roof is at
   least 7 high: under a lower one the spikes are above the hero's head for
   too short a time to pass.
"""
import dataclasses

from kit import Background, Level, THEMES

# A white-hot noon over canyon walls
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_noon.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_canyon.svg", 40, 10, 0.4)))


def level():
    lv = Level("Level2B", 176, island=2)
    lv.theme = LOOK
    lv.ground(0, 176)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # 1. one overhang, one shaft
    lv.overhang(22, 31, 7, slots=[26])
    lv.coins(23, 4.2, 3)
    lv.coins(28, 4.2, 3)

    # 2. a corridor of three shafts out of step, diamond 1 between them
    lv.overhang(42, 66, 7, slots=[(47, 3.5), (53, 5), (59, 4)])
    lv.coins(43, 4.2, 3)
    lv.diamond(56.5, 4.9)                        # at head height: under the roof no jump passes over it
    lv.coins(49.5, 4.2, 2)
    lv.coins(61, 4.2, 4)
    # a step, and a stone block beyond it whose top holds diamond 2: the
    # path goes over it, so no one passes the diamond by
    lv.wall(70, 3, 4, "stone", width=7)          # 4
    lv.wall(78, 3, 6, "stone", width=3)          # 6
    lv.diamond(80, 7)
    lv.coins(78.5, 7, 2)

    # 3. the high corridor over two pools: its roof at 8 leaves a jump room
    # to carry over a pool (under a roof at 7 it crossed only 2.4 units)
    lv.overhang(82, 99, 8, slots=[(94, 6), (98, 4)])   # ends a unit short of the pool: a jump from under it bumps the roof
    lv.overhang(104, 112, 8, slots=[(105, 7)])   # open sky over the second pool
    lv.gap(87, 89)
    lv.wall(91, 3, 4)                            # a stone to wait at for the shafts
    lv.coins(86.5, 5.5, 3, dx=1)
    lv.gap(101, 103)
    lv.coins(100.5, 5.5, 3, dx=1)
    lv.coins(107, 4.2, 4)

    # 4. the low corridor: four shafts close together, diamond 3 in the middle
    lv.coins(116, 4.2, 6)
    lv.overhang(126, 150, 7, slots=[(130, 6), (134, 4.5), (141, 3.5), (145, 5.5)])
    lv.diamond(137.5, 4.9)
    lv.coins(131.5, 4.2, 2)
    lv.coins(142.5, 4.2, 2)
    lv.coins(147, 4.2, 3)

    lv.coins(78, 4.2, 3)
    lv.coins(113, 4.2, 3)
    lv.coin_arc(150.5, 156, 4.2, 2.5, 5)
    lv.path_coins(4, 157)                       # coins line the open path
    lv.gate(160)
    lv.end(168)
    lv.decorate(every=6, skip=[(20, 76), (80, 152), (156, 176)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level3B, "Cannon Lake": fire cannons shoot across a lake at the height of
their mouths, and the hero crosses it on stones and holders.

1. Two pools on the shore, a cannon on a high plank beyond them: its shots
   fly over the hero, even over his jumps from the shore.
2. Stepping stones under a cannon on a high plank: its shots fly over the
   tops of the jumps from stone to stone; diamond 1 on one of those jumps.
3. Holders over the water, in reach of the same cannon's shots once the hero
   is past it: each sinks under a landing, so stand, then jump on (high
   enough to be crossed back and forth again); diamond 2 on the first jump
   between them. A bank two high, climbed from standing.
4. The last lake on stones under a second high cannon, then on the shore a
   low cannon's shots to jump, and the cannon itself, with diamond 3 over it.
No jump from the shore or the stones reaches a high cannon's shots. Over
the holders they reach only a hero who lingers: the cannon turns after him
once he is past it, and its shots come from behind at the height of his
jumps.
"""
import dataclasses

from kit import Background, Level, THEMES

# Dusk over an oasis lake
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_dusk.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_oasis.svg", 40, 10, 0.4)))


def stones(lv, x0s, width=4):
    for x0 in x0s:
        lv.ground(x0, x0 + width, top=3)


def level():
    lv = Level("Level3B", 196, island=2)
    lv.theme = LOOK
    lv.ground(0, 20)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # 1. two pools, a high cannon beyond them
    lv.gap(20, 22)
    lv.ground(22, 26)
    lv.gap(26, 28)
    lv.ground(28, 52)
    lv.coin_arc(19, 23, 4.5, 2, 4)
    lv.coin_arc(25, 29, 4.5, 2, 4)
    lv.platform(45, 49, 8)
    lv.cannon(47, 8)
    lv.coin_arc(35, 39, 4.5, 2, 4)

    # 2. stepping stones under a high cannon
    lv.gap(52, 78)
    stones(lv, (54, 60, 66, 72))
    lv.diamond(65, 6.2)                         # every jump over this gap passes through it
    lv.ground(78, 93)
    lv.platform(83, 87, 8)
    lv.cannon(85, 8)

    # 3. holders over the water
    lv.gap(93, 104)
    for x in (95.2, 98.6, 102.0):              # 0.4 apart: a stop a little early still lands on one
        lv.holder(x, 4.6)                       # three landings leave it over the water
        lv.coins(x - 0.8, 6, 3, dx=0.8)
    lv.diamond(97.1, 7.4)
    lv.ground(104, 111)
    lv.ground(111, 120, top=5)                  # walked into: two high, jumped from standing

    # 4. the last lake under a high cannon, a low one on the shore
    lv.gap(120, 146)
    stones(lv, (122, 128, 134, 140))
    lv.ground(146, 196)
    lv.platform(151, 155, 8)
    lv.cannon(153, 8)
    lv.cannon(176)
    lv.diamond(176, 6)                          # on the cannon or over it, it is taken
    lv.coin_arc(176 - 2.5, 176 + 2.5, 5, 1.5, 4)
    lv.path_coins(4, 104)                       # coins line the open path, but for the shore's
    lv.path_coins(106, 183)                     # first two units, which the jump off the holders passes over
    lv.gate(186)
    lv.end(191)
    lv.decorate(every=6, skip=[(44, 49), (104, 111), (150, 196)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level3B, "Cannon Lake": fire cannons shoot across a lake at the height of
their mouths, and the hero crosses it on stones, pillars and holders.

1. Two pools on the shore, a cannon beyond them: jump its shots and the pools.
2. Stepping stones towards a cannon on a high pillar: its shots fly over the
   low stones and through the jumps between them; diamond 1 hangs over a stone
   in their line.
3. Holders towards a cannon at their own height: every jump over a shot sinks
   the holder a little, so move on; twice sunk, the shots fly over the hero.
4. Off the path, a spring on the far pillar lifts the hero to diamond 2.
5. The last lake under a cannon on a high plank: its shots fly over the
   stones and through the jumps between them, so rest on a stone and cross
   between two shots; on the shore a low cannon's shots to jump, under the
   plank too. Diamond 3 waits behind the low cannon.
"""
import dataclasses

from kit import Background, Level, THEMES

# Dusk over an oasis lake
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_dusk.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_oasis.svg", 40, 10, 0.4)))



def level():
    lv = Level("Level3B", 196, island=2)
    lv.theme = LOOK
    lv.ground(0, 20)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # 1. two pools, a cannon beyond them
    lv.gap(20, 23)
    lv.ground(23, 26)
    lv.gap(26, 29)
    lv.ground(29, 49)
    lv.coin_arc(19.5, 23.5, 4.5, 2, 4)
    lv.coin_arc(25.5, 29.5, 4.5, 2, 4)
    lv.cannon(43.5)
    lv.coin_arc(41.5, 45.5, 5, 2, 4)

    # 2. stepping stones under a high cannon
    lv.gap(49, 84)
    for x0, top in ((51, 3), (56, 4), (61, 3), (66, 4), (71, 3), (75, 4)):
        lv.ground(x0, x0 + 2, top=top)
        lv.coins(x0 + 0.5, top + 1.2, 2)
    lv.diamond(68.3, 7.2)
    lv.ground(79, 87, top=6)
    lv.cannon(84, 6)

    # 3. holders towards a cannon at their height
    lv.gap(87, 107)
    for x in (89, 94, 99, 104):
        lv.holder(x, 6)
        lv.coins(x - 0.8, 7.2, 3, dx=0.8)
    lv.ground(107, 120, top=6)
    lv.cannon(116.5, 6)
    # 4. the spring to diamond 2, off the path
    lv.spring(109.5)
    lv.platform(110, 114, 9)
    lv.coins(110.5, 9.5, 2)
    lv.diamond(113, 9.5)                         # low enough to show under the HUD bar

    # 5. the last lake under a high cannon, a low one on the shore
    lv.gap(120, 152)
    for x0, top in ((122, 4), (127, 3), (132, 4), (137, 6), (142, 4), (147, 4)):
        lv.ground(x0, x0 + 3, top=top)
        lv.coins(x0 + 0.5, top + 1.2, 3)
    lv.ground(152, 196)
    lv.platform(154, 159, 8)
    lv.cannon(156, 8)
    lv.cannon(173)
    lv.coin_arc(171, 175, 5, 2, 4)
    lv.diamond(177, 6.5)
    lv.coins(158, 4.2, 6)
    lv.path_coins(4, 181)                       # coins line the open path
    lv.gate(184)
    lv.end(190)
    lv.decorate(every=6, skip=[(41, 46), (106, 120), (150, 196)])
    return lv


if __name__ == "__main__":
    level().write()

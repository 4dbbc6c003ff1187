"""Level6C, "Ice Cave": boxes and blocks inside the mountain, under an ice
roof low enough to read as one, and rocks that come down as the level opens
(a rock crushes at a touch and breaks any box it lands on). The roof keeps
every jump and every bounce in view.

1. The cave mouth: rocks fall in sight as the level opens, into dips of the
   floor, to jump; dry dips two wide, coin blocks to bump, a box step up onto them to
   diamond 1 (off the path).
2. Box walls up to the roof, struck with the stick; a spring in a dip that
   bounces a hero who walks in along the roof's coins; dips where the rocks
   broke the floor.
3. The cave lake on a box bridge: the rocks fell through it, two boxes at a
   time; holes two wide over water. Coin blocks over the bridge, diamond 2
   on the jump over its last hole.
4. The test: a longer bridge of boxes and ice, holes the rocks broke in
   the ice and the boxes, a box wall on the bridge; a last spring in a dip,
   diamond 3 at the top of its bounce; the gate, and out into the night.
"""
import dataclasses

from kit import THEMES, Background, Level

# Inside the mountain: a wall of dark ice behind, ice pillars before it.
ICE_CAVE = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_ice_cave.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_ice_cave.svg", 40, 10, 0.4)))

ROOF = 9      # the cave roof's underside: a jump's top stays under it


def icicles(lv, x0, x1, long=()):
    """Teeth of ice under the roof from x0 to x1, every third column one
    deep (a jump's top just brushes them), the columns in `long` two deep
    (where the hero only walks)."""
    for x in range(x0, x1, 3):
        lv.wall(x, ROOF - 1, ROOF)
    for x in long:
        lv.wall(x, ROOF - 2, ROOF)


def box_bridge(lv, x0, x1, top, rocks=()):
    """A bridge of boxes with its surface at `top`; a rock falls on each x in
    `rocks` as the level opens, onto the seam of the boxes x and x + 1,
    breaks both and drops through the hole into the water."""
    for x in range(x0, x1):
        lv.box(x, top - 1)
    for x in rocks:
        lv.fall_rock(x + 1.0, top + 3.5)


def level():
    lv = Level("Level6C", 232, island=3)
    lv.theme = ICE_CAVE

    # 1. the cave mouth: the rockfall, dips, coin blocks and diamond 1
    lv.ground(0, 56)
    lv.hero(3)
    lv.pickup("Steck", 7)
    lv.coins(4, 4.2, 2)
    lv.roof(10, 54, ROOF)
    icicles(lv, 10, 44, long=(10, 28))
    icicles(lv, 51, 54, long=(52,))
    for x in (14, 20):                               # each falls into a dip of the floor
        lv.ground(x - 1, x + 1, top=1)
        lv.fall_rock(x, 7.5)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    lv.ground(24, 26, top=1)
    lv.coin_arc(23, 27, 4.6, 1.6, 3)
    lv.ground(30, 32, top=1)
    lv.coin_arc(29, 33, 4.6, 1.6, 3)
    lv.coins(35, 4.2, 3)
    for x in (42, 43, 44, 45):                       # a step up, long enough to land on
        lv.box(x, 3)                                 # and jump again without haste
    for x in (47, 48, 49):                           # head room over the step's right end
        lv.coin_block(x, 5)
    lv.diamond(49.5, 7)
    lv.coins(47.5, 6.9, 2)

    # 2. box walls to the roof, struck with the stick; the spring's shaft
    for x in (54, 55):
        for y in range(3, ROOF):
            lv.box(x, y)
    lv.ground(56, 116)
    lv.roof(54, 70, ROOF)
    icicles(lv, 57, 70, long=(58, 64, 67))
    for y in range(3, ROOF):
        lv.box(61, y)
    lv.coins(57, 4.2, 3)
    lv.coins(62.5, 4.2, 4)
    # a spring in a dip: walking in bounces the hero up to the roof's
    # coins and on; then dips where the rocks broke the floor
    lv.ground(70, 72, top=2)
    lv.spring(71, 2)
    lv.coin_arc(71, 76, 5.2, 2.4, 4)
    lv.roof(70, 112, ROOF)
    icicles(lv, 78, 112, long=(102, 108))
    for x0 in (82, 90, 96):
        lv.ground(x0, x0 + 2, top=1)
        lv.coin_arc(x0 - 1, x0 + 3, 4.6, 1.6, 3)
    for x in (104, 105, 106):
        lv.coin_block(x, 6)
    lv.coins(108, 4.2, 3)

    # 3. the cave lake on a box bridge: holes the rocks broke
    lv.roof(112, 152, ROOF)
    icicles(lv, 112, 134, long=(113,))
    icicles(lv, 138, 152, long=(147, 150))
    lv.gap(116, 146)
    box_bridge(lv, 116, 146, 3, rocks=(121, 131, 139))
    lv.coins(117, 4.2, 3)
    lv.coins(124, 4.2, 6)
    lv.coin_arc(120.5, 123.5, 4.6, 1.6, 3)
    lv.coin_arc(130.5, 133.5, 4.6, 1.6, 3)
    lv.coin_arc(138.5, 141.5, 4.6, 1.6, 3)
    for x in (125, 126, 128):
        lv.coin_block(x, 6)
    lv.diamond(140, 6.3)                            # where every jump over the last hole passes
    lv.ground(146, 152, top=3)
    lv.coins(143, 4.2, 8)

    # 4. the test: boxes and ice over the long lake
    lv.roof(152, 196, ROOF)
    icicles(lv, 153, 196)
    lv.gap(152, 196)
    box_bridge(lv, 152, 160, 3, rocks=(156,))
    # ice ledges whose rocks fell through them, leaving holes two wide
    lv.platform(160, 162, 3, tile="stone")
    lv.platform(164, 166, 3, tile="stone")
    lv.fall_rock(163, 6.5)
    box_bridge(lv, 166, 176, 3, rocks=(169,))
    for y in range(3, ROOF):
        lv.box(174, y)
    lv.platform(176, 178, 3, tile="stone")
    lv.platform(180, 182, 3, tile="stone")
    lv.fall_rock(179, 6.5)
    box_bridge(lv, 182, 196, 3, rocks=(185, 191))
    lv.coins(153, 4.2, 3)
    lv.coin_arc(155.5, 158.5, 4.6, 1.6, 3)
    lv.coin_arc(161.2, 164.8, 5.0, 1.2, 3)
    lv.coin_arc(168.5, 171.5, 4.6, 1.6, 3)
    lv.coins(175, 4.2, 1)
    lv.coin_arc(177.2, 180.8, 5.0, 1.2, 3)
    lv.coin_arc(184.5, 187.5, 4.6, 1.6, 3)
    lv.coin_arc(190.5, 193.5, 4.6, 1.6, 3)
    lv.ground(196, 232)

    # a last spring in a dip, diamond 3 at the top of its bounce
    lv.roof(196, 214, ROOF)
    icicles(lv, 206, 214, long=(209, 212))
    lv.ground(197, 199, top=2)
    lv.spring(198, 2)
    lv.diamond(199, 6.4)
    lv.coin_arc(200, 204, 5.6, 1.0, 3)
    lv.coins(206, 4.2, 8)

    lv.gate(216)
    lv.end(224)
    lv.decorate(every=4, skip=[(0, 2), (8, 214), (215, 217)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level6C, "Ice Cave": boxes and blocks inside the mountain, under an ice
roof low enough to read as one, and rocks that come down as the level opens
(a rock crushes at a touch and breaks any box it lands on). The roof keeps
every jump and every bounce in view.

1. The cave mouth: rocks fall in sight as the level opens; boulders to jump,
   dry dips two wide, coin blocks to bump, a box step up onto them to
   diamond 1 (off the path).
2. Box walls up to the roof, struck with the stick; a spring on a step under
   a roof box: the first bounce breaks it, the next goes up the shaft behind
   it for its coins; boulders and a dip among ice pillars.
3. The cave lake on a box bridge: the rocks fell through it, two boxes at a
   time; holes two wide over water. Coin blocks over the bridge, a roof box
   under the alcove of diamond 2.
4. The test: a longer bridge of boxes and ice, boulders resting on the ice,
   holes in the boxes, a box wall on the bridge; diamond 3 on a shelf past
   the lake, reached by a spring; the gate, and out into
   the night.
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


def box_bridge(lv, x0, x1, top, holes=(), rocks=()):
    """A bridge of boxes with its surface at `top`; a rock falls on each x in
    `rocks` as the level opens and breaks the box under it."""
    for x in range(x0, x1):
        if x not in holes:
            lv.box(x, top - 1)
    for x in rocks:
        lv.fall_rock(x + 0.5, top + 3.5)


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
    for x in (14, 20):
        lv.fall_rock(x, 7.5)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    lv.ground(24, 26, top=1)
    lv.coin_arc(23, 27, 4.6, 1.6, 3)
    lv.ground(30, 32, top=1)
    lv.coin_arc(29, 33, 4.6, 1.6, 3)
    lv.ground(37, 39, top=1)
    lv.coin_arc(36, 40, 4.6, 1.6, 3)
    lv.box(44, 3)                                    # a step up
    lv.box(45, 3)
    for x in (47, 48, 49):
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
    # the spring under a box in the roof: the hole leads up a shaft of coins
    lv.ground(71, 72, top=4)
    lv.spring(71.5)
    lv.roof(70, 74, ROOF)
    lv.box(71, ROOF - 2)
    lv.wall(70, ROOF - 2, ROOF)
    lv.wall(72, ROOF - 2, ROOF, width=2)
    lv.coins(71.5, ROOF - 0.5, 1)
    lv.coins(71.5, 5.6, 1)
    lv.roof(74, 112, ROOF)
    icicles(lv, 75, 112, long=(75, 102, 108))
    lv.ground(82, 84, top=1)
    lv.coin_arc(81, 85, 4.6, 1.6, 3)
    for x in (91, 98):
        lv.fall_rock(x, 7.5)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    for x in (104, 105, 106):
        lv.coin_block(x, 6)
    lv.coins(108, 4.2, 3)

    # 3. the cave lake on a box bridge: holes the rocks broke
    lv.roof(112, 152, ROOF)
    icicles(lv, 112, 134, long=(113,))
    icicles(lv, 138, 152, long=(147, 150))
    lv.gap(116, 146)
    box_bridge(lv, 116, 146, 3, rocks=(121, 122, 131, 132, 139, 140))
    lv.coins(117, 4.2, 3)
    lv.coins(124, 4.2, 6)
    lv.coin_arc(120.5, 123.5, 4.6, 1.6, 3)
    lv.coin_arc(130.5, 133.5, 4.6, 1.6, 3)
    lv.coin_arc(138.5, 141.5, 4.6, 1.6, 3)
    for x in (125, 126, 128):
        lv.coin_block(x, 6)
    lv.box(135, 6)                                  # under the alcove of diamond 2
    lv.wall(134, 7, ROOF, "stone")
    lv.wall(136, 7, ROOF, "stone")
    lv.diamond(135.5, 7.6)
    lv.ground(146, 152, top=3)
    lv.coins(143, 4.2, 8)

    # 4. the test: boxes and ice over the long lake
    lv.roof(152, 196, ROOF)
    icicles(lv, 153, 196)
    lv.gap(152, 196)
    box_bridge(lv, 152, 160, 3, rocks=(156, 157))
    lv.platform(160, 166, 3, tile="stone")
    lv.fall_rock(163, 6.5)
    box_bridge(lv, 166, 176, 3, rocks=(169, 170))
    for y in range(3, ROOF):
        lv.box(174, y)
    lv.platform(176, 182, 3, tile="stone")
    lv.fall_rock(179, 6.5)
    box_bridge(lv, 182, 196, 3, rocks=(185, 186, 191, 192))
    lv.coins(153, 4.2, 3)
    lv.coin_arc(155.5, 158.5, 4.6, 1.6, 3)
    lv.coin_arc(161.2, 164.8, 5.0, 1.2, 3)
    lv.coin_arc(168.5, 171.5, 4.6, 1.6, 3)
    lv.coins(175, 4.2, 1)
    lv.coin_arc(177.2, 180.8, 5.0, 1.2, 3)
    lv.coin_arc(184.5, 187.5, 4.6, 1.6, 3)
    lv.coin_arc(190.5, 193.5, 4.6, 1.6, 3)
    lv.ground(196, 232)

    # off the path: a spring under a roof box, to the shelf of diamond 3
    lv.roof(196, 214, ROOF)
    icicles(lv, 206, 214, long=(209, 212))
    lv.ground(198, 199, top=4)
    lv.spring(198.5, 4)
    lv.platform(199, 205, 6, tile="stone")
    lv.diamond(204, 6.9)
    lv.coins(200.5, 6.9, 3)
    lv.coins(206, 4.2, 8)

    lv.gate(216)
    lv.end(224)
    lv.decorate(every=4, skip=[(0, 2), (8, 214), (215, 217)])
    return lv


if __name__ == "__main__":
    level().write()

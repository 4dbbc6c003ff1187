"""Level6C, "Ice Cave": boxes and blocks under an ice roof, and rocks that
came down as the level opens. A rock crushes at a touch and breaks any box
it lands on, so the rockfall leaves boulders on the floor and holes in the
box bridges; the stick strikes box walls, and a jump from below breaks a box
in the roof.

1. The cave mouth: rocks fall in sight as the level opens; boulders to jump,
   dry dips two wide, coin blocks to bump, a box step up onto them to
   diamond 1 (off the path).
2. Box walls up to the roof, struck with the stick; a spring under a box in
   the roof: the first bounce breaks it, the next goes through the hole to
   the upper gallery, where more boulders lie.
3. The cave lake on a box bridge: the rocks fell through it, two boxes at a
   time; holes two wide over water. Boxes in the roof over the bridge, one
   of them under the alcove of diamond 2.
4. The test: a longer bridge of boxes and ice, boulders resting on the ice,
   holes in the boxes, a box wall on the bridge; diamond 3 on a high shelf
   past the lake, reached by a spring under a roof box.
"""
from kit import Level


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

    # 1. the cave mouth: the rockfall, dips, coin blocks and diamond 1
    lv.ground(0, 56)
    lv.hero(3)
    lv.pickup("Steck", 7)
    lv.coins(4, 4.2, 2)
    lv.roof(10, 56, 9)
    for x in (14, 20):
        lv.fall_rock(x, 8)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    lv.ground(24, 26, top=1)
    lv.coin_arc(23, 27, 4.6, 1.6, 3)
    lv.ground(30, 32, top=1)
    lv.coin_arc(29, 33, 4.6, 1.6, 3)
    lv.box(35, 3)                                    # a step up
    for x in (37, 38, 39):
        lv.coin_block(x, 5)
    lv.diamond(39.5, 7)
    lv.coins(37.5, 6.9, 2)
    lv.fall_rock(47, 8)
    lv.coin_arc(45.2, 48.8, 5.2, 1.2, 3)
    lv.ground(50, 52, top=1)
    lv.coin_arc(49, 53, 4.6, 1.6, 3)

    # 2. box walls to the roof, struck with the stick
    for x in (54, 55):
        for y in range(3, 9):
            lv.box(x, y)
    lv.ground(56, 78)
    # a low cave: its roof is an ice shelf one block thick, open above
    lv.wall(56, 7, 8, "stone", width=15)
    lv.wall(72, 7, 8, "stone", width=6)
    for y in range(3, 7):
        lv.box(61, y)
    lv.coins(57, 4.2, 3)
    lv.coins(62.5, 4.2, 4)
    # the spring under a box in the roof: the hole leads up to the gallery
    lv.ground(71, 72, top=4)
    lv.box(71, 7)
    lv.spring(71.5)
    lv.coins(71.5, 9, 2, dx=0, dy=1)
    lv.ground(78, 104, top=8)
    for x in (84, 90, 96):
        lv.fall_rock(x, 11.5)
        lv.coin_arc(x - 1.8, x + 1.8, 10.2, 1.0, 3)
    lv.coins(79, 9.2, 3)
    lv.coins(98, 9.2, 6)

    # 3. the cave lake on a box bridge: holes the rocks broke
    lv.steps(104, 4, width=2, rise=-1, top=8)     # 7, 6, 5, 4
    lv.ground(112, 116, top=3)
    lv.coins(105, 8.2, 2)
    lv.coins(109, 6.2, 2)
    lv.roof(112, 150, 9)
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
    lv.wall(134, 7, 9, "stone")
    lv.wall(136, 7, 9, "stone")
    lv.diamond(135.5, 7.6)
    lv.ground(146, 152, top=3)
    lv.coins(143, 4.2, 8)

    # 4. the test: boxes and ice over the long lake
    lv.roof(150, 196, 8)
    lv.gap(152, 196)
    box_bridge(lv, 152, 160, 3, rocks=(156, 157))
    lv.platform(160, 166, 3, tile="stone")
    lv.fall_rock(163, 7)
    box_bridge(lv, 166, 176, 3, rocks=(169, 170))
    for y in range(3, 8):
        lv.box(174, y)
    lv.platform(176, 182, 3, tile="stone")
    lv.fall_rock(179, 7)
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
    lv.ground(198, 199, top=4)
    lv.box(198, 8)
    lv.spring(198.5)
    lv.platform(200, 205, 7, tile="stone")
    lv.diamond(204, 7.9)
    lv.coins(200.5, 7.9, 3)
    lv.coins(206, 4.2, 8)

    lv.gate(216)
    lv.end(224)
    lv.decorate(skip=[(0, 212), (214, 226)])
    return lv


if __name__ == "__main__":
    level().write()

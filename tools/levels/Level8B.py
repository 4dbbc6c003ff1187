"""Level8B, "The Long Dune": island 2 at once, two dangers at a time, before
its boss.

1. A spike shaft in an overhang, then the troll with diamond 1 (the stick
   lies at the start).
2. The oasis: planks and a sand pillar, then a box bridge with a hole
   under the fire of a cannon on the far bank: jump its shots, and the hole,
   and the cannon. Off the path, a spring on the plank past the pillar throws
   the hero to diamond 2.
3. The feather: wide gaps, a cliff, a troll on a dune between two gaps.
4. The rock switch: the bounce lifts the hero onto a shelf with diamond 3
   while the rock rolls on below it, through a box wall, to the stone.
5. The star, and the sprint: spikes, two shafts in a low overhang with a
   troll under it, a last pool; the gate.
"""
from kit import Level

COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8B", 232, island=2)

    # 1. a shaft, then the diamond troll
    lv.ground(0, 44)
    lv.hero(3)
    lv.coins(5, 4.2, 3)
    lv.pickup("Steck", 9)
    lv.overhang(16, 25, 6, slots=[20])
    lv.coins(16.5, 4.2, 3)
    lv.coins(22, 4.2, 3)
    lv.troll(36, 30, 42, y=3.4)                   # drops diamond 1
    lv.coins(28, 4.2, 4)

    # 2. the oasis: planks and a pillar, then a box bridge under the fire of
    # the cannon on the far bank
    lv.gap(44, 80)
    lv.platform(47, 53, 3)
    lv.coins(47.5, 4.2, 5)
    lv.ground(56, 58, top=4)
    lv.platform(60, 68, 4)
    lv.coins(60.5, 5.2, 3)
    lv.spring(60.5)
    lv.coins(60.5, 6.5, 2, dx=0, dy=1.2)
    lv.platform(62, 64, 8)                        # off the path: diamond 2
    lv.coin(62.4, 8.8)
    lv.diamond(63.5, 8.8)
    for c in range(69, 80):
        if not 72 <= c < 75:
            lv.box(c, 2)
    lv.coins(69.5, 4.2, 2)
    lv.coin_arc(71.5, 75.5, 4.8, 2, 4)
    lv.coins(75.5, 4.2, 4)
    lv.ground(80, 92)
    lv.cannon(88)
    lv.coin_arc(43.5, 47.5, 4.6, 1.6, 4)
    lv.coin_arc(52.5, 56.5, 5, 1.6, 3)
    lv.coin_arc(57.5, 60.5, 5.6, 1.2, 3)

    # 3. the feather: gaps, a cliff, a troll between two gaps
    lv.ground(92, 100)
    lv.pickup("Fether", 96)
    lv.gap(100, 106)
    lv.coin_arc(99.5, 106.5, 4.6, 4, 6)
    lv.ground(106, 110)
    lv.ground(110, 116, top=7)
    lv.coins(108.5, 5.5, 3, dx=0, dy=1.2)
    lv.coins(110.5, 8, 5)
    lv.gap(116, 122)
    lv.coin_arc(115.5, 122.5, 8.2, 2.5, 6)
    lv.ground(122, 128, top=5)
    lv.troll(125, 122.5, 127.5, y=5.4, **COIN)
    lv.gap(128, 134)
    lv.coin_arc(127.5, 134.5, 7, 3, 6)
    lv.ground(134, 232)

    # 4. the rock switch and its shelf
    lv.rock_switch(146)
    lv.rock(150)
    lv.platform(148, 160, 7, tile="brick")
    lv.coins(149, 8, 8)
    lv.diamond(158.5, 8.2)
    for y in range(3, 7):
        lv.box(164, y)
    lv.wall(172, 3, 4, width=3)                   # the rock stops here
    lv.coins(138, 4.2, 6)
    lv.coins(162, 4.2, 2)
    lv.coins(166, 4.2, 4)
    lv.coin_arc(169.5, 173.5, 6, 1.5, 4)

    # 5. the star and the sprint
    lv.star(181, 3.8, 8.5)
    for x in (188, 191, 194, 197):
        lv.spike(x, x - 2, x + 2)
    lv.coins(186, 4.2, 12)
    lv.overhang(201, 214, 6, slots=[204, 210])
    lv.troll(207, 202, 213, y=3.4, **COIN)
    lv.coins(201.5, 4.2, 12)
    lv.gap(216, 219)
    lv.coin_arc(215.5, 219.5, 4.6, 1.6, 4)

    lv.gate(223)
    lv.end(228)
    lv.decorate(skip=[(7, 44), (80, 100), (104, 232)])
    return lv


if __name__ == "__main__":
    level().write()

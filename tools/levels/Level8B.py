"""Level8B, "The Long Dune": island 2 at once, two dangers at a time, before
its boss.

1. A spike shaft in an overhang, then the troll with diamond 1 under a roof
   too low to jump it (the stick lies at the start). Dips to wait in before
   the shaft, under the roof (the troll is struck from it as it turns, and
   the roof keeps the jump out low, through its diamond), past it, on the
   island and under the star: whoever walks in stands at the dip's far side.
2. The oasis: planks and a sand pillar, then a box bridge with a hole
   under the fire of a cannon on a high plank over the far bank, whose shots
   fly over the jumps from the bridge: the hole (diamond 2 over it).
3. The feather: wide gaps, a cliff, a troll on a sand island between two
   gaps; every light jump from the low sand, under the HUD bar.
4. The rock switch in a dip, so whoever walks in throws it, before a tunnel
   two high that the resting rock fills: the hero follows the rolling rock
   through it (diamond 3 on the way), through the box wall at its end that
   nothing else can reach, and jumps the rock where it stops at the stone.
5. The star, and the sprint: spikes, two shafts in a low overhang with a
   troll under it, a last pool; the gate.
"""
import dataclasses

from kit import Background, Level, THEMES

# Sunset over the long dune
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_sunset.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_long.svg", 40, 10, 0.4)))


COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8B", 242, island=2)   # the view at the gate stays inside the end wall
    lv.theme = LOOK

    # 1. a shaft, then the diamond troll
    lv.ground(0, 44)
    lv.hero(3)
    lv.coins(5, 4.2, 3)
    lv.pickup("Steck", 9)
    lv.ground(12, 14, top=2)                      # dips to wait in: the hero stands at
    lv.overhang(16, 25, 7, slots=[20])            # their far side, then jumps out
    lv.coins(16.5, 4.2, 3)
    lv.coins(22, 4.2, 3)
    for c in range(26, 35):                       # too low to jump the troll: it is struck
        lv.wall(c, 6, 7, tile="brick")
    lv.ground(28, 30, top=2)                      # from this dip, as it turns
    lv.troll(32, 30, 34, y=3.4)                   # drops diamond 1
    lv.ground(36, 38, top=2)
    lv.coins(39, 4.2, 3)

    # 2. the oasis: planks and a pillar, then a box bridge under the fire of
    # the cannon on the far bank
    lv.gap(44, 80)                                # gaps two wide: a jump clears them from
    lv.platform(46, 53, 3)                        # the middle of a wide window
    lv.coins(47.5, 4.2, 5)
    lv.ground(54, 59, top=4)
    lv.platform(61, 68, 4)
    lv.coins(61.5, 5.2, 7)
    for c in range(69, 80):
        if not 72 <= c < 74:
            lv.box(c, 2)
    lv.coins(69.5, 4.2, 2)
    lv.coin_arc(70.5, 71.5, 4.8, 0.5, 2)
    lv.diamond(73, 6.3)                           # diamond 2 over the hole, on the jump
    lv.coin_arc(74.5, 75.5, 4.8, 0.5, 2)
    lv.coins(74.5, 4.2, 5)
    lv.ground(80, 92)
    lv.platform(86, 90, 8)                        # high: its shots fly over the bridge's jumps
    lv.cannon(88, 8)
    lv.coin_arc(43, 47, 4.6, 1.6, 4)
    lv.coin_arc(52, 56, 5, 1.6, 3)
    lv.coin_arc(58.5, 61.5, 5.6, 1.2, 3)

    # 3. the feather: gaps four wide from ground to ground, a cliff four high
    # walked off, a troll on a sand island between two gaps; every light jump
    # from the low sand, so its top stays under the HUD bar
    lv.ground(92, 100)
    lv.pickup("Fether", 96)
    lv.gap(100, 104)
    lv.coin_arc(99.5, 105.5, 4.6, 4, 6)
    lv.ground(104, 111)
    lv.ground(111, 116, top=7)
    lv.coins(109.5, 5.5, 3, dx=0, dy=1.2)
    lv.coins(111.5, 8, 4)
    lv.ground(116, 121)
    lv.gap(121, 125)
    lv.coin_arc(120.5, 126.5, 4.6, 4, 6)
    lv.ground(125, 137)
    lv.ground(126, 129, top=2)                    # a wide dip to land in; the troll is struck from it as it turns
    lv.troll(132, 129, 134, y=3.4, **COIN)
    lv.gap(137, 141)
    lv.coin_arc(135.5, 141.5, 4.6, 4, 6)
    lv.ground(141, 242)

    # 4. the rock switch and the tunnel: the rock fills it, so no one reaches
    # the box wall at its end but behind the rolling rock
    lv.ground(145, 147, top=2)                    # in a dip: whoever walks in throws it
    lv.rock_switch(146, 2)
    lv.platform(144, 149, 7, tile="brick")        # the bounce stops under it, so he is soon down behind the rock
    lv.rock(150)
    lv.roof(148, 166, 5, tile="brick")            # two high: no jump over the rock in it
    lv.coins(151.5, 4.4, 7)
    lv.diamond(159, 4.2)
    lv.coins(161, 4.4, 2)
    for y in range(3, 5):
        lv.box(164, y)
    lv.wall(172, 3, 4, width=3)                   # the rock stops here
    lv.coins(142.5, 4.2, 2)
    lv.coins(166, 4.2, 4)
    lv.coin_arc(169.5, 173.5, 6, 1.5, 4)

    # 5. the star and the sprint
    lv.ground(180, 182, top=2)                    # wait in the dip for the star
    lv.star(181.6, 2.8, 8.5)
    for x in (188, 191, 194, 197):
        lv.spike(x, x - 2, x + 2)
    lv.coins(186, 4.2, 12)
    lv.overhang(201, 214, 6, slots=[204, 210])
    lv.troll(207, 202, 213, y=3.4, **COIN)
    lv.coins(201.5, 4.2, 12)
    lv.gap(217, 219)                              # a step past the overhang: room to jump
    lv.coin_arc(216, 220, 4.6, 1.6, 4)

    lv.gate(223)
    lv.end(228)
    lv.decorate(skip=[(7, 44), (80, 100), (104, 242)])
    return lv


if __name__ == "__main__":
    level().write()

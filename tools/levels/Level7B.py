"""Level7B, "Star Sprint": spikes, and one star. The star keeps spikes and
trolls off the hero for 20 s, never water; a second star would be no use.

1. Spikes as island 1 taught them, but closer: one on open sand, two whose
   runs overlap, one on a dune ledge (diamond 1 on the jump up to it).
2. The star rides up and down in a quiet hollow under a sign: wait for it.
3. The sprint: a spike field no one jumps through, a pool, trolls among
   spikes, a spike pit with diamond 2 in a nook by its far wall that its
   spike never reaches, a last field behind a pool. About 14 s of running.
4. The star is gone: a spike on a plank over the lake (land when it slides
   away, leave before it comes back), a spring to a high shelf with a spike
   on it and diamond 3 at its end, the gate.
"""
import dataclasses

from kit import Background, Level, THEMES

# A warm night over dark rocks
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_night.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_nightrock.svg", 40, 10, 0.4)))


COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}
SIGN = 16   # the arrow sign (tile id 15)


def level():
    lv = Level("Level7B", 212, island=2)
    lv.theme = LOOK

    # 1. spikes without the star
    lv.ground(0, 24)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.spike(17, 13, 22)
    lv.coin_arc(14, 20, 4.6, 2.2, 5)
    lv.gap(24, 26)                                # pools two wide
    lv.coin_arc(23, 27, 4.6, 1.8, 4)
    lv.ground(26, 44)
    lv.spike(32, 29, 37)
    lv.spike(39, 35, 42)
    lv.coins(30, 5.8, 12)
    lv.ground(44, 52, top=5)
    lv.coins(42.5, 5.5, 2, dy=0.8)
    lv.spike(49, 46, 51.5)
    lv.diamond(44.4, 6.6)                         # on every way up the ledge
    lv.coins(46.5, 6.2, 2)

    # 2. the star's hollow
    lv.ground(52, 66)
    lv.deco(54, SIGN)
    lv.star(60, 3.8, 8.5)
    lv.coins(56, 4.2, 3)

    # 3. the sprint
    lv.ground(66, 86)
    for x in (69, 72, 75, 78, 81):
        lv.spike(x, x - 2, x + 2)
    lv.coins(67, 4.2, 18)
    # the pool lies a jump and more past the last spike's run, so a hero
    # without the star who jumps that spike lands on sand
    lv.gap(86, 88)
    lv.coin_arc(85, 89, 4.6, 1.8, 4)
    lv.ground(88, 104)
    lv.troll(93, 89.5, 102, y=3.4, **COIN)
    lv.troll(98, 89.5, 102, y=3.4, **COIN)
    for x in (90, 96, 101):
        lv.spike(x, x - 2, x + 2)
    lv.coins(88, 4.2, 15)
    # the spike pit, too wide to jump; its spike does not reach the nook at
    # its far wall, which every way out passes: diamond 2 lies there
    lv.ground(104, 111, top=1)
    lv.spike(106.5, 104.1, 108.9)
    lv.diamond(109.8, 2.4)
    lv.ground(111, 118)
    lv.spike(113, 111.2, 115)
    lv.spike(116.5, 114.5, 117.8)
    lv.coins(108, 4.2, 9)
    lv.gap(118, 120)
    lv.coin_arc(117, 121, 4.6, 1.8, 4)
    lv.ground(120, 144)
    for x in (124, 127, 130):
        lv.spike(x, x - 2, x + 2)
    lv.troll(129, 122, 133, y=3.4, **COIN)
    lv.coins(122, 4.2, 11)

    # 4. the star is gone: a spike on a plank over the lake, the shelf
    lv.spike(140, 136, 143)
    lv.coin_arc(137, 143, 4.6, 2.2, 5)
    lv.gap(144, 161)
    lv.platform(146, 153, 4)                      # planks two off the banks and each other
    lv.spike(150, 146.2, 152.8, y=4.5)
    lv.coin_arc(143, 147, 5.6, 1.6, 4)
    lv.coins(147.5, 5.2, 5)
    lv.platform(155, 159, 4)
    lv.coin_arc(152.5, 156.5, 5.6, 1.6, 4)
    lv.coin_arc(158, 162, 5.6, 1.6, 4)
    lv.ground(161, 212)
    lv.spike(168, 164, 172)
    lv.ground(174, 176, top=2)                    # the spring in a dip: whoever walks in bounces
    lv.spring(175)
    lv.coins(175, 5, 2, dx=0, dy=1.2)
    lv.platform(177, 187, 6)
    lv.spike(180.5, 177.2, 183.8, y=6.5)
    lv.coins(178, 7.2, 8)
    lv.diamond(185.8, 7.2)
    lv.coins(188, 4.2, 4)

    lv.path_coins(4, 193)                       # coins line the open path
    lv.path_coins(4, 193, every=2, rise=2.8)    # and the jumps over it
    lv.gate(196)
    lv.end(204)
    lv.decorate(skip=[(10, 54), (55, 146), (160, 206)])
    return lv


if __name__ == "__main__":
    level().write()

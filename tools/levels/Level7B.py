"""Level7B, "Star Sprint": spikes, and one star. The star keeps spikes and
trolls off the hero for 20 s, never water; a second star would be no use.

1. Spikes as island 1 taught them, but closer: one on open sand, two whose
   runs overlap, one on a dune ledge (diamond 1 over it, on the jump).
2. The star rides up and down in a quiet hollow under a sign: wait for it.
3. The sprint: a spike field no one jumps through, a pool, trolls among
   spikes, a spike pit with diamond 2 at its bottom (off the path, safe only
   with the star), a last field behind a pool. About 14 s of running.
4. The star is gone: a spike on a plank over the lake (land when it slides
   away, leave before it comes back), a spring to a high shelf with a spike
   on it and diamond 3 at its end, the gate.
"""
from kit import Level

COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}
SIGN = 16   # the arrow sign (tile id 15)


def level():
    lv = Level("Level7B", 212, island=2)

    # 1. spikes without the star
    lv.ground(0, 24)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.spike(17, 13, 22)
    lv.coin_arc(14, 20, 4.6, 2.2, 5)
    lv.gap(24, 27)
    lv.coin_arc(23.5, 27.5, 4.6, 1.8, 4)
    lv.ground(27, 44)
    lv.spike(32, 29, 37)
    lv.spike(39, 35, 42)
    lv.coins(30, 5.8, 12)
    lv.ground(44, 52, top=5)
    lv.coins(42.5, 5.5, 2, dy=0.8)
    lv.spike(49, 46, 51.5)
    lv.diamond(49, 7.8)
    lv.coins(46.5, 6.2, 2)

    # 2. the star's hollow
    lv.ground(52, 66)
    lv.deco(54, SIGN)
    lv.star(60, 3.8, 8.5)
    lv.coins(56, 4.2, 3)

    # 3. the sprint
    lv.ground(66, 84)
    for x in (69, 72, 75, 78, 81):
        lv.spike(x, x - 2, x + 2)
    lv.coins(67, 4.2, 16)
    lv.gap(84, 87)
    lv.coin_arc(83.5, 87.5, 4.6, 1.8, 4)
    lv.ground(87, 104)
    lv.troll(93, 88, 102, y=3.4, **COIN)
    lv.troll(98, 88, 102, y=3.4, **COIN)
    for x in (90, 96, 101):
        lv.spike(x, x - 2, x + 2)
    lv.coins(88, 4.2, 15)
    lv.ground(104, 108, top=1)                    # the spike pit
    lv.spike(106, 104.1, 107.9)
    lv.diamond(106, 2.4)
    lv.ground(108, 118)
    for x in (111, 115.5):
        lv.spike(x, x - 2.5, x + 2.5)
    lv.coins(108, 4.2, 9)
    lv.gap(118, 121)
    lv.coin_arc(117.5, 121.5, 4.6, 1.8, 4)
    lv.ground(121, 144)
    for x in (124, 127, 130):
        lv.spike(x, x - 2, x + 2)
    lv.troll(129, 122, 133, y=3.4, **COIN)
    lv.coins(122, 4.2, 11)

    # 4. the star is gone: a spike on a plank over the lake, the shelf
    lv.spike(140, 136, 143)
    lv.coin_arc(137, 143, 4.6, 2.2, 5)
    lv.gap(144, 162)
    lv.platform(147, 153, 4)
    lv.spike(150, 147.2, 152.8, y=4.5)
    lv.coin_arc(143.5, 147.5, 5.6, 1.6, 4)
    lv.coins(148, 5.2, 5)
    lv.platform(156, 159, 4)
    lv.coin_arc(152.5, 156.5, 5.6, 1.6, 4)
    lv.coin_arc(158.5, 162.5, 5.6, 1.6, 4)
    lv.ground(162, 212)
    lv.spike(168, 164, 172)
    lv.spring(175)
    lv.coins(175, 5, 2, dx=0, dy=1.2)
    lv.platform(177, 187, 7)
    lv.spike(180.5, 177.2, 183.8, y=7.5)
    lv.coins(178, 8.2, 8)
    lv.diamond(185.8, 8.2)
    lv.coins(188, 4.2, 4)

    lv.gate(196)
    lv.end(204)
    lv.decorate(skip=[(10, 54), (55, 146), (160, 206)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level1B, "Dune Trolls": trolls wait in the hollows between sand dunes.

1. The stick lies at the start. From the first dune the hero looks down into a
   hollow where a troll walks: jump it, or strike it twice for its coin.
2. A wider hollow: the troll that carries the first diamond, to be struck
   down; a plank off the dune crest above it holds the second.
3. Planks over an oasis, a troll walking on each: jump it on the narrow
   plank, or strike it, without stepping back into the water.
4. A high dune off the path holds the third diamond over a hollow.
5. Two trolls in one long hollow, walking towards each other, then the gate.
"""
from kit import Level

# Only the troll of the second hollow drops a diamond; the others leave a coin.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level1B", 170, island=2)
    lv.ground(0, 22)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.pickup("Steck", 12)
    lv.coins(15, 4.2, 4)

    # 1. the first dune and its hollow, a troll in full view below
    x = lv.steps(22, 2, width=3)                 # 4, 5
    lv.ground(x, 31, top=4)
    lv.ground(31, 43)                            # the hollow, 12 wide
    lv.troll(37, 32, 42, y=3.4, **COIN)
    lv.coin_arc(31, 35, 5, 2.5, 4)
    lv.coins(38, 6, 3)
    x = lv.steps(43, 2, width=3)                 # 4, 5

    # 2. the diamond troll, in a wider hollow under a dune crest
    lv.ground(x, 52, top=6)
    lv.coins(49.5, 7, 3)
    lv.platform(53, 57, top=8)                   # off the crest: diamond 2
    lv.diamond(56, 9)
    lv.coins(53.5, 9, 2)
    lv.ground(52, 55, top=4)
    lv.ground(55, 71)                            # the hollow, 16 wide
    lv.troll(64, 56, 70, y=3.4)                  # drops diamond 1
    lv.coins(57, 4.2, 3)
    lv.coins(66, 4.2, 3)
    lv.ground(71, 76, top=4)

    # 3. the oasis: planks over water, a troll on each
    lv.gap(76, 108)
    lv.platform(78, 86, top=5)
    lv.troll(83, 78.2, 85.8, y=5.4, **COIN)
    lv.coin_arc(75.5, 79, 5.5, 1.5, 3)
    lv.platform(89, 99, top=5)
    lv.troll(92, 89.2, 98.8, y=5.4, **COIN)
    lv.coin_arc(85.5, 89.5, 6, 1.5, 3)
    lv.coins(91, 7, 4, dx=2)
    lv.platform(102, 106, top=5)
    lv.coin_arc(98.5, 102.5, 6, 1.5, 3)
    lv.ground(108, 118, top=4)
    lv.coin_arc(105.5, 108.5, 5.5, 1, 3)

    # 4. the high dune off the path: steps up, the third diamond over a hollow
    x = lv.steps(112, 3, width=2, top=4)         # 5, 6, 7
    lv.ground(x, 124, top=7)
    lv.coins(118.5, 8, 5)
    lv.platform(126, 129, top=8)
    lv.diamond(127.5, 9)
    lv.ground(124, 132, top=3)                   # the path runs under it
    lv.coins(125, 4.2, 6)

    # 5. the long hollow with two trolls walking towards each other
    lv.ground(132, 135, top=4)
    lv.ground(135, 155)
    lv.troll(139, 136, 154, y=3.4, **COIN)
    lv.troll(150, 136, 154, y=3.4, **COIN)
    lv.coins(140, 6.5, 10)
    lv.ground(155, 170, top=4)
    lv.gate(160)
    lv.end(166)
    lv.decorate(every=6, skip=[(10, 14), (30, 44), (54, 72), (132, 170)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level1B, "Dune Trolls": trolls wait in the hollows between sand dunes.

1. The stick lies at the start. From the first dune the hero looks down into a
   hollow where a troll walks: jump it, or strike it twice for its coin.
2. A wider hollow: the troll that carries the first diamond, to be struck
   down; a plank off the dune crest above it holds the second.
3. Planks over an oasis, a troll walking on each: jump it on the narrow
   plank, or strike it, without stepping back into the water.
4. A high dune off the path holds the third diamond over a hollow.
5. A troll behind a box wall in the long hollow, then the gate.
"""
import dataclasses

from kit import Background, Level, THEMES

# The island's afternoon over rolling dunes
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_desert.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_dunes.svg", 40, 10, 0.4)))


# Only the troll of the second hollow drops a diamond; the others leave a coin.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level1B", 190, island=2)
    lv.theme = LOOK
    lv.ground(0, 22)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.pickup("Steck", 12)
    lv.coins(15, 4.2, 4)

    # 1. the first dune and its hollow, a troll in full view below
    x = lv.steps(21, 2, width=4)                 # 4, 5: room to land before each jump
    lv.ground(x, 31, top=4)
    lv.ground(31, 43)                            # the hollow, 12 wide
    lv.troll(37, 32, 42, y=3.4, **COIN)
    lv.coin_arc(31, 35, 5, 2.5, 4)
    lv.coins(38, 6, 3)
    x = lv.steps(43, 1, width=5)                 # 4, then the crest at 5

    # 2. the diamond troll, in a wider hollow under a dune crest; the crest
    # and its plank stay low enough that a jump off them stays under the HUD
    lv.ground(x, 52, top=5)
    lv.coins(49.5, 6.2, 3)
    lv.platform(53, 57, top=7)                   # off the crest: diamond 2
    lv.diamond(56, 8)
    lv.coins(53.5, 8, 2)
    lv.ground(52, 55, top=4)
    lv.ground(55, 69)                            # the hollow, 14 wide
    lv.troll(66.72, 56, 68, y=3.4)               # drops diamond 1; met coming as the hero comes down
    lv.coins(57, 4.2, 3)
    lv.coins(66, 4.2, 3)
    lv.ground(69, 76, top=4)                     # climbed from standing: the jump off it starts on time

    # 3. the oasis: planks over water, a troll on each; every plank runs on
    # past the end of its troll's walk by more than a jump, so a hero who
    # jumps the troll wherever he meets it lands on wood
    lv.gap(76, 109)
    lv.platform(78, 89, top=4)
    lv.troll(83, 79.5, 84.5, y=4.4, **COIN)     # walks 80.3 .. 83.7
    lv.coin_arc(75.5, 79, 5, 1.5, 3)
    lv.coins(85.5, 5.2, 3)
    lv.platform(91, 102, top=4)
    lv.troll(95, 92.5, 97.5, y=4.4, **COIN)     # walks 93.3 .. 96.7
    lv.coin_arc(88.5, 91.5, 5.2, 1.2, 3)
    lv.coins(93, 6.5, 3, dx=2)
    lv.coins(98.5, 5.2, 3)
    lv.platform(104, 107, top=4)
    lv.coin_arc(101.5, 104.5, 5.2, 1.2, 3)
    lv.ground(109, 118, top=4)
    lv.coin_arc(106.5, 109.5, 5.2, 1, 3)

    # 4. the high dune off the path: a step up, the third diamond on a plank
    # over the hollow the path runs through
    x = lv.steps(112, 1, width=2, top=4)         # 5
    lv.ground(x, 124, top=5)
    lv.coins(118.5, 6.2, 5)
    lv.platform(126, 129, top=6)
    lv.diamond(127.5, 7)
    lv.ground(124, 135, top=3)                   # the path runs under it
    lv.coins(125, 4.2, 6)

    # 5. the long hollow: a box wall too tall to jump, and a troll that walks
    # through boxes coming at the hero from behind it: strike the wall's foot,
    # then the troll, standing where the wall held him
    lv.ground(135, 158)
    for y in (3, 4, 5):
        lv.box(141, y)
    lv.troll(145.36, 141, 152, y=3.4, **COIN)    # met soon after the wall is broken
    lv.coins(143, 4.2, 7)
    # the sand runs on past the level end, so the camera that leads the hero
    # never shows past the end wall
    lv.ground(158, 190, top=4)
    lv.gate(163)
    lv.end(169)
    lv.decorate(every=6, skip=[(10, 14), (30, 44), (54, 72), (132, 171)])
    return lv


if __name__ == "__main__":
    level().write()

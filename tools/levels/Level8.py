"""Level8, "The long way round": the island's dangers once more, two at a
time, before the boss. The gun and a troll shot on the run; stepping stones
over a lake, high enough for a far cannon's shots to pass under the hero,
and a plank road from the last stone onto that cannon; a spike on open ground; a spring
to a high plank with diamond 2 (off the path); the rock race, this time over
a lake of stepping stones the rocks roll straight across, to two springs and
a walkway over the pile at the terrace wall. A player who passed diamond 2 by
walks back along the walkway, over the stones and through the tunnel under
the bridge, which opens beside a block to climb."""
import dataclasses

from kit import THEMES, Background, Level

# The last light before the boss: a gold and violet evening over the wood.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_sunset.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_wood.svg", 40, 10, 0.4)))

# Trolls leave a coin here, so the three diamonds stay the ones on the map.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8", 236)
    lv.theme = LOOK
    lv.ground(0, 236)
    lv.hero(3)
    lv.pickup("GunPickup", 8)
    lv.coins(5, 4.2, 2)
    lv.troll(28, 22, 34, y=3.4, **COIN)
    lv.coins(12, 4.2, 8)

    # Stepping stones five high over the lake: the far cannon's shots fly
    # at 3.7, through the stones and under the hero. Diamond 1 on the
    # second jump.
    lv.gap(40, 62)
    for x in (42, 47, 52, 57):
        lv.ground(x, x + 3, top=5)
        lv.coins(x + 0.5, 6.2, 3)
    lv.diamond(51, 7.8)
    # The plank road from the last stone onto the cannon.
    lv.platform(62, 74, 5)
    lv.cannon(74.7)
    lv.coins(63, 6.2, 10)

    # A spike on open ground: jump it as it comes.
    lv.coins(78, 4.2, 4)
    lv.spike(90, 82, 96)
    lv.coin_arc(86, 94, 5.2, 1.6, 5)

    # Off the path: a spring to a high plank with diamond 2.
    lv.coins(103, 4.2, 4)
    lv.spring(110)
    lv.platform(112, 118, 7)
    lv.coins(112.5, 8, 4)
    lv.diamond(117.3, 8.2)
    lv.coins(121, 4.2, 3)

    # The race: a block to climb, a step across to the bridge over the
    # resting rocks, the switch in a dip past it.
    lv.ground(127, 132, top=5)
    lv.platform(134, 154, 6)
    for x in (137, 140, 143, 146, 149):
        lv.rock(x, 3)
    lv.coins(135, 7, 18)
    lv.ground(162, 164, top=2)
    lv.rock_switch(163)
    # Stepping stones over the lake, gaps two wide (diamond 3 over the
    # second); two springs up to the walkway over the pile.
    lv.coins(166, 4.2, 4)
    for g in (172, 178, 184):
        lv.gap(g, g + 2)
        lv.coin_arc(g - 1, g + 3, 4.8, 2.2, 3)
    lv.diamond(179, 6.4)
    lv.coins(188, 4.2, 3)
    lv.spring(196)
    lv.spring(197)
    lv.platform(199, 214, 6)
    lv.coins(200, 7, 12)
    lv.ground(214, 236, top=6)

    # Coins along the open path: a level pays for its next one (docs/levels.md).

    # none at 118, which a jump passes over and the stick then covers
    lv.path_coins(4, 118)
    lv.path_coins(119, 220)

    lv.gate(222)
    lv.end(229)
    lv.decorate(skip=[(6, 10), (20, 36), (76, 100), (108, 120), (126, 166), (194, 214), (220, 231)])
    return lv


if __name__ == "__main__":
    level().write()

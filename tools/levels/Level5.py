"""Level5, "Up and over": springs lift the hero where a jump cannot, holders
sink a little with every landing. A jump pressed while one sinks is lost, so
every jump on the way is taken from something that stays put. Taught on dry
ground, then over water, then both together across the long lake."""
import dataclasses

from kit import THEMES, Background, Level

# Up and over, on a fresh morning over dry summer fields.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_morning.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_dry.svg", 40, 10, 0.4)))


def level():
    lv = Level("Level5", 182)
    lv.theme = LOOK

    # Teach: a spring on dry ground; the ledge above it holds the first diamond
    # and is off the path (the path runs under it).
    lv.ground(0, 24)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.spring(11)
    lv.spring(12)                               # two side by side: a wide landing
    lv.coins(12, 6, 3, dx=0, dy=0.9)            # a column: "up here"
    lv.coin(10, 7.4)                            # on the jump onto the springs
    lv.platform(14, 19, 7)
    lv.coins(14.5, 7.8, 3)
    lv.diamond(18, 8)

    # A short gap, then the springs are the only way onto the terrace (two
    # side by side, and room after the gap: a landing 2.6 wide).
    lv.gap(24, 26)
    lv.ground(26, 35)
    lv.coin_arc(23.5, 26.5, 4.5, 1.5, 3)
    lv.spring(32)
    lv.spring(33)
    lv.ground(35, 44, top=6)
    lv.coins(35.5, 7, 7)

    # Holders over water: each landing sinks one 0.8 units. The hero walks
    # down them onto the bank, so no jump is taken from one while it sinks.
    lv.gap(44, 45)
    lv.coin_arc(42.8, 46.5, 8, 1.0, 3)
    lv.holder(46.5, 6)
    lv.holder(49.5, 5)
    lv.coins(45.7, 7, 3, dx=0.8)
    lv.coins(48.7, 6, 3, dx=0.8)
    lv.ground(51, 62)
    # A bank two high, climbed from standing: the pace is the player's again.
    lv.ground(62, 74, top=5)
    lv.coins(66.5, 6, 5)

    # Three holders, each sinking flush with a plank past it: land, ride it
    # down, walk on and jump from the plank, which stays put.
    lv.gap(74, 92)
    for x in (76.5, 83.5, 90.5):
        lv.holder(x, 4.8)
        lv.coins(x - 0.8, 5.8, 3, dx=0.8)
    lv.platform(78, 81, 4)
    lv.platform(85, 88, 4)
    lv.coin_arc(80, 83.5, 6.2, 1.6, 3)
    lv.coin_arc(87, 90.5, 6.2, 1.6, 3)
    lv.ground(92, 104)
    lv.spring(100.5)
    lv.spring(101.5)
    lv.spring(102.5)                            # three: a landing 2.8 wide
    lv.coins(101.6, 6.2, 3, dx=0.5, dy=0.9)      # on the bounce
    lv.coin(100, 7.4)                            # on the jump onto the springs
    lv.coins(96.5, 4.2, 3)
    lv.ground(104, 116, top=6)
    lv.coins(105, 7, 8)
    lv.diamond(114.5, 7.2)

    # Test: the long lake, a holder, a spring on a plank, the high plank, a holder.
    lv.gap(116, 141)
    lv.holder(119.5, 4.8)
    lv.platform(121, 124, 4)                     # stepped onto from the holder
    lv.platform(126, 128, 4)
    lv.spring(126.5)
    lv.spring(127.5)                             # two side by side: a wide landing
    lv.coins(127, 6, 3, dx=0, dy=0.9)
    lv.coin_arc(123.5, 126, 6.2, 1.2, 3)
    lv.platform(130, 136, 6)
    lv.coins(130.5, 7, 6)
    lv.holder(139, 6)
    lv.coin_arc(135.6, 141.5, 8.2, 1.0, 5)
    lv.ground(141, 182)

    # Off the path again: a spring to a ledge with the third diamond.
    lv.spring(147.5)
    lv.spring(148.5)
    lv.platform(150, 155, 7)
    lv.coins(150.5, 8, 3)
    lv.diamond(154.3, 8.2)
    lv.star(159.5, 4.5, 8.5)
    lv.coins(161.5, 4.2, 4)

    # Coins along the open path: a level pays for its next one (docs/levels.md).

    lv.path_coins(4, 167)

    lv.path_coins(4, 167, every=2, rise=2.8)

    lv.gate(169)
    lv.end(176)
    lv.decorate(skip=[(10, 14), (30, 35), (99, 103), (146, 150), (167, 178)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level5, "Up and over": springs lift the hero where a jump cannot, holders
sink a little with every landing. Taught on dry ground, then over water, then
both together across the long lake before the gate."""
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
    lv.spring(12)
    lv.coins(12, 6, 3, dx=0, dy=0.9)            # a column: "up here"
    lv.platform(14, 19, 7)
    lv.coins(14.5, 7.8, 3)
    lv.diamond(18, 8)

    # A short gap, then the spring is the only way onto the terrace.
    lv.gap(24, 26)
    lv.ground(26, 34)
    lv.coin_arc(23.5, 26.5, 4.5, 1.5, 3)
    lv.spring(31.5)
    lv.ground(34, 44, top=6)
    lv.coins(34, 7, 8)

    # Holders over water: each landing sinks one 0.8 units.
    lv.gap(44, 56)
    lv.holder(47.5, 6)
    lv.holder(52, 5)
    lv.coin_arc(45.5, 49, 7.3, 1.2, 3)
    lv.coin_arc(49.5, 53.5, 6.3, 1.2, 3)
    lv.ground(56, 62)
    lv.steps(62, 3, width=2)                     # 4, 5, 6
    lv.ground(68, 74, top=6)
    lv.coins(68.5, 7, 5)

    # Three low holders in a row: keep moving, a second landing sinks one.
    lv.gap(74, 88)
    for x in (77, 81.5, 86):
        lv.holder(x, 4.5)
        lv.coins(x - 0.8, 5.5, 3, dx=0.8)
    lv.ground(88, 104)
    lv.spring(101)
    lv.coins(92, 4.2, 5)
    lv.ground(104, 116, top=6)
    lv.coins(105, 7, 8)
    lv.diamond(114.5, 7.2)

    # Test: the long lake, a holder, a spring on a plank, the high plank, a holder.
    lv.gap(116, 140)
    lv.holder(119.5, 5.5)
    lv.platform(123, 126, 4)
    lv.spring(124.5)
    lv.coins(124.5, 6, 3, dx=0, dy=0.9)
    lv.platform(128, 134, 6)
    lv.coins(128.5, 7, 6)
    lv.holder(137, 6)
    lv.coin_arc(134.6, 140.5, 8.2, 1.0, 5)
    lv.ground(140, 182)

    # Off the path again: a spring to a ledge with the third diamond.
    lv.spring(148)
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
    lv.decorate(skip=[(10, 14), (29, 34), (99, 103), (146, 150), (167, 178)])
    return lv


if __name__ == "__main__":
    level().write()

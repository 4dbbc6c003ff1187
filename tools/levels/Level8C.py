"""Level8C, "The Summit": the last level of the game, a gauntlet of all the
mountain's dangers, one after another with no rest between them.

1. The stick and a troll on the snow, struck twice.
2. Spike ledges over water: land behind each spike, jump it as it comes
   back; a spring at the second ledge's end to the ice shelf of diamond 1
   (off the path).
3. The ice cave: boulders of the rockfall, a box wall to the roof struck
   with the stick, a troll in the low cave too low to jump it, the spring
   under its roof box, up through the hole to a gallery of boulders.
4. Holders over the lake under the fire of the far bank's cannon: its shots
   pass under a hero on a fresh holder, and hit one who lands twice on the
   same holder (diamond 2 on the jump between two of them).
5. The rock race: rocks sleep under an ice bridge; the switch past it sets
   them rolling; a gap, a spike on the snow, the spring up to the terrace,
   whose wall stops them; diamond 3 on the jump over the gap.
"""
from kit import Level

COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8C", 258, island=3)

    # 1. the stick and a troll
    lv.ground(0, 45)
    lv.hero(3)
    lv.pickup("Steck", 8)
    lv.coins(5, 4.2, 2)
    lv.coins(11, 4.2, 4)
    lv.troll(28, 20, 36, y=3.4, **COIN)
    lv.coins(37, 4.2, 5)

    # 2. spike ledges over water
    lv.gap(45, 47)
    lv.coin_arc(44.5, 47.5, 4.8, 2.0, 4)
    lv.ground(47, 57, top=4)
    lv.spike(52, 48.5, 56.5)
    lv.coins(48, 5.2, 8)
    lv.ground(57, 58, top=4)
    lv.gap(58, 60)
    lv.coin_arc(57.5, 60.5, 5.8, 2.0, 4)
    lv.ground(60, 70, top=5)
    lv.spike(65, 61.5, 68)
    lv.coins(61, 6.2, 6)
    lv.spring(69)
    lv.coins(69, 7.5, 2, dx=0, dy=1.2)
    lv.platform(71, 76, 8, tile="stone")
    lv.coins(71.5, 8.9, 3)
    lv.diamond(75, 8.9)

    # 3. the ice cave
    lv.ground(70, 122)
    lv.roof(78, 100, 9)
    for x in (84, 90):
        lv.fall_rock(x, 8)
        lv.coin_arc(x - 1.8, x + 1.8, 5.2, 1.2, 3)
    for x in (96, 97):
        for y in range(3, 9):
            lv.box(x, y)
    lv.wall(100, 7, 8, "stone", width=15)
    lv.wall(116, 7, 8, "stone", width=6)
    lv.coins(101, 4.2, 4)
    lv.coins(107, 4.2, 4)
    # a troll in the low cave, where no jump clears it: strike it
    lv.troll(110, 104, 113.5, y=3.4, **COIN)
    lv.ground(115, 116, top=4)
    lv.box(115, 7)
    lv.spring(115.5)
    lv.coins(115.5, 9, 2, dx=0, dy=1)
    lv.ground(122, 140, top=8)
    for x in (128, 134):
        lv.fall_rock(x, 11.5)
        lv.coin_arc(x - 1.8, x + 1.8, 10.2, 1.0, 3)
    lv.coins(123, 9.2, 3)
    lv.steps(140, 4, width=2, rise=-1, top=8)     # 7, 6, 5, 4
    lv.coins(141, 8.2, 2)
    lv.coins(145, 6.2, 2)

    # 4. holders over the lake under cannon fire
    lv.ground(148, 152, top=3)
    lv.gap(152, 174)
    for x in (155.5, 160, 164.5, 169):
        lv.holder(x, 4.5)
        lv.coins(x - 0.8, 5.5, 3, dx=0.8)
    lv.diamond(162.2, 7.2)
    lv.ground(174, 258, top=3)
    lv.cannon(186)
    lv.coins(176, 4.2, 6)

    # 5. the rock race
    lv.ground(192, 194, top=4)
    lv.platform(194, 210, 6)
    for x in (197, 200, 203, 206):
        lv.rock(x, 3)
    lv.coins(195, 7, 8)
    lv.rock_switch(214)
    lv.coins(217, 4.2, 5)
    lv.gap(224, 227)
    lv.diamond(225.5, 6.2)
    lv.coin_arc(223.5, 227.5, 4.8, 1.4, 4)
    lv.spike(232, 229, 235.5)
    lv.coins(229, 4.2, 8)
    lv.spring(243)
    lv.ground(246, 258, top=7)
    lv.coins(246.5, 8, 2)

    lv.gate(250)
    lv.end(255)
    lv.decorate(skip=[(0, 258)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level8C, "The Summit": the last level of the game, out on the mountain's
top above the clouds, a gauntlet of all its dangers one after another with
no rest between them, and all of it in the open.

1. The stick and a troll on the snow, struck twice.
2. Spike ledges over water, each spike in a dip jumped in the run; at the
   second ledge's end a jump up to the ice shelf of diamond 1, over water.
3. The icefall: rocks come down on the ridge as the level opens and fill
   its dips, to be jumped; a troll between them, struck; an ice wall struck;
   a spike on the snow.
4. Ice posts over the lake, a unit over the line of fire of the far bank's
   cannon low in a notch: its shots pass under the feet of a hero on a post
   (diamond 2 on the jump between two of them); the notch jumped.
5. The rock race: rocks sleep under an ice bridge; past its end, under an
   overhang that keeps every way down low, the switches lie where the hero
   lands, and set them rolling; a gap (diamond 3 over it), a spike in a
   dip, the jump up onto the terrace, whose wall stops them.
"""
import dataclasses

from kit import THEMES, Background, Level

# Above the clouds: a sky full of stars, only the highest peaks below.
SUMMIT = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_summit.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_summit.svg", 40, 10, 0.4)))

COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8C", 258, island=3)
    lv.theme = SUMMIT

    # 1. the stick and a troll
    lv.ground(0, 45)
    lv.hero(3)
    lv.pickup("Steck", 8)
    lv.coins(5, 4.2, 2)
    lv.coins(11, 4.2, 4)
    # each troll walks a step a unit up: a hero who walks into its foot
    # strikes the troll as it comes to the edge, and climbs on from standing
    lv.ground(20, 37, top=4)
    lv.troll(28, 20.4, 36, y=4.85, **COIN)
    lv.coins(37, 4.2, 5)

    # 2. spike ledges over water
    lv.gap(45, 47)
    lv.coin_arc(44.5, 47.5, 4.8, 2.0, 4)
    # (each spike slides in a dip of its ledge, jumped in the run)
    lv.ground(47, 58, top=3)
    lv.ground(51, 54, top=2)
    lv.spike(52.5, 51, 54)
    lv.coins(48, 4.2, 2)
    lv.coin_arc(50, 55, 4.2, 2.2, 4)
    lv.coins(55.5, 4.2, 2)
    lv.gap(58, 60)
    lv.coin_arc(57.5, 60.5, 5.2, 2.0, 4)
    lv.ground(60, 70, top=4)
    lv.ground(63, 66, top=3)
    lv.spike(64.5, 63, 66)
    lv.coins(61, 5.2, 1)
    lv.coin_arc(62, 67, 5.2, 2.2, 4)
    # the ice shelf of diamond 1 over water, a jump up from the ledge's end:
    # the only way on, so no one reaches the rock race without it
    lv.gap(70, 77)
    lv.platform(71, 76, 6, tile="stone")
    lv.coins(71.5, 6.9, 3)
    lv.diamond(75, 6.9)

    # 3. the icefall: rocks come down on the ridge as the level opens; a troll
    # between them, struck; an ice wall struck; a spike on the snow
    lv.ground(77, 152)
    for x in (85, 92):                           # each falls into a dip of the ridge
        lv.ground(x - 1, x + 1, top=1)
        lv.fall_rock(x, 9)
        lv.coin_arc(x - 2, x + 2, 4.8, 1.6, 3)
    lv.ground(97, 110, top=4)
    lv.troll(104, 97.4, 110, y=4.85, **COIN)
    lv.coins(99, 5.2, 4)
    for x in (114, 115):
        for y in range(3, 7):
            lv.box(x, y)
    lv.coins(117, 4.2, 4)
    lv.spike(128, 124, 133)
    lv.coins(124, 4.2, 9)
    lv.ground(139, 141, top=1)
    lv.fall_rock(140, 9)
    lv.coin_arc(138, 142, 4.8, 1.6, 3)
    lv.coins(144, 4.2, 4)

    # 4. ice posts over the lake, a unit over the line of the far bank's
    # cannon, low in a notch of the bank: its shots fly under the feet of a
    # hero on a post or the bank (diamond 2 on the jump between two posts)
    lv.ground(148, 152, top=3)
    lv.gap(152, 174)
    for x in (154, 159, 164, 169):
        lv.ground(x, x + 3, top=4)
        lv.coins(x + 0.7, 5.2, 2, dx=1.6)
    lv.diamond(163, 7.2)
    lv.ground(174, 258, top=3)
    lv.ground(174, 185, top=4)
    lv.ground(187, 190, top=4)
    lv.cannon(186)
    lv.coins(176, 5.2, 6)

    # 5. the rock race: rocks asleep under an ice bridge; under an overhang
    # past its end, the switches lie where any way down off the bridge lands
    lv.ground(190, 194, top=4)
    lv.platform(194, 210, 6)
    for x in (196, 198, 200, 202):               # far enough back to lose the race
        lv.rock(x, 3)
    lv.coins(195, 7, 8)
    lv.wall(208, 8, 13, width=9)                  # the overhang, down from the sky
    for x in (211, 212, 213, 214):
        lv.rock_switch(x + 0.5, 3)
    lv.coins(217, 4.2, 5)
    lv.gap(222, 224)
    lv.diamond(223, 6.2)
    lv.coin_arc(221, 225, 4.8, 1.4, 4)
    lv.ground(229, 232, top=2)
    lv.spike(230.5, 229, 232)
    lv.coins(226, 4.2, 2)
    lv.coin_arc(228, 233, 4.2, 2.2, 4)
    lv.ground(237, 258, top=5)
    lv.coins(238, 6.2, 3)

    lv.gate(250)
    lv.end(255)
    lv.decorate(every=6, skip=[(44, 78), (150, 176), (190, 240), (249, 252)])
    return lv


if __name__ == "__main__":
    level().write()

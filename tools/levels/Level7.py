"""Level7, "Rockslide": rocks that crush at a touch. Fallen boulders lie on
the path to be jumped; a box overhead breaks at a spring's bounce and opens
the way up to diamond 1; then rolling rocks wait in a trench under a bridge
(diamond 2 on it), and the switch lies in a dip past it, so whoever walks on
falls onto it: the rocks roll after the hero, faster than it runs, in a
straight line over every gap (diamond 3 over the first), and pile against
the terrace wall. Two springs before the pile lifts the hero onto a plank
walkway over it to the terrace; a player who missed diamond 1 walks back
along it, drops down before the pile, and the springs bring him up again."""
import dataclasses

from kit import THEMES, Background, Level

# The rockslide under a grey, windy sky, crags behind the slopes.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_storm.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_rocks.svg", 40, 10, 0.4)))


def level():
    lv = Level("Level7", 180)
    lv.theme = LOOK
    lv.ground(0, 180)
    lv.hero(3)
    lv.coins(6, 4.2, 5)

    # Teach: boulders fall onto the path as the level starts, each into a
    # hollow two wide, jumped like a gap (a boulder on the flat left a take-off
    # window of a unit and a half).
    for x in (17, 25):
        lv.ground(x - 1, x + 1, top=2)
        lv.fall_rock(x, 6)
        lv.coin_arc(x - 2, x + 2, 4.8, 2.2, 5)
    lv.coins(28.5, 4.2, 3)
    lv.gap(33, 35)
    lv.coin_arc(32, 36, 4.8, 2.2, 3)
    lv.coins(37, 4.2, 4)

    # A box over a spring: the first bounce breaks it, the next goes up
    # through the hole to the plank of diamond 1 (off the path).
    lv.spring(46)
    lv.box(45.5, 6)
    lv.platform(47, 54, 7)
    lv.coins(47.5, 8, 6)
    lv.diamond(53.5, 8.0)
    lv.coins(56, 4.2, 3)

    # The trench: five rocks rest under a bridge (diamond 2 on it); the
    # switch lies in a dip past it.
    # A block two high to jump onto from standing, a step across to the
    # bridge; the tunnel under the bridge opens beside the block, so a
    # player who comes back that way climbs out.
    lv.ground(57, 62, top=5)
    lv.platform(64, 84, 6)
    for x in (67, 70, 73, 76, 79):
        lv.rock(x, 3)
    lv.coins(65, 7, 8)
    lv.diamond(74.5, 7.2)
    lv.coins(76, 7, 7)
    lv.ground(92, 94, top=2)                # whoever walks in lands on it
    lv.rock_switch(93)

    # The race: two gaps two wide (diamond 3 over the first), the springs up
    # to the walkway over the pile, the terrace whose wall stops the rocks.
    lv.coins(96, 4.2, 6)
    lv.gap(104, 106)
    lv.diamond(105, 6.4)
    lv.coins(108, 4.2, 3)
    lv.gap(114, 116)
    lv.coin_arc(113, 117, 4.8, 2.2, 3)
    lv.coins(118, 4.2, 4)
    lv.spring(126)
    lv.spring(127)                          # two side by side: a wide landing
    lv.coins(127.3, 6.6, 3, dx=0.4, dy=0.8)      # on the bounce
    lv.platform(129, 146, 6)
    lv.coins(130, 7, 14)
    lv.ground(146, 180, top=6)
    lv.coins(148, 7, 6)

    # Coins along the open path: a level pays for its next one (docs/levels.md).

    # none in the hollows, beside the boulders (the arcs over them hold
    # those), none under the plank of diamond 1, which the hero rides above
    for x0, x1 in ((4, 16), (18, 24), (26, 48)):
        lv.path_coins(x0, x1)
    lv.path_coins(52, 160)

    lv.path_coins(4, 160, every=2, rise=2.8)

    lv.gate(162)
    lv.end(170)
    lv.decorate(skip=[(14, 28), (44, 56), (56, 96), (124, 146), (160, 172)])
    return lv


if __name__ == "__main__":
    level().write()

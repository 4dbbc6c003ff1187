"""Level3C, "Avalanche Run": one long chase. Three rocks sleep 18 apart in
a trench under an ice bridge. The switches past the bridge, at the foot of a step down in a low tunnel
that every way on drops onto (diamond 1 in it), set them all rolling after the hero,
faster than it runs; each catches up in the end, so the way is from haven to
haven: a spring in a dip to a plank over the rocks' lane (diamond 2), where
the first rock passes under; a spring in a dip to a holder over the lane
(diamond 3 on the bounce), where the other two pass; then the lake on ice
floes, the rocks sinking into the water under them.
Rocks 18 apart leave about a second and a half to set off between two."""
import dataclasses

from kit import THEMES, Background, Level

# Snow falling on the chase, steep white slopes behind.
SNOWFALL = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_snowfall.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_avalanche.svg", 40, 10, 0.4)))

ROCKS = (18, 36, 54)


def level():
    lv = Level("Level3C", 204, island=3)
    lv.theme = SNOWFALL

    # Teach: up a step onto the ice bridge over the trench; the rocks
    # under it, a few coins beside the last for a hero who looks back in.
    lv.ground(0, 65)
    lv.hero(3)
    lv.coins(5, 4.2, 4)
    lv.ground(10, 13, top=4)
    lv.platform(13, 60, 6, tile="stone")
    for x in ROCKS:
        lv.rock(x, 3)
    lv.coins(17, 7, 20, dx=2)
    lv.coins(57, 4.2, 3)

    # The switches lie at the foot of a step down inside a low tunnel, which
    # no jump gets over: whoever goes on drops onto one and the rocks roll.
    lv.ground(65, 140, top=2)
    lv.wall(62, 5, 13, width=8)
    for x in (65, 66, 67):
        lv.rock_switch(x + 0.5, 2)
    lv.coin(62.5, 3.6)
    lv.diamond(63.8, 3.9)                            # in the tunnel: nobody passes it by

    # The race to the first haven: a spring in a dip that bounces whoever
    # runs in up to a plank over the rocks' lane.
    lv.coins(72, 3.2, 5, dx=2)
    lv.fireball(80, 2.6)
    lv.coin_arc(78, 82, 3.6, 3, 3)
    lv.coins(84, 3.2, 4)
    lv.ground(91, 93, top=1)
    lv.spring(92, 1)
    lv.coin_arc(91.5, 94.5, 5.2, 1.2, 3)
    lv.platform(95, 102, 5)
    lv.coins(96, 6, 3)
    lv.diamond(99.5, 6.2)

    # On to the second haven, a holder over the lane; diamond 3 on the bounce.
    # No jump on the way: the rock behind is the hurry.
    lv.coins(116, 3.2, 11, dx=1.3)                # past the buttons while the hero waits on the plank
    lv.ground(131, 134, top=1)
    lv.spring(132.5, 1)
    lv.diamond(133.6, 6.4)
    lv.holder(137.5, 5)
    # walked into while the rocks pass under: the jump on starts from one place
    lv.wall(139, 4, 6)
    lv.coin_arc(138.5, 141.5, 7.2, 0.6, 3)

    # Test: the lake on ice floes over the rocks' line: they sink under the
    # hero into the water; two jumps over open water, a walk down to the bank.
    lv.gap(140, 170)
    lv.platform(140, 147, 5, tile="stone")
    lv.coins(143, 6, 4)
    lv.platform(147, 152, 4, tile="stone")    # a step down once the rocks have sunk under it
    lv.coins(148, 5, 3)
    lv.coin_arc(151.5, 154.5, 5.6, 1.4, 3)
    lv.platform(154, 162, 4, tile="stone")
    lv.coins(155, 5, 6)
    lv.coin_arc(161.5, 164.5, 5.6, 1.4, 3)
    lv.platform(164, 170, 4, tile="stone")
    lv.coins(165, 5, 4)
    lv.ground(170, 204)
    lv.coins(177, 4.2, 5)
    lv.coins(190, 4.2, 4)

    lv.gate(188)
    lv.end(195)
    lv.decorate(skip=[(8, 72), (72, 146), (186, 197)])
    return lv


if __name__ == "__main__":
    level().write()

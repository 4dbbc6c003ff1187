"""Level3C, "Avalanche Run": one long chase. Four rocks sleep 12 apart in
a trench under an ice bridge; the first diamond lies beside the last.
The switches past the bridge, at the foot of a step down in a low tunnel
that every way on drops onto, set them all rolling after the hero,
faster than it runs; each catches up in the end, so the way is from haven to
haven: a spring to a plank over the rocks' lane (diamond 2), a spring to a
holder that sinks at every landing (diamond 3 above it, for one more jump),
then the lake, crossed on holders while the last rocks fly under the hero
and sink into the water at the far bank's wall."""
import dataclasses

from kit import THEMES, Background, Level

# Snow falling on the chase, steep white slopes behind.
SNOWFALL = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_snowfall.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_avalanche.svg", 40, 10, 0.4)))

ROCKS = (18, 30, 42, 54)


def level():
    lv = Level("Level3C", 204, island=3)
    lv.theme = SNOWFALL

    # Teach: up a step onto the ice bridge over the trench; the rocks
    # under it; diamond 1 beside the last, for a hero who walks back in under the bridge.
    lv.ground(0, 65)
    lv.hero(3)
    lv.coins(5, 4.2, 4)
    lv.ground(10, 13, top=4)
    lv.platform(13, 60, 6, tile="stone")
    for x in ROCKS:
        lv.rock(x, 3)
    lv.coins(17, 7, 20, dx=2)
    lv.diamond(57, 4)
    lv.coins(58.3, 4.2, 2)

    # The switches lie at the foot of a step down inside a low tunnel, which
    # no jump gets over: whoever goes on drops onto one and the rocks roll.
    lv.ground(65, 150, top=2)
    lv.wall(62, 5, 13, width=8)
    for x in (65, 66, 67):
        lv.rock_switch(x + 0.5, 2)
    lv.coins(62.5, 3.6, 2)

    # The race to the first haven, a spring to a plank.
    lv.coins(72, 3.2, 5, dx=2)
    lv.fireball(80, 2.6)
    lv.coin_arc(78, 82, 3.6, 3, 3)
    lv.coins(84, 3.2, 4)
    lv.spring(92)
    lv.coins(92, 4.2, 3, dx=0, dy=1)
    lv.platform(94, 102, 6)
    lv.coins(95, 7, 5)
    lv.diamond(101, 7.2)

    # On to the second haven, a holder over the lane; diamond 3 above it.
    lv.coins(106, 3.2, 6, dx=2)
    lv.fireball(116, 2.6)
    lv.coin_arc(114, 118, 3.6, 3, 3)
    lv.coins(120, 3.2, 5, dx=2)
    lv.spring(131)
    lv.holder(135, 5.5)
    lv.diamond(135, 8.2)
    lv.coin_arc(137, 142, 6.5, 1, 3)

    # Test: the lake on holders over the rocks' line; they sink into it.
    lv.gap(150, 176)
    for x, top in ((152.5, 4.5), (157, 4.5), (161.5, 5), (166, 4.5), (170.5, 4.5)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
        lv.coin(x + 2.25, top + 2.3)
    lv.ground(176, 204)
    lv.coins(178, 4.2, 5)
    lv.coins(190, 4.2, 4)

    lv.gate(188)
    lv.end(195)
    lv.decorate(skip=[(8, 72), (72, 146), (186, 197)])
    return lv


if __name__ == "__main__":
    level().write()

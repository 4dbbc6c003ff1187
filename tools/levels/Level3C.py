"""Level3C, "Avalanche Run": one long chase. Four rocks sleep 12 apart in
a trench under an ice bridge; the first diamond lies beside the last.
Bouncing on the switch past the bridge sets them all rolling after the hero,
faster than it runs; each catches up in the end, so the way is from haven to
haven: a spring to a plank over the rocks' lane (diamond 2), a spring to a
holder that sinks at every landing (diamond 3 above it, for one more jump),
then the lake, crossed on holders while the last rocks fly under the hero
and sink into the water at the far bank's wall."""
from kit import Level

ROCKS = (18, 30, 42, 54)


def level():
    lv = Level("Level3C", 204, island=3)

    # Teach: up the steps onto the ice bridge over the trench; the rocks
    # under it; diamond 1 beside the last, for a hero who walks back in under the bridge.
    lv.ground(0, 150)
    lv.hero(3)
    lv.coins(5, 4.2, 4)
    lv.steps(10, 3, width=2)                 # 4, 5, 6
    lv.platform(16, 60, 7, tile="stone")
    for x in ROCKS:
        lv.rock(x, 3)
    lv.coins(17, 8, 20, dx=2)
    lv.diamond(57, 4)
    lv.coins(58.3, 4.2, 2)

    # The switch; the race to the first haven, a spring to a plank.
    lv.rock_switch(68)
    lv.coins(70, 4.2, 6, dx=2)
    lv.fireball(80, 3.6)
    lv.coin_arc(78, 82, 4.6, 3, 3)
    lv.coins(84, 4.2, 4)
    lv.spring(92)
    lv.coins(92, 5.2, 3, dx=0, dy=1)
    lv.platform(94, 102, 7)
    lv.coins(95, 8, 5)
    lv.diamond(101, 8.2)

    # On to the second haven, a holder over the lane; diamond 3 above it.
    lv.coins(106, 4.2, 6, dx=2)
    lv.fireball(116, 3.6)
    lv.coin_arc(114, 118, 4.6, 3, 3)
    lv.coins(120, 4.2, 5, dx=2)
    lv.spring(131)
    lv.holder(135, 7)
    lv.diamond(135, 9.4)
    lv.coin_arc(137, 142, 8, 1, 3)

    # Test: the lake on holders over the rocks' line; they sink into it.
    lv.gap(150, 176)
    for x, top in ((152.5, 5.5), (157, 5.5), (161.5, 6), (166, 5.5), (170.5, 5.5)):
        lv.holder(x, top)
        lv.coins(x - 0.8, top + 1, 3, dx=0.8)
        lv.coin(x + 2.25, top + 2.6)
    lv.ground(176, 204)
    lv.coins(178, 4.2, 5)
    lv.coins(190, 4.2, 4)

    lv.gate(188)
    lv.end(195)
    lv.decorate(skip=[(8, 62), (62, 146), (186, 197)])
    return lv


if __name__ == "__main__":
    level().write()

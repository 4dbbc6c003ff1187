"""Level8, "The long way round": the island's dangers once more, now two at
a time, before the boss. A troll to strike; holders over a lake that a cannon
shoots across; a spike, then a troll on a shelf; a spring up to a high plank
over water; the rock race past a moving spike, the spring up to the gate."""
from kit import Level

# Trolls leave a coin here, so the three diamonds stay the ones on the map.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level8", 212)

    # The stick, then a troll on open ground.
    lv.ground(0, 32)
    lv.hero(3)
    lv.pickup("Steck", 9)
    lv.coins(5, 4.2, 3)
    # Two coin blocks for a player who jumps under them (1 to 4 coins each).
    lv.coin_block(5, 6)
    lv.coin_block(6, 6)
    lv.troll(25, 17, 30, y=3.4, **COIN)
    lv.coins(13, 4.2, 4)

    # Holders over the lake, out of the line of the cannon on the far bank.
    lv.gap(32, 54)
    for x in (35.5, 40, 44.5, 49):
        lv.holder(x, 4.5)
        lv.coins(x - 0.8, 5.5, 3, dx=0.8)
    lv.ground(54, 72)
    lv.cannon(68)
    lv.coins(56, 4.2, 6)

    # A moving spike, then steps up to a shelf where a troll walks; diamond 1
    # on a plank above the shelf (a jump off the path).
    lv.ground(72, 86)
    lv.spike(79, 74, 84)
    lv.coins(76, 5.6, 5)
    lv.ground(86, 88, top=4)
    lv.ground(88, 104, top=5)
    lv.troll(99, 92, 103, y=5.4, **COIN)
    lv.platform(94, 98, 8)
    lv.coins(94.5, 9, 3)
    lv.diamond(97.5, 9.2)

    # A spring up to the high plank over water (diamond 2); down to two
    # holders; diamond 3 on the jump from the second to the bank.
    lv.ground(104, 112)
    lv.coins(105, 4.2, 4)
    lv.spring(110)
    lv.gap(112, 132)
    lv.platform(112, 121, 7)
    lv.coins(113, 8, 7)
    lv.diamond(120.3, 8.2)
    lv.holder(124, 4.5)
    lv.holder(128.5, 4.5)
    lv.diamond(131.6, 7.9)
    lv.coin_arc(121.5, 124, 7.8, 0.6, 3)
    lv.ground(132, 212)
    lv.ground(132, 134, top=4)

    # The rock race: rocks rest under a bridge; the switch past it; a gap and
    # a moving spike on the way to the spring and the terrace.
    lv.platform(134, 150, 6)
    for x in (137, 140, 143, 146):
        lv.rock(x, 3)
    lv.coins(135, 7, 8)
    lv.rock_switch(154)
    lv.coins(157, 4.2, 5)
    lv.gap(164, 167)
    lv.ground(167, 212)
    lv.coin_arc(163.5, 167.5, 4.8, 1.4, 4)
    lv.spike(174, 170, 180)
    lv.spring(187)
    lv.ground(190, 212, top=7)
    lv.coins(192, 8, 5)

    lv.gate(201)
    lv.end(207)
    lv.decorate(skip=[(7, 11), (15, 31), (66, 70), (72, 86), (88, 104), (108, 112), (132, 156), (168, 190), (199, 209)])
    return lv


if __name__ == "__main__":
    level().write()

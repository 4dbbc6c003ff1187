"""Level 4, the block yard: boxes and coin blocks.

Beats: jump into blocks from below (a coin block, a box with a coin over it, a box and a limited block side by side that one jump touches both of,
where only the first reacts); the stick breaks a box wall; the gun opens a low
tunnel of boxes and empties a limited block; a switch in a dip, which
whoever walks in lands on, sends a rolling rock through a box wall to rest
against a stone; springs lift the hero over it onto the stone (and from the
stone a player going back jumps it easily); a fireball on the home straight.
Diamonds: behind the box wall, in the tunnel, and off the path on a ledge
that a spring reaches.

Coins: along the path, 2 on the spring ledge, 1 over a box; the four
limited blocks pay 1 to 4 each."""
import dataclasses

from kit import THEMES, Background, Level

# The block yard early in the morning: a pale sun low over the meadow.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_morning.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_island1.svg", 40, 10, 0.4)))

BLOCK_Y = 6.6   # a block's centre that a jump from ground at 3 reaches with the head


def level():
    lv = Level("Level4", 132)
    lv.theme = LOOK
    lv.ground(0, 58)
    lv.gap(58, 60)
    lv.ground(60, 132)
    lv.hero(3)

    # 1. Blocks from below.
    lv.coins(5, 4, 4)
    # a unit before the springs' run-up, so the spring jump is not pressed as
    # the hero lands from the box
    lv.place("CoinBlock10", 10, BLOCK_Y, w=1, h=1)
    lv.place("Box", 14, BLOCK_Y, w=1, h=1)
    lv.coin(14, 7.4)
    lv.spring(21)                                # two side by side: a wide landing
    lv.spring(22)                                # well after the box's bump
    lv.platform(23, 28, 7.5)
    lv.diamond(26.5, 8.4)
    lv.coins(23.7, 8.2, 2)
    lv.place("Box", 30, BLOCK_Y, w=1, h=1)
    lv.place("CoinBlock10", 31, BLOCK_Y, w=1, h=1)
    lv.coins(32.5, 4, 2)

    # 2. The stick: a box wall under a ceiling; the strike clears the lower two.
    lv.pickup("Steck", 35)
    lv.platform(39, 43, 7, tile="brick")
    for y in (3.5, 4.5, 5.5):
        lv.place("Box", 41, y, w=1, h=1)
    lv.diamond(44.5, 4)
    lv.place("CoinBlock10", 49, 4.6, w=1, h=1)

    # 3. The gun: across the water, a low tunnel of boxes; a limited block to shoot.
    lv.pickup("GunPickup", 53)
    lv.platform(64, 72, 6, tile="brick")
    lv.place("Box", 66, 3.5, w=1, h=1)
    lv.place("Box", 69, 3.5, w=1, h=1)
    lv.coins(67, 3.6, 2)
    lv.diamond(70.5, 3.8)
    lv.place("CoinBlock10", 76, 4.0, w=1, h=1)

    # 4. The rock: the switch sends the rock right through the box wall; it
    # comes to rest against the low stone, and the hero jumps over it onto the
    # stone (coins show the arc).
    lv.ground(82, 84, top=2)
    lv.place("Run", 83, 2.5, w=1, h=1)
    lv.place("Rock", 90, 3.8, w=1.6, h=1.6)
    lv.platform(94, 97, 7, tile="brick")
    for y in (3.5, 4.5, 5.5):
        lv.place("Box", 95, y, w=1, h=1)
    lv.spring(105)
    lv.spring(106)
    lv.wall(109, 3, 5, width=3)
    lv.coins(109.5, 6.2, 3)
    lv.fireball(116.5, 3.7)

    # 5. Home straight.
    lv.coin_arc(114.5, 118.5, 4.8, 2.2, 3)
    # Coins along the open path: a level pays for its next one (docs/levels.md).
    # none just before the dip, which the Fire button covers while the hero
    # shoots the block, nor past the stone, which the fireball's jump passes
    lv.path_coins(4, 80)
    lv.path_coins(82, 112)
    lv.path_coins(113, 120)
    lv.path_coins(4, 80, every=2, rise=2.8)
    lv.path_coins(84, 120, every=2, rise=2.8)
    lv.gate(122)
    lv.end(127)
    lv.decorate(every=6, skip=[(9, 33), (38, 50), (62, 110)])
    return lv

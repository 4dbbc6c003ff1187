"""Level2, "Troll Wood": trolls and moving spikes, one at a time.

1. The stick lies at the start; the first troll paces a bank two high in full
   view. Two strikes from its foot kill it and it leaves the first diamond.
2. A spike pacing a pit: jump it like a gap (coins hang over it).
3. Up a bank to a shelf; past its end a plank over the path holds the
   second diamond (a small detour, a jump from the shelf).
4. The gun, then a spike pit and a troll behind it: shoot it on the run.
5. Over the pond, shoot the last troll before a bank, climb to a high ledge
   with the third diamond, then the gate and the flag.

"""
import dataclasses

from kit import THEMES, Background, Level

# The troll wood: island 1's sky over a deeper, darker forest.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_wood.svg", 40, 10, 0.4)))

# Only the first troll drops a diamond; the others leave a coin.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level2", 140)
    lv.theme = LOOK
    lv.ground(0, 34)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.pickup("Steck", 11)
    # 1. the first troll (drops diamond 1) paces on a bank two high: the hero
    # stands at its foot, strikes up at it as it comes by, and climbs where
    # it fell.
    lv.ground(18, 26, top=5)
    lv.troll(23.35, 18, 25, y=5.4)
    lv.coin_arc(18.2, 19.8, 6.8, 0.4, 3)        # on the climb onto its bank
    lv.coin_arc(32, 37, 4.4, 2.4, 5)
    lv.gap(34, 36)
    # 2. a spike pacing a pit: jumped like a gap (spikes hurt a hero on the
    # ground only), whatever its speed and wherever it is
    lv.ground(36, 52)
    lv.ground(43, 46, top=2)
    lv.spike(44.5, 42.9, 46.1)
    lv.coin_arc(41.5, 47.5, 4.6, 2.2, 5)
    # 3. a bank up to a shelf; past its end a plank over the path holds
    # diamond 2
    lv.ground(52, 70, top=5)                   # two high: climbed from standing
    lv.coins(60, 6.2, 8)
    lv.platform(71, 75, top=7)
    lv.diamond(74.3, 8.2)
    lv.coins(71.5, 8, 3)
    # 4. down again: the gun, then a spike guarding a troll
    lv.ground(70, 98)
    lv.coins(70.6, 5.8, 3, dx=0.8, dy=-0.6)
    lv.pickup("GunPickup", 77)
    lv.ground(84, 86, top=2)                  # two wide: jumped after the stops
    lv.spike(85, 83.9, 86.1)
    lv.coin_arc(82, 88, 4.6, 2.2, 5)
    lv.troll(94, 91, 97.5, y=3.4, **COIN)
    lv.coins(89, 4.2, 8)
    # 5. the pond, the last troll before a bank, and a ledge with diamond 3
    lv.gap(98, 100)
    lv.coin_arc(97, 101, 4.4, 2.4, 5)
    lv.ground(100, 128)
    # two high: climbed from standing; five long, so the jump onto the ledge
    # leaves it a second after the climb at the latest
    lv.ground(110, 115, top=5)
    lv.platform(116, 120, top=7)
    lv.coin_arc(110.2, 111.8, 6.8, 0.4, 3)      # on the climb onto the bank
    lv.diamond(118.5, 8)
    lv.coins(116.5, 8, 2)
    lv.coin_arc(114.3, 115.5, 7.9, 0.5, 2)      # on the jump onto the ledge
    lv.troll(106, 103.5, 108.5, y=3.4, **COIN)
    lv.coins(121, 4.2, 5)
    lv.ground(128, 140)
    # Coins along the open path: a level pays for its next one (docs/levels.md).
    # (none on the bank's first units, which the Fire button covers while
    # the hero shoots the last troll)
    lv.path_coins(4, 110)
    lv.path_coins(112, 129)
    lv.gate(131)
    lv.end(136)
    lv.decorate(every=6, skip=[(16, 34), (126, 140)])
    return lv

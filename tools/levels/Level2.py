"""Level2, "Troll Wood": trolls and moving spikes, one at a time.

1. The stick lies at the start; the first troll walks on flat ground in full
   view. Two strikes kill it and it leaves the first diamond.
2. A moving spike on flat ground: jump it (coins hang over its path).
3. Up the steps to a shelf; past its end a plank over the path holds the
   second diamond (a small detour, a jump from the shelf).
4. The gun, then a troll walking behind a spike: shoot it from afar.
5. Over the pond, the last troll under a high ledge with the third diamond,
   then the gate and the flag.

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
    # 1. the first troll (drops diamond 1)
    lv.troll(26, 19, 32, y=3.4)
    lv.coin_arc(32, 37, 4.4, 2.4, 5)
    lv.gap(34, 36)
    # 2. a spike on flat ground
    lv.ground(36, 52)
    lv.spike(45, 39, 51)
    lv.coins(42, 5.5, 6)
    # 3. steps up to a shelf; past its end a plank over the path holds
    # diamond 2
    x = lv.steps(52, 2, width=3)
    lv.ground(x, 70, top=5)
    lv.coins(60, 6.2, 8)
    lv.platform(71, 75, top=7)
    lv.diamond(74.3, 8.2)
    lv.coins(71.5, 8, 3)
    # 4. down again: the gun, then a spike guarding a troll
    lv.ground(70, 98)
    lv.coins(70.6, 5.8, 3, dx=0.8, dy=-0.6)
    lv.pickup("GunPickup", 77)
    lv.spike(85, 81, 89)
    lv.troll(94, 90, 97.5, y=3.4, **COIN)
    lv.coins(80, 4.2, 10)
    # 5. the pond, then the last troll below a ledge with diamond 3
    lv.gap(98, 100)
    lv.coin_arc(97, 101, 4.4, 2.4, 5)
    lv.ground(100, 128)
    lv.ground(110, 112, top=5)
    lv.platform(113, 117, top=7)
    lv.diamond(115.5, 8)
    lv.coins(113.5, 8, 2)
    lv.troll(121, 113, 126, y=3.4, **COIN)
    lv.coins(118, 4.2, 6)
    lv.ground(128, 140)
    # Coins along the open path: a level pays for its next one (docs/levels.md).
    lv.path_coins(4, 129)
    lv.gate(131)
    lv.end(136)
    lv.decorate(every=6, skip=[(17, 34), (126, 140)])
    return lv

"""Level3, "Fire Quarry": fire, one hazard at a time.

1. A fire cannon on open ground, its slow shots at the height of its
   mouth: a plank ledge, starting where the shots die out, carries the
   hero over their line (they pass under it) onto the cannon, a step down
   to the ground behind it (diamond 1 on the cannon). It fires every 3 s
   from the level's start; a hero who runs on passes it half way between
   two shots.
2. Fireballs spinning on the path, out of the cannon's reach: jump each;
   one hangs high between them for a hero who jumps twice.
3. A troll walks into crumbling earth and is swallowed; the hero walks
   over it safely (diamond 2 over the earth).
4. Off the path, a spring to a plank with diamond 3; the gate.
"""
import dataclasses

from kit import THEMES, Background, Level

# The quarry at dusk: cut stone under a low red sun.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_dusk.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_quarry.svg", 40, 10, 0.4)))

# A shot leaves every 3 s from the level's start; a hero who runs on at 5
# units/s from x 3 passes a cannon at 10.5 + 15 k half way between two.
CANNON = 55.5


def level():
    lv = Level("Level3", 124)
    lv.theme = LOOK
    lv.ground(0, 124)
    lv.hero(3)
    lv.coins(6, 4.2, 6)
    # 1. the ledge over the shots (from where they die) onto the cannon
    lv.coins(14, 4.2, 8)
    start = int(CANNON - 0.95 - 16 - 1.5) + 1
    lv.platform(start, int(CANNON - 0.7), 5)
    for dx, y in ((-2, 5.0), (-1, 6.6), (0, 7.2)):
        lv.coin(start + dx, y)
    lv.coins(start + 2, 6.2, 12)
    lv.cannon(CANNON)
    lv.diamond(CANNON, 5.4)
    lv.coins(59, 4.2, 4)
    # 2. fireballs on the path, past the cannon's reach
    # each low one in a hollow two wide, jumped like a gap (on the flat its
    # take-off window was a unit and a half)
    for x in (68, 74):
        lv.ground(x - 1, x + 1, top=2)
        lv.fireball(x, 2.7)
        lv.coin_arc(x - 2, x + 2, 4.8, 2.2, 3)
    lv.fireball(71, 7.6)
    lv.coins(77, 4.2, 4)
    # 3. earth swallows a troll
    lv.place("earth", 90.5, 3.5, w=3, h=1)
    lv.troll(95, 87, 101, y=3.4, Dimound=("../templates/TrollCoin.json", "file"))
    lv.diamond(90.5, 5.0)
    lv.coins(84, 4.2, 4)
    # 4. a spring off the path to diamond 3
    lv.spring(103)
    lv.spring(104)                          # two side by side: a wide landing
    lv.platform(106, 111, 7)
    lv.coins(106.5, 8, 3)
    lv.diamond(110.3, 8.2)
    lv.coins(112, 4.2, 3)
    # Coins along the open path: a level pays for its next one (docs/levels.md).
    # none under the spring's plank, where the hero rides above them and they
    # slide under the on-screen stick; three on the bounce instead
    lv.coin(103.9, 5.2)
    lv.coin(104.3, 6.2)
    lv.coin(104.7, 7.4)
    lv.coin(105.1, 8.3)
    lv.path_coins(4, 105)
    lv.path_coins(109, 114)
    lv.gate(116)
    lv.end(121)
    lv.decorate(every=7, skip=[(34, 58), (64, 78), (84, 112), (114, 124)])
    return lv

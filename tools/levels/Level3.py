"""Level3, "Fire Quarry": fire and rocks, one at a time.

1. A fire cannon on open ground: its slow shots fly at the hero's height;
   jump them, then the cannon, which turns and shoots after you.
2. Fireballs spinning over the path: jump between them.
3. A troll walks into crumbling earth and is swallowed; the hero walks over it
   safely. A boulder fallen from the cliff lies after it: jump it.
4. A spring up to the shelf, where rocks block the way to the second diamond; bounce on the
   switch and they roll away to the shelf's end wall.
5. A last cannon guards the third diamond, hung high behind it; the gate.
Coins: 27.
"""
import dataclasses

from kit import THEMES, Background, Level

# The quarry at dusk: cut stone under a low red sun.
LOOK = dataclasses.replace(THEMES[1], backgrounds=(
    Background("Sky", "backgrounds/sky_dusk.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_quarry.svg", 40, 10, 0.4)))


def level():
    lv = Level("Level3", 124)
    lv.theme = LOOK
    lv.ground(0, 120)
    lv.hero(3)
    lv.coins(6, 4.2, 5)
    # 1. the first cannon
    lv.place("FireCannon", 24, 3.6)
    lv.coin_arc(19, 23, 4.5, 2.5, 4)
    lv.diamond(24, 6)
    # 2. fireballs over the path
    lv.place("FireBall", 34, 3.7)
    lv.place("FireBall", 40, 3.7)
    lv.coins(36.3, 4.2, 2)
    lv.place("FireBall", 37, 7.5)
    # 3. earth swallows a troll; a fallen boulder
    lv.place("earth", 47.5, 3.5, w=3, h=1)
    lv.troll(52, 44, 58, y=3.4, Dimound=("../templates/TrollCoin.json", "file"))
    lv.coins(49, 5.5, 4)
    lv.place("FallRock", 61, 9)
    # 4. the rock shelf: a spring up, the switch, the rocks, the diamond between them
    lv.spring(62)
    lv.platform(65, 84, top=7)
    lv.wall(84, 7, 10)
    lv.place("Run", 70, 7.5)
    lv.place("Rock", 74, 7.75)
    lv.place("Rock", 77.5, 7.75)
    lv.diamond(76, 8.5)
    lv.coins(72, 9, 6)
    # 5. the last cannon, the third diamond high behind it
    lv.place("FireCannon", 98, 3.6)
    lv.diamond(102, 6)
    lv.coins(88, 4.2, 6)
    lv.gate(112)
    lv.end(117)
    lv.decorate(every=7, skip=[(20, 60), (95, 124)])
    return lv

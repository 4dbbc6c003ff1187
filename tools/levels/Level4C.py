"""Level4C, "Troll Pass": the gun and nothing else against ten trolls, two
shots each, with 24 shots in all (a second gun on the way adds 12; a gun
taken with none left gives none, so it lies where some are left). A troll on
open ground first; then trolls above the hero, shot at the top of a jump, one
on an ice ledge that leaves diamond 1 there; two on an ice bridge; two in a
pit, shot from its floor (diamond 2 at its end); last, holders and planks
over a lake with a troll on each plank, shot from a holder sinking under the
hero, and the troll before the gate, which leaves diamond 3."""
import dataclasses

from kit import THEMES, Background, Level

# A large moon low over a pine wood in the pass.
LOOK = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_moonrise.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_pass.svg", 40, 10, 0.4)))

# Trolls leave a coin, but the ledge troll and the last one leave a diamond.
COIN = {"Dimound": ("../templates/TrollCoin.json", "file")}


def level():
    lv = Level("Level4C", 220, island=3)
    lv.theme = LOOK

    # Teach: the gun, one troll on open ground.
    lv.ground(0, 44)
    lv.hero(3)
    lv.coins(5, 4.2, 2)
    lv.pickup("GunPickup", 8)
    lv.coins(10, 4.2, 8)
    lv.coins(19, 4.2, 10, dx=2)
    lv.troll(30, 22, 38, y=3.85, **COIN)

    # Trolls above: a shelf a step up, its troll shot from the step at the
    # top of a jump or from the shelf; a spring to an ice ledge whose troll
    # is shot from the shelf at the top of a jump, and leaves diamond 1 there.
    lv.ground(44, 48, top=4)
    lv.ground(48, 80, top=5)
    lv.troll(60, 52, 66, y=5.85, **COIN)
    lv.coins(49, 6.2, 6, dx=2)
    lv.spring(66)
    lv.coins(66, 7, 2, dx=0, dy=1)
    lv.platform(68, 77, 8, tile="stone")
    lv.troll(74, 69, 76.5, y=8.85)
    lv.coins(69, 9, 7)

    # Two trolls on an ice bridge over water.
    lv.gap(80, 98)
    lv.platform(80, 98, 5, tile="stone")
    lv.troll(86, 81, 97, y=5.85, **COIN)
    lv.troll(94, 81, 97, y=5.85, **COIN)
    lv.coins(82, 6.2, 8, dx=2)

    # The second gun, then the pit: two trolls on its floor, shot from it;
    # diamond 2 at its far end.
    lv.ground(98, 110, top=5)
    lv.pickup("GunPickup", 103)
    lv.coins(99, 6.2, 3)
    lv.ground(110, 112, top=4)
    lv.ground(112, 114, top=3)
    lv.ground(114, 132, top=2)
    lv.troll(122, 116, 131, y=2.85, **COIN)
    lv.troll(128, 116, 131, y=2.85, **COIN)
    lv.coins(116, 3.2, 6, dx=2)
    lv.diamond(130.5, 3.2)
    lv.coins(135, 4.2, 7, dx=2)
    lv.ground(132, 150)
    # a third gun after the pit: shots wasted on the way can be made up
    lv.pickup("GunPickup", 133.5)

    # Test: a troll on open ground; holders and planks over the lake, a troll
    # on each plank; the troll before the gate leaves diamond 3.
    lv.troll(144, 137, 149, y=3.85, **COIN)
    lv.coins(134, 4.2, 5)
    lv.gap(150, 186)
    for x in (153.5, 167.5, 181.5):
        lv.holder(x, 4.5)
        lv.coins(x - 0.8, 5.5, 3, dx=0.8)
    lv.platform(157, 164, 4, tile="stone")
    lv.troll(161, 158, 163.5, y=4.85, **COIN)
    lv.coins(157.5, 5.2, 6)
    lv.platform(171, 178, 4, tile="stone")
    lv.troll(175, 172, 177.5, y=4.85, **COIN)
    lv.coins(171.5, 5.2, 6)
    lv.ground(186, 220)
    lv.troll(198, 191, 203, y=3.85)
    lv.coins(188, 4.2, 4)
    lv.coins(192, 4.2, 6, dx=2)
    lv.coins(204, 4.2, 2)

    lv.gate(209)
    lv.end(215)
    lv.decorate(skip=[(6, 10), (20, 40), (48, 80), (110, 132), (136, 150), (189, 217)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level4C, "Troll Pass": the gun and nothing else against eleven trolls,
two shots each, with 36 shots in all (a second gun on the way and a third
after the pit add 12 each, so shots wasted can be made up). A troll on
open ground first; then trolls above the hero, shot at the top of a jump, one
on an ice ledge that leaves diamond 1 there; two on an ice bridge; two in a
pit, shot from its floor (diamond 2 at its end); last, ice posts and planks
over a lake with a troll on each plank, shot from the post before it, and
the troll before the gate, which leaves diamond 3."""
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

    # Trolls above: a shelf a step up, its troll shot from the step or from
    # the shelf; past it an ice ledge whose troll is shot at the top of a jump
    # from the snow below, and leaves diamond 1 up there: a spring in a dip
    # bounces whoever walks in up to it, the only way on. Nothing here takes the hero under
    # the bar: the ledge is 3 over the snow.
    lv.ground(44, 60, top=4)
    lv.ground(60, 80, top=3)
    lv.troll(54, 48, 59, y=4.85, **COIN)
    lv.coins(47, 5.2, 6, dx=2)
    lv.ground(65, 67, top=2)
    lv.spring(66, 2)
    lv.coins(66, 5, 2, dx=0, dy=1)
    lv.platform(68, 78, 6, tile="stone")
    lv.platform(68, 78, 5, tile="stone")              # two thick: no way on under it
    lv.ground(78, 80, top=5)                         # walked down onto, to shoot along the bridge
    lv.troll(73, 69, 77.5, y=6.85)
    lv.coins(69, 7, 7)

    # Two trolls on an ice bridge over water.
    lv.gap(80, 98)
    lv.platform(80, 98, 5, tile="stone")
    lv.troll(86, 81, 97, y=5.85, **COIN)
    lv.troll(94, 81, 97, y=5.85, **COIN)
    lv.coins(82, 6.2, 3, dx=2)
    lv.coins(92, 6.2, 5)                             # past the Fire button while the hero shoots along the bridge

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
    lv.coins(126.5, 3.2, 4)                          # past the buttons while the hero shoots from the floor
    lv.diamond(130.5, 3.2)
    lv.coins(135, 5.2, 7, dx=2)
    # the pit's far wall, two high: climbed from standing
    lv.ground(132, 150, top=4)
    # a third gun after the pit: shots wasted on the way can be made up
    lv.pickup("GunPickup", 133.5)

    # Test: a troll on the bank; ice posts and planks over the lake, a troll
    # on each plank, shot from the post before it on the run; the troll
    # before the gate leaves diamond 3.
    lv.troll(144, 137, 149, y=4.85, **COIN)
    lv.coins(134, 5.2, 5)
    lv.gap(150, 186)
    for x0 in (152, 166, 180):
        lv.ground(x0, x0 + 4, top=4)
        lv.coins(x0 + 0.5, 5.2, 4)
    for x0 in (158, 172):
        lv.platform(x0, x0 + 6, 4, tile="stone")
        lv.troll(x0 + 3, x0 + 1, x0 + 5.5, y=4.85, **COIN)
        lv.coins(x0 + 0.5, 5.2, 6)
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

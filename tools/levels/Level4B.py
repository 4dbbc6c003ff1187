"""Level4B, "Rock Run": rocks at rest crush at a touch; once their switch is
thrown every rock in the level rolls right at 6 units/s and breaks every box
it runs into, so the rocks the hero jumped over become the rams that open the
way ahead.

1. A rock at rest in a pit and low box walls on open ground: jump them.
2. The rock field: a rock in a pit, two box walls; a plank from the top of
   the third wall holds diamond 1 and reaches over a rock, so the hero walks
   off it onto a step, and jumps the ram from the step's end.
3. The switch, in a dip on one screen with the tall box wall, so whoever
   walks in throws it: its bounce lifts the hero onto a shelf. Behind him the
   ram rolls under the shelf and punches a hole through the tall box wall
   that closes the way (roofed with stone, so no one goes over it), and stops
   over the pool against a stone (the other rocks lie in pits or under the
   plank).
4. Through the hole, diamond 2 in it; a spring in a dip throws whoever walks
   in onto a plank over the pool and the rock, walked off onto the ledge
   with diamond 3; the gate.
"""
import dataclasses

from kit import Background, Level, THEMES

# A dusty haze over boulder fields
LOOK = dataclasses.replace(THEMES[2], backgrounds=(
    Background("Sky", "backgrounds/sky_b_haze.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_b_boulders.svg", 40, 10, 0.4)))



def box_wall(lv, x, high, width=1):
    for c in range(int(x), int(x) + width):
        for r in range(3, 3 + high):
            lv.box(c, r)


def level():
    lv = Level("Level4B", 176, island=2)
    lv.theme = LOOK
    lv.ground(0, 125)
    lv.hero(3)
    lv.coins(6, 4.2, 4)

    # 1. a rock at rest in a pit, a low box wall, a stone step
    lv.ground(17, 19, top=1)                    # a pit: the rock lies under the path
    lv.rock(18, 1)
    lv.coin_arc(15.5, 20.5, 4.5, 2.5, 5)
    box_wall(lv, 28, 2)
    lv.coin_arc(26.5, 30.5, 5.5, 1.5, 4)
    lv.coin_block(34, 6)
    lv.wall(40, 3, 4, width=2)
    lv.coins(44, 4.2, 4)

    # 2. the rock field
    box_wall(lv, 54, 2)
    lv.coin_arc(52.5, 56.5, 5.5, 1.5, 4)
    lv.ground(61, 63, top=1)
    lv.rock(62, 1)
    lv.coin_arc(59.5, 64.5, 4.5, 2.5, 5)
    box_wall(lv, 70, 2, width=4)                # walked along to the plank and jumped onto it
    lv.platform(74, 80, 6)                      # over the rock: walked off onto the step
    lv.coins(74.5, 7, 3)
    lv.roof(79, 81, 8)                          # head room over the plank's end: no hop over diamond 1
    lv.diamond(79.6, 7)
    lv.rock(79.5, 3)                            # on the ground, under the plank
    lv.coins(81.5, 5.2, 4)
    lv.ground(81, 87, top=4)                    # a step to jump the ram from; it holds the rock before it
    lv.rock(88)                                 # the ram
    lv.coin_arc(85.5, 90.5, 4.5, 2.5, 5)

    # 3. the switch and its shelf; the tall box wall the rocks will break
    lv.ground(95, 97, top=2)                    # in a dip: whoever walks in throws it
    lv.rock_switch(96, 2)
    lv.platform(98, 107, 6)                     # low: a jump off it stays under the HUD bar
    lv.coins(99, 7, 6)
    lv.coin_block(100, 8)                      # something to bump while the rocks go by
    lv.coin_block(104, 8)
    lv.box(107, 6)                              # the end of the shelf: wait against it
    box_wall(lv, 110, 4, width=2)               # on one screen with the switch
    lv.roof(110, 112, 7)                        # roofed: the way on is the rocks' hole
    lv.diamond(111, 4.5)                        # in the wall: the rocks lay it bare, the way on takes it

    # 4. beyond the wall: the pool where the rocks stop, a ledge, the gate
    lv.coins(114.5, 4.2, 7)
    lv.gap(125, 127)
    lv.ground(127, 130, top=4)                  # a stone in the pool: its face stops the rocks
    lv.gap(130, 132)
    lv.ground(121, 123, top=2)                  # a spring in a dip: whoever walks in goes up
    lv.spring(122, 2)                           # onto the plank over the rock at the stone
    lv.platform(124, 137, 6)                    # walked off onto the ledge
    lv.coins(125, 7, 11)
    lv.ground(132, 176)
    lv.ground(137, 141, top=5)
    lv.diamond(139, 6.4)
    lv.coins(143, 4.2, 6)
    lv.path_coins(4, 84)                        # coins line the open path (not where the
    lv.path_coins(110, 153)                     # stick would cover them while the rocks pass)
    lv.gate(156)
    lv.end(164)
    lv.decorate(every=6, skip=[(14, 125), (134, 176)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level7C, "Feather Flight": one feather, about 20 s of light jumps, enough from where it lies to the cliff's top with some seconds to spare (a jump
rises about 5.3 and crosses about 6.7), over the long water, with cannons
whose shots cross the line of flight.

1. Heavy: a pool, a bank with a cannon at its foot whose shots fly under
   the bank's top, jumped from its end. The feather; a dry trench five
   wide, the first light jump, where a miss lands safe.
2. The first lake: ice posts five apart (diamond 1 on the jump between
   them), an island post with a cannon low at its end, whose shots fly
   under the feet of a hero on a post.
3. A bank, an ice ledge over it with coins (off the path, which runs under
   it), diamond 2 over the edge of a cliff four high that only a light
   jump climbs, from standing at its foot; walked off to the lake.
4. The second lake: posts five wide and two apart under the fire of a
   cannon on a ledge of the far bank, whose shots cross the line of flight
   over the head of a hero on a post; the feather wears off over them, and
   a heavy jump from anywhere on a post's last half lands on the next.

All of it lies low (the light jumps start from the water's level) so that
a jump's top stays under the HUD bar.
"""
import dataclasses

from kit import THEMES, Background, Level

# Wind and torn clouds over the frozen lakes.
LOOK = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_windy.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_frozen_lake.svg", 40, 10, 0.4)))


def post(lv, x, top, width=2):
    lv.ground(x, x + width, top=top)


def level():
    lv = Level("Level7C", 230, island=3)
    lv.theme = LOOK

    # 1. heavy: a pool, a cannon on the snow
    lv.ground(0, 14)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.gap(14, 16)
    lv.coin_arc(13.5, 16.5, 4.6, 1.8, 4)
    # a bank a unit up to the cannon at its foot: its shots fly left inside
    # the bank, under the hero's feet, and he jumps the cannon from its end
    lv.ground(16, 29, top=4)
    lv.ground(29, 44)
    lv.coins(19, 5.2, 5)
    lv.cannon(30)
    lv.coin_arc(27.5, 32, 5.4, 2.4, 4)
    lv.coins(37, 4.2, 5)
    # a step down to where the light jumps start, low enough that their tops
    # stay under the HUD bar; the feather, the first light jump over a dry
    # trench with diamond 1 at its bottom
    lv.ground(44, 50, top=2)
    lv.pickup("Fether", 46)
    lv.ground(50, 55, top=1)
    lv.coin_arc(49.5, 55.5, 3.4, 4.0, 6)
    lv.ground(55, 62, top=2)

    # 2. the first lake: posts five apart at the water's level, a low island
    # with a cannon
    lv.gap(62, 108)
    for x in (66, 73):
        post(lv, x, 2, width=4)
        lv.coin_arc(x - 4.5, x + 1, 3.2, 3.8, 5)
    lv.diamond(71.5, 7.7)                           # between the posts, where every jump passes
    # its shots fly under the feet of a hero on the island's post
    post(lv, 80, 2, width=4)
    lv.ground(84, 86, top=1)
    lv.cannon(85.2)
    lv.coins(80.5, 3.2, 3)
    lv.coin_arc(84, 90, 4.6, 3.0, 5)
    for x in (89, 97):
        post(lv, x, 2, width=3)
        lv.coins(x + 0.5, 3.2, 2)
    lv.coin_arc(91.5, 97, 3.4, 3.8, 5)
    lv.coin_arc(98.5, 104, 3.4, 3.4, 5)
    lv.ground(104, 124, top=2)

    # 3. the cliff, four high (only a light jump climbs it), walked off
    lv.coins(104.5, 3.2, 2)
    for x, y in ((107.4, 5.6), (108.4, 7.2), (109.4, 7.9)):   # the jump to the ledge
        lv.coin(x, y)
    lv.platform(110, 114, 5, tile="stone")          # coins off the path
    lv.coins(110.5, 5.9, 4)
    lv.diamond(118.6, 7.6)                          # over the cliff's edge: every climb passes it
    lv.coins(114.5, 3.2, 3)
    lv.ground(118, 124, top=6)
    lv.ground(124, 135, top=2)
    lv.coin_arc(114, 118, 5.0, 2.4, 4)
    lv.coins(119, 7.1, 5)
    lv.coin_arc(124.5, 126.5, 5.4, 0.6, 3)
    lv.coins(127.5, 3.2, 7)

    # 4. the second lake: posts five wide, two apart, under the fire of a
    # cannon on a ledge of the far bank, whose shots cross the line of
    # flight over the hero's head; the feather wears off over them, and both
    # a light and a heavy jump from a post's end land on the next
    lv.gap(135, 180)
    # (five wide and two apart: the feather is gone by the second post, and a
    # heavy jump from three apart had to leave from the post's last unit)
    for x in (138, 145, 152, 159, 166, 173):
        post(lv, x, 2, width=5)
        lv.coins(x + 0.5, 3.2, 3)
        lv.coin_arc(x - 2, x + 0.5, 4.4, 1.4, 3)
    lv.diamond(165, 5.6)                            # on the jump between posts: all pass it
    lv.ground(180, 230, top=2)
    lv.coin_arc(176.5, 180.5, 3.6, 1.6, 3)
    lv.platform(192, 198, 6, tile="stone")
    lv.cannon(195, 6)
    lv.coins(186, 3.2, 5)
    lv.coins(193, 3.2, 5)

    lv.gate(214)
    lv.end(222)
    lv.decorate(skip=[(10, 61), (104, 200), (212, 224)])
    return lv


if __name__ == "__main__":
    level().write()

"""Level5C, "Spike Ledges": spikes on the narrow ledges of the mountain.
A spike throws a hero on the ground five units up; on wide snow that only
hurts, on a ledge over the lake the run carries the thrown hero off its end.
Each ledge's spike slides in a dip in its middle, jumped in the run: a hero
who drops in is thrown up and on, off the ledge.

1. A spike on open snow, then one on a ledge out of a dry hollow, where a
   throw off its end is safe.
2. Three ledges over water, a spike in each; a spring in a dip at the end
   of the last lifts a hero who walks in to the ice shelf of diamond 1.
3. The star rides in the notch below: with it the hero sprints across a row
   of ledges that hold two spikes each, and down into a spike pit for
   diamond 2; the star wears off on the snow before the lake (about 21 s).
4. The test, without the star: a rock on the snow climbed from standing, a
   plank over the lake with its spike in a dip, an ice ledge, then diamond 3
   over the spike of a last ledge.
"""
import dataclasses

from kit import THEMES, Background, Level

# Curtains of light over cliffs of ledges.
LOOK = dataclasses.replace(THEMES[3], backgrounds=(
    Background("Sky", "backgrounds/sky_aurora.svg", 26, 13, 0.0),
    Background("Hills", "backgrounds/hills_ledges.svg", 40, 10, 0.4)))

SNOWMAN = 38   # tile id 37


def spike_dip(lv, x0, top):
    """A ledge's spike slides in a dip three wide in its middle: jumped in a
    run it is no threat, but a hero who drops in is thrown up and on, off
    the ledge's end. A spike walking the whole ledge had to be waited out
    behind it, a wait a player's timing often missed."""
    lv.ground(x0 + 4, x0 + 7, top=top - 1)
    lv.spike(x0 + 5.5, x0 + 4, x0 + 7)
    lv.coins(x0 + 1, top + 1.2, 2)
    lv.coin_arc(x0 + 3, x0 + 8, top + 1.2, 2.2, 4)
    lv.coins(x0 + 8.5, top + 1.2, 2)


def level():
    lv = Level("Level5C", 258, island=3)
    lv.theme = LOOK

    # 1. a spike on open snow
    lv.ground(0, 26)
    lv.hero(3)
    lv.coins(6, 4.2, 4)
    lv.spike(17, 13, 23)
    lv.coin_arc(13, 21, 4.6, 2.4, 5)

    # a spike on a ledge out of a hollow: dry, so a throw off its end is safe
    lv.ground(26, 30, top=2)
    lv.ground(30, 40, top=4)
    lv.ground(40, 44, top=3)
    lv.coins(27, 3.2, 3)
    spike_dip(lv, 30, 4)

    # 2. ledges over water, a spike on each, with room to land behind it
    # (the strip before each gap at the height of the ledge before it, so
    # that jump is never pressed on a step down)
    for x0, top, before in ((47, 3, 3), (60, 4, 3), (73, 4, 4)):
        lv.ground(x0 - 3, x0 - 2, top=before)
        lv.gap(x0 - 2, x0)
        lv.coin_arc(x0 - 2.5, x0 + 0.5, top + 0.8, 2.0, 4)
        lv.ground(x0, x0 + 10, top=top)
        spike_dip(lv, x0, top)
    # a spring in a dip at the ledge's end: walking in bounces up to the ice
    # shelf of diamond 1 over the star's notch
    lv.ground(83, 85, top=2)
    lv.spring(84)
    lv.coins(84, 4.5, 2, dx=0, dy=1.2)
    lv.platform(86, 91, 6, tile="stone")
    lv.coins(86.5, 6.9, 3)
    lv.diamond(90, 6.9)

    # 3. the star's notch, low and quiet; water under the shelf, so the
    # spring is the only way on (a jump over its dip lands in the water)
    lv.gap(85, 91)
    lv.ground(91, 96, top=3)
    lv.coins(92.5, 3.8, 3)
    lv.deco(95, SNOWMAN)
    lv.star(92, 3.8, 8)

    # the sprint: two spikes on every ledge, a pit with diamond 2
    lv.ground(96, 110, top=4)
    lv.spike(100, 97, 104)
    lv.spike(106, 103, 110)
    lv.coins(97, 5.2, 13)
    lv.gap(110, 112)
    lv.coin_arc(109.5, 112.5, 5.4, 2.0, 4)
    lv.ground(112, 120, top=4)
    lv.spike(116.5, 113.5, 120)
    lv.ground(120, 125, top=2)                    # the spike pit, too wide to jump
    lv.spike(122.5, 120.1, 124.9)
    lv.diamond(125.4, 5.6)                        # over the far edge: every way out passes it
    lv.ground(125, 134, top=4)
    lv.spike(127.5, 125.5, 130)
    lv.spike(131, 128.5, 134)
    lv.coins(125.5, 5.2, 9)
    lv.ground(134, 135, top=4)
    lv.gap(135, 137)
    lv.coin_arc(134.5, 137.5, 5.4, 2.0, 4)
    lv.ground(137, 150, top=4)
    lv.spike(140, 137.5, 144)
    lv.spike(146, 143, 150)
    lv.coins(138, 5.2, 12)
    lv.ground(150, 151, top=4)
    lv.gap(151, 153)
    lv.coin_arc(150.5, 153.5, 5.4, 2.0, 4)
    lv.ground(153, 166, top=4)
    lv.spike(156, 153.5, 160)
    lv.spike(162, 159, 166)
    lv.coins(154, 5.2, 12)

    # the star wears off on the way down to the lake
    lv.coins(167, 4.2, 9)
    lv.ground(166, 197, top=3)
    lv.deco(178, SNOWMAN)
    lv.coins(180, 4.2, 3)
    # a rock two high on the snow, climbed from standing: whoever walks into
    # it starts the lake on the same foot however he came
    lv.wall(186, 3, 5)
    lv.coins(187, 4.2, 3)
    lv.deco(193, SNOWMAN)

    # 4. no star: a spike in a dip of a plank over the lake, an ice ledge
    lv.gap(197, 218)
    lv.platform(199, 203, 4)
    lv.platform(203, 206, 3)
    lv.platform(206, 209, 4)
    lv.spike(204.5, 203, 206, y=3.5)
    lv.coin_arc(196.5, 199.5, 5.0, 2.0, 4)
    lv.coins(200, 5.2, 2)
    lv.coin_arc(202, 207, 5.2, 2.2, 4)
    lv.coins(207.5, 5.2, 2)
    lv.platform(211, 215, 4, tile="stone")
    lv.coin_arc(208.5, 211.5, 5.0, 2.0, 4)
    lv.coin_arc(214.5, 218.5, 5.0, 1.6, 4)
    lv.ground(218, 258, top=3)
    # diamond 3 over a spike in a dip of a ledge of its own: jump it for it
    lv.ground(222, 233, top=4)
    lv.ground(229, 232, top=3)
    lv.spike(230.5, 229, 232)
    lv.diamond(230.4, 7.6)
    lv.coins(223, 5.2, 2)
    lv.coins(234, 4.2, 4)

    lv.gate(243)
    lv.end(251)
    lv.decorate(skip=[(10, 26), (26, 82), (86, 176), (177, 234), (239, 254)])
    return lv


if __name__ == "__main__":
    level().write()

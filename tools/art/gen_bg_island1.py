"""Island 1's level backgrounds beyond the first (gen_bg.py draws the meadow
sky and hills of Level1, the wood and the quarry): each level its own time
of day or weather over the same meadow palette."""
from common import *
from scenery import *
from gen_bg import wrap


def clouds(s, puffs, fill='#ffffff', shadow='#d9ecfb'):
    for cx, cy, sc, op in puffs:
        s.add(cloud(cx, cy, sc, fill, shadow, op=op))


def sky_morning():
    """Level4: early morning, a pale sun low on the left, pink clouds."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#7cc4f0'), (0.55, '#cfe8f2'), (0.85, '#ffe0d0'), (1, '#fff2e0')]))
    s.add(sun(s, 150, 190, 40, '#fffbe0', '#ffd27a', '#fff0d0', 2.0))
    clouds(s, [(360, 70, 42, 0.9), (620, 120, 50, 0.85), (520, 40, 28, 0.7)], '#fff4f2', '#f5c8c8')
    s.save('backgrounds/sky_morning')


def sky_haze():
    """Level6: a hot, hazy noon, the sun high and white, thin streaks."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#8ec9ea'), (0.5, '#c8e4ee'), (1, '#f4f0dc')]))
    s.add(sun(s, 420, 60, 34, '#ffffff', '#fff1b0', '#fffbe8', 2.6))
    for x, y, w in [(80, 140, 220), (480, 170, 260), (260, 220, 200), (640, 250, 180)]:
        s.add(rect(x, y, w, 10, '#ffffff', rx=5, stroke=None, extra='opacity="0.5"'))
    s.save('backgrounds/sky_haze')


def sky_storm():
    """Level7: a grey, windy sky before rain over the rockslide."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#6f7f95'), (0.5, '#9aa9b8'), (1, '#cfd8dc')]))
    clouds(s, [(100, 60, 64, 1), (330, 40, 56, 0.95), (560, 80, 70, 1), (760, 50, 54, 0.95),
               (230, 160, 40, 0.8), (650, 190, 36, 0.75)], '#b4bfca', '#8593a3')
    for x in range(40, 800, 70):
        s.add(line(x, 230 + (x * 7) % 40, x - 14, 262 + (x * 7) % 40, '#e8eef4', 2, extra='opacity="0.5"'))
    s.save('backgrounds/sky_storm')


def sky_sunset():
    """Level8: the last light before the boss, a gold and violet evening."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#4a58a8'), (0.4, '#b36fa8'), (0.75, '#ffa070'), (1, '#ffd890')]))
    s.add(sun(s, 620, 250, 58, '#fff0a0', '#ff8a3a', '#ffc890', 1.8))
    clouds(s, [(160, 80, 40, 0.8), (380, 130, 46, 0.75), (760, 100, 34, 0.7)], '#f7b7b0', '#c0708a')
    s.save('backgrounds/sky_sunset')


def hills_dry():
    """Level5 and Level6: dry summer fields, straw-coloured, lone trees."""
    W = 1600
    s = Svg(W, 400)
    far = profile(230, [(20, 2, 0.5), (10, 5, 1.4)], W)
    mid = profile(272, [(18, 3, 2.1), (9, 7, 0.7)], W)
    near = profile(326, [(14, 4, 1.2), (8, 9, 0.3)], W)
    s.add(land_layer(far, 0, W, 400, s.lin([(0, '#d8e4a0'), (1, '#bcd07e')], 0, 190, 0, 400, user=True), '#9fb46a', 2.5))
    s.add(wrap([260, 900, 1420], W, 60, lambda x: round_tree(x, far(x) + 4, 13, '#a9c46a', '#7f9a4c', '#8a6a50', 2, '#7f9a4c')))
    s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#e4d27a'), (1, '#c9b45a')], 0, 240, 0, 400, user=True), '#a08a40', 3))
    s.add(wrap([420, 1180], W, 60, lambda x: round_tree(x, mid(x) + 5, 20, '#8fbf4a', '#5f8a34', sw=2.5)))
    s.add(land_layer(near, 0, W, 400, s.lin([(0, '#b8d25a'), (1, '#8fb040')], 0, 300, 0, 400, user=True), OUT, 3))
    s.save('backgrounds/hills_dry')


def hills_rocks():
    """Level7: grey crags behind green slopes, a rockslide country."""
    W = 1600
    s = Svg(W, 400)
    far = profile(232, [(12, 2, 0.8), (7, 5, 0.1)], W)
    mid = profile(278, [(16, 3, 0.9), (9, 7, 1.9)], W)
    near = profile(330, [(12, 4, 0.4), (7, 9, 1.4)], W)
    s.add(wrap([140, 520, 860, 1260], W, 200, lambda x: mountain(x, far(x) + 40, 280, 150, '#9aa3ad', '#76808c', None, 2.5, '#5f6873')))
    s.add(land_layer(far, 0, W, 400, s.lin([(0, '#a8b8a0'), (1, '#8a9c84')], 0, 200, 0, 400, user=True), '#6e7f6a', 2.5))
    s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#7cb060'), (1, '#5a9048')], 0, 250, 0, 400, user=True), '#3f6e34', 3))
    s.add(land_layer(near, 0, W, 400, s.lin([(0, '#68a84a'), (1, '#4a8a3a')], 0, 300, 0, 400, user=True), OUT, 3))
    s.save('backgrounds/hills_rocks')


def build():
    sky_morning()
    sky_haze()
    sky_storm()
    sky_sunset()
    hills_dry()
    hills_rocks()


if __name__ == '__main__':
    build()

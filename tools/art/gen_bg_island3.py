"""Island 3's own level backgrounds: within the island's snow and night, each
level its own sky and hills (Level1C and Level2C use gen_bg.py's)."""
import math
from common import *
from scenery import *
from gen_bg import wrap

W = 1600   # hills are 40 units wide and repeat


def snowflakes(w, h, n, seed, r=(1.5, 3.5), op=0.8):
    items, v = [], seed
    for i in range(n):
        v = (v * 1103515245 + 12345) % 2147483648
        x = v % w
        v = (v * 1103515245 + 12345) % 2147483648
        y = v % h
        rr = r[0] + (i % 4) * (r[1] - r[0]) / 3
        items.append(circle(x, y, rr, '#ffffff', stroke=None, extra='opacity="%s"' % f(op - (i % 3) * 0.2)))
    return '\n'.join(items)


def sky_snowfall():
    """Level3C: a grey-violet night with snow falling, the moon behind haze."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#3a3566'), (0.55, '#6a6398'), (1, '#b9b3d8')]))
    s.add(circle(180, 110, 34, s.rad([(0, '#ffffff', 0.9), (1, '#d8d4f0', 0.5)]), None))
    for cx, cy, sc, op in [(120, 150, 70, 0.35), (430, 70, 60, 0.3), (690, 140, 54, 0.3)]:
        s.add(cloud(cx, cy, sc, '#c9c4e6', '#9f98c8', op=op))
    s.add(snowflakes(800, 400, 140, 3))
    s.save('backgrounds/sky_snowfall')


def sky_moonrise():
    """Level4C: late night over the pass, a large low moon."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#141238'), (0.6, '#3b2f7a'), (1, '#7a62b8')]))
    s.add(night_stars(800, 220, 80, seed=23))
    s.add(circle(640, 250, 70, s.rad([(0, '#fff8e0'), (1, '#f0d8a8')], cx=0.45, cy=0.4), '#d8b880', 3))
    s.add(circle(620, 230, 12, '#f2ddb0', stroke=None))
    s.add(circle(664, 270, 8, '#f2ddb0', stroke=None))
    s.save('backgrounds/sky_moonrise')


def sky_aurora():
    """Level5C: green and violet curtains of light over the ledges."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#0c1634'), (0.6, '#1d2a5c'), (1, '#4a4a8e')]))
    s.add(night_stars(800, 300, 90, seed=5))
    for y0, amp, col, op in [(90, 30, '#6af0b0', 0.45), (130, 24, '#9a7af0', 0.35), (60, 18, '#a0ffd0', 0.3)]:
        top = [(x, y0 + amp * math.sin(x / 90.0 + y0)) for x in range(0, 801, 20)]
        d = 'M0 %s ' % f(top[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in top)
        d += ' L800 %s ' % f(top[-1][1] + 70) + ' '.join('L%s %s' % (f(x), f(y + 70)) for x, y in reversed(top)) + ' Z'
        s.add(path(d, s.lin([(0, col, op), (1, col, 0)]), stroke=None))
    s.save('backgrounds/sky_aurora')


def sky_ice_cave():
    """Level6C: inside the mountain, a back wall of dark ice and rock."""
    s = Svg(800, 400)
    s.add(rect(0, 0, 800, 400, s.lin([(0, '#1a1738'), (0.6, '#2a2752'), (1, '#3a3a6e')]), stroke=None))
    v = 17
    for i in range(26):
        v = (v * 1103515245 + 12345) % 2147483648
        x = v % 800
        v = (v * 1103515245 + 12345) % 2147483648
        y = 40 + v % 320
        w = 40 + (i % 5) * 18
        s.add(poly([(x - w / 2, y), (x - w / 4, y - w * 0.4), (x + w / 3, y - w * 0.3), (x + w / 2, y + w * 0.1), (x, y + w * 0.35)],
                   '#24214a' if i % 2 else '#2e2b5c', None))
    for x in range(40, 800, 130):
        s.add(poly([(x - 12, 0), (x + 12, 0), (x, 40 + (x % 3) * 18)], '#3e4b8a', '#2a2f60', 2))
    for x, y in [(150, 210), (420, 150), (610, 260), (720, 120), (300, 320)]:
        s.add(sparkle(x, y, 6, '#9fe8ff', None))
    s.save('backgrounds/sky_ice_cave')


def sky_windy():
    """Level7C: wind over the frozen lakes, torn clouds across a half moon."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#1d2458'), (0.5, '#3d4c94'), (1, '#8ea0d8')]))
    s.add(night_stars(800, 200, 50, seed=31))
    s.add(circle(220, 90, 28, '#f4f2ff', '#b9b6e8', 3))
    s.add(circle(234, 84, 26, '#3a4488', stroke=None))
    for cx, cy, sc, op in [(120, 200, 50, 0.5), (380, 130, 64, 0.55), (620, 190, 58, 0.5), (760, 90, 40, 0.45)]:
        s.add(g([cloud(cx, cy, sc, '#c8cdf0', '#8f98d0')], 'matrix(1.8 0 0 0.6 %s %s)' % (f(-0.8 * cx), f(0.4 * cy)), 'opacity="%s"' % f(op)))
    s.save('backgrounds/sky_windy')


def sky_summit():
    """Level8C: the top of the world, a dense sky of stars and the full moon."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#07061c'), (0.45, '#1a1650'), (1, '#5a4aa0')]))
    s.add(night_stars(800, 380, 200, seed=41))
    s.add(circle(400, 110, 40, s.rad([(0, '#ffffff'), (1, '#e4dcff')], cx=0.4, cy=0.4), '#b8aef0', 3))
    s.add(circle(388, 100, 7, '#d6cff8', stroke=None))
    s.add(circle(414, 124, 5, '#d6cff8', stroke=None))
    s.save('backgrounds/sky_summit')


def snow_land(s, yf, cols, stroke, sw=3):
    return land_layer(yf, 0, W, 400, s.lin([(0, cols[0]), (1, cols[1])], 0, 200, 0, 400, user=True), stroke, sw)


def hills_avalanche():
    """Level3C: steep white slopes, their snow sliding in long tongues."""
    s = Svg(W, 400)
    far = profile(210, [(30, 4, 0.2), (14, 9, 1.3)], W)
    near = profile(320, [(18, 3, 2.0), (8, 11, 0.7)], W)
    s.add(wrap([160, 560, 960, 1360], W, 220, lambda x: mountain(x, far(x) + 60, 420, 250, '#b8b0e0', '#9088c8', '#ffffff', 2.5, '#6a62a8')))
    s.add(snow_land(s, far, ('#d8d2f4', '#aaa2d8'), '#8a82c0', 2.5))
    s.add(wrap(list(range(80, W, 200)), W, 60, lambda x: path('M%s %s q40 30 90 70 l-60 0 z' % (f(x), f(far(x) + 6)), '#ffffff', None)))
    s.add(snow_land(s, near, ('#f6f4ff', '#cfc8f0'), OUT))
    s.add(wrap([300, 900, 1400], W, 40, lambda x: pine(x, near(x) + 12, 46, '#4a4592', '#ffffff', 2.5)))
    s.save('backgrounds/hills_avalanche')


def hills_pass():
    """Level4C: a dark pine wood in a pass between two peaks."""
    s = Svg(W, 400)
    far = profile(240, [(12, 2, 1.0), (6, 6, 0.3)], W)
    mid = profile(290, [(14, 5, 0.4), (6, 12, 1.9)], W)
    near = profile(335, [(10, 4, 2.3), (6, 9, 0.1)], W)
    s.add(wrap([300, 1100], W, 300, lambda x: mountain(x, far(x) + 50, 600, 230, '#5a4e9a', '#463c80', '#e8e2ff', 2.5, '#342c66')))
    s.add(snow_land(s, far, ('#6a5eaa', '#4e4490'), '#3a3278', 2.5))
    s.add(wrap(list(range(30, W, 70)), W, 60, lambda x: pine(x, mid(x) + 10, 64 + (x % 3) * 12, '#2a2a60', '#c8c2ee', 2.5)))
    s.add(snow_land(s, mid, ('#5a5098', '#3e3680'), '#2a2460'))
    s.add(snow_land(s, near, ('#cfc8f0', '#9c94d0'), OUT))
    s.add(wrap(list(range(100, W, 240)), W, 40, lambda x: pine(x, near(x) + 12, 58, '#22204e', '#ffffff', 2.5)))
    s.save('backgrounds/hills_pass')


def hills_ledges():
    """Level5C: cliffs of bare rock in steps, snow on every ledge."""
    s = Svg(W, 400)
    for base, col, col_d, n in [(230, '#4c4a8a', '#3a387a', 7), (300, '#3a3a78', '#2c2c66', 9)]:
        step = W / n
        for i in range(n + 1):
            x = i * step
            h = 60 + (i * 37) % 70
            s.add(rect(x - 2, base - h, step * 0.9, h + 200, col, stroke=col_d, sw=3))
            s.add(rect(x - 2, base - h - 8, step * 0.9, 12, '#f4f2ff', rx=5, stroke=None))
    near = profile(350, [(8, 3, 0.5), (5, 8, 1.5)], W)
    s.add(snow_land(s, near, ('#e8e4ff', '#b8b0e4'), OUT))
    s.save('backgrounds/hills_ledges')


def hills_ice_cave():
    """Level6C: pillars of ice and icicles hanging from the dark."""
    s = Svg(W, 400)
    for x in range(60, W, 180):
        h = 180 + (x * 7) % 90
        s.add(poly([(x - 26, 400), (x - 14, 400 - h), (x, 400 - h - 30), (x + 14, 400 - h), (x + 26, 400)], '#5a6ab8', '#3a4488', 3))
        s.add(poly([(x - 8, 400), (x - 4, 400 - h + 20), (x + 2, 400)], '#9fb8f0', None))
    for x in range(0, W, 60):
        d = 20 + (x * 13) % 60
        s.add(poly([(x, 0), (x + 22, 0), (x + 11, d)], '#7f90d8', '#4a55a8', 2))
    floor = profile(360, [(6, 4, 0.5), (4, 10, 1.1)], W)
    s.add(land_layer(floor, 0, W, 400, s.lin([(0, '#4a4a8a'), (1, '#2a2860')], 0, 340, 0, 400, user=True), '#1e1c48', 3))
    for x in range(90, W, 260):
        s.add(poly([(x - 10, floor(x) + 4), (x, floor(x) - 26), (x + 10, floor(x) + 4)], '#a8e8ff', OUT, 2))
    s.save('backgrounds/hills_ice_cave')


def hills_frozen_lake():
    """Level7C: a wide frozen lake under far peaks, its ice catching the moon."""
    s = Svg(W, 400)
    far = profile(250, [(10, 3, 0.7), (5, 8, 2.1)], W)
    s.add(wrap([120, 480, 820, 1180, 1500], W, 180, lambda x: mountain(x, far(x) + 30, 320, 160, '#8a86d0', '#6a66b8', '#ffffff', 2.5, '#4a4890')))
    s.add(snow_land(s, far, ('#b4b0ea', '#8c88cc'), '#6a66b0', 2.5))
    s.add(rect(0, 300, W, 100, s.lin([(0, '#9ab8ee'), (1, '#5a78c0')], 0, 300, 0, 400, user=True), stroke=None))
    for x in range(40, W, 150):
        s.add(line(x, 318 + (x % 4) * 14, x + 70, 318 + (x % 4) * 14, '#d8e8ff', 2))
    shore = profile(300, [(4, 5, 0.2)], W)
    s.add(land_layer(shore, 0, W, 306, s.lin([(0, '#e8e6ff'), (1, '#c8c4ee')], 0, 290, 0, 306, user=True), '#8a86c8', 2))
    s.save('backgrounds/hills_frozen_lake')


def hills_summit():
    """Level8C: above the clouds, only the highest peaks break through."""
    s = Svg(W, 400)
    s.add(wrap([200, 700, 1150, 1450], W, 200, lambda x: mountain(x, 300, 260 + (x % 3) * 40, 190 + (x % 5) * 16, '#7a70c0', '#5e54a8', '#ffffff', 2.5, '#40388a')))
    for i, (y, col, sh, op) in enumerate([(270, '#c8c0ee', '#a098d4', 0.9), (320, '#e0dcf8', '#b8b0e4', 1.0)]):
        s.add(wrap(list(range(40 + i * 60, W, 140)), W, 120, lambda x, y=y, col=col, sh=sh, op=op: cloud(x, y, 70, col, sh, op=op)))
        s.add(rect(0, y + 20, W, 400 - y, col, stroke=None, extra='opacity="%s"' % f(op)))
    s.save('backgrounds/hills_summit')


def build():
    sky_snowfall()
    sky_moonrise()
    sky_aurora()
    sky_ice_cave()
    sky_windy()
    sky_summit()
    hills_avalanche()
    hills_pass()
    hills_ledges()
    hills_ice_cave()
    hills_frozen_lake()
    hills_summit()


if __name__ == '__main__':
    build()

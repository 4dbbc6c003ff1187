"""Backgrounds: level sky and hills, island maps, menu and splash."""
import math
from common import *
from scenery import *


def wrap(xs, W, margin, fn):
    """Draw fn(x) for each x, repeated across the seam so W-wide art tiles."""
    out = []
    for x in xs:
        out.append(fn(x))
        if x < margin:
            out.append(fn(x + W))
        if x > W - margin:
            out.append(fn(x - W))
    return '\n'.join(out)


def bg_sky():
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#5bb8f5'), (0.6, '#a8e0ff'), (1, '#e6f7ff')]))
    s.add(sun(s, 660, 78, 38))
    for cx, cy, sc, op in [(120, 80, 60, 1), (380, 50, 46, 0.95), (560, 150, 40, 0.85), (250, 190, 34, 0.7), (740, 230, 30, 0.6)]:
        s.add(cloud(cx, cy, sc, op=op))
    s.save('backgrounds/sky')


def hills(name, kind):
    W = 1600
    s = Svg(W, 400)
    if kind == 1:
        far = profile(215, [(26, 2, 0.3), (14, 5, 1.1), (6, 11, 2.0)], W)
        mid = profile(265, [(22, 3, 1.7), (12, 7, 0.4), (5, 13, 2.5)], W)
        near = profile(322, [(16, 4, 0.9), (9, 9, 2.2)], W)
        s.add(land_layer(far, 0, W, 400, s.lin([(0, '#b7e8a0'), (1, '#8fd27e')], 0, 180, 0, 400, user=True), '#79b86c', 2.5))
        s.add(wrap([90, 420, 700, 1010, 1330], W, 60, lambda x: round_tree(x, far(x) + 4, 12, '#8fd27e', '#5e9c55', '#8a6a50', 2, '#5e9c55')))
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#86d963'), (1, '#5cbf48')], 0, 230, 0, 400, user=True), '#3f8f3a', 3))
        s.add(wrap([150, 520, 610, 980, 1250, 1480], W, 60, lambda x: round_tree(x, mid(x) + 5, 18, '#5cc443', '#2f7d34', sw=2.5)))
        s.add(land_layer(near, 0, W, 400, s.lin([(0, '#6fd34c'), (1, '#43a73b')], 0, 290, 0, 400, user=True), OUT, 3))
        s.add(wrap([60, 300, 760, 1120, 1400], W, 40, lambda x: '\n'.join(
            circle(x + dx, near(x + dx) + 10, 5, c, OUT, 1.8) for dx, c in [(0, '#ff7ab0'), (16, '#fff06a'), (-14, '#ffffff')])))
    elif kind == 2:
        far = profile(240, [(10, 2, 0.3), (6, 5, 1.1)], W)
        mid = profile(280, [(18, 3, 1.7), (10, 8, 0.4)], W)
        near = profile(330, [(14, 4, 0.9), (8, 10, 2.2)], W)
        s.add(wrap([200, 640, 980, 1400], W, 200, lambda x: mesa(x, far(x) + 30, 240, 110, '#f3b27a', '#de9160', 2.5)))
        s.add(land_layer(far, 0, W, 400, s.lin([(0, '#ffd59a'), (1, '#f3b26a')], 0, 200, 0, 400, user=True), '#d99a5a', 2.5))
        s.add(wrap([380, 1180], W, 120, lambda x: mesa(x, mid(x) + 20, 170, 90, '#e8955a', '#c96a3a', 3, '#a0522d')))
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#ffc46a'), (1, '#e99a48')], 0, 250, 0, 400, user=True), '#b86d32', 3))
        s.add(wrap([120, 560, 860, 1320], W, 60, lambda x: cactus(x, mid(x) + 8, 48, 2.5)))
        s.add(land_layer(near, 0, W, 400, s.lin([(0, '#ffb75a'), (1, '#d9823a')], 0, 300, 0, 400, user=True), OUT, 3))
        s.add(wrap([260, 700, 1060, 1500], W, 40, lambda x: ellipse(x, near(x) + 14, 12, 6, '#e8a060', OUT, 2)))
        s.add(wrap([420, 980], W, 40, lambda x: cactus(x, near(x) + 12, 34, 2.5, '#5ec46a')))
    elif kind == 5:   # island 1's deep wood: trolls live here
        far = profile(205, [(24, 3, 0.6), (12, 6, 1.9)], W)
        mid = profile(258, [(20, 4, 1.2), (10, 8, 0.2)], W)
        near = profile(318, [(14, 4, 0.3), (8, 9, 1.6)], W)
        s.add(land_layer(far, 0, W, 400, s.lin([(0, '#6fae6a'), (1, '#4f8f52')], 0, 170, 0, 400, user=True), '#3f7444', 2.5))
        s.add(wrap(list(range(40, W, 110)), W, 60, lambda x: round_tree(x, far(x) + 4, 16, '#5d9f58', '#3c7a40', '#6a5040', 2, '#3c7a40')))
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#4e9a45'), (1, '#357a36')], 0, 220, 0, 400, user=True), '#285f2c', 3))
        s.add(wrap(list(range(90, W, 150)), W, 60, lambda x: pine(x, mid(x) + 8, 78, '#2f6f3a', '#3f8a48', 2.5)))
        s.add(wrap(list(range(20, W, 170)), W, 60, lambda x: round_tree(x, mid(x) + 6, 22, '#3f9440', '#24662c', sw=2.5)))
        s.add(land_layer(near, 0, W, 400, s.lin([(0, '#4aa63e'), (1, '#2f7d30')], 0, 290, 0, 400, user=True), OUT, 3))
    elif kind == 6:   # island 1's quarry at dusk: cut stone terraces
        far = profile(235, [(10, 2, 0.9), (6, 5, 0.2)], W)
        mid = profile(276, [(16, 3, 0.5), (9, 7, 1.3)], W)
        near = profile(328, [(12, 4, 1.4), (7, 9, 0.6)], W)
        s.add(wrap([180, 600, 1000, 1380], W, 200, lambda x: mesa(x, far(x) + 30, 260, 120, '#b59a8e', '#8f766d', 2.5)))
        s.add(land_layer(far, 0, W, 400, s.lin([(0, '#a88e86'), (1, '#85706c')], 0, 200, 0, 400, user=True), '#6e5c5a', 2.5))
        s.add(wrap([420, 1220], W, 120, lambda x: mesa(x, mid(x) + 20, 190, 96, '#9c7f72', '#76604f', 3, '#5b4a40')))
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#8d9a5c'), (1, '#6c7a44')], 0, 250, 0, 400, user=True), '#4f5a30', 3))
        s.add(land_layer(near, 0, W, 400, s.lin([(0, '#79a64a'), (1, '#56823a')], 0, 300, 0, 400, user=True), OUT, 3))
        s.add(wrap([240, 680, 1080, 1480], W, 40, lambda x: ellipse(x, near(x) + 14, 13, 7, '#a09088', OUT, 2)))
    else:
        dark = kind == 4   # island 3 on a moonless night, lit from below by fire
        c = (['#4a3f86', '#3a3070', '#b8a9d8', '#2e2660', '#4b4290', '#3a3378', '#322a6a', '#5a5199', '#443c84',
              '#2a2458', '#cfc4ec', '#473f8a', '#3a3374', '#2a2460'] if dark else
             ['#a99aea', '#8b7ad6', '#f4f2ff', '#7a68c4', '#ddd8fb', '#c2bbf0', '#9d92d8', '#f4f3ff', '#cfcaf4',
              '#8f84cc', '#ffffff', '#d8d4f7', '#5a63b8', '#4a55a8'])
        far = profile(250, [(10, 2, 0.3), (6, 5, 1.1)], W)
        mid = profile(285, [(20, 3, 1.7), (10, 7, 0.4)], W)
        near = profile(332, [(14, 4, 0.9), (8, 10, 2.2)], W)
        s.add(wrap([100, 380, 620, 900, 1180, 1450], W, 180,
                   lambda x: mountain(x, far(x) + 40, 300 + (x % 5) * 20, 170 + (x % 7) * 8, c[0], c[1], c[2], 2.5, c[3])))
        s.add(land_layer(far, 0, W, 400, s.lin([(0, c[4]), (1, c[5])], 0, 220, 0, 400, user=True), c[6], 2.5))
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, c[7]), (1, c[8])], 0, 250, 0, 400, user=True), c[9], 3))
        s.add(wrap([140, 200, 560, 900, 960, 1300], W, 60, lambda x: pine(x, mid(x) + 8, 70, c[12], c[10] if dark else '#ffffff', 2.5)))
        s.add(land_layer(near, 0, W, 400, s.lin([(0, c[10]), (1, c[11])], 0, 300, 0, 400, user=True), OUT, 3))
        s.add(wrap([380, 760, 1180, 1540], W, 40, lambda x: pine(x, near(x) + 12, 52, c[13], c[10] if dark else '#ffffff', 2.5)))
    s.save('backgrounds/' + name)


def bg_sky_desert():
    """Island 2: a hot late-afternoon sky, low sun, thin warm clouds."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#ff9466'), (0.45, '#ffbf72'), (0.8, '#ffe2a4'), (1, '#fff2cc')]))
    s.add(sun(s, 610, 150, 56, '#fff6c0', '#ffb347', '#ffe6a0', 2.0))
    for cx, cy, sc, op in [(140, 70, 46, 0.85), (400, 44, 34, 0.8), (720, 60, 30, 0.7), (270, 170, 26, 0.6)]:
        s.add(cloud(cx, cy, sc, '#ffe3c4', '#f5b08a', op=op))
    for x, y in [(200, 120), (232, 104), (500, 96)]:
        s.add(path('M%s %s q6 -6 12 0 q6 -6 12 0' % (f(x), f(y)), None, '#8a4a3a', 2.5))
    s.save('backgrounds/sky_desert')


def bg_sky_night():
    """Island 3: a clear mountain night, stars and a moon."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#1f1a55'), (0.5, '#4a3c98'), (1, '#a58fe0')]))
    s.add(night_stars(800, 260, 70))
    s.add(circle(560, 150, 30, s.rad([(0, '#ffffff'), (1, '#dcd6ff')], cx=0.4, cy=0.4), '#b1a6e6', 3))
    s.add(circle(550, 142, 6, '#cfc8f5', stroke=None))
    s.add(circle(570, 162, 4, '#cfc8f5', stroke=None))
    s.save('backgrounds/sky_night')


def bg_sky_fire_night():
    """Island 3 without the moon: a deep night, more stars, a faint glow of
    fire low on the horizon."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#0b0926'), (0.55, '#1e1850'), (0.85, '#4a2f6a'), (1, '#8a4a5a')]))
    s.add(night_stars(800, 300, 120, seed=11))
    s.save('backgrounds/sky_fire_night')


def bg_sky_dusk():
    """Island 1 late in the day, over the quarry: a low red sun."""
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#5a6fc0'), (0.45, '#e98a8a'), (0.8, '#ffc48a'), (1, '#ffe6b8')]))
    s.add(sun(s, 180, 170, 50, '#fff0b0', '#ff8a4a', '#ffd9a0', 2.0))
    for cx, cy, sc, op in [(420, 60, 44, 0.8), (660, 110, 36, 0.75), (300, 200, 26, 0.55)]:
        s.add(cloud(cx, cy, sc, '#ffd6c8', '#e49a9a', op=op))
    s.save('backgrounds/sky_dusk')


# maps -----------------------------------------------------------------------
PATH_Y = 300


def bushlet(x, y, r):
    return '\n'.join([circle(x - r * 0.8, y, r * 0.7, '#4fb845', OUT, 2.5), circle(x + r * 0.8, y, r * 0.75, '#4fb845', OUT, 2.5),
                      circle(x, y - r * 0.35, r, '#5cc443', OUT, 2.5),
                      rect(x - r * 1.4, y - 2, r * 2.8, r * 0.72, '#4fb845', stroke=None),
                      ellipse(x - r * 0.3, y - r * 0.7, r * 0.35, r * 0.2, '#bff28f', stroke=None, extra='opacity="0.7"')])


def snowman(x, y, h):
    r1, r2 = h * 0.3, h * 0.21
    return '\n'.join([circle(x, y - r1, r1, '#ffffff', OUT, 2.5), circle(x, y - 2 * r1 - r2 + 3, r2, '#ffffff', OUT, 2.5),
                      circle(x - r2 * 0.35, y - 2 * r1 - r2 + 1, 1.4, OUT, stroke=None),
                      circle(x + r2 * 0.35, y - 2 * r1 - r2 + 1, 1.4, OUT, stroke=None),
                      path('M%s %s l7 2 l-7 2 Z' % (f(x), f(y - 2 * r1 - r2 + 4)), '#ff9a3a', OUT, 1.4),
                      rect(x - r2 * 0.9, y - 2 * r1 - 2 * r2, r2 * 1.8, 4, '#e8483f', rx=2, stroke=OUT, sw=2),
                      rect(x - r2 * 0.6, y - 2 * r1 - 2 * r2 - 8, r2 * 1.2, 9, '#e8483f', rx=2, stroke=OUT, sw=2)])


def path_band(s, W, col, col_d, edge):
    """The walking path: a band centred on y=300 with stones along its edges."""
    items = [rect(-4, PATH_Y - 16, W + 8, 32, s.lin([(0, shade(col, 0.15)), (1, col)], 0, PATH_Y - 16, 0, PATH_Y + 16, user=True), stroke=None)]
    items.append(line(-4, PATH_Y - 16, W + 4, PATH_Y - 16, OUT, SW))
    items.append(line(-4, PATH_Y + 16, W + 4, PATH_Y + 16, OUT, SW))
    x = 20
    i = 0
    while x < W:
        items.append(ellipse(x, PATH_Y + (-6 if i % 2 else 7), 5 + (i % 3), 2.5, col_d, stroke=None, extra='opacity="0.7"'))
        items.append(ellipse(x + 34, PATH_Y + 17, 9, 5, edge, OUT, 2))
        x += 68
        i += 1
    return '\n'.join(items)


def map_island(n):
    W = 3200
    s = Svg(W, 400)
    if n == 1:
        s.add(sky(s, 0, 0, W, 400, [(0, '#58b6f6'), (0.55, '#a9e1ff'), (1, '#e4f7ff')]))
        s.add(sun(s, 2900, 70, 40))
        for i, (cx, cy, sc) in enumerate([(200, 70, 50), (620, 110, 36), (980, 60, 44), (1450, 95, 40), (1900, 55, 52), (2350, 110, 36), (2700, 70, 42), (3120, 120, 30)]):
            s.add(cloud(cx, cy, sc, op=0.95 - 0.1 * (i % 2)))
        far = profile(200, [(24, 3, 0.3), (14, 7, 1.1), (6, 17, 2.0)], W)
        s.add(land_layer(far, 0, W, 400, '#9fdc8a', '#76b86a', 2.5))
        s.add('\n'.join(round_tree(x, far(x) + 4, 13, '#7fcf6a', '#4f9a48', '#8a6a50', 2, '#4f9a48') for x in range(80, W, 230)))
        mid = profile(250, [(14, 5, 1.7), (7, 11, 0.4)], W)
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#7fd65c'), (1, '#4cae3f')], 0, 230, 0, 400, user=True), OUT, 3))
        for x in range(140, W, 420):
            s.add(palm(x, mid(x) + 6, 70, 1 if (x // 420) % 2 else -1, 2.5))
        for x in range(360, W, 420):
            s.add(round_tree(x, mid(x) + 6, 20, '#5cc443', '#2f7d34', sw=2.5))
        for x in range(40, W, 90):
            s.add(circle(x, 272 + (x % 3) * 2, 4, ['#ff7ab0', '#fff06a', '#ffffff'][(x // 90) % 3], OUT, 1.6))
        s.add(path_band(s, W, '#f0cf8e', '#c99a5a', '#d9d6e6'))
        s.add(rect(0, 316, W, 46, s.lin([(0, '#5cbf48'), (1, '#3f9c35')], 0, 316, 0, 362, user=True), stroke=None))
        for x in range(110, W, 260):
            s.add(bushlet(x, 344, 14))
            s.add(circle(x + 40, 340, 4, '#ff7ab0', OUT, 1.6))
            s.add(circle(x + 52, 344, 4, '#fff06a', OUT, 1.6))
        s.add(sea(s, 0, 362, W, 38))
        s.add(land_layer(lambda x: 358 + 3 * math.sin(x / 40.0), 0, W, 366, '#ffe2a0', OUT, 2.5))
    elif n == 2:
        s.add(sky(s, 0, 0, W, 400, [(0, '#ff8a6a'), (0.45, '#ffb56a'), (0.8, '#ffe0a0'), (1, '#fff2cc')]))
        s.add(sun(s, 1600, 190, 90, '#fff6c0', '#ffb347', '#ffe6a0', 2.0))
        for cx, cy, sc in [(300, 80, 46), (900, 50, 40), (1350, 110, 30), (2100, 70, 48), (2800, 100, 38)]:
            s.add(cloud(cx, cy, sc, '#ffe3c4', '#f5b08a', op=0.9))
        far = profile(225, [(12, 3, 0.3), (8, 8, 1.1)], W)
        for i, x in enumerate(range(150, W, 380)):
            s.add(mesa(x, far(x) + 30, 220 + (i % 3) * 40, 100 + (i % 2) * 30, '#e9916a', '#cc7050', 2.5))
        s.add(land_layer(far, 0, W, 400, '#f7b377', '#d08a55', 2.5))
        mid = profile(252, [(12, 5, 1.7), (6, 13, 0.4)], W)
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#ffc56a'), (1, '#e9954a')], 0, 230, 0, 400, user=True), OUT, 3))
        for i, x in enumerate(range(200, W, 310)):
            s.add(cactus(x, mid(x) + 10, 44 + (i % 3) * 10, 2.5))
        for x in range(90, W, 150):
            s.add(ellipse(x, 276, 8, 4, '#d98a48', OUT, 1.8))
        s.add(path_band(s, W, '#e2a868', '#b87a44', '#c9b2a0'))
        s.add(rect(0, 316, W, 46, s.lin([(0, '#f0a24e'), (1, '#cc7a36')], 0, 316, 0, 362, user=True), stroke=None))
        for i, x in enumerate(range(130, W, 290)):
            if i % 2:
                s.add(cactus(x, 350, 26, 2.2))
            else:
                s.add(ellipse(x, 344, 14, 7, '#d98a48', OUT, 2) + ellipse(x - 4, 341, 6, 2.5, '#f0b070', stroke=None))
        s.add(sea(s, 0, 362, W, 38, '#5fd0d6', '#2f8fb8', '#fff2d0'))
        for i in range(3):
            w = 160 - i * 40
            s.add(rect(1600 - w / 2, 370 + i * 10, w, 4, '#fff6c8', rx=2, stroke=None, extra='opacity="0.8"'))
        s.add(land_layer(lambda x: 358 + 3 * math.sin(x / 40.0), 0, W, 366, '#ffe9b8', OUT, 2.5))
    else:
        s.add(sky(s, 0, 0, W, 400, [(0, '#2a2466'), (0.5, '#5a47a8'), (1, '#b59be8')]))
        s.add(night_stars(W, 200, 150))
        aur = s.lin([(0, '#6affc8', 0), (0.3, '#6affc8', 0.45), (0.7, '#ff8af0', 0.35), (1, '#ff8af0', 0)], 0, 40, 0, 150, user=True)
        pts = [(x, 90 + 30 * math.sin(x / 260.0) + 14 * math.sin(x / 97.0)) for x in range(-20, W + 41, 40)]
        top = smooth_d(pts)
        bot = smooth_d([(x, y + 60) for x, y in reversed(pts)])
        s.add(path(top + ' L' + bot[1:] + ' Z', aur, stroke=None))
        s.add(circle(2750, 70, 34, s.rad([(0, '#ffffff'), (1, '#dcd6ff')], cx=0.4, cy=0.4), '#b1a6e6', 3))
        s.add(circle(2762, 62, 28, '#2e286c', stroke=None, extra='opacity="0.0"'))
        s.add(circle(2740, 62, 6, '#cfc8f5', stroke=None))
        s.add(circle(2760, 84, 4, '#cfc8f5', stroke=None))
        far = profile(240, [(10, 3, 0.3), (6, 8, 1.1)], W)
        for i, x in enumerate(range(100, W, 260)):
            s.add(mountain(x, far(x) + 40, 300 + (i % 3) * 40, 160 + (i % 4) * 20, '#8a7ad6', '#6f5fc0', '#f4f2ff', 2.5, '#5a4aa8'))
        s.add(land_layer(far, 0, W, 400, '#c9c2f2', '#8f84cc', 2.5))
        mid = profile(256, [(12, 5, 1.7), (6, 13, 0.4)], W)
        s.add(land_layer(mid, 0, W, 400, s.lin([(0, '#ffffff'), (1, '#d2cdf6')], 0, 230, 0, 400, user=True), OUT, 3))
        for i, x in enumerate(range(120, W, 200)):
            s.add(pine(x, mid(x) + 10, 60 + (i % 3) * 12, '#4f5fb8', '#ffffff', 2.5))
        for x in range(60, W, 240):
            s.add(sparkle(x, 274, 4, '#ffffff', None))
        s.add(path_band(s, W, '#b8c6e8', '#8a96c0', '#eef0ff'))
        s.add(rect(0, 316, W, 46, s.lin([(0, '#eef0ff'), (1, '#c6c2f0')], 0, 316, 0, 362, user=True), stroke=None))
        for i, x in enumerate(range(180, W, 340)):
            s.add(snowman(x, 352, 30) if i % 2 == 0 else pine(x, 352, 34, '#4a55a8', '#ffffff', 2.2))
        s.add(sea(s, 0, 362, W, 38, '#4a8fd0', '#2a4f9a', '#d6e8ff'))
        for x in range(150, W, 520):
            s.add(path('M%s 372 L%s 366 L%s 366 L%s 374 Z' % (f(x), f(x + 12), f(x + 40), f(x + 50)), '#f4f6ff', OUT, 2))
        s.add(land_layer(lambda x: 358 + 3 * math.sin(x / 40.0), 0, W, 366, '#e4e2ff', OUT, 2.5))
    s.save('backgrounds/map_island%d' % n)


def menu():
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#4fb0f2'), (0.55, '#9fdcff'), (1, '#dff5ff')]))
    s.add(sun(s, 90, 70, 30))
    for cx, cy, sc in [(40, 200, 40), (760, 60, 50), (700, 190, 36), (170, 160, 26)]:
        s.add(cloud(cx, cy, sc, op=0.9))
    s.add(sea(s, 0, 270, 800, 130))
    s.add(island(s, 90, 292, 120, 70, 1, 2.5))
    s.add(island(s, 710, 290, 130, 80, 3, 2.5))
    s.add(island(s, 560, 282, 70, 36, 2, 2))
    s.add(island(s, 260, 280, 60, 30, 1, 2))
    s.add(path('M0 380 Q200 360 400 380 T800 380 L800 400 L0 400 Z', '#ffe2a0', OUT, 3))
    s.save('backgrounds/menu')


def splash():
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, [(0, '#ff9a6a'), (0.5, '#ffc77a'), (1, '#fff0c0')]))
    # sun rays, alternately light and dark slices
    cx, cy = 400, 220
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11.25)
        R = 700
        if i % 2 == 0:
            s.add(poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))],
                       '#fff3c0', stroke=None, extra='opacity="0.45"'))
    s.add(sun(s, cx, cy, 80, '#fff8c8', '#ffb030', '#fff0b0', 1.6))
    s.add(sea(s, 0, 250, 800, 150, '#3fbde8', '#1f6fc0'))
    for i in range(6):
        y = 262 + i * 22
        w = 120 - i * 14
        s.add(rect(cx - w / 2, y, w, 5, '#fff6c8', rx=2.5, stroke=None, extra='opacity="0.75"'))
    s.add(island(s, 160, 300, 220, 160, 1))
    s.add(island(s, 400, 330, 200, 140, 2))
    s.add(island(s, 640, 300, 220, 170, 3))
    for x, y in [(260, 120), (300, 90), (520, 100)]:
        s.add(path('M%s %s q6 -6 12 0 q6 -6 12 0' % (f(x), f(y)), None, OUT, 2.5))
    s.save('backgrounds/splash')


def build():
    bg_sky()
    bg_sky_desert()
    bg_sky_night()
    bg_sky_fire_night()
    bg_sky_dusk()
    hills('hills_island1', 1)
    hills('hills_wood', 5)
    hills('hills_quarry', 6)
    hills('hills_island2', 2)
    hills('hills_island3', 3)
    hills('hills_fire_night', 4)
    for n in (1, 2, 3):
        map_island(n)
    menu()
    splash()


if __name__ == '__main__':
    build()

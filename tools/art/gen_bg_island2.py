"""Island 2's level backgrounds: each level of the desert its own time of
day or weather (sky) and its own land (hills), all in the island's warm, dry
palette. gen_bg.py draws the island's first pair (sky_desert, hills_island2)."""
import random
from common import *
from scenery import *
from gen_bg import wrap


def desert_sky(name, stops, sun_at=None, clouds=(), cloud_cols=('#ffe3c4', '#f5b08a'), streaks=(), stars=0,
               dust=0, birds=()):
    s = Svg(800, 400)
    s.add(sky(s, 0, 0, 800, 400, stops))
    if stars:
        s.add(night_stars(800, 230, stars, seed=23))
    if sun_at:
        cx, cy, r, core, edge, glow = sun_at
        s.add(sun(s, cx, cy, r, core, edge, glow, 2.0))
    for cx, cy, sc, op in clouds:
        s.add(cloud(cx, cy, sc, cloud_cols[0], cloud_cols[1], op=op))
    for x, y, w, col, op in streaks:
        s.add(rect(x, y, w, 8, col, rx=4, stroke=None, extra='opacity="%s"' % op))
    rnd = random.Random(5)
    for _ in range(dust):
        s.add(circle(rnd.uniform(0, 800), rnd.uniform(120, 380), rnd.uniform(1.5, 3.5), '#fff0d0', stroke=None,
                     extra='opacity="0.45"'))
    for x, y in birds:
        s.add(path('M%s %s q6 -6 12 0 q6 -6 12 0' % (f(x), f(y)), None, '#7a4232', 2.5))
    s.save('backgrounds/' + name)


def desert_hills(name, far_col, mid_col, near_col, mesas=(), mid_mesas=(), cacti=(), palms=(), rocks=(), bushes=(),
                 far_terms=((10, 2, 0.3), (6, 5, 1.1)), mid_terms=((18, 3, 1.7), (10, 8, 0.4)),
                 near_terms=((14, 4, 0.9), (8, 10, 2.2)), bases=(240, 280, 330), water=None):
    """Three layers of land, back to front; the cacti and palms stand on the
    near layer only, low in the picture, so none seems to hang from a level's
    ceilings."""
    W = 1600
    s = Svg(W, 400)
    far = profile(bases[0], list(far_terms), W)
    mid = profile(bases[1], list(mid_terms), W)
    near = profile(bases[2], list(near_terms), W)
    mc, mc_d, mh = mesas[0] if mesas else (None, None, 0)
    if mesas:
        s.add(wrap([200, 640, 980, 1400], W, 200, lambda x: mesa(x, far(x) + 30, 240, mh, mc, mc_d, 2.5)))
    s.add(land_layer(far, 0, W, 400, s.lin([(0, far_col[0]), (1, far_col[1])], 0, bases[0] - 40, 0, 400, user=True), far_col[2], 2.5))
    if mid_mesas:
        c, cd, h = mid_mesas
        s.add(wrap([380, 1180], W, 120, lambda x: mesa(x, mid(x) + 20, 170, h, c, cd, 3)))
    s.add(land_layer(mid, 0, W, 400, s.lin([(0, mid_col[0]), (1, mid_col[1])], 0, bases[1] - 30, 0, 400, user=True), mid_col[2], 3))
    if water:
        top, bottom = water
        s.add(wrap([500, 1300], W, 160, lambda x: ellipse(x, mid(x) + 26, 150, 16, s.lin([(0, top), (1, bottom)], 0, 0, 0, 1), OUT, 2.5)))
    s.add(land_layer(near, 0, W, 400, s.lin([(0, near_col[0]), (1, near_col[1])], 0, bases[2] - 30, 0, 400, user=True), OUT, 3))
    for x, h in cacti:
        s.add(wrap([x], W, 40, lambda x, h=h: cactus(x, near(x) + 12, h, 2.5, '#5ec46a')))
    for x, h, lean in palms:
        s.add(wrap([x], W, 60, lambda x, h=h, lean=lean: palm(x, near(x) + 10, h, lean, 2.5)))
    for x, r in rocks:
        s.add(wrap([x], W, 40, lambda x, r=r: ellipse(x, near(x) + 10, r, r * 0.6, '#c98a5a', OUT, 2.5)
                   + ellipse(x - r * 0.3, near(x) + 10 - r * 0.25, r * 0.35, r * 0.15, '#e8b080', stroke=None)))
    for x in bushes:
        s.add(wrap([x], W, 40, lambda x: ellipse(x, near(x) + 14, 12, 6, '#c9a060', OUT, 2)))
    s.save('backgrounds/' + name)


def build():
    # skies, one a level
    desert_sky('sky_b_noon', [(0, '#ffd27a'), (0.5, '#ffe7a8'), (1, '#fff6dc')],
               sun_at=(400, 50, 40, '#ffffff', '#fff0b0', '#fffbe6'),
               streaks=[(60, 130, 240, '#ffffff', 0.45), (470, 160, 260, '#ffffff', 0.4), (250, 220, 200, '#fff3d0', 0.35)])
    desert_sky('sky_b_dusk', [(0, '#7a4a8a'), (0.4, '#e0706a'), (0.75, '#ffa860'), (1, '#ffd9a0')],
               sun_at=(160, 250, 60, '#fff0b0', '#ff7a3a', '#ffc890'),
               clouds=[(430, 70, 44, 0.8), (680, 120, 36, 0.75), (300, 170, 28, 0.6)], cloud_cols=('#f4a0a0', '#c86a78'))
    desert_sky('sky_b_haze', [(0, '#d9a070'), (0.5, '#e9bf8a'), (1, '#f5dcb0')],
               sun_at=(560, 120, 46, '#fff4d8', '#f0c890', '#f8e4c0'), dust=60,
               streaks=[(0, 250, 800, '#f0d0a0', 0.35), (0, 300, 800, '#f0d0a0', 0.3)])
    desert_sky('sky_b_wind', [(0, '#ff8a50'), (0.45, '#ffb870'), (0.8, '#ffe0a8'), (1, '#fff4d0')],
               sun_at=(690, 90, 44, '#fff8c8', '#ffb347', '#ffe6a0'),
               streaks=[(40, 60, 300, '#fff0d8', 0.6), (380, 110, 340, '#fff0d8', 0.55), (120, 170, 260, '#fff0d8', 0.5),
                        (520, 210, 240, '#fff0d8', 0.45)], birds=[(300, 90), (330, 76)])
    desert_sky('sky_b_morning', [(0, '#9ab8e0'), (0.45, '#f2c8b8'), (0.8, '#ffe4c0'), (1, '#fff4e0')],
               sun_at=(120, 260, 44, '#fffbe0', '#ffc870', '#fff0d0'),
               clouds=[(380, 60, 40, 0.85), (620, 110, 48, 0.8), (760, 40, 28, 0.7)], cloud_cols=('#fff0ea', '#f0c0b0'))
    desert_sky('sky_b_night', [(0, '#2a1a48'), (0.5, '#5a2e6a'), (0.85, '#b05a5a'), (1, '#e89a6a')], stars=90,
               sun_at=(600, 110, 26, '#fff8e8', '#ffe0b0', '#ffe8c8'))
    desert_sky('sky_b_sunset', [(0, '#c8506a'), (0.4, '#ff7a4a'), (0.75, '#ffb45a'), (1, '#ffe09a')],
               sun_at=(420, 300, 90, '#fff2a8', '#ff8a2a', '#ffcc80'),
               clouds=[(120, 80, 42, 0.75), (650, 60, 50, 0.8), (260, 150, 30, 0.6)], cloud_cols=('#ffb090', '#d86a60'))
    # hills, one a level
    desert_hills('hills_b_dunes', ('#ffd9a0', '#f0b070', '#d99a5a'), ('#ffcf80', '#eaa050', '#b86d32'),
                 ('#ffc070', '#dc8a40'), far_terms=((14, 3, 0.3), (7, 7, 1.1)), mid_terms=((16, 4, 1.7), (8, 9, 0.4)),
                 bushes=[200, 520, 900, 1250], rocks=[(700, 10), (1400, 8)])
    desert_hills('hills_b_canyon', ('#e89a70', '#c8704a', '#a85a3a'), ('#d8845a', '#b0603a', '#8a4a2a'),
                 ('#f0a868', '#c87a40'), mesas=[('#d07a50', '#a85a3a', 150)], mid_mesas=('#c06a40', '#8a4a2a', 110),
                 bases=(250, 300, 345), rocks=[(300, 12), (900, 9), (1300, 14)])
    desert_hills('hills_b_oasis', ('#ffd0a0', '#eaa878', '#c88a60'), ('#f8c078', '#e09a50', '#a86a3a'),
                 ('#ffc878', '#e0904a'), water=('#6fd6d0', '#2f9fc0'), palms=[(420, 70, 1), (560, 58, -1), (1220, 64, 1), (1380, 72, -1)],
                 mesas=[('#f0a878', '#d08a60', 90)])
    desert_hills('hills_b_boulders', ('#e8c098', '#d0a070', '#b08050'), ('#e0a870', '#c08850', '#8a5a30'),
                 ('#f0b878', '#d09050'), rocks=[(120, 22), (160, 14), (600, 26), (640, 16), (1050, 20), (1420, 24), (1460, 12)],
                 mid_terms=((12, 3, 0.6), (9, 7, 2.0)))
    desert_hills('hills_b_highdunes', ('#ffe0b0', '#ffc080', '#e0a060'), ('#ffd090', '#f0a858', '#c07a3a'),
                 ('#ffc468', '#e8903c'), far_terms=((24, 2, 0.5), (10, 5, 1.7)), mid_terms=((26, 3, 2.2), (12, 6, 0.7)),
                 near_terms=((18, 3, 1.1), (8, 8, 2.6)), bases=(230, 275, 335), cacti=[(420, 30), (1180, 26)])
    desert_hills('hills_b_nightrock', ('#7a4a6a', '#5a3452', '#4a2a44'), ('#8a5060', '#683a4a', '#4a2636'),
                 ('#b0685a', '#844a42'), mesas=[('#6a3a5a', '#4a2840', 130)], cacti=[(300, 32), (980, 28)],
                 rocks=[(650, 12), (1350, 10)])
    desert_hills('hills_b_long', ('#ffc898', '#e8986a', '#c87a50'), ('#f8b070', '#dc8848', '#a85a30'),
                 ('#ffb860', '#d8803a'), mesas=[('#e8855a', '#c0603a', 120)], mid_mesas=('#d8703e', '#a0522d', 90),
                 cacti=[(220, 34), (760, 28), (1300, 36)], bushes=[500, 1050], far_terms=((8, 1, 0.3), (5, 3, 1.1)))


if __name__ == '__main__':
    build()

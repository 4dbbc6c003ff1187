"""Pickups (64x64 unless noted) and the matching HUD icons."""
from common import *
from hero import PAL, gun_shape, thick_line, thick_lines

GOLD = '#ffcf3a'
GOLD_D = '#e0951c'
GOLD_L = '#fff3a6'


def coin(s, cx=32, cy=32, r=24, sx=1.0, edge=0, sw=SW):
    """Coin seen turned by sx (1 = face on); edge>0 shows its rim on that side."""
    items = []
    face = s.lin([(0, GOLD_L), (0.45, GOLD), (1, GOLD_D)], 0.2, 0, 0.8, 1)
    if sx < 0.3:
        w = max(7.0, r * 2 * sx)
        items.append(rect(cx - w / 2, cy - r, w, 2 * r, s.lin([(0, GOLD_D), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 0),
                          rx=w / 2, sw=sw))
        items.append(line(cx, cy - r + 6, cx, cy + r - 6, shade(GOLD_D, -0.1), 2))
        return '\n'.join(items)
    if edge:
        items.append(ellipse(cx + edge * 3.5, cy, r * sx, r, GOLD_D, sw=sw))
    items.append(ellipse(cx, cy, r * sx, r, face, sw=sw))
    items.append(ellipse(cx, cy, r * 0.72 * sx, r * 0.72, None, shade(GOLD_D, 0.1), 2.4))
    star = path(round_star_d(0, 1, r * 0.48, r * 0.22), '#f5b020', shade(GOLD_D, -0.15), 1.8)
    items.append(g(star, 'translate(%s %s) scale(%s 1)' % (f(cx), f(cy), f(sx))))
    items.append(path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.62 * sx), f(cy - r * 0.1), f(cx - r * 0.55 * sx), f(cy - r * 0.6),
                                               f(cx - r * 0.1 * sx), f(cy - r * 0.68)), None, '#ffffff', 2.6, 'opacity="0.85"'))
    return '\n'.join(items)


def diamond(s, cx=32, cy=34, k=1.0, sw=SW):
    def P(x, y):
        return (cx + x * k, cy + y * k)
    top_l, top_r = P(-12, -20), P(12, -20)
    gir_l, gir_r = P(-25, -8), P(25, -8)
    bot = P(0, 23)
    mid_t = P(0, -20)
    light, mid, dark, deep = '#8fe3ff', '#3aa8f5', '#1f6fd6', '#17489e'
    items = [
        poly([top_l, top_r, gir_r, bot, gir_l], mid, sw=sw),
        poly([top_l, mid_t, P(-6, -8), gir_l], light, stroke=None),
        poly([mid_t, top_r, P(6, -8), P(-6, -8)], '#c9f3ff', stroke=None),
        poly([top_r, gir_r, P(6, -8)], mid, stroke=None),
        poly([gir_l, P(-6, -8), bot], '#56bdf7', stroke=None),
        poly([P(-6, -8), P(6, -8), bot], mid, stroke=None),
        poly([P(6, -8), gir_r, bot], dark, stroke=None),
        path('M%s %s L%s %s M%s %s L%s %s L%s %s M%s %s L%s %s L%s %s' % (
            f(gir_l[0]), f(gir_l[1]), f(gir_r[0]), f(gir_r[1]),
            f(top_l[0]), f(top_l[1]), f(P(-6, -8)[0]), f(P(-6, -8)[1]), f(bot[0]), f(bot[1]),
            f(top_r[0]), f(top_r[1]), f(P(6, -8)[0]), f(P(6, -8)[1]), f(bot[0]), f(bot[1])), None, deep, 1.4, 'opacity="0.55"'),
        poly([top_l, top_r, gir_r, bot, gir_l], None, sw=sw),
        path('M%s %s L%s %s' % (f(P(-17, -9)[0]), f(P(-17, -9)[1]), f(P(-5, 11)[0]), f(P(-5, 11)[1])), None, '#ffffff', 2.4, 'opacity="0.7"'),
    ]
    return '\n'.join(items)


def feather(s, sw=SW, k=1.0):
    vane = s.lin([(0, '#ffffff'), (0.7, '#e4f4ff'), (1, '#9fd6ff')], 0, 1, 1, 0)
    d = ('M14 54 C10 38 20 20 44 8 C52 5 58 6 56 12 '
         'C54 18 52 22 47 25 L50 27 C46 33 40 38 34 41 L36 43 C28 49 20 52 14 54 Z')
    items = [
        path(d, vane, sw=sw),
        path('M44 9 C53 6 57 8 55 12 C53 16 50 20 46 23 C48 17 48 12 44 9 Z', '#74c3ff', stroke=None),
        path('M10 60 C18 44 32 26 50 12', None, '#8ea0c8', 2.6),
        path('M24 34 L34 36 M29 25 L40 28 M20 44 L28 46', None, '#b8d8f2', 1.8),
        path('M20 30 C26 20 34 14 42 11', None, '#ffffff', 2.4, 'opacity="0.9"'),
    ]
    return g(items, scale_about(k, k, 32, 32) if k != 1 else None)


def star(s, cx=32, cy=34, ro=27, face=True, sw=SW):
    fill = s.rad([(0, '#fff6a0'), (0.55, '#ffdb3b'), (1, '#ffaa1f')], cx=0.42, cy=0.35, r=0.7)
    items = [path(round_star_d(cx, cy, ro, ro * 0.5), fill, sw=sw)]
    items.append(path(round_star_d(cx, cy, ro * 0.7, ro * 0.35), None, '#fff7c2', 2, 'opacity="0.7"'))
    if face:
        k = ro / 27.0
        items += [
            ellipse(cx - 5 * k, cy - 1 * k, 2.4 * k, 3.6 * k, OUT, stroke=None),
            ellipse(cx + 5 * k, cy - 1 * k, 2.4 * k, 3.6 * k, OUT, stroke=None),
            circle(cx - 4.3 * k, cy - 2.4 * k, 0.9 * k, '#ffffff', stroke=None),
            circle(cx + 5.7 * k, cy - 2.4 * k, 0.9 * k, '#ffffff', stroke=None),
            path('M%s %s Q%s %s %s %s' % (f(cx - 4 * k), f(cy + 5 * k), f(cx), f(cy + 9 * k), f(cx + 4 * k), f(cy + 5 * k)), None, OUT, 2),
            ellipse(cx - 9.5 * k, cy + 4 * k, 2.8 * k, 1.8 * k, '#ff8a5a', stroke=None, extra='opacity="0.6"'),
            ellipse(cx + 9.5 * k, cy + 4 * k, 2.8 * k, 1.8 * k, '#ff8a5a', stroke=None, extra='opacity="0.6"'),
        ]
    return '\n'.join(items)


def stick(s, sw=SW):
    a, b = (12, 55), (52, 11)
    items = [
        thick_line([(33, 32), (41, 36), (47, 34)], '#a8692f', 4.5, sw),
        path('M47 34 Q55 26 58 32 Q54 40 47 34 Z', '#6ccf4a', sw=sw * 0.8),
        thick_line([a, b], '#c07d3e', 8, sw),
        path('M14 50 L49 12', None, '#e3a866', 2.2),
        circle(26, 40, 2.8, '#8a5228', sw=sw * 0.6),
        circle(40, 25, 2, '#8a5228', stroke=None),
    ]
    return '\n'.join(items)


def gun(s, sw=SW):
    return gun_shape(PAL, 17, 36, 1.3, sw / 1.3)


def build():
    # spinning coin frames
    for i, (sx, edge) in enumerate([(1.0, 0), (0.6, 1), (0.12, 0), (0.6, -1)]):
        s = Svg(64, 64)
        s.add(coin(s, sx=sx, edge=edge))
        s.save('pickups/coin_%d' % (i + 1))
    s = Svg(64, 64)
    s.add(diamond(s))
    s.add(sparkle(50, 14, 6, '#ffffff', OUT, 1.4))
    s.save('pickups/diamond')
    s = Svg(64, 64)
    s.add(feather(s))
    s.save('pickups/feather')
    s = Svg(64, 64)
    s.add(star(s))
    s.save('pickups/star')
    s = Svg(64, 64)
    s.add(stick(s))
    s.save('pickups/stick')
    s = Svg(64, 64)
    s.add(gun(s))
    s.add(sparkle(52, 14, 5.5, '#ffffff', OUT, 1.4))
    s.save('pickups/gun')

    s = Svg(32, 16)
    glow = s.rad([(0, '#ffffff'), (0.35, '#fff27a'), (0.7, '#ff9b3d', 0.55), (1, '#ff6a2a', 0)])
    s.add(ellipse(16, 8, 15.5, 7.8, glow, stroke=None))
    s.add(ellipse(16, 8, 7.5, 4.2, '#fff9d0', '#ff8a2a', 1.6))
    s.add(ellipse(14, 6.8, 3, 1.4, '#ffffff', stroke=None))
    s.save('pickups/bullet')

    puffs = [
        [(32, 40, 12), (22, 44, 8), (42, 44, 9), (30, 30, 9)],
        [(32, 36, 15), (18, 42, 11), (46, 40, 12), (26, 24, 11), (40, 24, 10)],
        [(32, 32, 16), (15, 38, 12), (49, 36, 12), (24, 18, 12), (42, 17, 11), (32, 48, 10)],
    ]
    for i, pts in enumerate(puffs):
        s = Svg(64, 64)
        op = [0.95, 0.8, 0.55][i]
        fill = s.rad([(0, '#ffffff'), (0.7, '#ece6f2'), (1, '#c8bfd6')], cx=0.4, cy=0.35, r=0.7)
        items = [circle(x, y, r, '#b9aecb', '#8c7fa3', 2.2) for x, y, r in pts]
        items += [circle(x - 1, y - 1, r - 1.6, fill, stroke=None) for x, y, r in pts]
        if i == 2:
            items += [circle(10, 16, 4, '#ece6f2', '#8c7fa3', 1.6), circle(55, 52, 3.5, '#ece6f2', '#8c7fa3', 1.6)]
        s.add(g(items, extra='opacity="%s"' % f(op)))
        s.save('pickups/smoke_%d' % (i + 1))

    s = Svg(48, 48)
    outer = s.rad([(0, '#ffffff'), (0.35, '#fff27a'), (0.75, '#ffab2e'), (1, '#ff6a2a')])
    s.add(path(round_star_d(24, 24, 23, 10, n=8, a0=0, k=0.12), outer, '#e0501f', 2))
    s.add(path(round_star_d(24, 24, 13, 7, n=8, a0=22.5, k=0.2), '#fffbe0', stroke=None))
    s.add(circle(24, 24, 5.5, '#ffffff', stroke=None))
    s.save('pickups/shot_flash')

    s = Svg(64, 64)
    s.add(circle(22, 44, 24, s.rad([(0, '#fff7b0', 0.8), (1, '#fff7b0', 0)]), stroke=None))
    s.add(coin(s, cx=22, cy=44, r=15, sw=2.6))
    s.add(thick_lines([[(32, 20), (46, 20)], [(39, 13), (39, 27)], [(50, 13), (55, 8), (55, 30)], [(50, 30), (60, 30)]],
                      '#ffffff', 5, 2.5))
    s.add(sparkle(10, 16, 6, '#fff3a6', OUT, 1.4))
    s.add(sparkle(46, 48, 5, '#fff3a6', OUT, 1.4))
    s.save('pickups/coin_up')

    # HUD icons: the pickups at 48 px, outline kept at ~3 px
    k = 0.75
    for name, fn in [('coin', lambda s, sw: coin(s, sw=sw)), ('diamond', lambda s, sw: diamond(s, sw=sw)),
                     ('feather', lambda s, sw: feather(s, sw=sw)), ('star', lambda s, sw: star(s, sw=sw)),
                     ('stick', lambda s, sw: stick(s, sw=sw)), ('gun', lambda s, sw: gun(s, sw=sw))]:
        s = Svg(48, 48)
        s.add(g(fn(s, SW / k), 'scale(%s)' % f(k)))
        s.save('hud/icon_%s' % name)


if __name__ == '__main__':
    build()

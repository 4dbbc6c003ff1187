"""Level furniture: gate, springs, holder platform, tree, level-end flag."""
import math
from common import *
from gen_pickups import diamond

WOOD = '#c98645'
WOOD_D = '#8e5530'
WOOD_L = '#e8b070'
STONE = '#b3b7cc'
STONE_D = '#7d809c'
IRON = '#5d5a78'


def qbez(p0, p1, p2, n=10):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]) for t in (i / n for i in range(n + 1))]


def gate(name, opening):
    """opening: 0 closed .. 1 fully open (doors swing into the arch)."""
    s = Svg(128, 192)
    # light beyond the arch
    glow = s.rad([(0, '#fffbe0'), (0.5, '#ffe9a0'), (1, '#ffc861')], cx=0.5, cy=0.75, r=0.8)
    arch_in = [(26, 192)] + qbez((26, 70), (26, 30), (64, 30)) + qbez((64, 30), (102, 30), (102, 70))[1:] + [(102, 192)]
    s.add(poly(arch_in, glow, stroke=None))
    if opening > 0:
        s.add(poly([(26, 192), (26, 150), (102, 150), (102, 192)], '#8fdc6a', stroke=None, extra='opacity="%s"' % f(min(1, opening * 1.5))))
        s.add(path('M40 192 Q56 160 64 150 Q72 160 88 192 Z', '#e9c98f', stroke=None, extra='opacity="%s"' % f(min(1, opening * 1.5))))
        for i in range(3):
            s.add(sparkle(46 + i * 18, 90 + (i % 2) * 22, 5 + 2 * opening, '#ffffff', None, 0,
                          'opacity="%s"' % f(0.5 + 0.5 * opening)))
    # doors: each turns about its hinge, so it narrows and darkens
    c = 1 - 0.88 * opening
    half_l = [(26, 192)] + qbez((26, 70), (26, 30), (64, 30)) + [(64, 192)]
    half_r = [(102, 192)] + qbez((102, 70), (102, 30), (64, 30)) + [(64, 192)]
    door = s.lin([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], 0, 0, 1, 0.2)
    door_dark = shade(WOOD, -0.25 * opening)
    for half, hinge, sign in [(half_l, 26, 1), (half_r, 102, -1)]:
        pts = [(hinge + (x - hinge) * c, y) for x, y in half]
        fill = door if opening == 0 else door_dark
        items = [poly(pts, fill, stroke=None)]
        # planks
        for k in (1, 2):
            x = hinge + sign * 38 * k / 3 * c
            top = 70 - 38 * (k / 3) ** 1.6 if True else 0
            items.append(line(x, top + 6, x, 190, WOOD_D, 2))
        # iron bands with rivets
        for y in (86, 150):
            x2 = hinge + sign * 38 * c
            items.append(line(hinge, y, x2, y, IRON, 6))
            for t in (0.25, 0.75):
                items.append(circle(hinge + sign * 38 * c * t, y, 1.6, '#c9c6dd', stroke=None))
        if opening < 0.5:
            hx = hinge + sign * 30 * c
            items.append(circle(hx, 122, 5.5, None, IRON, 3))
            items.append(circle(hx, 116, 2.5, IRON, stroke=None))
        items.append(poly(pts, None, sw=SW))
        s.add(g(items))
    # stone arch with blocks
    frame = ('M4 192 L4 60 Q4 8 64 6 Q124 8 124 60 L124 192 Z '
             'M26 192 L102 192 L102 70 Q102 30 64 30 Q26 30 26 70 Z')
    s.add(path(frame, s.lin([(0, shade(STONE, 0.25)), (1, STONE_D)], 0, 0, 1, 1), sw=SW, extra='fill-rule="evenodd"'))
    blocks = 'M4 100 L26 100 M4 146 L26 146 M102 100 L124 100 M102 146 L124 146 M15 100 L15 146 M113 146 L113 192 ' \
             'M113 60 L113 100 M15 146 L15 192 M8 40 L28 54 M120 40 L100 54 M44 10 L48 32 M84 10 L80 32'
    s.add(path(blocks, None, STONE_D, 2.2))
    s.add(path('M10 60 Q12 20 52 12', None, '#e6e8f2', 3, 'opacity="0.8"'))
    # moss
    s.add(path('M4 186 Q10 178 16 184 Q20 176 26 184 L26 192 L4 192 Z', '#6ccf4a', sw=2))
    s.add(path('M102 184 Q108 176 114 183 Q120 178 124 186 L124 192 L102 192 Z', '#6ccf4a', sw=2))
    # three diamond sockets on the arch: empty when shut, lit when open
    for x, y in [(34, 26), (64, 18), (94, 26)]:
        if opening >= 1:
            s.add(g(diamond(s, 0, 0, 0.32, 2.4), 'translate(%s %s)' % (f(x), f(y))))
        else:
            s.add(poly([(x - 7, y - 3), (x - 3, y - 7), (x + 3, y - 7), (x + 7, y - 3), (x, y + 7)], '#5b5a7a', sw=2))
    s.save(name)


def spring(name, top_y, lines=False):
    s = Svg(64, 64)
    metal = s.lin([(0, '#e9ecf5'), (0.5, '#aab1c6'), (1, '#6f7590')], 0, 0, 1, 0)
    base_y = 54
    n = 4
    pts = []
    for i in range(n * 2 + 1):
        y = base_y - (base_y - (top_y + 9)) * i / (n * 2)
        pts.append((14 if i % 2 else 50, y))
    pts[0] = (32, base_y)
    pts[-1] = (32, top_y + 9)
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    s.add(path(d, None, OUT, 9))
    s.add(path(d, None, '#b8bfd3', 4))
    s.add(path(d, None, '#eef1f8', 1.4, 'opacity="0.8"'))
    s.add(rect(6, 54, 52, 9, s.lin([(0, '#7d809c'), (1, '#55577a')]), rx=3, sw=SW))
    top = s.lin([(0, '#ff7a6a'), (1, '#d63a3a')])
    s.add(rect(4, top_y, 56, 11, top, rx=5, sw=SW))
    s.add(path('M10 %s L40 %s' % (f(top_y + 3.5), f(top_y + 3.5)), None, '#ffc2b8', 2.2))
    if lines:
        for x in (4, 60):
            s.add(path('M%s %s L%s %s' % (f(x), f(top_y + 16), f(x), f(top_y + 30)), None, '#ffffff', 2.5, 'opacity="0.85"'))
        s.add(path('M16 %s L16 %s M48 %s L48 %s' % (f(top_y - 2), f(top_y - 8), f(top_y - 2), f(top_y - 8)), None, '#ffffff', 2.5))
    s.save(name)


def holder(name, strain):
    s = Svg(192, 32)
    sag = 5 if strain else 0
    wood = s.lin([(0, WOOD_L), (0.45, WOOD), (1, WOOD_D)], 0, 0, 0, 1)
    if strain:
        wood = s.lin([(0, '#e8a070'), (0.45, '#c47a42'), (1, '#84462a')], 0, 0, 0, 1)
    top = 'M4 %s Q96 %s 188 %s' % (f(5), f(5 + 2 * sag), f(5))
    d = ('M10 4 Q96 %s 182 4 Q189 4 189 11 L189 20 Q189 27 182 27 Q96 %s 10 27 Q3 27 3 20 L3 11 Q3 4 10 4 Z'
         % (f(4 + 2 * sag), f(27 + 2 * sag * 0.6)))
    s.add(path(d, wood, sw=SW))

    def sy(x):  # sag offset at x
        t = (x - 96) / 92.0
        return sag * (1 - t * t)
    for x in (66, 126):
        s.add(line(x, 6 + sy(x), x + (2 if strain else 0), 26 + sy(x) * 0.6, WOOD_D, 2.2))
    for x0 in (10, 70, 130):
        xs = [x0 + i * 5 for i in range(11)]
        pts = [(x, 15 + sy(x) * 0.8 + 1.5 * math.sin(x * 0.15)) for x in xs]
        s.add(path(smooth_d(pts), None, shade(WOOD_D, 0.2), 1.4, 'opacity="0.7"'))
    s.add(path('M12 %s Q96 %s 180 %s' % (f(8), f(8 + 2 * sag), f(8)), None, '#f4cf99', 2, 'opacity="0.9"'))
    for x in (14, 56, 76, 116, 136, 178):
        s.add(circle(x, 11 + sy(x), 1.9, '#5d5a78', stroke=None))
    # metal end caps
    for x in (3, 177):
        s.add(rect(x, 6 + sy(x + 6), 12, 20, '#8f93ad', rx=3, sw=2.2, extra='opacity="0.9"'))
    if strain:
        for x, a in [(96, 0), (80, -20), (112, 20)]:
            s.add(path('M%s %s L%s %s' % (f(x + a * 0.05), f(29 + sag * 0.2), f(x + a * 0.25), f(31.5)), None, '#ffffff', 2))
        s.add(path('M90 14 L96 18 L92 21 L99 24', None, '#5a2c1c', 1.8))
    s.save(name)


def tree():
    s = Svg(128, 256)
    trunk = s.lin([(0, '#a86a3a'), (0.5, '#8e5530'), (1, '#6a3a22')], 0, 0, 1, 0)
    s.add(ellipse(64, 252, 44, 5, OUT, stroke=None, extra='opacity="0.18"'))
    s.add(path('M40 254 Q52 236 52 190 L40 150 L52 152 L56 130 L72 130 L74 152 L88 140 L90 150 L78 190 '
               'Q78 236 90 254 Q78 248 64 254 Q52 248 40 254 Z', trunk, sw=SW))
    s.add(path('M60 244 Q62 210 61 180 M70 226 Q71 205 70 188', None, '#6a3a22', 2))
    s.add(ellipse(67, 214, 4.5, 6.5, '#5a3020', sw=2))
    leaves = s.rad([(0, '#9eea6a'), (0.6, '#5cc443'), (1, '#3b9a3a')], cx=0.4, cy=0.3, r=0.75)
    blobs = [(64, 58, 42), (30, 100, 29), (98, 98, 28), (44, 140, 27), (84, 140, 28), (64, 106, 40), (34, 58, 26), (94, 56, 26)]
    for x, y, r in blobs:
        s.add(circle(x, y, r + 1.5, OUT, stroke=None))
    for x, y, r in blobs:
        s.add(circle(x, y, r - 1.5, '#3f9e3c', stroke=None))
    for x, y, r in blobs:
        s.add(circle(x - 2, y - 3, r - 4, leaves, stroke=None))
    for x, y in [(44, 76), (80, 66), (60, 120), (92, 112), (32, 112), (66, 150)]:
        s.add(path('M%s %s q4 -4 8 0' % (f(x), f(y)), None, '#2f7d34', 2))
    for x, y in [(42, 42), (72, 30), (102, 80), (26, 88)]:
        s.add(ellipse(x, y, 7, 4, '#d6ff9e', stroke=None, extra='opacity="0.55"'))
    for x, y in [(50, 90), (88, 100), (72, 138), (36, 124), (64, 52)]:
        s.add(circle(x, y, 5, '#ff5d5d', sw=2))
        s.add(circle(x - 1.5, y - 1.5, 1.4, '#ffffff', stroke=None))
    s.save('furniture/tree')


def level_end():
    s = Svg(64, 128)
    s.add(ellipse(32, 124, 26, 4, OUT, stroke=None, extra='opacity="0.18"'))
    s.add(path('M6 126 Q8 110 20 110 L44 110 Q56 110 58 126 Z', s.lin([(0, STONE), (1, STONE_D)]), sw=SW))
    s.add(line(14, 116, 24, 116, '#e6e8f2', 2))
    s.add(rect(13, 14, 7, 98, s.lin([(0, '#ffffff'), (1, '#b5b9d0')], 0, 0, 1, 0), rx=3, sw=SW))
    flag = s.lin([(0, '#5fe06a'), (1, '#2ea84a')], 0, 0, 1, 1)
    s.add(path('M20 18 Q34 12 46 18 Q54 22 62 18 L60 52 Q52 56 44 52 Q32 46 20 52 Z', flag, sw=SW))
    s.add(path('M22 24 Q34 18 44 24', None, '#b6ffb0', 2.2, 'opacity="0.9"'))
    s.add(path(round_star_d(41, 35, 10, 4.6), '#ffe14a', sw=2))
    s.add(circle(16.5, 10, 6.5, s.rad([(0, '#fff6a0'), (1, '#ffb020')], cx=0.35, cy=0.35), sw=SW))
    s.save('furniture/level_end')


def build():
    for name, o in [('gate_closed', 0), ('gate_open_1', 0.33), ('gate_open_2', 0.67), ('gate_open', 1.0)]:
        gate('furniture/' + name, o)
    spring('furniture/spring_rest', 22)
    spring('furniture/spring_bounce_1', 34)
    spring('furniture/spring_bounce_2', 6, lines=True)
    holder('furniture/holder', False)
    holder('furniture/holder_hold', True)
    tree()
    level_end()


if __name__ == '__main__':
    build()

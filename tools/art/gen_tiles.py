"""64x64 tiles. Anything that reaches a tile edge is periodic in 64 px (or
32/16) so neighbours line up; details that would be cut stay inside."""
import math
from common import *
from scenery import cactus, pine

class Ground:
    """The colours of one island's ground: the cap on top (grass, sand, snow)
    and the body under it, and what pokes up from the cap."""
    def __init__(self, body, body_d, body_l, cap, cap_l, cap_d, stripe, top_deco):
        self.body, self.body_d, self.body_l = body, body_d, body_l
        self.cap, self.cap_l, self.cap_d, self.stripe = cap, cap_l, cap_d, stripe
        self.top_deco = top_deco  # 'tufts', 'ripples' or 'sparkles'


MEADOW = Ground('#c4803f', '#9c5a2c', '#dea06a', '#69cf45', '#a4ee6c', '#3f9c35', '#c9ff9a', 'tufts')
DESERT = Ground('#d98a4a', '#a85f32', '#f0b27a', '#f7cf7a', '#fff0b8', '#d9a24e', '#fff6d0', 'ripples')
SNOWY = Ground('#7f82c8', '#585aa0', '#a9acdf', '#ffffff', '#ffffff', '#c3c8f0', '#ffffff', 'sparkles')
EDGE = 5.0      # x of the side outline on left/right pieces
TOP = 6.0       # y of the grass top line


def top_y(x):
    return TOP + 1.2 * math.sin(2 * math.pi * x / 32.0)


def drip_y(x):
    return 20 + 6 * abs(math.sin(math.pi * x / 16.0))


def pebbles(s, p, seed, x0, x1, y0, y1):
    """Pebbles and specks kept well inside [x0,x1]x[y0,y1]."""
    pts = [(0.22, 0.25, 3.2), (0.7, 0.18, 2.4), (0.5, 0.55, 3.6), (0.15, 0.8, 2.2), (0.82, 0.72, 3.0), (0.38, 0.9, 1.8)]
    out = []
    for i, (u, v, r) in enumerate(pts):
        u = (u + 0.37 * seed) % 1.0
        x = x0 + 4 + u * (x1 - x0 - 8)
        y = y0 + 4 + v * (y1 - y0 - 8)
        if i % 2 == 0:
            out.append(ellipse(x, y, r * 1.3, r, p.body_l, p.body_d, 1.6))
        else:
            out.append(ellipse(x, y, r * 0.9, r * 0.6, p.body_d, stroke=None))
    return '\n'.join(out)


def dirt_block(s, p, left, right, y0=0):
    """Dirt from y0 down to the tile bottom, with optional side outlines."""
    x0 = EDGE if left else -2
    x1 = 64 - EDGE if right else 66
    items = [rect(x0, y0, x1 - x0, 66 - y0, p.body, stroke=None)]
    if left:
        items.append(rect(x0, y0, 6, 66 - y0, shade(p.body, 0.18), stroke=None))
        items.append(line(x0, y0, x0, 66, OUT, SW, 'stroke-linecap="butt"'))
    if right:
        items.append(rect(x1 - 6, y0, 6, 66 - y0, p.body_d, stroke=None, extra='opacity="0.6"'))
        items.append(line(x1, y0, x1, 66, OUT, SW, 'stroke-linecap="butt"'))
    return '\n'.join(items)


def grass_cap(s, p, left, right):
    """The grass top with drips; rounded ends on the open sides."""
    x0 = EDGE if left else -2
    x1 = 64 - EDGE if right else 66
    pts_top = wave_path(top_y, x0 + (8 if left else 0), x1 - (8 if right else 0), 2)
    pts_bot = wave_path(drip_y, x0, x1, 2)
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts_top)
    if right:
        d += ' Q%s %s %s %s L%s %s' % (f(x1), f(top_y(x1 - 8)), f(x1), f(top_y(x1) + 8), f(x1), f(30))
        d += ' Q%s %s %s %s' % (f(x1 - 1), f(33), f(x1 - 4), f(drip_y(x1 - 4)))
    else:
        d += ' L%s %s' % (f(x1), f(drip_y(x1)))
    d += ' L' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in reversed(pts_bot))
    if left:
        d += ' Q%s %s %s %s L%s %s Q%s %s %s %s' % (f(x0 + 1), f(33), f(x0), f(30), f(x0), f(top_y(x0) + 8),
                                                    f(x0), f(top_y(x0 + 8)), f(x0 + 8), f(top_y(x0 + 8)))
    else:
        d += ' L%s %s' % (f(x0), f(top_y(x0)))
    d += ' Z'
    fill = s.lin([(0, p.cap_l), (0.35, p.cap), (1, p.cap_d)], 0, 0, 0, 30, user=True)
    items = [path(d, fill, stroke=None)]
    # dark rim under the drips
    bot = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts_bot)
    items.append(path(bot, None, p.cap_d, 2.4))
    # light stripe along the top
    hl = wave_path(lambda x: top_y(x) + 4, x0 + (10 if left else 0), x1 - (10 if right else 0), 2)
    items.append(path('M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in hl), None, p.stripe, 2, 'opacity="0.8"'))
    # outline on the top and the open sides only
    if left:
        lo = 'M%s %s L%s %s Q%s %s %s %s ' % (f(x0), f(40), f(x0), f(top_y(x0) + 8), f(x0), f(top_y(x0 + 8)),
                                             f(x0 + 8), f(top_y(x0 + 8)))
    else:
        lo = 'M%s %s ' % (f(x0), f(top_y(x0)))
    lo += 'L' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts_top)
    if right:
        lo += ' Q%s %s %s %s L%s %s' % (f(x1), f(top_y(x1 - 8)), f(x1), f(top_y(x1) + 8), f(x1), f(40))
    else:
        lo += ' L%s %s' % (f(x1), f(top_y(x1)))
    items.append(path(lo, None, OUT, SW))
    # what pokes up from the cap (kept off the edges)
    for tx in ([14, 44] if not (left or right) else ([22, 46] if left else [16, 40])):
        if left and tx < 16 or right and tx > 48:
            continue
        ty = top_y(tx)
        if p.top_deco == 'tufts':
            items.append(path('M%s %s L%s %s L%s %s L%s %s L%s %s' % (
                f(tx - 5), f(ty + 1), f(tx - 3), f(ty - 5), f(tx), f(ty), f(tx + 3), f(ty - 6), f(tx + 5), f(ty + 1)),
                p.cap, OUT, 2))
        elif p.top_deco == 'ripples':
            items.append(path('M%s %s q4 -3 8 0 q4 3 8 0' % (f(tx - 8), f(ty + 9)), None, p.cap_d, 1.8))
            items.append(ellipse(tx + 2, ty - 0.5, 3.2, 2.2, p.body_l, OUT, 1.6))
        else:
            items.append(sparkle(tx, ty + 8, 3.5, '#eaf4ff', None))
            items.append(circle(tx + 7, ty + 12, 1.3, '#b9c4f0', stroke=None))
    return '\n'.join(items)


def grass(name, left, right, p=MEADOW):
    s = Svg(64, 64)
    s.add(dirt_block(s, p, left, right, 16))
    s.add(pebbles(s, p, 1, EDGE if left else 0, 64 - (EDGE if right else 0), 26, 64))
    s.add(grass_cap(s, p, left, right))
    s.save('tiles/' + name)


def dirt(name, left, right, p=MEADOW):
    s = Svg(64, 64)
    s.add(dirt_block(s, p, left, right, -2))
    s.add(pebbles(s, p, 2, EDGE + 2 if left else 0, 64 - (EDGE + 2 if right else 0), 0, 64))
    s.save('tiles/' + name)


def stone():
    s = Svg(64, 64)
    fill = s.lin([(0, '#c9cddd'), (1, '#8d91ab')], 0, 0, 1, 1)
    s.add(rect(1.5, 1.5, 61, 61, fill, rx=7))
    s.add(path('M8 54 L8 12 Q8 8 12 8 L54 8', None, '#eef0f7', 3, 'opacity="0.9"'))
    s.add(path('M56 14 L56 52 Q56 56 52 56 L14 56', None, '#6f7390', 3, 'opacity="0.6"'))
    s.add(path('M38 22 L44 30 L41 36 M44 30 L51 31', None, '#6f7390', 2))
    s.add(ellipse(22, 40, 5, 3, '#a9adc4', stroke=None))
    s.add(path('M2 52 Q8 46 14 52 Q18 48 22 54 L22 62 L2 62 Z', '#6ccf4a', stroke=None, extra='opacity="0.85"'))
    s.add(rect(1.5, 1.5, 61, 61, None, rx=7))
    s.save('tiles/stone')


def brick():
    s = Svg(64, 64)
    s.add(rect(0, 0, 64, 64, '#e9cfae', stroke=None))
    body = s.lin([(0, '#ea6a4c'), (1, '#c2452f')], 0, 0, 0, 1)
    for row in range(4):
        y = row * 16
        xs = [0, 32] if row % 2 == 0 else [-16, 16, 48]
        for x in xs:
            s.add(rect(x + 1.8, y + 1.8, 28.4, 12.4, body, rx=3, stroke='#7a2a26', sw=2))
            s.add(line(x + 5, y + 4.5, x + 18, y + 4.5, '#ffa58a', 2, 'opacity="0.8"'))
    s.save('tiles/brick')


def plank():
    """A plank deck on a boarded frame that fills the tile: a plank is solid as
    a whole tile, so it is drawn as one (no gap under the deck to walk into)."""
    s = Svg(64, 64)
    frame = s.lin([(0, '#a8683a'), (1, '#6e3d22')], 0, 20, 0, 64, user=True)
    s.add(rect(-2, 20, 68, 46, frame, stroke=None))
    for x in (0, 16, 32, 48, 64):
        s.add(line(x, 22, x, 62, '#55301b', 2, 'stroke-linecap="butt"'))
    for x in (8, 24, 40, 56):
        s.add(path('M%d 28 Q%d 40 %d 54' % (x - 2, x + 1, x - 1), None, '#8a5230', 1.2, 'opacity="0.7"'))
    s.add(rect(-2, 39, 68, 7, '#b97842', stroke=None))
    s.add(line(-2, 39, 66, 39, OUT, 2))
    s.add(line(-2, 46, 66, 46, OUT, 2))
    for x in (8, 24, 40, 56):
        s.add(circle(x, 42.5, 1.4, '#5d5a78', stroke=None))
    wood = s.lin([(0, '#e8b070'), (0.5, '#c98645'), (1, '#94582f')], 0, 2, 0, 22, user=True)
    s.add(rect(-2, 2, 68, 20, wood, stroke=None))
    s.add(line(-2, 6, 66, 6, '#f7d6a4', 2, 'opacity="0.9"'))
    s.add(path('M4 14 Q12 12 20 14 T36 14 M40 16 Q48 14 56 16', None, '#94582f', 1.5, 'opacity="0.8"'))
    s.add(line(32, 3, 32, 21, '#7a4526', 2.2))
    for x in (27, 37):
        s.add(circle(x, 12, 1.8, '#5d5a78', stroke=None))
    s.add(line(-2, 2, 66, 2, OUT, SW))
    s.add(line(-2, 22, 66, 22, OUT, SW))
    s.add(line(-2, 62.5, 66, 62.5, OUT, SW))
    s.save('tiles/plank')


def water_y(x):
    return 14 + 3 * math.sin(2 * math.pi * x / 32.0)


def water_top():
    s = Svg(64, 64)
    pts = wave_path(water_y, -2, 66, 2)
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' L66 66 L-2 66 Z'
    s.add(path(d, WATER, stroke=None, extra='opacity="%s"' % f(WATER_OP)))
    band = wave_path(lambda x: water_y(x) + 5, -2, 66, 2)
    s.add(path('M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in band), None, '#7cc8f5', 5, 'opacity="0.8"'))
    s.add(path('M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts), None, '#e6f7ff', 4))
    s.add(path('M' + ' L'.join('%s %s' % (f(x), f(y - 2.2)) for x, y in pts), None, OUT, 2.2))
    for x in (8, 40):   # foam curls on the crests
        y = water_y(x) - 1
        s.add(path('M%s %s q4 -6 9 -1 q-4 -1 -5 3' % (f(x - 3), f(y + 1)), '#ffffff', OUT, 1.6))
    for x, y in [(20, 34), (50, 44), (12, 52)]:
        s.add(line(x, y, x + 8, y, '#9fdcff', 2.4, 'opacity="0.8"'))
    s.add(sparkle(28, 6, 4, '#ffffff', None))
    s.save('tiles/water_top')


def water():
    s = Svg(64, 64)
    s.add(rect(-2, -2, 68, 68, WATER, stroke=None, extra='opacity="%s"' % f(WATER_OP)))
    for x, y in [(14, 16), (44, 36), (24, 50)]:
        s.add(line(x, y, x + 10, y, '#7cc8f5', 2.4, 'opacity="0.7"'))
    for x, y, r in [(50, 14, 3), (54, 22, 2), (10, 38, 2.5)]:
        s.add(circle(x, y, r, None, '#c6ecff', 1.6, 'opacity="0.9"'))
    s.save('tiles/water')


def bush():
    s = Svg(64, 64)
    fill = s.rad([(0, '#a6ee70'), (0.6, '#5cc443'), (1, '#3b9a3a')], cx=0.4, cy=0.3, r=0.8)
    blobs = [(18, 46, 14), (46, 46, 15), (32, 36, 17)]
    for x, y, r in blobs:
        s.add(circle(x, y, r + 1.5, OUT, stroke=None))
    s.add(rect(6, 46, 52, 18, OUT, rx=6, stroke=None))
    s.add(rect(7.5, 46, 49, 16.5, '#3f9e3c', rx=5, stroke=None))
    for x, y, r in blobs:
        s.add(circle(x, y, r - 1.5, '#3f9e3c', stroke=None))
    for x, y, r in blobs:
        s.add(circle(x - 1, y - 2, r - 4, fill, stroke=None))
    s.add(ellipse(26, 28, 5, 3, '#d6ff9e', stroke=None, extra='opacity="0.6"'))
    for x, y in [(20, 50), (42, 40)]:
        s.add(path('M%s %s q3 -3 6 0' % (f(x), f(y)), None, '#2f7d34', 2))
    for x, y, c in [(14, 40, '#ff7ab0'), (50, 52, '#fff06a'), (36, 28, '#ff7ab0')]:
        s.add(circle(x, y, 3, c, OUT, 1.6))
    s.save('tiles/bush')


def flower():
    s = Svg(64, 64)
    s.add(path('M32 64 Q30 46 33 28', None, OUT, 6))
    s.add(path('M32 64 Q30 46 33 28', None, '#4aa83a', 3))
    s.add(path('M31 52 Q20 44 16 48 Q20 56 31 54 Z', '#69cf45', OUT, 2))
    s.add(path('M32 46 Q44 38 48 42 Q44 50 32 48 Z', '#69cf45', OUT, 2))
    for i in range(6):
        a = math.radians(i * 60 - 90)
        s.add(ellipse(33 + 8 * math.cos(a), 22 + 8 * math.sin(a), 6.5, 6.5, '#ff7ab0', OUT, 2))
    s.add(circle(33, 22, 6, '#ffd84a', OUT, 2))
    s.add(circle(31, 20, 2, '#fff6c0', stroke=None))
    s.add(path('M10 64 Q12 56 14 64 M50 64 Q53 57 55 64', '#69cf45', OUT, 2))
    s.save('tiles/flower')


def rock_small():
    s = Svg(64, 64)
    fill = s.lin([(0, '#c9cddd'), (1, '#7d809c')], 0.2, 0, 0.8, 1)
    s.add(path('M8 63 Q6 46 18 40 Q26 30 38 34 Q52 34 56 48 Q60 56 58 63 Z', fill))
    s.add(path('M18 44 Q24 38 32 38', None, '#eef0f7', 2.6))
    s.add(path('M40 46 L46 52', None, '#6f7390', 2))
    s.add(path('M44 63 Q48 56 54 58 Q58 58 60 63 Z', '#9aa0b8', OUT, 2))
    s.save('tiles/rock_small')


def sign_arrow():
    s = Svg(64, 64)
    wood = s.lin([(0, '#e8b070'), (1, '#a8692f')], 0, 0, 0, 1)
    s.add(rect(27, 28, 10, 36, '#a8692f', rx=2))
    s.add(path('M6 12 L42 12 L42 6 L60 22 L42 38 L42 32 L6 32 Q3 32 3 29 L3 15 Q3 12 6 12 Z', wood))
    s.add(line(10, 18, 36, 18, '#f7d6a4', 2))
    s.add(path('M14 22 L34 22 M28 17 L34 22 L28 27', None, '#7a4526', 3))
    s.add(path('M20 64 Q24 58 28 62 M36 62 Q40 58 44 64', '#69cf45', OUT, 2))
    s.save('tiles/sign_arrow')


def fence():
    s = Svg(64, 64)
    wood = s.lin([(0, '#f0c488'), (1, '#b9783f')], 0, 0, 0, 1)
    for y in (26, 44):
        s.add(rect(-4, y, 72, 8, wood, stroke=None))
        s.add(line(-4, y, 68, y, OUT, 2.6))
        s.add(line(-4, y + 8, 68, y + 8, OUT, 2.6))
    for x in (16, 48):
        s.add(path('M%s 64 L%s 16 L%s 8 L%s 16 L%s 64 Z' % (f(x - 6), f(x - 6), f(x), f(x + 6), f(x + 6)), wood, OUT, 2.6))
        s.add(line(x - 2, 18, x - 2, 60, '#fff0d0', 1.6, 'opacity="0.8"'))
        s.add(circle(x, 30, 1.4, '#5d5a78', stroke=None))
        s.add(circle(x, 48, 1.4, '#5d5a78', stroke=None))
    s.save('tiles/fence')


# island 2 (dry, sandy, warm) and island 3 (snow, night, mountain) ----------
def sand_brick():
    """Sandstone block: the desert's loose solid."""
    s = Svg(64, 64)
    fill = s.lin([(0, '#f6c88a'), (1, '#d48a4c')], 0, 0, 0, 1)
    s.add(rect(1.5, 1.5, 61, 61, fill, rx=6))
    for y in (22, 42):
        s.add(line(4, y, 60, y, '#b86a34', 2.4, 'opacity="0.8"'))
    for x, y0, y1 in [(30, 4, 22), (18, 22, 42), (44, 22, 42), (34, 42, 60)]:
        s.add(line(x, y0, x, y1, '#b86a34', 2.4, 'opacity="0.8"'))
    s.add(path('M8 18 L8 10 Q8 7 11 7 L24 7', None, '#fff0cc', 3, 'opacity="0.9"'))
    s.add(rect(1.5, 1.5, 61, 61, None, rx=6))
    s.save('tiles/sand_brick')


def ice_block():
    s = Svg(64, 64)
    fill = s.lin([(0, '#e4f2ff'), (0.5, '#a9d4fb'), (1, '#7aa6ee')], 0, 0, 1, 1)
    s.add(rect(1.5, 1.5, 61, 61, fill, rx=7))
    s.add(path('M9 50 L9 12 Q9 9 12 9 L46 9', None, '#ffffff', 3.5, 'opacity="0.95"'))
    s.add(path('M20 44 L40 22 M30 48 L48 28', None, '#ffffff', 2.4, 'opacity="0.7"'))
    s.add(path('M56 16 L56 52 Q56 56 52 56 L16 56', None, '#5a7fce', 3, 'opacity="0.6"'))
    s.add(sparkle(46, 44, 5, '#ffffff', None))
    s.add(rect(1.5, 1.5, 61, 61, None, rx=7))
    s.save('tiles/ice_block')


def cactus_tile():
    s = Svg(64, 64)
    s.add(cactus(32, 62, 50, 2.5))
    s.add(ellipse(32, 62, 16, 3, '#d9a24e', stroke=None, extra='opacity="0.7"'))
    s.save('tiles/cactus')


def dry_bush():
    s = Svg(64, 64)
    for a in (-60, -35, -12, 12, 35, 60):
        ra = math.radians(a - 90)
        x1, y1 = 32 + 26 * math.cos(ra), 62 + 30 * math.sin(ra)
        s.add(path('M32 62 Q%s %s %s %s' % (f(32 + 10 * math.cos(ra)), f(50), f(x1), f(y1)), None, OUT, 5))
        s.add(path('M32 62 Q%s %s %s %s' % (f(32 + 10 * math.cos(ra)), f(50), f(x1), f(y1)), None, '#b9844a', 2.4))
    for x, y in [(14, 38), (50, 36), (30, 30), (40, 44)]:
        s.add(circle(x, y, 3, '#e8c070', OUT, 1.6))
    s.save('tiles/dry_bush')


def bones():
    s = Svg(64, 64)
    s.add(ellipse(32, 60, 24, 4, '#d9a24e', stroke=None, extra='opacity="0.6"'))
    for x0, y0, x1, y1 in [(12, 56, 44, 50), (20, 46, 50, 58)]:
        s.add(line(x0, y0, x1, y1, OUT, 8))
        s.add(line(x0, y0, x1, y1, '#fff6e4', 4.5))
        for x, y in ((x0, y0), (x1, y1)):
            s.add(circle(x - 2, y - 2, 3.6, '#fff6e4', OUT, 1.8))
            s.add(circle(x + 2, y + 2, 3.6, '#fff6e4', OUT, 1.8))
    s.save('tiles/bones')


def pine_tile():
    s = Svg(64, 64)
    s.add(pine(32, 63, 60, '#4a55a8', '#ffffff', 2.5))
    s.save('tiles/pine')


def snowman_tile():
    s = Svg(64, 64)
    h = 56
    x, y = 32, 62
    r1, r2 = h * 0.3, h * 0.21
    s.add(circle(x, y - r1, r1, '#ffffff', OUT, 2.5))
    s.add(circle(x, y - 2 * r1 - r2 + 3, r2, '#ffffff', OUT, 2.5))
    for dx in (-0.35, 0.35):
        s.add(circle(x + r2 * dx, y - 2 * r1 - r2 + 1, 1.6, OUT, stroke=None))
    s.add(path('M%s %s l8 2 l-8 2 Z' % (f(x), f(y - 2 * r1 - r2 + 4)), '#ff9a3a', OUT, 1.4))
    s.add(rect(x - r2 * 0.9, y - 2 * r1 - 2 * r2, r2 * 1.8, 4, '#e8483f', rx=2, stroke=OUT, sw=2))
    s.add(rect(x - r2 * 0.6, y - 2 * r1 - 2 * r2 - 8, r2 * 1.2, 9, '#e8483f', rx=2, stroke=OUT, sw=2))
    s.add(circle(x, y - r1 - 4, 1.8, OUT, stroke=None))
    s.add(circle(x, y - r1 + 4, 1.8, OUT, stroke=None))
    s.save('tiles/snowman')


def ice_crystal():
    s = Svg(64, 64)
    fill = s.lin([(0, '#ffffff'), (1, '#8fc4f8')], 0, 0, 0, 1)
    for cx, h, w in [(22, 34, 9), (40, 50, 12), (52, 26, 7)]:
        s.add(poly([(cx - w, 63), (cx - w * 0.6, 63 - h * 0.7), (cx, 63 - h), (cx + w * 0.6, 63 - h * 0.7), (cx + w, 63)], fill, OUT, 2.4))
        s.add(line(cx - w * 0.2, 60, cx - w * 0.1, 63 - h * 0.75, '#ffffff', 2, 'opacity="0.9"'))
    s.add(sparkle(30, 16, 5, '#ffffff', None))
    s.save('tiles/ice_crystal')


def island_ground():
    for name, p in (('sand', DESERT), ('snow', SNOWY)):
        grass(name + '_left', True, False, p)
        grass(name + '_mid', False, False, p)
        grass(name + '_right', False, True, p)
        grass(name + '_single', True, True, p)
    for name, p in (('sandstone', DESERT), ('frost', SNOWY)):
        dirt(name + '_left', True, False, p)
        dirt(name + '_mid', False, False, p)
        dirt(name + '_right', False, True, p)
    sand_brick()
    ice_block()
    cactus_tile()
    dry_bush()
    bones()
    pine_tile()
    snowman_tile()
    ice_crystal()


def build():
    grass('grass_left', True, False)
    grass('grass_mid', False, False)
    grass('grass_right', False, True)
    grass('grass_single', True, True)
    dirt('dirt_left', True, False)
    dirt('dirt_mid', False, False)
    dirt('dirt_right', False, True)
    stone()
    brick()
    plank()
    water_top()
    water()
    bush()
    flower()
    rock_small()
    sign_arrow()
    fence()
    island_ground()


if __name__ == '__main__':
    build()

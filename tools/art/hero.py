"""The hero: a small round adventurer with a red cap, yellow scarf and a
backpack. Drawn from a pose dictionary so every frame shares one model."""
import math
from common import *

PAL = dict(
    skin='#ffd3a8', skin_d='#f0a878', blush='#ff8a8a',
    cap='#ea4a3f', cap_d='#b8303a', band='#fff1d6',
    scarf='#ffc433', scarf_d='#e8931c',
    tunic='#3f90e8', tunic_d='#2a62b8',
    belt='#7a4a2a', buckle='#ffd54d',
    pants='#3d4698', pants_d='#2c3275',
    boot='#8c512c', boot_d='#5c3320',
    pack='#d0903f', pack_d='#9a5f2a',
    hair='#7a4526', stick='#c07d3e', stick_d='#8a5228',
    gun='#3cc8b4', gun_d='#23917f', metal='#a7b1c6', glow='#ff9b3d',
)

HIP_Y = 131.0
HIP_F = 70.0
HIP_B = 57.0
SH_F = (77.0, 105.0)
SH_B = (51.0, 105.0)
HEAD = (66.0, 70.0, 29.0)


def default_pose(**kw):
    p = dict(dy=0.0, lean=0.0, legF=0.0, legB=0.0, armF=-12.0, armB=12.0,
             eyes='open', mouth='smile', scarf=0.0, hold=None, stickA=0.0,
             squash=None, detail=True, head_tilt=0.0, pack=True, brows=False,
             arm_behind=False, stick_len=34)
    p.update(kw)
    return p


def _grads(s, pal):
    G = {}
    G['tunic'] = s.rad([(0, shade(pal['tunic'], 0.25)), (0.7, pal['tunic']), (1, pal['tunic_d'])], cx=0.38, cy=0.3, r=0.75)
    G['tunic_b'] = s.rad([(0, pal['tunic_d']), (1, shade(pal['tunic_d'], -0.2))], cx=0.4, cy=0.3, r=0.8)
    G['head'] = s.rad([(0, shade(pal['skin'], 0.35)), (0.65, pal['skin']), (1, pal['skin_d'])], cx=0.6, cy=0.38, r=0.7)
    G['cap'] = s.lin([(0, shade(pal['cap'], 0.25)), (1, pal['cap_d'])], 0, 0, 0.3, 1)
    G['scarf'] = s.lin([(0, shade(pal['scarf'], 0.2)), (1, pal['scarf_d'])], 0, 0, 0, 1)
    G['boot'] = s.lin([(0, shade(pal['boot'], 0.18)), (1, pal['boot_d'])], 0, 0, 0, 1)
    G['pack'] = s.lin([(0, pal['pack']), (1, pal['pack_d'])], 0, 0, 0, 1)
    return G


def thick_line(pts, col, w, sw=SW, dark=OUT):
    """A stroked line with an outline: dark wide stroke under a coloured one."""
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    return (path(d, None, dark, w + 2 * sw) + '\n' + path(d, None, col, w))


def thick_lines(segs, col, w, sw=SW, dark=OUT):
    """Several outlined strokes that join cleanly: all outlines, then all fills."""
    ds = ['M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) for pts in segs]
    return '\n'.join([path(d, None, dark, w + 2 * sw) for d in ds] + [path(d, None, col, w) for d in ds])


def leg(pal, G, hx, back, angle, sw):
    pants = pal['pants_d'] if back else pal['pants']
    boot = pal['boot_d'] if back else G['boot']
    y = HIP_Y
    items = [
        rect(hx - 6, y - 8, 12, 26, pants, rx=6, sw=sw),
        path('M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
            f(hx - 8), f(y + 22), f(hx - 9), f(y + 13), f(hx), f(y + 13),
            f(hx + 13), f(y + 13), f(hx + 14), f(y + 22), f(hx + 14), f(y + 27.5 - 1),
            f(hx + 3), f(y + 28.5), f(hx - 8), f(y + 27.5 - 1)), boot, sw=sw),
        path('M%s %s L%s %s' % (f(hx - 6), f(y + 24.5), f(hx + 12), f(y + 24.5)), None,
             shade(pal['boot_d'], -0.2), 2) if not back else '',
    ]
    return g(items, rot(angle, hx, y))


def stick_shape(pal, x0, y0, dx, dy, length, sw):
    """Stick from the grip point (x0,y0) along unit (dx,dy)."""
    a = (x0 - dx * 8, y0 - dy * 8)
    b = (x0 + dx * length, y0 + dy * length)
    knot = (x0 + dx * length * 0.55, y0 + dy * length * 0.55)
    nx, ny = -dy, dx
    return '\n'.join([
        thick_line([a, b], pal['stick'], 6.5, sw),
        path('M%s %s L%s %s' % (f(a[0] + nx * 1.6), f(a[1] + ny * 1.6), f(b[0] + nx * 1.6), f(b[1] + ny * 1.6)),
             None, shade(pal['stick'], 0.35), 1.6),
        circle(knot[0] - nx * 4.5, knot[1] - ny * 4.5, 2.6, pal['stick_d'], sw=sw * 0.7),
    ])


def gun_shape(pal, x, y, s=1.0, sw=SW):
    """Blaster with its grip at (x,y), pointing right."""
    items = [
        path('M-5 -4 L2 -4 L4 9 Q4 12 1 12 L-3 12 Q-6 12 -6 9 Z', pal['gun_d'], sw=sw),
        rect(-10, -15, 30, 13, pal['gun'], rx=6, sw=sw),
        path('M-6 -12 L14 -12', None, shade(pal['gun'], 0.5), 2.2),
        rect(19, -12.5, 9, 8, pal['metal'], rx=2.5, sw=sw),
        rect(22, -13.5, 2.6, 10, shade(pal['metal'], -0.3), stroke=None),
        circle(30, -8.5, 3.2, pal['glow'], sw=sw * 0.8),
        circle(0, -8.5, 2.6, '#ffe35a', sw=sw * 0.6),
    ]
    return g(items, 'translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))


def arm(pal, G, sh, back, angle, sw, hold=None, stickA=0.0, stick_len=34):
    sx, sy = sh
    sleeve = G['tunic_b'] if back else G['tunic']
    skin = pal['skin_d'] if back else pal['skin']
    items = [rect(sx - 5.5, sy - 5, 11, 21, sleeve, rx=5.5, sw=sw)]
    hx, hy = sx, sy + 19
    if hold == 'stick':
        a = math.radians(stickA)
        items.append(stick_shape(pal, hx, hy, -math.sin(a), math.cos(a), stick_len, sw))
    items.append(circle(hx, hy, 6.5, skin, sw=sw))
    return g(items, rot(angle, sx, sy))


def hand_pos(sh, angle):
    a = math.radians(angle)
    return sh[0] - 19 * math.sin(a), sh[1] + 19 * math.cos(a)


def eye(kind, x, y, sw):
    if kind == 'open':
        return '\n'.join([ellipse(x, y, 4.4, 6.2, OUT, stroke=None),
                          circle(x + 1.4, y - 2.4, 1.9, '#ffffff', stroke=None),
                          circle(x - 1.2, y + 2.6, 0.9, '#ffffff', stroke=None)])
    if kind == 'wide':
        return '\n'.join([ellipse(x, y, 5.2, 7.2, '#ffffff', sw=2),
                          circle(x + 1, y, 3.2, OUT, stroke=None),
                          circle(x + 1.8, y - 1.2, 1.1, '#ffffff', stroke=None)])
    if kind == 'closed':
        return path('M%s %s Q%s %s %s %s' % (f(x - 4.5), f(y + 1.5), f(x), f(y - 4.5), f(x + 4.5), f(y + 1.5)), None, OUT, 2.6)
    if kind == 'squeeze':
        return path('M%s %s L%s %s L%s %s' % (f(x - 4), f(y - 4), f(x + 3), f(y), f(x - 4), f(y + 4)), None, OUT, 2.6)
    if kind == 'blink':
        return path('M%s %s L%s %s' % (f(x - 4.5), f(y + 1), f(x + 4.5), f(y + 1)), None, OUT, 2.6)
    if kind == 'x':
        return path('M%s %s L%s %s M%s %s L%s %s' % (f(x - 4), f(y - 4), f(x + 4), f(y + 4), f(x - 4), f(y + 4), f(x + 4), f(y - 4)), None, OUT, 2.6)
    if kind == 'spiral':
        pts = []
        for i in range(40):
            t = i / 39.0 * 4.2 * math.pi
            r = 0.6 + 5.2 * i / 39.0
            pts.append((x + r * math.cos(t), y + r * math.sin(t)))
        return path('M' + ' L'.join('%s %s' % (f(a), f(b)) for a, b in pts), None, OUT, 1.8)
    raise ValueError(kind)


def mouth(kind, x, y, sw):
    if kind == 'smile':
        return path('M%s %s Q%s %s %s %s' % (f(x - 6), f(y - 1), f(x), f(y + 5), f(x + 6), f(y - 2)), None, OUT, 2.6)
    if kind == 'grin':
        return path('M%s %s Q%s %s %s %s Z' % (f(x - 7), f(y - 2), f(x), f(y + 9), f(x + 7), f(y - 3)), '#8c2b3a', OUT, 2.2) + '\n' + \
            path('M%s %s Q%s %s %s %s' % (f(x - 3), f(y + 3.5), f(x), f(y + 1.5), f(x + 3.5), f(y + 3)), None, '#ff7f8f', 2)
    if kind == 'open':
        return ellipse(x, y + 2, 4.5, 5.5, '#8c2b3a', sw=2.2) + '\n' + ellipse(x, y + 4.8, 2.8, 1.8, '#ff7f8f', stroke=None)
    if kind == 'o':
        return ellipse(x, y + 1, 3, 3.6, '#8c2b3a', sw=2.2)
    if kind == 'grit':
        return rect(x - 6, y - 2, 12, 7, '#ffffff', rx=2.5, sw=2.2) + '\n' + line(x - 6, y + 1.5, x + 6, y + 1.5, OUT, 1.4)
    if kind == 'wavy':
        return path('M%s %s q2 -3 4 0 t4 0 t4 0' % (f(x - 6), f(y + 1)), None, OUT, 2.4)
    raise ValueError(kind)


def head(pal, G, P, sw):
    hx, hy, r = HEAD
    det = P['detail']
    items = []
    # ear, behind the face
    items.append(circle(hx - 21, hy + 5, 7, pal['skin'], sw=sw))
    if det:
        items.append(circle(hx - 21, hy + 5, 3, pal['skin_d'], stroke=None))
    items.append(circle(hx, hy, r, G['head'], sw=sw))
    # hair tuft peeking under the cap at the back
    items.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(hx - 27), f(hy - 9), f(hx - 36), f(hy - 1), f(hx - 30), f(hy + 6),
        f(hx - 28), f(hy - 1), f(hx - 23), f(hy - 2), f(hx - 20), f(hy - 8), f(hx - 27), f(hy - 9)), pal['hair'], sw=sw))
    # face, turned towards the right
    items.append(ellipse(hx + 6, hy + 13, 5.5, 3.4, pal['blush'], stroke=None, extra='opacity="0.55"'))
    items.append(eye(P['eyes'], hx + 9, hy, sw))
    items.append(eye(P['eyes'], hx + 23, hy - 1, sw))
    if P['brows']:
        items.append(path('M%s %s L%s %s' % (f(hx + 4), f(hy - 11), f(hx + 13), f(hy - 9)), None, OUT, 2.4))
        items.append(path('M%s %s L%s %s' % (f(hx + 19), f(hy - 10), f(hx + 28), f(hy - 12)), None, OUT, 2.4))
    items.append(ellipse(hx + 30, hy + 7, 5.2, 4.3, pal['skin'], sw=sw * 0.8))
    if det:
        items.append(circle(hx + 31.5, hy + 5.5, 1.4, '#ffffff', stroke=None, extra='opacity="0.8"'))
    items.append(mouth(P['mouth'], hx + 19, hy + 16, sw))
    # cap: dome, band, brim, button
    items.append(path('M%s %s C%s %s %s %s %s %s Q%s %s %s %s Z' % (
        f(hx - 29), f(hy - 3), f(hx - 33), f(hy - 42), f(hx + 31), f(hy - 46), f(hx + 28), f(hy - 13),
        f(hx), f(hy - 19), f(hx - 29), f(hy - 3)), G['cap'], sw=sw))
    if det:
        items.append(path('M%s %s Q%s %s %s %s' % (f(hx - 26), f(hy - 8), f(hx), f(hy - 24), f(hx + 27), f(hy - 17)),
                          None, pal['band'], 4.5))
        items.append(path('M%s %s Q%s %s %s %s' % (f(hx - 14), f(hy - 32), f(hx - 4), f(hy - 38), f(hx + 8), f(hy - 37)),
                          None, shade(pal['cap'], 0.45), 3, 'opacity="0.8"'))
    items.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(hx + 16), f(hy - 16), f(hx + 38), f(hy - 23), f(hx + 50), f(hy - 13),
        f(hx + 51), f(hy - 9), f(hx + 44), f(hy - 8), f(hx + 30), f(hy - 9), f(hx + 16), f(hy - 16)), pal['cap_d'], sw=sw))
    items.append(circle(hx - 2, hy - 34, 4.2, pal['band'], sw=sw * 0.8))
    return g(items, rot(P['head_tilt'], hx, hy + 25) if P['head_tilt'] else None)


def scarf(pal, G, P, sw):
    w = P['scarf']
    w1 = 3 * math.sin(w)
    w2 = 5 * math.sin(w + 1.2)
    tail = path('M50 96 C40 93 30 %s 17 %s L23 %s L17 %s C30 %s 40 107 50 106 Z' % (
        f(96 + w1), f(93 + w2), f(100.5 + w2), f(108 + w2), f(106 + w1)), G['scarf'], sw=sw)
    wrap = [rect(43, 92, 46, 13, G['scarf'], rx=6.5, sw=sw)]
    if P['detail']:
        wrap.append(path('M55 93 L52 104 M67 93 L64 104 M79 93 L76 104', None, pal['scarf_d'], 2.2))
    return tail, '\n'.join(wrap)


def torso(pal, G, P, sw):
    cx, cy, rx, ry = 64, 117, 23, 20
    items = [ellipse(cx, cy, rx, ry, G['tunic'], stroke=None)]
    # belt as a band that follows the body outline
    y1, y2 = 124, 130.5

    def xa(y):
        return rx * math.sqrt(max(0.0, 1 - ((y - cy) / ry) ** 2))
    items.append(path('M%s %s L%s %s L%s %s L%s %s Z' % (
        f(cx - xa(y1)), f(y1), f(cx + xa(y1)), f(y1), f(cx + xa(y2)), f(y2), f(cx - xa(y2)), f(y2)),
        pal['belt'], stroke=None))
    items.append(rect(70, 122.5, 9, 9.5, pal['buckle'], rx=2, sw=sw * 0.7))
    items.append(ellipse(cx, cy, rx, ry, None, sw=sw))
    return '\n'.join(items)


def backpack(pal, G, sw):
    return '\n'.join([
        rect(33, 100, 18, 30, G['pack'], rx=7, sw=sw),
        rect(31, 114, 8, 12, pal['pack_d'], rx=3, sw=sw * 0.8),
    ])


def hero_items(s, P, pal=PAL, sw=SW):
    G = _grads(s, pal)
    dy = P['dy']
    up = []   # upper body, moved by bob and lean
    tail, wrap = scarf(pal, G, P, sw)
    up_back = [tail, arm(pal, G, SH_B, True, P['armB'], sw)]
    if P['pack']:
        up_back.append(backpack(pal, G, sw))
    up.append(torso(pal, G, P, sw))
    up.append(wrap)
    up.append(head(pal, G, P, sw))
    front = []
    if P['hold'] == 'gun':
        hx, hy = hand_pos(SH_F, P['armF'])
        front.append(rect(SH_F[0] - 5.5, SH_F[1] - 5, 11, 21, G['tunic'], rx=5.5, sw=sw,
                          extra='transform="%s"' % rot(P['armF'], *SH_F)))
        front.append(gun_shape(pal, hx + 2, hy + 1, 1.0, sw))
        front.append(circle(hx, hy, 6.5, pal['skin'], sw=sw))
    else:
        fa = arm(pal, G, SH_F, False, P['armF'], sw, P['hold'], P['stickA'], P['stick_len'])
        (up_back if P['arm_behind'] else front).append(fa)
    upper_t = 'translate(0 %s)' % f(dy)
    if P['lean']:
        upper_t = rot(P['lean'], 64, HIP_Y) + ' ' + upper_t
    body = [
        g(up_back, upper_t),
        leg(pal, G, HIP_B, True, P['legB'], sw),
        leg(pal, G, HIP_F, False, P['legF'], sw),
        g(up + front, upper_t),
    ]
    out = g(body, scale_about(P['squash'][0], P['squash'][1], 64, 160) if P['squash'] else None)
    return out


def swoosh(cx, cy, r, a0, a1, col='#ffffff', op=0.75, w=10):
    """Motion arc of a swing, thick at the leading end."""
    pts_o, pts_i = [], []
    n = 16
    for i in range(n + 1):
        t = i / n
        a = math.radians(a0 + (a1 - a0) * t)
        ww = w * (0.15 + 0.85 * t)
        pts_o.append((cx + (r + ww / 2) * math.cos(a), cy + (r + ww / 2) * math.sin(a)))
        pts_i.append((cx + (r - ww / 2) * math.cos(a), cy + (r - ww / 2) * math.sin(a)))
    pts = pts_o + pts_i[::-1]
    return poly(pts, col, stroke=None, extra='opacity="%s"' % f(op))


def dizzy_stars(cx, cy, rx, ry, n=3, phase=0.0, size=7):
    items = [ellipse(cx, cy, rx, ry, None, '#ffffff', 1.5, 'opacity="0.6"')]
    for i in range(n):
        a = phase + i * 2 * math.pi / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        items.append(path(round_star_d(x, y, size, size * 0.45), '#ffd93b', OUT, 1.8))
    return '\n'.join(items)

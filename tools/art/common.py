"""Shared SVG helpers for the Three Isles art.

nanosvg quirks handled here:
  * gradients must be defined before the first shape that uses them
    (so <defs> is always written first);
  * objectBoundingBox gradient coordinates must be percentages;
  * no CSS, <use>, <text>, filters, masks or clip paths.
"""
import math
import os
import re

OUT = '#2b2135'   # outline colour used everywhere
SW = 3.0          # outline width at 64 px per unit

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'sprites')


def f(v):
    """Compact number formatting."""
    if isinstance(v, str):
        return v
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def hex2rgb(c):
    c = c.lstrip('#')
    if len(c) == 3:
        c = ''.join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(r, g, b):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = hex2rgb(a)
    rb, gb, bb = hex2rgb(b)
    return rgb2hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(c, t):
    """t<0 darkens towards the outline purple, t>0 lightens towards white."""
    return mix(c, '#ffffff', t) if t > 0 else mix(c, '#3a2a4a', -t)


class Svg:
    def __init__(self, w, h, tint=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.tint = tint
        self._n = 0

    def uid(self, base='g'):
        self._n += 1
        return '%s%d' % (base, self._n)

    # gradients -----------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = '' if op == 1 else ' stop-opacity="%s"' % f(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, extra))
        return ''.join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient. Bounding-box coords are given as fractions and
        written as percentages (nanosvg ignores plain fractions)."""
        gid = self.uid('l')
        if user:
            co = 'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(map(f, (x1, y1, x2, y2)))
        else:
            co = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % tuple(f(v * 100) for v in (x1, y1, x2, y2))
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, co, self._stops(stops)))
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid('r')
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        if user:
            co = 'gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"' % tuple(map(f, (cx, cy, r, fx, fy)))
        else:
            co = 'cx="%s%%" cy="%s%%" r="%s%%" fx="%s%%" fy="%s%%"' % tuple(f(v * 100) for v in (cx, cy, r, fx, fy))
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (gid, co, self._stops(stops)))
        return 'url(#%s)' % gid

    def add(self, *items):
        for it in items:
            if it:
                self.body.append(it)
        return self

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = '<defs>\n%s\n</defs>\n' % '\n'.join(self.defs) if self.defs else ''
        s = head + defs + '\n'.join(self.body) + '\n</svg>\n'
        if self.tint:
            s = re.sub(r'#[0-9a-fA-F]{6}\b', lambda m: self.tint(m.group(0)), s)
        return s

    def save(self, rel):
        path = os.path.join(ROOT, rel + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as fh:
            fh.write(self.text())
        return path


# shape helpers -------------------------------------------------------------
def _st(fill, stroke, sw, extra):
    s = ' fill="%s"' % (fill if fill else 'none')
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    if extra:
        s += ' ' + extra
    return s


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, extra=''):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _st(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), _st(fill, stroke, sw, extra))


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, extra=''):
    r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, _st(fill, stroke, sw, extra))


def path(d, fill, stroke=OUT, sw=SW, extra=''):
    return '<path d="%s"%s/>' % (d, _st(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, extra=''):
    return '<path d="M%s %sL%s %s"%s/>' % (f(x1), f(y1), f(x2), f(y2), _st(None, stroke, sw, extra))


def poly(pts, fill, stroke=OUT, sw=SW, extra='', closed=True):
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + (' Z' if closed else '')
    return path(d, fill, stroke, sw, extra)


def g(items, transform=None, extra=''):
    if isinstance(items, (list, tuple)):
        items = '\n'.join(i for i in items if i)
    t = ' transform="%s"' % transform if transform else ''
    e = ' ' + extra if extra else ''
    return '<g%s%s>\n%s\n</g>' % (t, e, items)


def rot(a, cx=0, cy=0):
    return 'translate(%s %s) rotate(%s) translate(%s %s)' % (f(cx), f(cy), f(a), f(-cx), f(-cy))


def scale_about(sx, sy, cx, cy):
    return 'translate(%s %s) scale(%s %s) translate(%s %s)' % (f(cx), f(cy), f(sx), f(sy), f(-cx), f(-cy))


def star_pts(cx, cy, ro, ri, n=5, a0=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(a0 + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star_d(cx, cy, ro, ri, n=5, a0=-90, k=0.18):
    """A star with softly rounded points: quadratic corners."""
    pts = star_pts(cx, cy, ro, ri, n, a0)
    m = len(pts)
    d = []
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d.append(('M' if i == 0 else 'L') + '%s %s Q%s %s %s %s' % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return ' '.join(d) + ' Z'


def sparkle(cx, cy, r, fill='#ffffff', stroke=None, sw=1.5, extra=''):
    """Four-point twinkle."""
    k = r * 0.22
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx), f(cy - r),
        f(cx + k), f(cy - k), f(cx + r), f(cy),
        f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy),
        f(cx - k), f(cy - k), f(cx), f(cy - r)))
    return path(d, fill, stroke, sw, extra)


def wave_path(y_of_x, x0, x1, step=4):
    """Polyline 'L' segments along a function (for hills, water, grass)."""
    pts = []
    x = x0
    while x < x1:
        pts.append((x, y_of_x(x)))
        x += step
    pts.append((x1, y_of_x(x1)))
    return pts


def smooth_d(pts, closed=False):
    """Catmull-Rom through points -> cubic Bezier path data."""
    n = len(pts)
    d = ['M%s %s' % (f(pts[0][0]), f(pts[0][1]))]
    for i in range(n - 1 if not closed else n):
        p0 = pts[i - 1] if (i > 0 or closed) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (i + 2 < n or closed) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append('C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        d.append('Z')
    return ' '.join(d)


def cloud(cx, cy, s, fill='#ffffff', shadow='#d9ecfb', outline=None, op=1.0):
    """Fluffy cloud made of overlapping circles, flat bottom."""
    parts = []
    bumps = [(-0.55, 0.1, 0.42), (-0.2, -0.2, 0.55), (0.25, -0.12, 0.5), (0.6, 0.12, 0.38)]
    base = 'M%s %s' % (f(cx - 0.9 * s), f(cy + 0.35 * s))
    d = base + ' L%s %s' % (f(cx + 0.9 * s), f(cy + 0.35 * s))
    body = []
    body.append(rect(cx - 0.9 * s, cy, 1.8 * s, 0.35 * s, shadow, rx=0.17 * s, stroke=None))
    for bx, by, br in bumps:
        body.append(circle(cx + bx * s, cy + by * s + 0.06 * s, br * s, shadow, stroke=None))
    for bx, by, br in bumps:
        body.append(circle(cx + bx * s, cy + by * s, br * s * 0.94, fill, stroke=None))
    body.append(rect(cx - 0.86 * s, cy - 0.05 * s, 1.72 * s, 0.3 * s, fill, rx=0.15 * s, stroke=None))
    return g(body, extra='opacity="%s"' % f(op) if op != 1 else '')

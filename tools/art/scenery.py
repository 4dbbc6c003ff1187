"""Scenery pieces shared by backgrounds, maps, menu art and island buttons."""
import math
from common import *
from hero import thick_lines


def profile(base, terms, W):
    """y(x) = base + sum a*sin(2*pi*k*x/W + p); integer k keeps it periodic in W."""
    def y(x):
        return base + sum(a * math.sin(2 * math.pi * k * x / W + p) for a, k, p in terms)
    return y


def land_layer(yf, x0, x1, bottom, fill, stroke, sw=SW, step=10):
    pts = wave_path(yf, x0, x1, step)
    d = smooth_d(pts) + ' L%s %s L%s %s Z' % (f(x1), f(bottom), f(x0), f(bottom))
    top = smooth_d(pts)
    return path(d, fill, stroke=None) + '\n' + (path(top, None, stroke, sw) if stroke else '')


def round_tree(x, y, r, leaf, leaf_d, trunk='#8e5530', sw=SW, out=OUT):
    return '\n'.join([
        rect(x - r * 0.18, y - r * 0.9, r * 0.36, r * 0.95, trunk, rx=r * 0.1, stroke=out, sw=sw),
        circle(x, y - r * 1.35, r, leaf, stroke=out, sw=sw),
        circle(x - r * 0.3, y - r * 1.6, r * 0.45, shade(leaf, 0.25), stroke=None, extra='opacity="0.7"'),
        path('M%s %s q%s %s %s 0' % (f(x + r * 0.1), f(y - r * 1.05), f(r * 0.25), f(-r * 0.25), f(r * 0.5)), None, leaf_d, max(1.5, sw * 0.7)),
    ])


def palm(x, y, h, lean=1, sw=SW, leaf='#4cc35a', leaf_d='#2f8f45', trunk='#c98a4a'):
    """Palm tree rooted at (x,y), height h, leaning right when lean>0."""
    pts = []
    for i in range(9):
        t = i / 8
        pts.append((x + lean * h * 0.22 * t * t, y - h * t))
    top = pts[-1]
    items = [path(smooth_d(pts), None, OUT, h * 0.11 + 2 * sw), path(smooth_d(pts), None, trunk, h * 0.11)]
    for i in range(1, 8):
        px, py = pts[i]
        items.append(line(px - h * 0.05, py, px + h * 0.05, py - h * 0.02, shade(trunk, -0.3), max(1.2, sw * 0.6)))
    for a in (-160, -120, -60, -20, 20, 200):
        ra = math.radians(a)
        L = h * 0.6
        ex, ey = top[0] + L * math.cos(ra), top[1] + L * math.sin(ra) * 0.55 + L * 0.25
        cx, cy = top[0] + L * 0.5 * math.cos(ra), top[1] - L * 0.3
        nx, ny = -(ey - top[1]), ex - top[0]
        n = math.hypot(nx, ny) or 1
        w = h * 0.15
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(top[0]), f(top[1]), f(cx + nx / n * w), f(cy + ny / n * w), f(ex), f(ey),
            f(cx - nx / n * w * 0.4), f(cy - ny / n * w * 0.4 + w), f(top[0]), f(top[1]))
        items.append(path(d, leaf, OUT, sw))
        items.append(path('M%s %s Q%s %s %s %s' % (f(top[0]), f(top[1]), f(cx), f(cy + w * 0.3), f(ex), f(ey)), None, leaf_d, max(1.2, sw * 0.5)))
    for dx in (-0.05, 0.05):
        items.append(circle(top[0] + dx * h, top[1] + h * 0.05, h * 0.05, '#7a4a2a', OUT, sw * 0.7))
    return '\n'.join(items)


def cactus(x, y, h, sw=SW, col='#4fb85a'):
    w = h * 0.2
    segs = [[(x, y), (x, y - h)],
            [(x, y - h * 0.45), (x - h * 0.3, y - h * 0.45), (x - h * 0.3, y - h * 0.75)],
            [(x, y - h * 0.6), (x + h * 0.28, y - h * 0.6), (x + h * 0.28, y - h * 0.85)]]
    items = [thick_lines(segs, col, w, sw)]
    items.append(line(x - w * 0.2, y - h * 0.1, x - w * 0.2, y - h * 0.92, shade(col, 0.4), max(1.2, w * 0.18)))
    items.append(circle(x, y - h - w * 0.2, w * 0.25, '#ff6aa0', OUT, sw * 0.6))
    return '\n'.join(items)


def pine(x, y, h, col='#3f6fb0', snow='#f4f6ff', sw=SW, out=OUT):
    items = [rect(x - h * 0.06, y - h * 0.2, h * 0.12, h * 0.22, '#6a4a5a', stroke=out, sw=sw)]
    for i, (w, t, b) in enumerate([(0.42, 0.45, 0.0), (0.34, 0.7, 0.28), (0.24, 1.0, 0.55)]):
        yb = y - h * 0.15 - h * b * 0.75
        yt = y - h * t
        items.append(path('M%s %s L%s %s Q%s %s %s %s Z' % (f(x - h * w), f(yb), f(x), f(yt), f(x), f(yb + h * 0.04), f(x + h * w), f(yb)),
                          col, out, sw))
        items.append(path('M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - h * w * 0.45), f(yt + (yb - yt) * 0.45), f(x), f(yt), f(x + h * w * 0.45), f(yt + (yb - yt) * 0.45),
            f(x + h * w * 0.2), f(yt + (yb - yt) * 0.35), f(x), f(yt + (yb - yt) * 0.5),
            f(x - h * w * 0.2), f(yt + (yb - yt) * 0.35), f(x - h * w * 0.45), f(yt + (yb - yt) * 0.45)), snow, None))
    return '\n'.join(items)


def mountain(x, y, w, h, col, col_d, snow=None, sw=2.5, out=None):
    out = out or shade(col, -0.35)
    d = 'M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
        f(x - w / 2), f(y), f(x - w * 0.06), f(y - h + h * 0.06), f(x), f(y - h - h * 0.02), f(x + w * 0.06), f(y - h + h * 0.06), f(x + w / 2), f(y))
    items = [path(d, col, out, sw)]
    items.append(path('M%s %s L%s %s L%s %s Z' % (f(x + w * 0.03), f(y - h * 0.95), f(x + w / 2), f(y), f(x + w * 0.12), f(y)), col_d, None))
    if snow:
        k = 0.36
        sx = w / 2 * k
        sy = h * k
        pts = [(x - w * 0.06, y - h + h * 0.06), (x, y - h - h * 0.02), (x + w * 0.06, y - h + h * 0.06), (x + sx, y - h + sy),
               (x + sx * 0.4, y - h + sy * 0.8), (x, y - h + sy * 1.05), (x - sx * 0.45, y - h + sy * 0.8), (x - sx, y - h + sy)]
        items.append(poly(pts, snow, out, sw))
    return '\n'.join(items)


def mesa(x, y, w, h, col, col_d, sw=2.5, out=None):
    out = out or shade(col, -0.35)
    d = 'M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z' % (
        f(x - w / 2), f(y), f(x - w * 0.33), f(y - h + 6), f(x - w * 0.32), f(y - h), f(x - w * 0.28), f(y - h),
        f(x + w * 0.28), f(y - h), f(x + w * 0.32), f(y - h), f(x + w * 0.33), f(y - h + 6), f(x + w / 2), f(y))
    items = [path(d, col, out, sw)]
    for t in (0.3, 0.55):
        yy = y - h + h * t
        items.append(line(x - w * (0.33 + 0.17 * t), yy, x + w * (0.33 + 0.17 * t), yy, col_d, 4, 'opacity="0.6"'))
    items.append(path('M%s %s L%s %s L%s %s Z' % (f(x + w * 0.12), f(y - h), f(x + w * 0.28), f(y - h), f(x + w / 2), f(y)), col_d,
                      None, extra='opacity="0.45"'))
    return '\n'.join(items)


def sea(s, x, y, w, h, top='#4fc0f0', bottom='#2a7fd0', foam='#ffffff', waves=True, period=80):
    fill = s.lin([(0, top), (1, bottom)], 0, y, 0, y + h, user=True)
    items = [rect(x, y, w, h, fill, stroke=None)]
    if waves:
        rows = max(1, int(h // 22))
        for r in range(rows):
            yy = y + 8 + r * 22
            off = (r * period * 0.37) % period
            xx = x - period + off
            while xx < x + w:
                items.append(path('M%s %s q%s %s %s 0' % (f(xx), f(yy), f(period * 0.15), f(-5), f(period * 0.3)), None, foam, 2.2,
                                  'opacity="%s"' % f(0.75 - r * 0.12)))
                xx += period
    return '\n'.join(items)


def sun(s, cx, cy, r, core='#fff3a0', edge='#ffc53a', glow='#fff4c2', glow_r=2.2):
    halo = s.rad([(0, glow, 0.75), (1, glow, 0)], cx=cx, cy=cy, r=r * glow_r, user=True)
    body = s.rad([(0, core), (1, edge)], cx=cx - r * 0.3, cy=cy - r * 0.3, r=r * 1.3, user=True)
    return '\n'.join([circle(cx, cy, r * glow_r, halo, stroke=None), circle(cx, cy, r, body, stroke=shade(edge, -0.25), sw=3)])


def sky(s, x, y, w, h, stops):
    return rect(x, y, w, h, s.lin(stops, 0, y, 0, y + h, user=True), stroke=None)


def night_stars(w, h, n, seed=7):
    items = []
    v = seed
    for i in range(n):
        v = (v * 1103515245 + 12345) % 2147483648
        x = v % w
        v = (v * 1103515245 + 12345) % 2147483648
        y = v % h
        if i % 5 == 0:
            items.append(sparkle(x, y, 5, '#fffbe0', None))
        else:
            items.append(circle(x, y, 1.2 + (i % 3) * 0.5, '#ffffff', stroke=None, extra='opacity="%s"' % f(0.5 + (i % 4) * 0.12)))
    return '\n'.join(items)


def island(s, cx, base, w, h, kind, sw=SW):
    """An island sitting in the sea: beach ring, body and the island's mark."""
    items = []
    if kind == 1:
        body, body_d, beach = '#69cf45', '#3f9c35', '#ffe2a0'
    elif kind == 2:
        body, body_d, beach = '#f2b25a', '#c97a3a', '#ffe9b8'
    else:
        body, body_d, beach = '#eef0ff', '#b9b4ea', '#d7d3f5'
    items.append(ellipse(cx, base, w * 0.56, h * 0.14, beach, OUT, sw))
    d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx - w * 0.5), f(base), f(cx - w * 0.42), f(base - h * 0.7), f(cx - w * 0.15), f(base - h * 0.62), f(cx), f(base - h * 0.66),
        f(cx + w * 0.2), f(base - h * 0.72), f(cx + w * 0.44), f(base - h * 0.6), f(cx + w * 0.5), f(base))
    fill = s.lin([(0, shade(body, 0.2)), (1, body_d)], 0, base - h * 0.7, 0, base, user=True)
    # big landmarks stand behind the island body so their feet are hidden
    if kind == 2:
        items.append(mesa(cx - w * 0.12, base - h * 0.3, w * 0.4, h * 0.7, '#e8955a', '#c96a3a', sw * 0.8, OUT))
    elif kind == 3:
        items.append(mountain(cx - w * 0.05, base - h * 0.3, w * 0.6, h * 1.05, '#a596ee', '#7f6fd0', '#ffffff', sw * 0.8, OUT))
    items.append(path(d, fill, OUT, sw))
    if kind == 1:
        items.append(palm(cx + w * 0.1, base - h * 0.6, h * 0.75, 1, sw * 0.8))
        items.append(round_tree(cx - w * 0.22, base - h * 0.5, h * 0.16, '#5cc443', '#2f7d34', sw=sw * 0.8))
    elif kind == 2:
        items.append(cactus(cx + w * 0.25, base - h * 0.5, h * 0.42, sw * 0.8))
    else:
        items.append(pine(cx + w * 0.3, base - h * 0.48, h * 0.5, '#4f5fb8', '#ffffff', sw * 0.8))
    return '\n'.join(items)

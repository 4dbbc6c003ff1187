"""The three island bosses (256 x 256 px = 4 x 4 units, feet at the bottom),
their poses, and the rock they drop. One body plan, dressed per island: a
mossy stone giant (meadow), a sandstone giant in a striped headdress (desert),
a horned snow yeti (snow and night)."""
import math
from common import *

DRESS = {
    1: dict(body='#9aa0a8', body_d='#6d7380', body_l='#c9cdd4', face='#b7bcc4', eye='#ffb43a', mouth='#4a2f3a'),
    2: dict(body='#e0a060', body_d='#b06a34', body_l='#f6c890', face='#eab070', eye='#ff4a3a', mouth='#5a2a2a'),
    3: dict(body='#f2f4ff', body_d='#b8bde8', body_l='#ffffff', face='#8fb4f0', eye='#5af0ff', mouth='#2a3a7a'),
}


def arm(x, y, ang, col, col_d, r=18, L=70):
    """An arm from the shoulder (x, y) pointing at ang degrees (0 = down)."""
    a = math.radians(ang)
    ex, ey = x + L * math.sin(a), y + L * math.cos(a)
    return '\n'.join([line(x, y, ex, ey, OUT, r * 2 + 2 * SW), line(x, y, ex, ey, col, r * 2),
                      circle(ex, ey, r + 4, col_d, OUT, SW), circle(ex - 4, ey - 4, r * 0.45, shade(col, 0.3), stroke=None)])


def headgear(n, d, cx, top, s):
    items = []
    if n == 1:  # moss cap and leaves
        items.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 56), f(top + 26), f(cx), f(top - 22), f(cx + 56), f(top + 26),
                                                              f(cx), f(top + 10), f(cx - 56), f(top + 26)), '#5cc443', OUT, SW))
        for lx, la in [(-30, -30), (4, 0), (34, 28)]:
            items.append(g(path('M0 0 Q-10 -18 0 -34 Q10 -18 0 0 Z', '#69cf45', OUT, 2.5) + line(0, -4, 0, -28, '#3f9c35', 2),
                           'translate(%s %s) rotate(%s)' % (f(cx + lx), f(top + 8), f(la))))
        items.append(circle(cx + 42, top + 30, 5, '#ff7ab0', OUT, 2))
    elif n == 2:  # striped headdress falling to the shoulders
        cloth = s.lin([(0, '#3a6fd8'), (1, '#2a4fa8')], 0, 0, 0, 1)
        items.append(path('M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
            f(cx - 52), f(top + 30), f(cx), f(top - 20), f(cx + 52), f(top + 30), f(cx + 66), f(top + 100), f(cx + 40), f(top + 100),
            f(cx), f(top + 14), f(cx - 40), f(top + 100), f(cx - 66), f(top + 100)), cloth, OUT, SW))
        for k in range(4):
            t = 0.25 + k * 0.18
            items.append(line(cx - 52 - 14 * t, top + 30 + 70 * t, cx - 42 + 4 * t, top + 30 + 70 * t - 8, '#ffd34a', 5))
            items.append(line(cx + 52 + 14 * t, top + 30 + 70 * t, cx + 42 - 4 * t, top + 30 + 70 * t - 8, '#ffd34a', 5))
        items.append(path('M%s %s L%s %s L%s %s Z' % (f(cx - 8), f(top + 4), f(cx), f(top - 14), f(cx + 8), f(top + 4)), '#ffd34a', OUT, 2.5))
    else:  # horns and a fringe of fur
        for sx in (-1, 1):
            items.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
                f(cx + sx * 34), f(top + 18), f(cx + sx * 70), f(top + 6), f(cx + sx * 62), f(top - 30),
                f(cx + sx * 56), f(top + 0), f(cx + sx * 26), f(top + 6)), '#e9e0c8', OUT, SW))
        pts = []
        for k in range(9):
            x = cx - 48 + k * 12
            pts.append((x, top + 14 + (0 if k % 2 else -10)))
        items.append(poly([(cx - 52, top + 26)] + pts + [(cx + 52, top + 26)], d['body'], OUT, 2.5))
    return '\n'.join(items)


def boss(n, pose, bob=0):
    d = DRESS[n]
    s = Svg(256, 256)
    cx = 128
    feet = 250
    attack = pose == 'attack'
    top = 40 + bob
    body = s.lin([(0, d['body_l']), (0.5, d['body']), (1, d['body_d'])], 0, 0, 1, 1)
    # legs
    for sx in (-1, 1):
        s.add(rect(cx + sx * 30 - 18, feet - 46, 36, 44, d['body_d'], rx=10))
        s.add(ellipse(cx + sx * 34, feet - 6, 26, 10, shade(d['body_d'], -0.2), OUT, SW))
    # arms behind the body when raised
    shoulder_y = top + 86
    if attack:
        s.add(arm(cx - 62, shoulder_y, 160, d['body'], d['body_d']))
        s.add(arm(cx + 62, shoulder_y, 200, d['body'], d['body_d']))
        # the rock it is about to throw, held overhead
        s.add(rock_shape(s, cx, top - 10 + 2 * bob, 30))
    # body
    if n == 3:
        pts = []
        for k in range(25):
            a = math.radians(180 + k * 7.5)
            r = 88 + (8 if k % 2 else 0)
            pts.append((cx + r * math.cos(a) * 0.95, top + 110 + r * math.sin(a) * 1.05))
        s.add(poly(pts + [(cx + 84, feet - 40), (cx - 84, feet - 40)], body, OUT, SW))
    else:
        s.add(path('M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
            f(cx - 70), f(feet - 40), f(cx - 92), f(top + 60), f(cx - 40), f(top + 10), f(cx), f(top - 4), f(cx + 40), f(top + 10),
            f(cx + 92), f(feet - 40), f(cx), f(feet - 26), f(cx - 70), f(feet - 40)), body, OUT, SW))
        s.add(path('M%s %s Q%s %s %s %s' % (f(cx - 30), f(top + 120), f(cx), f(top + 132), f(cx + 34), f(top + 116)), None, d['body_d'], 4))
        if n == 1:
            for x, y in [(cx - 44, top + 150), (cx + 40, top + 164), (cx - 10, top + 176)]:
                s.add(ellipse(x, y, 12, 7, '#5cc443', OUT, 2))
    # face
    fy = top + 64
    s.add(ellipse(cx, fy, 50, 38, d['face'], OUT, SW))
    for sx in (-1, 1):
        ex = cx + sx * 20
        if pose == 'dead':
            s.add(line(ex - 8, fy - 14, ex + 8, fy + 2, OUT, 5))
            s.add(line(ex - 8, fy + 2, ex + 8, fy - 14, OUT, 5))
        else:
            s.add(circle(ex, fy - 6, 11 if attack else 9, d['eye'], OUT, 2.5))
            s.add(circle(ex + sx * 2, fy - 6, 4, OUT, stroke=None))
            brow = -1 if attack else 1
            s.add(line(ex - 14, fy - 22 - sx * brow * 5, ex + 14, fy - 22 + sx * brow * 5, OUT, 5))
    if attack:
        s.add(ellipse(cx, fy + 20, 18, 12, d['mouth'], OUT, 2.5))
        s.add(rect(cx - 10, fy + 9, 7, 7, '#ffffff', stroke=None))
        s.add(rect(cx + 3, fy + 9, 7, 7, '#ffffff', stroke=None))
    elif pose == 'dead':
        s.add(path('M%s %s Q%s %s %s %s' % (f(cx - 16), f(fy + 22), f(cx), f(fy + 14), f(cx + 16), f(fy + 22)), None, OUT, 4))
    else:
        s.add(path('M%s %s Q%s %s %s %s' % (f(cx - 16), f(fy + 16), f(cx), f(fy + 24), f(cx + 16), f(fy + 16)), None, OUT, 4))
    s.add(headgear(n, d, cx, top, s))
    # arms at the sides when not attacking
    if not attack:
        s.add(arm(cx - 70, shoulder_y, 15 if pose != 'dead' else 60, d['body'], d['body_d']))
        s.add(arm(cx + 70, shoulder_y, -15 if pose != 'dead' else -60, d['body'], d['body_d']))
    if pose == 'dead':
        for x, y in [(cx - 60, top + 10), (cx + 64, top + 20), (cx, top - 18)]:
            s.add(sparkle(x, y, 10, '#fff3a0', OUT, 2))
    return s


def rock_shape(s, cx, cy, r):
    fill = s.rad([(0, '#d6d2de'), (0.6, '#9a94aa'), (1, '#6a6480')], cx=0.35, cy=0.3, r=0.8)
    pts = []
    for k in range(9):
        a = math.radians(k * 40 + 10)
        rr = r * (1 - 0.12 * ((k * 5) % 3) / 2)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '\n'.join([poly(pts, fill, OUT, SW), path('M%s %s q8 -6 16 -2' % (f(cx - r * 0.5), f(cy - r * 0.3)), None, '#f0eef6', 3),
                      path('M%s %s l8 6 l-2 8' % (f(cx + r * 0.1), f(cy + r * 0.1)), None, '#5a5470', 2.5)])


def rock():
    s = Svg(64, 64)
    s.add(rock_shape(s, 32, 32, 28))
    s.save('boss/rock')


def dust():
    s = Svg(64, 64)
    for x, y, r in [(14, 46, 10), (32, 40, 13), (50, 46, 10), (24, 30, 7), (42, 28, 6)]:
        s.add(circle(x, y, r, '#e8e2d6', OUT, 2, 'opacity="0.85"'))
    s.save('boss/dust')


def build():
    for n in (1, 2, 3):
        boss(n, 'rest', 0).save('boss/boss%d_rest_1' % n)
        boss(n, 'rest', 4).save('boss/boss%d_rest_2' % n)
        boss(n, 'attack', -4).save('boss/boss%d_attack_1' % n)
        boss(n, 'attack', 2).save('boss/boss%d_attack_2' % n)
        boss(n, 'dead', 18).save('boss/boss%d_dead' % n)
    rock()
    dust()


if __name__ == '__main__':
    build()

"""HUD: health bar, on-screen controls, menu buttons, map markers, panels."""
import math
from common import *
from hero import PAL, gun_shape, thick_lines, head, default_pose, _grads, dizzy_stars, HEAD
from gen_pickups import coin, stick as stick_icon
from scenery import island, sea, sun, cloud, sky

WHITE = '#ffffff'


def round_button(s, size, col, icon, r_pad=4):
    c = size / 2.0
    r = c - r_pad
    fill = s.rad([(0, shade(col, 0.35)), (0.65, col), (1, shade(col, -0.25))], cx=0.4, cy=0.3, r=0.75)
    items = [
        circle(c, c + 2.5, r, shade(col, -0.45), stroke=None),   # lip under the button
        circle(c, c, r, fill, sw=SW),
        circle(c, c, r - 5, None, WHITE, 2, 'opacity="0.45"'),
        path('M%s %s A%s %s 0 0 1 %s %s' % (f(c - r * 0.62), f(c - r * 0.38), f(r * 0.72), f(r * 0.72), f(c + r * 0.5), f(c - r * 0.55)),
             None, WHITE, max(3, size * 0.05), 'opacity="0.55"'),
        icon,
    ]
    return '\n'.join(items)


def arrow_up(c, k):
    pts = [(c, c - 24 * k), (c + 22 * k, c), (c + 9 * k, c), (c + 9 * k, c + 22 * k), (c - 9 * k, c + 22 * k), (c - 9 * k, c), (c - 22 * k, c)]
    return poly(pts, WHITE, OUT, SW)


def flame(cx, cy, k):
    d = ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(map(f, (
        cx, cy + 22 * k,
        cx - 20 * k, cy + 22 * k, cx - 22 * k, cy - 2 * k, cx - 8 * k, cy - 12 * k,
        cx - 8 * k, cy - 2 * k, cx - 2 * k, cy - 4 * k, cx - 2 * k, cy - 10 * k,
        cx - 2 * k, cy - 18 * k, cx + 4 * k, cy - 24 * k, cx + 10 * k, cy - 26 * k,
        cx + 6 * k, cy - 12 * k, cx + 22 * k, cy - 4 * k, cx, cy + 22 * k))))
    inner = ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(map(f, (
        cx, cy + 18 * k, cx - 10 * k, cy + 18 * k, cx - 11 * k, cy + 4 * k, cx - 2 * k, cy - 2 * k,
        cx + 2 * k, cy + 6 * k, cx + 12 * k, cy + 8 * k, cx, cy + 18 * k))))
    return path(d, '#fff1a8', OUT, SW) + '\n' + path(inner, '#ff9b3d', None)


def door(cx, cy, k):
    d = 'M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z' % tuple(map(f, (
        cx - 16 * k, cy + 22 * k, cx - 16 * k, cy - 8 * k, cx - 16 * k, cy - 24 * k, cx, cy - 24 * k,
        cx + 16 * k, cy - 24 * k, cx + 16 * k, cy - 8 * k, cx + 16 * k, cy + 22 * k)))
    return '\n'.join([path(d, '#c98645', OUT, SW),
                      line(cx - 5 * k, cy - 18 * k, cx - 5 * k, cy + 20 * k, '#8e5530', 2),
                      line(cx + 5 * k, cy - 18 * k, cx + 5 * k, cy + 20 * k, '#8e5530', 2),
                      circle(cx + 9 * k, cy + 2 * k, 3 * k, '#ffd54d', OUT, 1.8),
                      line(cx - 22 * k, cy + 22 * k, cx + 22 * k, cy + 22 * k, OUT, SW)])


def coin_bag(s, cx, cy, k):
    sack = s.lin([(0, '#f0c98a'), (1, '#c48a4a')], 0, 0, 0, 1)
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(map(f, (
        cx - 8 * k, cy - 12 * k, cx - 26 * k, cy + 2 * k, cx - 20 * k, cy + 18 * k, cx, cy + 26 * k, cx + 20 * k, cy + 18 * k,
        cx + 20 * k, cy + 18 * k, cx + 26 * k, cy + 2 * k, cx + 8 * k, cy - 12 * k, cx, cy - 14 * k, cx - 8 * k, cy - 12 * k)))
    top = 'M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z' % tuple(map(f, (
        cx - 8 * k, cy - 12 * k, cx - 14 * k, cy - 24 * k, cx, cy - 19 * k, cx + 14 * k, cy - 24 * k, cx + 8 * k, cy - 12 * k, cx, cy - 10 * k)))
    return '\n'.join([path(d, sack, OUT, SW), path(top, sack, OUT, SW),
                      line(cx - 9 * k, cy - 12 * k, cx + 9 * k, cy - 12 * k, '#8e5530', 3),
                      g(coin(s, 0, 0, 11, sw=2.4), 'translate(%s %s)' % (f(cx), f(cy + 6 * k))),
                      g(coin(s, 0, 0, 7, sw=2), 'translate(%s %s)' % (f(cx + 20 * k), f(cy + 22 * k)))])


def speaker(cx, cy, k, on):
    body = 'M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(map(f, (
        cx - 18 * k, cy - 7 * k, cx - 9 * k, cy - 7 * k, cx + 2 * k, cy - 17 * k, cx + 2 * k, cy + 17 * k,
        cx - 9 * k, cy + 7 * k, cx - 18 * k, cy + 7 * k)))
    items = [path(body, WHITE, OUT, SW)]
    if on:
        for r in (9, 17):
            d = 'M%s %s A%s %s 0 0 1 %s %s' % (f(cx + 4 * k + r * k * 0.5), f(cy - r * k * 0.8), f(r * k), f(r * k),
                                               f(cx + 4 * k + r * k * 0.5), f(cy + r * k * 0.8))
            items.append(path(d, None, OUT, 5 + 2 * SW * 0.6))
            items.append(path(d, None, WHITE, 4.5))
    else:
        items.append(thick_lines([[(cx + 8 * k, cy - 9 * k), (cx + 22 * k, cy + 9 * k)], [(cx + 22 * k, cy - 9 * k), (cx + 8 * k, cy + 9 * k)]],
                                 '#ff4a4a', 5, 2.5))
    return '\n'.join(items)


def health():
    s = Svg(200, 24)
    s.add(rect(1.5, 1.5, 197, 21, None, rx=10.5, sw=SW))
    s.add(rect(4, 4, 192, 16, None, rx=8, stroke=WHITE, sw=1.2, extra='opacity="0.5"'))
    s.save('hud/health_frame')
    s = Svg(200, 24)
    # One colour along the bar: full reads full at a glance; a gradient looked half empty.
    fill = s.lin([(0, '#8af27f'), (1, '#33b545')], 0, 0, 0, 1)
    s.add(rect(3, 3, 194, 18, fill, rx=9, stroke=None))
    s.add(rect(8, 5.5, 184, 4.5, WHITE, rx=2.25, stroke=None, extra='opacity="0.45"'))
    s.add(rect(3, 15, 194, 6, '#000000', rx=3, stroke=None, extra='opacity="0.12"'))
    s.save('hud/health_fill')


def dead_pic():
    s = Svg(400, 160)
    s.add(ellipse(200, 92, 150, 66, s.rad([(0, WHITE, 0.55), (1, WHITE, 0)]), stroke=None))
    P = default_pose(eyes='spiral', mouth='wavy', head_tilt=-8)
    G = _grads(s, PAL)
    hx, hy, _ = HEAD
    s.add(g(head(PAL, G, P, SW / 1.7), 'translate(204 92) scale(1.7) translate(%s %s)' % (f(-hx - 10), f(-hy))))
    s.add(dizzy_stars(204, 24, 112, 13, 5, 0.6, 11))
    for x, y, r in [(60, 110, 7), (344, 118, 6), (96, 40, 5), (320, 40, 5)]:
        s.add(sparkle(x, y, r, '#fff3a6', OUT, 1.5))
    s.add(path('M130 62 q7 11 0 16 q-7 -5 0 -16 Z', '#8fd6ff', OUT, 2))
    s.save('hud/dead_pic')


def buttons():
    s = Svg(96, 96)
    s.add(round_button(s, 96, '#4cc85a', arrow_up(48, 1.0)))
    s.save('hud/btn_jump')
    s = Svg(96, 96)
    s.add(round_button(s, 96, '#ff7a3a', flame(48, 48, 1.0)))
    s.save('hud/btn_fire')
    s = Svg(96, 96)
    s.add(round_button(s, 96, '#9a6adf', g(stick_icon(s, sw=SW / 1.05), 'translate(14 14) scale(1.05)')))
    s.save('hud/btn_hit')
    s = Svg(96, 96)
    s.add(round_button(s, 96, '#3f9ae8', door(48, 46, 1.0)))
    s.save('hud/btn_enter')
    s = Svg(96, 96)
    s.add(round_button(s, 96, '#ffbf2a', coin_bag(s, 48, 48, 1.0)))
    s.save('hud/btn_buy')
    s = Svg(80, 80)
    s.add(round_button(s, 80, '#2fbfae', gun_shape(PAL, 30, 45, 1.05, SW / 1.05)))
    s.save('hud/btn_gun')
    s = Svg(56, 56)
    s.add(round_button(s, 56, '#6c78e8', '\n'.join([rect(18, 16, 7, 24, WHITE, rx=2.5, sw=2.5), rect(31, 16, 7, 24, WHITE, rx=2.5, sw=2.5)]), 3))
    s.save('hud/btn_pause')

    s = Svg(160, 160)
    s.add(circle(80, 80, 74, WHITE, OUT, SW, 'fill-opacity="0.16" stroke-opacity="0.5"'))
    s.add(circle(80, 80, 70, None, WHITE, 4, 'opacity="0.55"'))
    s.add(circle(80, 80, 36, None, WHITE, 2, 'opacity="0.3"'))
    for a in (0, 90, 180, 270):
        ra = math.radians(a)
        cx, cy = 80 + 56 * math.cos(ra), 80 + 56 * math.sin(ra)
        pts = [(cx + 8 * math.cos(ra), cy + 8 * math.sin(ra)),
               (cx + 8 * math.cos(ra + 2.2), cy + 8 * math.sin(ra + 2.2)),
               (cx + 8 * math.cos(ra - 2.2), cy + 8 * math.sin(ra - 2.2))]
        s.add(poly(pts, WHITE, OUT, 2, 'fill-opacity="0.7" stroke-opacity="0.5"'))
    s.save('hud/stick_base')
    s = Svg(72, 72)
    knob = s.rad([(0, '#ffffff'), (0.5, '#dfe3f5'), (1, '#9ea6c8')], cx=0.4, cy=0.35, r=0.7)
    s.add(circle(36, 38, 31, OUT, stroke=None, extra='opacity="0.25"'))
    s.add(circle(36, 36, 31, knob, sw=SW))
    s.add(circle(36, 36, 20, None, '#b5bbd8', 2.5))
    s.add(ellipse(28, 24, 9, 5, WHITE, stroke=None, extra='opacity="0.8"'))
    s.save('hud/stick_knob')

    for name, sign in [('pad_left', -1), ('pad_right', 1)]:
        s = Svg(96, 96)
        fill = s.lin([(0, '#8fa0ff'), (1, '#5563d8')])
        s.add(rect(6, 9, 84, 84, '#3c449c', rx=22, stroke=None))
        s.add(rect(6, 5, 84, 84, fill, rx=22, sw=SW))
        s.add(rect(12, 11, 72, 72, None, rx=17, stroke=WHITE, sw=2, extra='opacity="0.4"'))
        c = 48
        pts = [(c + sign * 24, 47), (c + sign * 0, 25), (c + sign * 0, 37), (c - sign * 22, 37), (c - sign * 22, 57), (c, 57), (c, 69)]
        s.add(poly(pts, WHITE, OUT, SW))
        s.save('hud/' + name)

    for name, top, bot, lip in [('button', '#ffb03a', '#f0782a', '#b8501f'), ('button_disabled', '#c9c9d4', '#a2a2b2', '#6f6f80')]:
        s = Svg(240, 64)
        s.add(rect(3, 8, 234, 53, lip, rx=22, stroke=None))
        s.add(rect(3, 3, 234, 53, s.lin([(0, top), (1, bot)]), rx=22, sw=SW))
        s.add(rect(14, 8, 212, 14, WHITE, rx=7, stroke=None, extra='opacity="0.35"'))
        s.add(rect(3, 3, 234, 53, None, rx=22, sw=SW))
        s.save('hud/' + name)

    for name, on in [('toggle_on', True), ('toggle_off', False)]:
        s = Svg(64, 64)
        s.add(round_button(s, 64, '#3f9ae8' if on else '#8a8aa0', speaker(32, 32, 0.8, on), 3))
        s.save('hud/' + name)


def markers():
    s = Svg(64, 64)
    body = s.lin([(0, '#ffe16a'), (1, '#e8a020')])
    s.add(path('M20 30 L20 20 A12 12 0 0 1 44 20 L44 30', None, OUT, 10))
    s.add(path('M20 30 L20 20 A12 12 0 0 1 44 20 L44 30', None, '#b8bdd3', 5))
    s.add(rect(10, 28, 44, 32, body, rx=8))
    s.add(rect(15, 32, 34, 5, WHITE, rx=2.5, stroke=None, extra='opacity="0.45"'))
    s.add(path('M32 40 m-5 0 a5 5 0 1 1 10 0 q0 3 -2 4 l1.5 7 l-9 0 l1.5 -7 q-2 -1 -2 -4 Z', OUT, None))
    s.save('hud/lock')

    s = Svg(64, 64)
    s.add(ellipse(32, 58, 22, 5.5, s.lin([(0, '#d9d6e6'), (1, '#9a98b8')]), OUT, 2.5))
    s.add(rect(19, 10, 5, 48, '#f2f2f8', rx=2.5, sw=2.5))
    s.add(path('M24 12 Q36 8 44 13 Q50 16 58 13 L56 34 Q48 37 42 34 Q34 30 24 34 Z', s.lin([(0, '#ff6a5a'), (1, '#d63a3a')], 0, 0, 1, 1), OUT, 2.5))
    s.add(path(round_star_d(40, 23, 6.5, 3), '#ffe14a', OUT, 1.6))
    s.add(circle(21.5, 8, 4.5, '#ffd54d', OUT, 2.2))
    s.save('hud/spot_level')

    s = Svg(96, 96)
    stone = s.lin([(0, '#9a96b5'), (1, '#5f5b80')], 0, 0, 1, 1)
    s.add(path('M8 94 L8 46 Q8 14 48 12 Q88 14 88 46 L88 94 Z M26 94 L70 94 L70 54 Q70 34 48 34 Q26 34 26 54 Z',
               stone, OUT, SW, 'fill-rule="evenodd"'))
    s.add(path('M26 94 L26 54 Q26 34 48 34 Q70 34 70 54 L70 94 Z', s.lin([(0, '#2d1f45'), (1, '#4a2f66')]), None))
    s.add(circle(40, 62, 3, '#ff5a3a', stroke=None))
    s.add(circle(56, 62, 3, '#ff5a3a', stroke=None))
    for x in (34, 48, 62):
        s.add(line(x, 72, x, 94, '#5d5a78', 3))
    s.add(line(26, 80, 70, 80, '#5d5a78', 3))
    s.add(path('M8 66 L26 66 M70 66 L88 66 M14 40 L28 48 M82 40 L68 48', None, '#4a4768', 2))
    # skull on the keystone
    s.add(path('M34 22 Q34 4 48 4 Q62 4 62 22 Q62 28 57 30 L57 36 L39 36 L39 30 Q34 28 34 22 Z', '#f6f0e0', OUT, 2.6))
    s.add(ellipse(42.5, 20, 4.5, 5, OUT, stroke=None))
    s.add(ellipse(53.5, 20, 4.5, 5, OUT, stroke=None))
    s.add(path('M48 26 l-2.5 4 l5 0 Z', OUT, None))
    s.add(path('M43 31 L43 36 M48 31 L48 36 M53 31 L53 36', None, OUT, 1.6))
    for x, y in [(12, 12), (84, 12)]:
        s.add(path('M%s %s q-4 8 0 12 q4 -4 0 -12 Z' % (f(x), f(y)), '#ff9b3d', OUT, 1.8))
    s.save('hud/spot_boss')

    s = Svg(96, 40)
    tag = s.lin([(0, '#fff8e6'), (1, '#f2d9a6')])
    s.add(path('M20 3 L88 3 Q93 3 93 8 L93 32 Q93 37 88 37 L20 37 L3 20 Z', tag, OUT, SW))
    s.add(circle(15, 20, 3.5, '#ffffff', OUT, 2))
    s.add(g(coin(s, 0, 0, 9, sw=2.2), 'translate(31 20)'))
    s.add(line(45, 31, 86, 31, '#e0b870', 2, 'opacity="0.8"'))
    s.save('hud/price_tag')

    s = Svg(480, 280)
    wood = s.lin([(0, '#d8944e'), (1, '#9a5a30')])
    paper = s.lin([(0, '#fffaf0'), (1, '#f6e2bb')])
    s.add(rect(4, 10, 472, 266, OUT, rx=30, stroke=None, extra='opacity="0.25"'))
    s.add(rect(4, 4, 472, 266, wood, rx=30, sw=SW))
    s.add(rect(10, 10, 460, 10, '#f2bf82', rx=5, stroke=None, extra='opacity="0.6"'))
    s.add(rect(22, 22, 436, 230, paper, rx=20, sw=SW))
    s.add(rect(30, 30, 420, 214, None, rx=14, stroke='#e6c995', sw=2))
    for x, y in [(16, 16), (464, 16), (16, 258), (464, 258)]:
        s.add(circle(x, y, 4.5, '#ffd54d', OUT, 2))
    s.save('hud/panel')


def island_buttons():
    for n in (1, 2, 3):
        s = Svg(200, 140)
        skies = {1: [(0, '#5bb8f5'), (1, '#c8ecff')], 2: [(0, '#ff9a6a'), (1, '#ffe0a0')], 3: [(0, '#3a3080'), (1, '#a890e8')]}
        seas = {1: ('#4fc0f0', '#2a7fd0'), 2: ('#5fd0d6', '#2f8fb8'), 3: ('#4a8fd0', '#2a4f9a')}
        s.add(rect(4, 6, 192, 130, '#3a2f52', rx=20, stroke=None))
        s.add(rect(4, 4, 192, 130, s.lin(skies[n], 0, 0, 0, 1), rx=20, stroke=None))
        if n == 1:
            s.add(cloud(50, 34, 18))
            s.add(sun(s, 160, 30, 13))
        elif n == 2:
            s.add(sun(s, 150, 40, 18, '#fff6c0', '#ffb347', '#ffe6a0', 1.8))
        else:
            for x, y in [(30, 20), (60, 40), (150, 24), (175, 50), (110, 16)]:
                s.add(sparkle(x, y, 4, '#fffbe0', None))
            s.add(circle(162, 34, 11, '#f4f2ff', '#b1a6e6', 2))
        top, bot = seas[n]
        sy = 96
        d = 'M4 %s L196 %s L196 114 A20 20 0 0 1 176 134 L24 134 A20 20 0 0 1 4 114 Z' % (sy, sy)
        s.add(path(d, s.lin([(0, top), (1, bot)], 0, sy, 0, 134, user=True), None))
        for x in (30, 90, 150):
            s.add(path('M%s 118 q6 -4 12 0' % f(x), None, WHITE, 2, 'opacity="0.7"'))
        s.add(island(s, 100, 108, 120, 62, n, 2.6))
        s.add(rect(4, 4, 192, 130, None, rx=20, sw=SW))
        s.add(rect(9, 9, 182, 120, None, rx=16, stroke=WHITE, sw=2, extra='opacity="0.55"'))
        s.save('hud/island_btn_%d' % n)


def title():
    s = Svg(600, 120)
    band = s.lin([(0, '#ff6a4a'), (0.5, '#ea4a3f'), (1, '#b8303a')])
    tail = s.lin([(0, '#d23a3a'), (1, '#9a2430')])
    s.add(path('M6 40 L96 40 L96 112 L6 112 L30 76 Z', tail, OUT, SW))
    s.add(path('M594 40 L504 40 L504 112 L594 112 L570 76 Z', tail, OUT, SW))
    s.add(path('M70 96 L96 112 L96 96 Z', '#7a1c28', OUT, SW))
    s.add(path('M530 96 L504 112 L504 96 Z', '#7a1c28', OUT, SW))
    s.add(path('M70 14 Q300 -2 530 14 L530 96 Q300 80 70 96 Z', band, OUT, SW))
    s.add(path('M82 26 Q300 12 518 26', None, '#ffc2a8', 3, 'opacity="0.8"'))
    s.add(path('M80 86 Q300 70 520 86', None, '#ffd54d', 3))
    s.add(path('M80 22 Q300 6 520 22', None, '#ffd54d', 2, 'opacity="0.6"'))
    for x, y, r in [(40, 20, 8), (562, 22, 7), (300, 108, 6)]:
        s.add(path(round_star_d(x, y, r, r * 0.45), '#ffe14a', OUT, 1.8))
    s.save('hud/title')


def ads():
    for name, w, h, band in [('banner', 320, 50, 7), ('interstitial', 800, 400, 26)]:
        s = Svg(w, h)
        s.add(rect(0, 0, w, h, '#ffe94a', stroke=None))
        step = band * 2.2
        x = -h
        while x < w + h:
            s.add(poly([(x, h), (x + step / 2, h), (x + step / 2 + h, 0), (x + h, 0)], '#2b2135', stroke=None))
            x += step
        s.add(rect(band, band, w - 2 * band, h - 2 * band, '#f4f4f8', rx=min(10, band), stroke=OUT, sw=2))
        s.add(rect(band + 4, band + 4, w - 2 * band - 8, h - 2 * band - 8, None, rx=min(7, band), stroke='#c6c6d6', sw=1.5,
                   extra='stroke-dasharray="6 4"'))
        if h > 100:
            # a plain placeholder picture: crossed box, clearly not a real advert
            bx, by, bw, bh = w / 2 - 140, h / 2 - 110, 280, 160
            s.add(rect(bx, by, bw, bh, '#e2e2ec', rx=12, stroke='#b5b5c8', sw=3))
            s.add(line(bx + 12, by + 12, bx + bw - 12, by + bh - 12, '#c6c6d6', 3))
            s.add(line(bx + bw - 12, by + 12, bx + 12, by + bh - 12, '#c6c6d6', 3))
            s.add(rect(w - band - 52, band + 12, 40, 40, '#ffffff', rx=20, stroke=OUT, sw=2.5))
            s.add(path('M%s %s l16 16 m0 -16 l-16 16' % (f(w - band - 40), f(band + 24)), None, OUT, 3))
        s.save('ads/' + name)


def build():
    health()
    dead_pic()
    buttons()
    markers()
    island_buttons()
    title()
    ads()


if __name__ == '__main__':
    build()

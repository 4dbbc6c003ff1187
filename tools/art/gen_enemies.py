"""Enemies and hazards: the troll (faces left), spikes, the fire cannon, its
shot, fireballs, rocks, the rock switch and the hit and boom effects."""
from common import *

SKIN, SKIN_D, SKIN_L = '#8fb04a', '#5d7a2c', '#c4dc7a'
HIDE = '#8a5a34'
FIRE_Y, FIRE_O, FIRE_R = '#fff27a', '#ff9a2e', '#e2401f'
STONE, STONE_D, STONE_L = '#9a8f86', '#5f5650', '#cfc6bc'


def troll(step=0, hit=False, dead=False):
    """100 x 112, facing left. step 0..2 moves the legs."""
    s = Svg(100, 112)
    body = s.lin([(0, SKIN_L), (0.5, SKIN), (1, SKIN_D)], 0.2, 0, 0.8, 1)
    if dead:
        s.add(ellipse(50, 100, 44, 10, '#000000', None, extra='opacity="0.18"'))
        s.add(ellipse(50, 86, 40, 18, body))
        s.add(rect(22, 84, 56, 12, HIDE, rx=4))
        for x in (34, 62):  # crossed-out eyes
            s.add(line(x - 5, 74, x + 5, 82, OUT, 3), line(x - 5, 82, x + 5, 74, OUT, 3))
        s.add(poly([(20, 72), (12, 58), (28, 66)], '#efe6c8'), poly([(80, 72), (88, 58), (72, 66)], '#efe6c8'))
        return s
    lift = [(0, 0), (-6, 4), (0, 0)][step]
    s.add(ellipse(50, 107, 34, 5, '#000000', None, extra='opacity="0.18"'))
    # legs
    s.add(rect(30 + lift[0], 84 - lift[1], 14, 22, SKIN_D, rx=5), rect(58 - lift[0], 84 - (4 - lift[1]) * (step == 1), 14, 22, SKIN_D, rx=5))
    s.add(ellipse(34 + lift[0], 105 - lift[1], 11, 5, HIDE), ellipse(62 - lift[0], 105, 11, 5, HIDE))
    # body, belly and loincloth
    s.add(path('M22 52 C18 30 34 18 52 18 C72 18 86 32 82 56 C80 78 70 90 50 90 C30 90 24 76 22 52 Z', body))
    s.add(ellipse(48, 64, 20, 16, shade(SKIN_L, 0.2), None))
    s.add(poly([(24, 78), (78, 78), (74, 92), (60, 88), (50, 94), (40, 88), (28, 92)], HIDE))
    # arm with a club raised in front (left)
    s.add(path('M18 20 L6 8 Q2 2 10 2 L24 12 Z', '#7a4a26'))
    s.add(path('M28 50 C18 48 14 36 16 24', None, SKIN_D, 9))
    s.add(path('M28 50 C18 48 14 36 16 24', None, SKIN, 5))
    # head: brow, angry eyes, big nose, tusks, horns
    s.add(poly([(30, 22), (22, 4), (38, 16)], '#efe6c8'), poly([(68, 20), (80, 4), (74, 22)], '#efe6c8'))
    eye = '#ffffff' if not hit else '#ffd0d0'
    s.add(ellipse(38, 36, 7, 6, eye), ellipse(60, 36, 7, 6, eye))
    s.add(circle(36, 37, 3, '#c0201a', None), circle(58, 37, 3, '#c0201a', None))
    s.add(path('M28 27 L46 33', None, OUT, 4), path('M70 27 L52 33', None, OUT, 4))
    s.add(ellipse(44, 46, 9, 7, shade(SKIN, -0.1)))
    s.add(path('M32 56 Q48 50 64 56', None, OUT, 3))
    s.add(poly([(36, 55), (38, 47), (41, 54)], '#fffaf0', sw=1.5), poly([(56, 54), (59, 47), (61, 55)], '#fffaf0', sw=1.5))
    if hit:
        s.add(sparkle(16, 30, 10, '#fff27a', OUT, 1.5), sparkle(84, 26, 8, '#fff27a', OUT, 1.5))
    return s


def spikes():
    """128 x 64: a steel comb on a dark base; reads as sharp from far."""
    s = Svg(128, 64)
    steel = s.lin([(0, '#ffffff'), (0.45, '#c9d3de'), (1, '#6b7886')], 0, 0, 1, 0)
    for i in range(5):
        x = 8 + i * 24
        s.add(poly([(x, 50), (x + 12, 6), (x + 24, 50)], steel))
        s.add(line(x + 12, 10, x + 12, 44, '#ffffff', 2, 'opacity="0.6"'))
        s.add(poly([(x + 9, 18), (x + 12, 6), (x + 15, 18)], '#d6413a', None))
    s.add(rect(4, 48, 120, 12, '#4a3c52', rx=4))
    for i in range(6):
        s.add(circle(14 + i * 20, 54, 2, '#9aa4b0', None))
    return s


def cannon(ice=False):
    """102 x 77, the muzzle on the left. The ice cannon is frozen into a
    block of ice that can be stood on: a pale barrel, frost on top, the
    block for its wheel."""
    s = Svg(102, 77)
    stops = [(0, '#e8f6ff'), (0.4, '#9cc8ee'), (1, '#5a86c0')] if ice else [(0, '#6c6478'), (0.4, '#3c3446'), (1, '#22202a')]
    barrel = s.lin(stops, 0, 0, 0, 1)
    s.add(path('M10 22 L70 16 L70 52 L10 46 Z', barrel))
    s.add(rect(4, 18, 12, 32, '#4f77ad' if ice else '#2f2a37', rx=4))
    s.add(ellipse(8, 34, 3, 11, '#ff7a2e', None))
    band = '#d8eeff' if ice else '#a8862f'
    s.add(rect(26, 14, 6, 40, band, rx=2), rect(52, 12, 6, 44, band, rx=2))
    if ice:
        # the block ends inside the collider's right side (1.4 of the 1.6 wide picture)
        s.add(rect(40, 50, 55, 25, '#bfe3fb', rx=4, stroke='#3d5f94', sw=3))
        s.add(path('M48 56 L60 56 M70 64 L90 64', None, '#ffffff', 3))
        s.add(path('M12 22 Q30 10 70 16 L70 22 Q40 16 12 28 Z', '#ffffff'))
    else:
        s.add(path('M48 56 L92 56 L96 72 L44 72 Z', HIDE))
        s.add(circle(70, 62, 12, '#5a3a22'), circle(70, 62, 4, '#a8862f'))
    s.add(poly([(82, 30), (94, 22), (92, 34)], '#ff9a2e'))
    return s


def fire_shot(flick=0):
    """60 x 90, the flame's head at the top (it flies that way)."""
    s = Svg(60, 90)
    outer = s.rad([(0, FIRE_Y), (0.55, FIRE_O), (1, FIRE_R)], 0.5, 0.3, 0.7)
    w = 4 if flick else 0
    s.add(path('M30 4 C52 10 56 34 50 50 C46 62 40 74 34 86 C32 76 28 80 26 70 C22 78 18 74 16 84 '
               'C12 66 %d 56 8 46 C4 26 12 8 30 4 Z' % (6 - w), outer))
    s.add(ellipse(30, 30, 14, 18, FIRE_Y, None))
    s.add(ellipse(30, 26, 7, 9, '#ffffff', None, 'opacity="0.8"'))
    return s


def fireball():
    """76 x 76: a burning ball with flame tongues all round, so its spin shows."""
    s = Svg(76, 76)
    for i in range(8):
        a = i * 45
        s.add(g(path('M38 4 C46 14 44 22 38 26 C32 22 30 14 38 4 Z', FIRE_O if i % 2 else FIRE_R), rot(a, 38, 38)))
    s.add(circle(38, 38, 22, s.rad([(0, '#ffffff'), (0.3, FIRE_Y), (0.8, FIRE_O), (1, FIRE_R)], 0.42, 0.4, 0.6)))
    s.add(path('M26 30 Q30 22 40 22', None, '#ffffff', 3, 'opacity="0.8"'))
    return s


def rock(r=46, cracks=True):
    s = Svg(r * 2 + 8, r * 2 + 8)
    c = r + 4
    face = s.rad([(0, STONE_L), (0.6, STONE), (1, STONE_D)], 0.38, 0.35, 0.7)
    pts = []
    for i in range(11):
        a = math.radians(i * 360 / 11)
        k = 1 - 0.08 * ((i * 7) % 3)
        pts.append((c + r * k * math.cos(a), c + r * k * math.sin(a)))
    s.add(poly(pts, face))
    if cracks:
        s.add(path('M%s %s L%s %s L%s %s' % (f(c - r * .4), f(c - r * .3), f(c), f(c - r * .05), f(c + r * .2), f(c + r * .45)), None, STONE_D, 3))
        s.add(path('M%s %s L%s %s' % (f(c), f(c - r * .05), f(c + r * .5), f(c - r * .2)), None, STONE_D, 2.5))
    s.add(ellipse(c - r * .35, c - r * .45, r * .22, r * .12, '#ffffff', None, 'opacity="0.45"'))
    return s


def switch(on):
    """64 x 64: a spring-loaded plunger; thrown, it is pressed and lit."""
    s = Svg(64, 64)
    s.add(rect(6, 46, 52, 14, '#5a3a22', rx=4))
    top = 30 if on else 14
    s.add(path('M20 46 L44 %d M44 46 L20 %d' % (top + 8, top + 8), None, '#9aa4b0', 3))
    s.add(rect(12, top, 40, 10, '#3aa8f5' if on else '#e2401f', rx=4))
    s.add(poly([(32, top - 10), (24, top - 2), (40, top - 2)], '#fff27a' if on else '#ffffff', sw=2))
    return s


def puff(i, col, col_d, n=6):
    """64 x 64 dust burst growing with i (1..3)."""
    s = Svg(64, 64)
    for k in range(n):
        a = math.radians(k * 360 / n + i * 10)
        d = 6 + i * 7
        r = 12 - i * 2.5
        s.add(circle(32 + d * math.cos(a), 32 + d * math.sin(a), r, col, col_d, 2, 'opacity="%s"' % f(1.1 - i * 0.25)))
    return s


def main():
    for i in range(3):
        troll(i).save('enemies/troll_walk_%d' % (i + 1))
    troll(1, hit=True).save('enemies/troll_hit')
    troll(dead=True).save('enemies/troll_dead')
    spikes().save('enemies/spikes')
    cannon().save('enemies/cannon')
    cannon(ice=True).save('enemies/cannon_ice')
    fire_shot(0).save('enemies/fire_shot')
    fire_shot(1).save('enemies/fire_shot_2')
    fireball().save('enemies/fireball')
    rock().save('enemies/rock')
    rock(36, False).save('enemies/rock_fall')
    switch(False).save('enemies/switch_off')
    switch(True).save('enemies/switch_on')
    for i in (1, 2, 3):
        puff(i, '#e9dcc8', '#8a7a66').save('enemies/hit_%d' % i)
        puff(i, '#ffcf3a', '#e2401f', 8).save('enemies/boom_%d' % i)


if __name__ == '__main__':
    main()

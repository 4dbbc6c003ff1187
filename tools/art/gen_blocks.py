"""Blocks: the breakable box and its flying pieces, the endless coin block,
the limited coin block, the emptied block. The coin blocks are drawn in a
64 x 80 frame (1 x 1.25 units) so that the bump frame can lift them 8 px."""
from common import *
from gen_pickups import coin

WOOD = '#c98645'
WOOD_D = '#8e5530'
WOOD_L = '#e8b070'
GOLD = '#ffcc33'
GOLD_D = '#c98a12'
TEAL = '#3fb8c8'
TEAL_D = '#227488'
GREY = '#9c98ae'
GREY_D = '#66627e'


def crate(s, x, y, w, h, sw=SW):
    """A wooden crate: frame, planks, a cross brace, nails."""
    face = s.lin([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], 0, 0, 0.3, 1)
    items = [rect(x, y, w, h, face, rx=4, sw=sw)]
    for k in (1, 2):
        items.append(line(x + 6, y + h * k / 3, x + w - 6, y + h * k / 3, WOOD_D, 2))
    items.append(line(x + 8, y + 8, x + w - 8, y + h - 8, WOOD_D, 7))
    items.append(line(x + 8, y + 8, x + w - 8, y + h - 8, WOOD_L, 3))
    items.append(rect(x + 3, y + 3, w - 6, h - 6, None, rx=3, stroke=WOOD_D, sw=3))
    for cx, cy in [(x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)]:
        items.append(circle(cx, cy, 2.2, '#d9d3e8', OUT, 1.2))
    return items


def block(s, y, body, dark, emblem, shine=True):
    """A solid block 60 px square with bevelled edges, top at y."""
    x, w = 2, 60
    face = s.lin([(0, shade(body, 0.35)), (0.5, body), (1, dark)], 0, 0, 0.4, 1)
    items = [rect(x, y + 3, w, w, OUT, rx=7, stroke=None, extra='opacity="0.25"'),
             rect(x, y, w, w, face, rx=7, sw=SW),
             rect(x + 5, y + 5, w - 10, w - 10, None, rx=4, stroke=shade(body, 0.45), sw=2)]
    for cx, cy in [(x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + w - 8), (x + w - 8, y + w - 8)]:
        items.append(circle(cx, cy, 2.6, shade(dark, -0.2), stroke=None))
    items += emblem(y + w / 2)
    if shine:
        items.append(path('M%s %s Q%s %s %s %s' % (f(x + 9), f(y + 22), f(x + 10), f(y + 10), f(x + 24), f(y + 9)),
                          None, '#ffffff', 3, 'opacity="0.7"'))
    return items


def gold_block(s, y):
    return block(s, y, GOLD, GOLD_D, lambda cy: [coin(s, 32, cy, 15, sw=2.2)])


def teal_block(s, y):
    def pips(cy):
        out = []
        for i, dx in enumerate((-12, 0, 12)):
            out.append(ellipse(32 + dx, cy + 6 - i % 2 * 0, 6.5, 6.5, s.lin([(0, '#fff2a6'), (1, GOLD)]), OUT, 1.8))
        out.append(coin(s, 32, cy - 7, 11, sw=2))
        return out
    return block(s, y, TEAL, TEAL_D, pips)


def empty_block(s, y):
    def dent(cy):
        return [ellipse(32, cy, 13, 9, shade(GREY_D, -0.2), stroke=None, extra='opacity="0.55"'),
                line(20, cy + 14, 44, cy + 14, GREY_D, 2.5)]
    return block(s, y, GREY, GREY_D, dent, shine=False)


def save_block(name, draw, y):
    s = Svg(64, 80)
    s.add(*draw(s, y))
    s.save('furniture/' + name)


def bump_sparks(s):
    s.add(sparkle(8, 6, 5, '#fff3a6', OUT, 1.2), sparkle(56, 8, 4, '#fff3a6', OUT, 1.2))


def pieces(t):
    """The box bursting, t from 0 to 1: four planks flying up and out and
    turning, chips, fading at the end. 128 px square around the box's centre."""
    s = Svg(128, 128)
    op = 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)
    wood = s.lin([(0, WOOD_L), (1, WOOD_D)])
    for i, (dx, dy, a) in enumerate([(-1, -1, -40), (1, -1, 35), (-1, 1, 70), (1, 1, -65)]):
        px = 64 + dx * (10 + 38 * t)
        py = 64 + dy * (10 + 18 * t) - 40 * t + 70 * t * t
        plank = [rect(px - 15, py - 6, 30, 12, wood, rx=2, sw=2.4), line(px - 10, py, px + 10, py, WOOD_D, 1.6),
                 circle(px - 10, py, 1.6, '#d9d3e8', stroke=None)]
        s.add(g(plank, rot(a * t * 2 + i * 20, px, py), 'opacity="%s"' % f(op)))
    for i in range(6):
        cx = 64 + (i - 2.5) * 14 * (0.4 + t)
        cy = 60 - 30 * t + (i % 3) * 6 + 60 * t * t
        s.add(rect(cx - 3, cy - 3, 6, 6, WOOD_D, rx=1, sw=1.2, extra='opacity="%s"' % f(op)))
    s.save('furniture/box_bits_%d' % int(round(t * 3 + 1)))


if __name__ == '__main__':
    s = Svg(64, 64)
    s.add(*crate(s, 2, 2, 60, 60))
    s.save('furniture/box')
    for k in range(3):
        pieces(k / 3)
    save_block('coin_block', gold_block, 10)
    s = Svg(64, 80)
    bump_sparks(s)
    s.add(*gold_block(s, 0))
    s.save('furniture/coin_block_bump')
    save_block('coin_block10', teal_block, 10)
    s = Svg(64, 80)
    bump_sparks(s)
    s.add(*teal_block(s, 0))
    s.save('furniture/coin_block10_bump')
    save_block('block_empty', empty_block, 10)

"""Hero and map-hero frames."""
from common import *
from hero import *

RUN = [  # dy, legF, legB, armF, armB, lean, scarf phase
    (2.5, -38, 36, 38, -34, 7, 0.0),
    (-3, -8, 14, 12, -10, 5, 1.6),
    (2.5, 36, -38, -36, 34, 7, 3.1),
    (-3, 14, -8, -10, 12, 5, 4.7),
]


def frame(name, P, w=128, h=160, extra_front=None, extra_back=None, tint=None):
    s = Svg(w, h, tint=tint)
    if extra_back:
        s.add(extra_back)
    s.add(hero_items(s, P))
    if extra_front:
        s.add(extra_front)
    s.save(name)


def red_tint(c):
    if c.lower() == OUT:
        return c
    return mix(c, '#ff3344', 0.45)


def build():
    frame('hero/idle_1', default_pose())
    frame('hero/idle_2', default_pose(dy=1.5, armF=-8, armB=8, scarf=1.7, squash=(1.02, 0.985)))
    for i, (dy, lf, lb, af, ab, lean, sc) in enumerate(RUN):
        frame('hero/run_%d' % (i + 1), default_pose(dy=dy, legF=lf, legB=lb, armF=af, armB=ab, lean=lean,
                                                   scarf=sc, mouth='grin' if i % 2 == 0 else 'smile'))
    frame('hero/jump', default_pose(dy=-6, legF=-34, legB=28, armF=-95, armB=120, lean=3,
                                    mouth='open', scarf=2.5))
    frame('hero/land', default_pose(dy=3, legF=-22, legB=22, armF=-62, armB=62,
                                    eyes='closed', mouth='grin', squash=(1.12, 0.88)))
    # strike: wind-up, overhead, forward with a motion arc
    frame('hero/strike_1', default_pose(armF=95, armB=-25, lean=-8, stickA=28, hold='stick',
                                        mouth='grit', brows=True, legF=-12, legB=10, stick_len=36))
    frame('hero/strike_2', default_pose(armF=-130, armB=30, lean=3, stickA=-5, hold='stick', stick_len=36,
                                        mouth='open', brows=True, legF=-18, legB=14),
          extra_front=swoosh(77, 108, 60, 280, 318, op=0.6, w=11))
    frame('hero/strike_3', default_pose(armF=-45, armB=40, lean=0, stickA=-50, hold='stick', stick_len=33,
                                        mouth='grin', brows=True, legF=-24, legB=22),
          extra_front=swoosh(77, 108, 47, 292, 352, op=0.75, w=13))
    frame('hero/gun_idle', default_pose(armF=-82, armB=14, hold='gun', brows=True))
    for i, (dy, lf, lb, af, ab, lean, sc) in enumerate(RUN):
        frame('hero/gun_run_%d' % (i + 1), default_pose(dy=dy, legF=lf, legB=lb, armF=-82, armB=ab, lean=lean * 0.6,
                                                       scarf=sc, hold='gun', brows=True))
    # dead: lying on the back, X eyes, stars circling
    s = Svg(128, 160)
    P = default_pose(eyes='x', mouth='wavy', armF=-130, armB=120, legF=-20, legB=15, pack=False)
    s.add(ellipse(64, 157, 52, 4, OUT, stroke=None, extra='opacity="0.18"'))
    s.add(g(hero_items(s, P), 'translate(-4 180) scale(0.74) rotate(-90)'))
    s.add(dizzy_stars(46, 106, 24, 7, 3, 0.4))
    s.save('hero/dead')
    frame('hero/hurt', default_pose(), tint=red_tint,
          extra_front='\n'.join([sparkle(22, 60, 9, '#ffffff', OUT, 1.5), sparkle(110, 30, 7, '#ffffff', OUT, 1.5),
                                 sparkle(112, 118, 6, '#ffffff', OUT, 1.5)]))

    # map hero: same character, smaller and with fewer details
    def mframe(name, P):
        s = Svg(96, 128)
        k = 0.86
        s.add(g(hero_items(s, P, sw=SW / k), 'translate(48 128) scale(%s) translate(-64 -160)' % k))
        s.save(name)
    mframe('maphero/idle', default_pose(detail=False, pack=True))
    for i, (dy, lf, lb, af, ab) in enumerate([(1.5, -26, 24, 24, -22), (-2, -4, 8, 6, -6),
                                              (1.5, 24, -26, -22, 24), (-2, 8, -4, -6, 6)]):
        mframe('maphero/walk_%d' % (i + 1), default_pose(detail=False, dy=dy, legF=lf, legB=lb, armF=af, armB=ab,
                                                        lean=3, scarf=i * 1.6))


if __name__ == '__main__':
    build()

"""The level authoring kit: a level is one Python file in this folder that
describes its scene in a designer's terms (ground runs, gaps, steps,
platforms, pickups, furniture, enemies) and writes assets/scenes/<Scene>.tmj.

Coordinates are world units, x to the right from the map's left edge, y up
from its bottom. A "top" is the height of a walkable surface. Objects that
stand on something take the x of their centre and, unless given, stand on the
terrain under it; floating things (coins, diamonds) take their centre.

    from kit import Level
    lv = Level("Level5", 160)
    lv.ground(0, 30)             # walkable at height 3 from x 0 to 30
    lv.gap(30, 34)               # water between 30 and 34 (every gap gets water)
    lv.ground(34, 60, top=5)     # ...
    lv.coins(10, 5, 4)           # a row of 4 coins from (10, 5)
    lv.gate(150); lv.end(156); lv.hero(3)
    lv.write()
"""
import dataclasses
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from tiledmap import Map, prop, ref  # noqa: E402
from island_looks import LOOKS  # noqa: E402


@dataclasses.dataclass(frozen=True)
class Background:
    name: str
    image: str        # under assets/sprites/
    width: float      # world units
    height: float
    parallax: float   # 0 = fixed to the camera, 1 = moves with the world
    repeat: bool = True


@dataclasses.dataclass(frozen=True)
class Theme:
    """What an island looks and sounds like. Tile values are gids of `tileset`
    (first gid 1): the id in tiles.tsj + 1."""
    tileset: str
    tiles: dict           # role -> gid; roles below
    decor: tuple          # gids scattered on the ground (not solid)
    backgrounds: tuple    # of Background, back to front
    music: str            # template of the level music
    water_level: float = 2.0  # the water surface in gaps


TILE_ROLES = ("top_left", "top", "top_right", "top_single", "fill_left", "fill", "fill_right",
              "stone", "brick", "plank", "water_top", "water")

# One entry per island; another island's look is one more entry (e.g.
# THEMES[2] = dataclasses.replace(THEMES[1], backgrounds=..., music=...)).
THEMES = {
    1: Theme(
        tileset="tiles.tsj",
        tiles={"top_left": 1, "top": 2, "top_right": 3, "top_single": 4,
               "fill_left": 5, "fill": 6, "fill_right": 7,
               "stone": 8, "brick": 9, "plank": 10, "water_top": 11, "water": 12},
        decor=(13, 14, 15, 14, 13, 17),
        backgrounds=(Background("Sky", "backgrounds/sky.svg", 26, 13, 0.0),
                     Background("Hills", "backgrounds/hills_island1.svg", 40, 10, 0.4)),
        music="Music"),
}


def _island_theme(n):
    """An island's theme from its look (tools/island_looks.py; ids + 1 = gids)."""
    look = LOOKS[n]
    g = look["ground"]
    ids = {"top_left": g["top_left"], "top": g["top"], "top_right": g["top_right"], "top_single": g["top_single"],
           "fill_left": g["left"], "fill": g["fill"], "fill_right": g["right"], "stone": look["block"],
           "brick": look["brick"], "plank": look["plank"], "water_top": look["water_top"], "water": look["water"]}
    return Theme(tileset="tiles.tsj", tiles={role: ids[role] + 1 for role in TILE_ROLES},
                 decor=tuple(v + 1 for v in look["scenery"].values()),
                 backgrounds=(Background("Sky", look["sky"], 26, 13, 0.0), Background("Hills", look["hills"], 40, 10, 0.4)),
                 music=look["music"])


THEMES[2] = _island_theme(2)
THEMES[3] = _island_theme(3)


CAMERA_Y = 6.0   # the camera shows 5 units above and below it
HERO_AHEAD = 5.5  # how far the camera starts right of the hero


class Ref:
    """A reference to another object of the level (a Tiled `object` property)."""
    def __init__(self, object_id):
        self.id = object_id


def _props(props):
    out = []
    for name, value in (props or {}).items():
        if isinstance(value, Ref):
            out.append(ref(name, value.id))
        elif isinstance(value, tuple) and len(value) == 2:   # (value, "tiled type")
            out.append(prop(name, value[0], value[1]))
        else:
            out.append(prop(name, value))
    return out


class LevelError(Exception):
    pass


class Level:
    def __init__(self, scene, length, island=1, height=13, gravity=-40.0):
        if island not in THEMES:
            raise LevelError("%s: no theme for island %r (tools/levels/kit.py THEMES)" % (scene, island))
        self.scene, self.length, self.height = scene, int(length), int(height)
        self.theme = THEMES[island]
        self.gravity = float(gravity)
        self.tops = [0] * self.length                 # ground height per column, 0 = gap
        self.solid = {}                               # (col, row-from-bottom) -> gid, over the ground
        self.decor = {}                               # (col, row-from-bottom) -> gid
        self.things = []                              # (template, name, x, y, w, h, props, visible)
        self.names = {}
        self._hero = None
        self._cend = None
        self._gate = None

    # ---------------- terrain ----------------
    def _cols(self, x0, x1):
        if not (0 <= x0 < x1 <= self.length):
            raise LevelError("%s: run %s..%s is outside the level (0..%d)" % (self.scene, x0, x1, self.length))
        return range(int(x0), int(x1))

    def ground(self, x0, x1, top=3):
        """Walkable ground from x0 to x1 (whole units) with its surface at `top`."""
        for c in self._cols(x0, x1):
            self.tops[c] = int(top)
        return self

    def gap(self, x0, x1):
        """No ground from x0 to x1; the gap holds water."""
        for c in self._cols(x0, x1):
            self.tops[c] = 0
        return self

    def steps(self, x0, count, width=2, rise=1, top=3):
        """A staircase: `count` steps of `width` units, each `rise` above the last,
        the first at top+rise. Returns the x after the last step."""
        x = x0
        for i in range(1, count + 1):
            self.ground(x, x + width, top + i * rise)
            x += width
        return x

    def platform(self, x0, x1, top, tile="plank"):
        """A floating row of solid tiles whose surface is at `top`."""
        gid = self.theme.tiles[tile]
        for c in self._cols(x0, x1):
            self.solid[(c, int(top) - 1)] = gid
        return self

    def wall(self, x, y0, y1, tile="stone", width=1):
        """A solid column from height y0 to y1."""
        gid = self.theme.tiles[tile]
        for c in self._cols(x, x + width):
            for r in range(int(y0), int(y1)):
                self.solid[(c, r)] = gid
        return self

    def roof(self, x0, x1, bottom, tile="stone"):
        """A cave roof from x0 to x1, solid from `bottom` to the map's top."""
        return self.wall(x0, bottom, self.height, tile, width=x1 - x0)

    def top_at(self, x):
        """The height of the highest surface at x (ground or a tile over it)."""
        c = min(max(int(math.floor(x)), 0), self.length - 1)
        over = [r + 1 for (cc, r) in self.solid if cc == c]
        return max([self.tops[c]] + over)

    def deco(self, x, kind=None):
        """A decoration tile standing on the ground at x (default: one of the theme's)."""
        c = int(x)
        gid = kind if kind is not None else self.theme.decor[c % len(self.theme.decor)]
        if self.tops[c] > 0:
            self.decor[(c, self.tops[c])] = gid
        return self

    def decorate(self, every=5, skip=()):
        """Scatters the theme's decoration on open ground, one every `every` units."""
        for c in range(2, self.length - 2, every):
            if self.tops[c] > 0 and not any(a <= c < b for a, b in skip):
                self.deco(c + (c * 7) % 3)
        return self

    # ---------------- objects ----------------
    def place(self, template, x, y, props=None, w=0.0, h=0.0, name=None, visible=True, rotation=0):
        """Any template by name, centred at (x, y), w by h units (for templates
        whose colliders fit the Tiled rectangle), with custom properties
        {name: value}; a Ref value is an object reference, a (value, type) pair
        forces the Tiled type; rotation in Tiled's degrees. Returns the object's Ref."""
        if name is None:
            n = self.names.get(template, 0) + 1
            self.names[template] = n
            name = "%s%d" % (template, n)
        self.things.append([template, name, float(x), float(y), float(w), float(h), props or {}, visible, rotation])
        return Ref(len(self.things))   # ids are given in order at write time

    def _stand(self, x, y, h):
        base = self.top_at(x) if y is None else y
        return base + h / 2

    def coin(self, x, y):
        return self.place("Coin", x, y, w=0.8, h=0.8, name=self._next("Coin"))

    def coins(self, x, y, n, dx=1.0, dy=0.0):
        """A row of n coins from (x, y), dx apart (dy climbs)."""
        return [self.coin(x + i * dx, y + i * dy) for i in range(n)]

    def coin_arc(self, x0, x1, y, rise, n):
        """n coins on a jump's arc from (x0, y) to (x1, y), `rise` high in the middle."""
        out = []
        for i in range(n):
            t = i / (n - 1) if n > 1 else 0.5
            out.append(self.coin(x0 + (x1 - x0) * t, y + rise * 4 * t * (1 - t)))
        return out

    def path_coins(self, x0, x1, every=1.0, clear=1.5, rise=1.2):
        """Coins over the walkable path from x0 to x1, `every` apart, `rise`
        over the surface (1.2: taken walking; 2.8: on a jump), where nothing
        solid hangs over the path and no object lies within `clear` units,
        none higher than 9 (the HUD bar starts at about 9.8; call it once the
        level is placed)."""
        out, x = [], x0 + 0.5
        placed = [(t[2], t[3]) for t in self.things]
        while x < x1:
            c = int(x)
            top = self.tops[c]
            y = top + rise
            free = top > 0 and y <= 9 and not any((c, r) in self.solid for r in range(top, int(y) + 2))
            if free and all(abs(px - x) >= clear or abs(py - y) >= 1.5 for px, py in placed):
                out.append(self.coin(x, y))
            x += every
        return out

    def diamond(self, x, y):
        return self.place("Dimound", x, y, w=1, h=1, name=self._next("Diamond"))

    def pickup(self, template, x, y=None, name=None):
        """Steck (the stick), GunPickup, Fether, ... standing at x or floating at y."""
        return self.place(template, x, self._stand(x, None, 1) if y is None else y, w=1, h=1, name=name)

    def spring(self, x, y=None):
        return self.place("Spring", x, self._stand(x, y, 1), w=1, h=1)

    def holder(self, x, y):
        """A 3-unit platform centred at x with its surface at y; it sinks while stood on."""
        return self.place("Holder", x, y - 0.25, w=3, h=0.5)

    def tree(self, x, y=None):
        return self.place("Tree", x, self._stand(x, y, 2.4), w=1.2, h=2.4)

    def marker(self, tag, x, y, w=2.0, h=0.5, name=None):
        """A trigger zone with a tag that a mover turns back at."""
        return self.place("Marker", x, y, {"tag": tag}, w=w, h=h, name=name)

    def star(self, x, low, high):
        """A star that rides up and down at x between the heights low and high."""
        r = self.place("Star", x, (low + high) / 2, w=1, h=1)
        n = self.names["Star"]
        self.marker("Start", x, low - 0.25, name="StarStart%d" % n)
        self.marker("End", x, high + 0.25, name="StarEnd%d" % n)
        return r

    def patrol(self, template, x, x0, x1, start, end, y=None, props=None, w=0.0, h=1.0):
        """A mover standing at x (or centred at height y) that turns at two
        markers at x0 and x1, placed at its height; start and end name the
        markers' templates (they carry the tags the mover turns at)."""
        yy = self._stand(x, None, h) if y is None else y
        r = self.place(template, x, yy, props, w=w, h=h)
        self.place(start, x0, yy)
        self.place(end, x1, yy)
        return r

    def troll(self, x, x0, x1, y=None, **props):
        """A troll walking between x0 and x1 ("EnemyStart", "EnemyEnd")."""
        return self.patrol("Troll", x, x0, x1, "EnemyStart", "EnemyEnd", y, props, h=1.8)

    def spike(self, x, x0, x1, y=None, **props):
        """Spikes sliding on the ground between x0 and x1 ("Start", "End")."""
        return self.patrol("Spike", x, x0, x1, "SpikeStart", "SpikeEnd", y, props, h=1.0)

    def shaft_spike(self, x, low, high, at=None):
        """Spikes turned a quarter, riding up and down at x, their points to the
        left: the lowest their bottom goes is `low`, the highest `high`; `at`
        is where the bottom starts (default: high), going down first. They hurt
        a hero on the ground only, as all spikes do."""
        half, marker = 0.85, 0.25                   # half the turned spikes' height; half a marker's
        bottom = high if at is None else at
        r = self.place("Spike", x, bottom + half, rotation=-90)
        # A turned marker lies flat; the spikes turn where their ends meet it.
        self.place("SpikeStart", x, low - marker, rotation=-90)
        self.place("SpikeEnd", x, high + 2 * half + marker, rotation=-90)
        return r

    def overhang(self, x0, x1, under, slots=(), floor=3, rows=2, tile="stone"):
        """A ceiling `rows` blocks thick over x0..x1, its underside `under` high,
        with a spike shaft through each slot: a slot is the x of a 1-unit
        column, or (x, at) with `at` where the spikes' bottom starts; the
        spikes ride between the floor and the underside."""
        slots = [(s, None) if isinstance(s, (int, float)) else tuple(s) for s in slots]
        open_cols = {int(x) for x, _ in slots}
        for c in range(int(x0), int(x1)):
            if c not in open_cols:
                self.wall(c, under, under + rows, tile)
        for x, at in slots:
            self.shaft_spike(int(x) + 0.5, floor, under, at)
        return self

    def cannon(self, x, y=None, **props):
        """A fire cannon standing at x; it shoots towards the hero every 3 s."""
        return self.place("FireCannon", x, self._stand(x, y, 1.2), props, w=1.6, h=1.2)

    def fireball(self, x, y):
        return self.place("FireBall", x, y, w=1.2, h=1.2)

    def rock(self, x, y=None):
        """A rock that rolls to +x at 6 units/s once a rock switch is thrown."""
        return self.place("Rock", x, self._stand(x, y, 1.6), w=1.6, h=1.6)

    def rock_switch(self, x, y=None, timed=False):
        """The switch of the rolling rocks: thrown by bouncing on it ("Run"),
        or by itself 2 s after the start ("RunTimed")."""
        return self.place("RunTimed" if timed else "Run", x, self._stand(x, y, 1), w=1, h=1)

    def fall_rock(self, x, y):
        return self.place("FallRock", x, y, w=1.2, h=1.2)

    def box(self, x, y):
        """A breakable box, the 1-unit cell whose lower left corner is (x, y);
        it breaks when the hero jumps into it from below, strikes or shoots it,
        or a rolling rock runs into it."""
        return self.place("Box", x + 0.5, y + 0.5, w=1, h=1)

    def coin_block(self, x, y, few=True):
        """A coin block in the cell at (x, y), bumped from below: "CoinBlock10"
        pays 1 to 4 coins, "CoinBlock" (few=False) a coin at every bump."""
        return self.place("CoinBlock10" if few else "CoinBlock", x + 0.5, y + 0.5, w=1, h=1)

    def water(self, x0, x1, top=None):
        """A Water zone from x0 to x1 up to `top` (gaps get theirs by themselves)."""
        top = self.theme.water_level - 0.3 if top is None else top
        return self.place("Water", (x0 + x1) / 2, top / 2, w=x1 - x0, h=top, name=self._next("Water"))

    def gate(self, x, y=None):
        """The diamond gate standing at x, with a brick wall above it to the map's top."""
        yy = self._stand(x, y, 3)
        self._gate = self.place("Gate", x, yy, w=2, h=3, name="Gate")
        self.wall(int(x) - 1, int(yy + 1.5), self.height, "brick", width=2)
        return self._gate

    def end(self, x, y=None):
        """The level end "CEnd" the hero walks out to."""
        self._cend = self.place("CEnd", x, self._stand(x, y, 2), w=1, h=2, name="CEnd")
        return self._cend

    def hero(self, x, y=None):
        """The hero, where it restarts, its camera, the music and the HUD."""
        self._hero = (x, self.top_at(x) + 1 if y is None else y)
        return self

    def _next(self, base):
        n = self.names.get(base, 0) + 1
        self.names[base] = n
        return "%s%d" % (base, n)

    # ---------------- output ----------------
    def _check(self):
        if self._hero is None:
            raise LevelError("%s: no hero (lv.hero(x))" % self.scene)
        if self._cend is None:
            raise LevelError("%s: no level end (lv.end(x))" % self.scene)

    def _gaps(self):
        c = 0
        while c < self.length:
            if self.tops[c] == 0 and 0 < c < self.length - 1:
                start = c
                while c < self.length and self.tops[c] == 0:
                    c += 1
                yield start, c
            else:
                c += 1

    def _terrain(self):
        t, H, L = self.theme.tiles, self.height, self.length
        grid = [0] * (L * H)

        def put(c, r, gid):   # r counted from the bottom
            if 0 <= r < H:
                grid[(H - 1 - r) * L + c] = gid

        tops = list(self.tops)
        tops[0] = tops[L - 1] = H   # a stone wall at both ends keeps the hero in
        for c in range(L):
            h = tops[c]
            left = tops[c - 1] if c > 0 else H
            right = tops[c + 1] if c < L - 1 else H
            for r in range(h):
                if c in (0, L - 1):
                    put(c, r, t["stone"])
                    continue
                open_l, open_r = left <= r, right <= r
                if r == h - 1:
                    role = "top_single" if open_l and open_r else "top_left" if open_l else "top_right" if open_r else "top"
                else:
                    role = "fill_left" if open_l and not open_r else "fill_right" if open_r and not open_l else "fill"
                put(c, r, t[role])
        for (c, r), gid in self.solid.items():
            put(c, r, gid)
        return grid

    def _decoration(self):
        t, H, L = self.theme.tiles, self.height, self.length
        grid = [0] * (L * H)
        wl = int(self.theme.water_level)
        for x0, x1 in self._gaps():
            for c in range(x0, x1):
                for r in range(wl):
                    grid[(H - 1 - r) * L + c] = t["water_top"] if r == wl - 1 else t["water"]
        for (c, r), gid in self.decor.items():
            if (c, r) not in self.solid and 0 <= r < H:
                grid[(H - 1 - r) * L + c] = gid
        return grid

    def build(self):
        self._check()
        m = Map(self.length, self.height, [prop("gravity", self.gravity)],
                tilesets=[{"firstgid": 1, "source": self.theme.tileset}])
        for b in self.theme.backgrounds:
            m.image_layer(b.name, b.image, b.width, b.height, 0.0, b.parallax, b.repeat)
        m.tile_layer("Terrain", self._terrain(), [prop("sortingLayer", "Scenery")])
        m.tile_layer("Decoration", self._decoration(), [prop("sortingLayer", "Scenery"), prop("order", -1)])
        things = m.object_layer("Things")
        # Object ids follow the order of placement, so a Ref made by place() holds;
        # the water of the gaps comes after.
        wt = self.theme.water_level - 0.3
        water = [["Water", "GapWater%d" % (i + 1), (x0 + x1) / 2, wt / 2, float(x1 - x0), wt, {}, True, 0]
                 for i, (x0, x1) in enumerate(self._gaps())]
        for template, name, x, y, w, h, props, visible, rotation in self.things + water:
            m.world(things, template, name, x, y, w, h, _props(props) or None, visible, rotation)
        hx, hy = self._hero
        start = m.world(things, "", "StartPoint", hx + 1, hy)
        heroes = m.object_layer("Hero")
        base = m.next_id
        camera_id, music_id = base + 1, base + 2
        m.world(heroes, "Hero", "Hero", hx, hy, props=[
            ref("CEnd", self._cend.id), ref("farobject", start),
            ref("CameraObject", camera_id), ref("GameSound", music_id)])
        # The camera follows along x only; at y 6 it shows heights 1 to 11.
        # It starts 5.5 units ahead of the hero, which puts him right of the
        # on-screen stick (about 180 px from the left edge), as in Level1.
        m.world(heroes, "Camera", "Camera", hx + HERO_AHEAD, CAMERA_Y)
        m.world(heroes, self.theme.music, "Music", hx + HERO_AHEAD, CAMERA_Y)
        m.hud(heroes, "LevelHud", "Hud", [0, 0, 800, 400])
        return m

    def write(self, folder=None):
        return self.build().write(self.scene, folder)

#!/usr/bin/env python3
"""Writes the three boss scenes "Boss1", "Boss2" and "Boss3": one screen
(20 x 10 units, the camera stands still), the hero on the left, the boss on
the right behind a wall it cannot be walked through, the rock drop span
between the two markers over the hero's floor, the gun pickups on the hero's
first steps, the level HUD with the boss's health bar. Each in its island's
look (tools/island_looks.py). The output is committed."""
from island_looks import LOOKS
from tiledmap import Map, prop, ref

W, H = 20, 12
FLOOR = 2  # top of the ground
GUNS = [3.6, 4.3, 5.0, 5.7, 6.4]  # five pickups: 12 shots, then 12 more each while armed: 60 for 34 hits


# Per boss: drop height (in "Boss1" the camera rises for attack phases, so
# rocks start higher) and a few scenery tiles along the back of the floor.
ARENAS = {
    1: {"drop": 9.6, "scenery": {(3, "bush"), (8, "flower"), (12, "bush"), (14, "rock_small")}},
    2: {"drop": 9.2, "scenery": {(3, "cactus"), (8, "dry_bush"), (11, "bones"), (14, "cactus")}},
    3: {"drop": 9.2, "scenery": {(3, "pine"), (8, "ice_crystal"), (11, "snowman"), (14, "pine")}},
}


def gids(cells):
    """{(column, row from the bottom): tile id} as layer data (top row first, gid = id + 1)."""
    data = [0] * (W * H)
    for (cx, cy), tid in cells.items():
        data[(H - 1 - cy) * W + cx] = tid + 1
    return data


def terrain(look):
    g = look["ground"]
    cells = {}
    for x in range(W):
        cells[(x, FLOOR - 1)] = g["top"]
        cells[(x, FLOOR - 2)] = g["fill"]
    # side walls keep the hero on the screen
    for x, side in ((0, "right"), (W - 1, "left")):
        for y in range(FLOOR - 1, H):
            cells[(x, y)] = g["fill"]
        cells[(x, H - 1)] = g["fill"]
    return cells


def boss_scene(n):
    look, arena = LOOKS[n], ARENAS[n]
    m = Map(W, H, [prop("gravity", -40.0)], tilesets=[{"firstgid": 1, "source": "tiles.tsj"}])
    m.image_layer("Sky", look["sky"], 26.0, 13.0, 0, 0.0, True)
    m.image_layer("Hills", look["hills"], 40.0, 10.0, 0, 0.4, True)
    m.tile_layer("Terrain", gids(terrain(look)), [prop("sortingLayer", "Scenery")])
    m.tile_layer("Decoration", gids({(x, FLOOR): look["scenery"][name] for x, name in arena["scenery"]}),
                 [prop("sortingLayer", "Scenery"), prop("order", -1)])
    things = m.object_layer("Things")
    for i, x in enumerate(GUNS):
        m.world(things, "GunPickup", "Gun%d" % (i + 1), x, FLOOR + 0.55, 1, 1)
    drop = arena["drop"]
    pos1 = m.world(things, "", "DropLeft", 1.6, drop)
    pos2 = m.world(things, "", "DropRight", 14.8, drop)  # reaches the boss wall: no spot is safe from rocks
    start = m.world(things, "", "StartPoint", 2.5, FLOOR + 1)
    hero_layer = m.object_layer("Hero")
    cam = m.world(hero_layer, "BossCamera", "Camera", 10, 5, props=[prop("z", -2.0)])
    music = m.world(hero_layer, "MusicBoss", "Music", 10, 5)
    m.world(hero_layer, "IslandBoss%d" % n, "Boss", 16.8, FLOOR + 2.0,
            props=[ref("Boss.pos1", pos1), ref("Boss.pos2", pos2)])
    m.world(hero_layer, "Hero", "Hero", 2.5, FLOOR + 1.05,
            props=[ref("CEnd", start), ref("farobject", start), ref("CameraObject", cam), ref("GameSound", music)])
    hud = m.object_layer("Hud")
    m.hud(hud, "LevelHud", "Hud", [0, 0, 800, 400])
    m.hud(hud, "BossHud", "BossHud", [0, 0, 800, 400])
    m.write("Boss%d" % n)


if __name__ == "__main__":
    for n in (1, 2, 3):
        boss_scene(n)

#!/usr/bin/env python3
"""Writes the three boss scenes "Boss1", "Boss2" and "Boss3": one screen
(20 x 10 units in view, the camera stands still), the hero on the left, the
boss on the right behind a wall it cannot be walked through, the rock drop span between the two markers over the hero's side,
the gun pickups on the hero's first steps and the spots where a new gun is
laid at each rest phase, the level HUD with the boss's panel in its top bar.
Each in its island's look (tools/island_looks.py), harder from one to three.
The output is committed.

What stays clear of the screen's furniture (40 px a unit): the HUD bar
covers y above 8.8 (9.8 while "Boss1"'s camera stands higher), the stick the
lower left up to x 3.5, the Hit button from x 14.7, the Jump and gun buttons
from x 17.2; the boss's picture spans x 10.6 to 14.6."""
from island_looks import LOOKS
from tiledmap import Map, prop, ref

W, H = 20, 12
FLOOR = 2  # top of the ground
BOSS_X = 12.6  # its picture ends left of the Hit button
START = 5.0  # the hero's
DROP_Y = 8.2  # a rock's top stays under the HUD bar


# Per arena: the cells that are not plain floor ({(column, row from the
# bottom): role}), the right side of the ledge at the left end, the pool's columns, the first guns, the drop span, the new
# guns' spots, scenery and the rock.
#   Boss1, the meadow: a stone shelter over the middle of the floor breaks
#     the rocks that fall on it; new guns lie out in the open, near the boss
#     and before the ledge.
#   Boss2, the dry plain: no shelter; a sandstone terrace to jump up and down
#     while dodging, new guns at its foot and on its top in turn.
#   Boss3, the snow field: a pool of icy water splits the floor, rocks fall
#     faster over all of it; new guns lie back at the start and beyond the
#     pool, before the boss, in turn.
ARENAS = {
    1: {"cells": {(6, 5): "block", (7, 5): "block", (8, 5): "block"}, "ledge": 4,
        "water": [], "guns": [6.2, 6.8, 7.4, 8.0, 8.6], "drop": (2.0, 10.8),
        "shots": [(9.8, FLOOR + 0.55), (5.2, FLOOR + 0.55)], "rock": "BossRock",
        "scenery": {(4, "bush"), (9, "flower"), (11, "rock_small")}},
    2: {"ledge": 3, "cells": {(x, 2): "fill" for x in (8, 9)} | {(8, 3): "top_left", (9, 3): "top_right"},
        "water": [], "guns": [5.9, 6.4, 6.9, 7.4], "drop": (2.0, 10.8),
        "shots": [(4.6, FLOOR + 0.55), (9.0, 4 + 0.55)], "rock": "BossRock",
        "scenery": {(2, "cactus"), (6, "dry_bush"), (11, "bones")}},
    3: {"cells": {}, "ledge": 1,
        "water": [8, 9], "guns": [5.9, 6.4, 6.9], "drop": (2.0, 10.8),
        "shots": [(4.6, FLOOR + 0.55), (10.6, FLOOR + 0.55)], "rock": "BossRockIce",
        "scenery": {(2, "pine"), (6, "ice_crystal"), (10, "pine")}},
}


def gids(cells):
    """{(column, row from the bottom): tile id} as layer data (top row first, gid = id + 1)."""
    data = [0] * (W * H)
    for (cx, cy), tid in cells.items():
        data[(H - 1 - cy) * W + cx] = tid + 1
    return data


def terrain(look, arena):
    g = look["ground"]
    cells = {}
    for x in range(W):
        if x in arena["water"]:
            cells[(x, FLOOR - 1)] = look["water_top"]
            cells[(x, FLOOR - 2)] = g["fill"]  # a floor under the pool: rocks break there
            continue
        edge = "top_right" if x + 1 in arena["water"] else "top_left" if x - 1 in arena["water"] else "top"
        cells[(x, FLOOR - 1)] = g[edge]
        cells[(x, FLOOR - 2)] = g["fill"]
    for (cx, cy), role in arena["cells"].items():
        cells[(cx, cy)] = look[role] if role in look else g[role]
    # a ledge two high at the left end: a hero there stands above the stick,
    # and none gets under it on the floor
    for x in range(1, arena["ledge"]):
        cells[(x, FLOOR - 1)] = g["fill"]
        for y in (FLOOR, FLOOR + 1):
            cells[(x, y)] = g["fill"] if y < FLOOR + 1 else g["top_right"] if x == arena["ledge"] - 1 else g["top"]
    # side walls keep the hero on the screen
    for x in (0, W - 1):
        for y in range(FLOOR - 1, H):
            cells[(x, y)] = g["fill"]
    return cells


def boss_scene(n):
    look, arena = LOOKS[n], ARENAS[n]
    m = Map(W, H, [prop("gravity", -40.0)], tilesets=[{"firstgid": 1, "source": "tiles.tsj"}])
    m.image_layer("Sky", look["sky"], 26.0, 13.0, 0, 0.0, True)
    m.image_layer("Hills", look["hills"], 40.0, 10.0, 0, 0.4, True)
    m.tile_layer("Terrain", gids(terrain(look, arena)), [prop("sortingLayer", "Scenery")])
    m.tile_layer("Decoration", gids({(x, FLOOR): look["scenery"][name] for x, name in arena["scenery"]}),
                 [prop("sortingLayer", "Scenery"), prop("order", -1)])
    things = m.object_layer("Things")
    for i, x in enumerate(arena["guns"]):  # 12 shots, then 12 more each while armed: 60, 48 and 36 for 34 hits
        m.world(things, "GunPickup", "Gun%d" % (i + 1), x, FLOOR + 0.55, 1, 1)
    if arena["water"]:
        x0, x1, top = min(arena["water"]), max(arena["water"]) + 1, FLOOR - 0.3
        m.world(things, "Water", "PoolWater", (x0 + x1) / 2, top / 2, x1 - x0, top)
    x0, x1 = arena["drop"]
    pos1 = m.world(things, "", "DropLeft", x0, DROP_Y)
    pos2 = m.world(things, "", "DropRight", x1, DROP_Y)
    spots = [m.world(things, "", "ShotSpot%d" % (i + 1), x, y) for i, (x, y) in enumerate(arena["shots"])]
    start = m.world(things, "", "StartPoint", START, FLOOR + 1)
    hero_layer = m.object_layer("Hero")
    cam = m.world(hero_layer, "BossCamera", "Camera", 10, 5, props=[prop("z", -2.0)])
    music = m.world(hero_layer, "MusicBoss", "Music", 10, 5)
    m.world(hero_layer, "IslandBoss%d" % n, "Boss", BOSS_X, FLOOR + 2.0,
            props=[ref("Boss.pos1", pos1), ref("Boss.pos2", pos2), ref("Boss.shotSpot1", spots[0]),
                   ref("Boss.shotSpot2", spots[1]), prop("Boss.Rock", arena["rock"])])
    m.world(hero_layer, "Hero", "Hero", START, FLOOR + 1.05,
            props=[ref("CEnd", start), ref("farobject", start), ref("CameraObject", cam), ref("GameSound", music)])
    hud = m.object_layer("Hud")
    m.hud(hud, "LevelHud", "Hud", [0, 0, 800, 400])
    m.hud(hud, "BossHud", "BossHud", [0, 0, 800, 400])
    m.write("Boss%d" % n)


if __name__ == "__main__":
    for n in (1, 2, 3):
        boss_scene(n)

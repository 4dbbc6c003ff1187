#!/usr/bin/env python3
"""Writes a stand-in scene for every level and boss scene that is not built
yet: it says so and goes back to the island menu by its pause menu. A scene
that exists and is not one of these stand-ins is never touched, so real levels
replace them one by one. The output is committed."""
import json

from tiledmap import SCENES, Map, prop

MARK = "placeholder"  # map property that tells a stand-in from a real level


def level_scenes():
    for suffix in ("", "B", "C"):
        for n in range(1, 9):
            if (n, suffix) != (1, ""):  # the first level is built for real
                yield "Level%d%s" % (n, suffix)
    for k in (1, 2, 3):
        yield "Boss%d" % k


def is_placeholder(path):
    try:
        doc = json.loads(path.read_text())
    except (OSError, ValueError):
        return False
    return any(p.get("name") == MARK for p in doc.get("properties", []))


def placeholder(scene):
    m = Map(13, 7, [prop(MARK, True)])
    m.image_layer("Sky", "backgrounds/sky.svg", 12.5, 6.25, 0.75)
    objs = m.object_layer("Objects")
    m.world(objs, "MapCamera", "Camera", 6.25, 3.125, props=[prop("z", -2.0)])
    m.world(objs, "WorldLabel", "Title", 6.25, 3.9, props=[prop("text", scene)])
    m.world(objs, "WorldLabel", "NotBuilt", 6.25, 3.0, props=[prop("text", "This level is not built yet")])
    m.world(objs, "WorldLabel", "Hint", 6.25, 2.2, props=[prop("text", "Esc, then Menu")])
    # The real levels' HUD with its pause menu, under the name their hero looks for.
    m.world(m.object_layer("Hud"), "LevelHud", "Hud", 0, 0)
    m.write(scene)


if __name__ == "__main__":
    for scene in level_scenes():
        path = SCENES / (scene + ".tmj")
        if path.exists() and not is_placeholder(path):
            continue
        placeholder(scene)

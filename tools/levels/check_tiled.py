#!/usr/bin/env python3
"""Opens every scene (or the ones named) in Tiled and saves it again
(`tiled --export-map json`, headless), then compares what the game reads of
the two files: map size and properties, tilesets, layers with their
properties, pictures, repeat, parallax and tiles, objects with their class,
rectangle, rotation, visibility and properties. Exit status 1 names every
difference; 77 when Tiled is not installed (skipped)."""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SCENES = pathlib.Path(__file__).resolve().parent.parent.parent / "assets" / "scenes"


def props(o):
    return {p["name"]: (p.get("type", "string"), p.get("value")) for p in o.get("properties", [])}


def read(doc):
    """The parts of a map the game's loader reads, in a comparable form."""
    out = {"map": {k: doc.get(k) for k in ("width", "height", "tilewidth", "tileheight", "orientation")},
           "properties": props(doc),
           "tilesets": [(t.get("firstgid"), os.path.basename(t.get("source", ""))) for t in doc.get("tilesets", [])]}
    layers = []
    for layer in doc.get("layers", []):
        p = props(layer)
        row = {"type": layer.get("type"), "name": layer.get("name"), "visible": layer.get("visible", True),
               "opacity": layer.get("opacity", 1), "offset": (layer.get("offsetx", 0), layer.get("offsety", 0)),
               "parallaxx": layer.get("parallaxx", 1), "properties": p}
        if layer.get("type") == "imagelayer":
            row["image"] = layer.get("image")
            row["repeat"] = p["repeatx"][1] if "repeatx" in p else layer.get("repeatx", False)
        if layer.get("type") == "tilelayer":
            row["data"] = layer.get("data")
        if layer.get("type") == "objectgroup":
            row["objects"] = {o["id"]: {
                "name": o.get("name", ""), "class": o.get("type") or o.get("class") or "",
                "rect": (o.get("x", 0), o.get("y", 0), o.get("width", 0), o.get("height", 0)),
                "rotation": o.get("rotation", 0), "visible": o.get("visible", True),
                "point": o.get("point", False), "gid": o.get("gid"), "properties": props(o)}
                for o in layer.get("objects", [])}
        layers.append(row)
    out["layers"] = layers
    return out


def same(a, b):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool) and not isinstance(b, bool):
        return abs(a - b) < 1e-3
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(same(a[k], b[k]) for k in a)
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return a == b


def differences(a, b, where=""):
    if same(a, b):
        return []
    if isinstance(a, dict) and isinstance(b, dict):
        out = []
        for k in sorted(set(a) | set(b), key=str):
            if k not in b:
                out.append("%s/%s: dropped (was %r)" % (where, k, a[k]))
            elif k not in a:
                out.append("%s/%s: added (%r)" % (where, k, b[k]))
            else:
                out += differences(a[k], b[k], "%s/%s" % (where, k))
        return out
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b) and a and isinstance(a[0], dict):
        out = []
        for i, (x, y) in enumerate(zip(a, b)):
            out += differences(x, y, "%s/%s" % (where, x.get("name", i)))
        return out
    text = lambda v: repr(v) if len(repr(v)) < 80 else repr(v)[:77] + "..."  # noqa: E731
    return ["%s: %s became %s" % (where, text(a), text(b))]


def main(names):
    tiled = shutil.which("tiled")
    if not tiled:
        print("tiled is not installed: the round trip is not checked")
        return 77
    scenes = [SCENES / (n + ".tmj") for n in names] if names else sorted(SCENES.glob("*.tmj"))
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        # Saved next to a copy of the scenes, so relative paths stay as they were.
        copy = pathlib.Path(tmp) / "scenes"
        shutil.copytree(SCENES, copy)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=tmp, HOME=tmp)
        for scene in scenes:
            out = copy / ("roundtrip-" + scene.name)
            run = subprocess.run([tiled, "--export-map", "json", str(copy / scene.name), str(out)],
                                 env=env, capture_output=True, text=True, timeout=60)
            if run.returncode != 0 or not out.exists():
                print("%s: Tiled could not open and save it: %s" % (scene.name, run.stderr.strip()))
                failed += 1
                continue
            diff = differences(read(json.loads(scene.read_text())), read(json.loads(out.read_text())))
            for d in diff:
                print("%s%s" % (scene.name, d))
            failed += bool(diff)
    print("%d of %d scenes keep what the game reads through Tiled" % (len(scenes) - failed, len(scenes)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

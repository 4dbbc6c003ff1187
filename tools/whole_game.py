#!/usr/bin/env python3
"""Writes the whole-game input script: from an empty data folder through the
splash, the island menu and the islands in turn, every level played (again
where the coins fall short of the next price) and bought, every boss beaten,
ending in the menu. It is made of sections (docs/formats.md): the levels'
own finishing scripts as they are, and the menu and map walks written here
from the map scenes' spots, so it is regenerated, never edited, when a level,
its script or a map changes.

The coins a level gives are measured by playing its finishing script alone
(--binary); the plan replays the level that earns most coins a frame until
the next price is covered. The game is played as far as it exists: an island
is played while its levels have real scenes and finishing scripts, and the
run stops after the last of them (buying the island's next level all the
same). --plan writes what the run should leave
(coins, counters, the menu's buttons) as JSON.

usage: whole_game.py --binary THREE_ISLES --out FILE [--plan FILE] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import tempfile

from tiledmap import PPU, ROOT, SCENES, grid_prices

SUFFIXES = ("", "B", "C")
MAPS = ("Levels", "LevelsB", "LevelsC")
WALK = 0.1          # units a frame at Hor 1: 5 units/s at 50 frames/s
LEVEL_LIMIT = 15000  # frames a finishing script gets to reach "Menu" alone
SETTLE = 10         # frames a scene is given before the first control


def scene_name(island, n):
    return "Boss%d" % island if n == 9 else "Level%d%s" % (n, SUFFIXES[island - 1])


def script_of(scene):
    """The finishing script of a scene, if it has one."""
    e2e = ROOT / "tests" / "e2e"
    for p in (e2e / "levels" / (scene + ".input"), e2e / "boss" / (scene + ".input"), e2e / (scene.lower() + ".input")):
        if p.exists():
            return p
    return None


def is_real(scene):
    path = SCENES / (scene + ".tmj")
    if not path.exists():
        return False
    doc = json.loads(path.read_text())
    return not any(p.get("name") == "placeholder" for p in doc.get("properties", []))


class Script:
    """A finishing script: its scene, seed, allowed deaths and the lines of its first scene."""

    def __init__(self, path):
        self.path = path
        self.scene, self.seed, self.deaths, self.lines = None, 1, 0, []
        for raw in path.read_text().splitlines():
            words = raw.split()
            if raw.startswith("# three-isles input"):
                for w in words:
                    if w.startswith("scene="):
                        self.scene = w[6:]
                    elif w.startswith("seed="):
                        self.seed = int(w[5:])
                continue
            if raw.startswith("# expect deaths="):
                self.deaths = int(raw.split("=")[1])
            if words and words[0] == "scene":
                break  # what the recording went on to after its level
            if words and not words[0].startswith("#"):
                self.lines.append(raw)

    def header(self):
        return "scene %s seed=%d" % (self.scene, self.seed) + (" reloads=%d" % self.deaths if self.deaths else "")


def measure(binary, script):
    """Plays a finishing script alone from an empty data folder: the coins it
    adds and the frames until "Menu" loads."""
    # The game saves in every frame: in memory, where there is a folder for it,
    # a busy disk does not set the pace.
    fast = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory(dir=fast) as data:
        trace = os.path.join(data, "trace.jsonl")
        # The section as the whole game plays it, then out by the menu.
        alone = os.path.join(data, "alone.input")
        pathlib.Path(alone).write_text("\n".join(
            ["# three-isles input 1 scene=%s seed=%d" % (script.scene, script.seed), script.header()] +
            script.lines + ["scene Menu", "5 Escape down", ""]))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        run = subprocess.run([binary, "--headless", "--data-dir", data, "--frames", str(LEVEL_LIMIT),
                              "--input", alone, "--trace", trace],
                             env=env, capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit("%s: exit status %d\n%s" % (script.path, run.returncode, run.stderr[-2000:]))
        with open(trace) as f:
            for line in f:
                row = json.loads(line)
                if row["scene"] == "Menu":
                    return row["coins"], row["frame"]
    raise SystemExit("%s does not finish %s: no \"Menu\" within %d frames" % (script.path, script.scene, LEVEL_LIMIT))


def template_of(obj):
    kind = obj.get("type") or obj.get("class") or ""
    path = ROOT / "assets" / "templates" / (kind + ".json")
    return json.loads(path.read_text()) if kind and path.exists() else {}


def spots(map_scene):
    """The map hero's start x and each spot's centre x (by tag), in world units."""
    doc = json.loads((SCENES / (map_scene + ".tmj")).read_text())
    start, found = None, {}
    for layer in doc["layers"]:
        for o in layer.get("objects", []):
            t = template_of(o)
            tag = next((p["value"] for p in o.get("properties", []) if p["name"] == "tag"), t.get("tag", ""))
            x = (o["x"] + o.get("width", 0) / 2) / PPU
            if any(b.get("class") == "PlayerLevel" for b in t.get("behaviours", [])):
                start = x
            elif tag.startswith("Level") or tag == "Boss1":
                found[tag] = x
    if start is None:
        raise SystemExit("%s: no map hero (PlayerLevel) to walk" % map_scene)
    return start, found


class Writer:
    def __init__(self):
        self.out = ["# three-isles input 1 seed=1",
                    "# The whole game from an empty data folder; written by tools/whole_game.py.",
                    "scene Splash"]
        self.maps = []  # the map scenes the run opens, in order

    def section(self, head, comment, lines):
        if not head.startswith("scene "):
            head = "scene " + head
        self.out += ["# " + comment, head] + lines

    def menu(self, island):
        self.maps.append(MAPS[island - 1])
        self.section("Menu", "island %d from the menu" % island, ["%d click Island%d" % (SETTLE, island)])

    def walk(self, island, tag, x_from, x_to, buy, enter=True):
        f = SETTLE
        lines = ["%d click AdClose" % f]  # the interstitial the island button showed
        f += 2
        steps = round(abs(x_to - x_from) / WALK)
        if steps:
            lines += ["%d Hor %d" % (f, 1 if x_to > x_from else -1), "%d Hor 0" % (f + steps)]
            f += steps
        f += 3
        if buy:
            lines += ["%d buy down" % f, "%d buy up" % (f + 2)]  # pressed and released: either trigger buys
            f += 5
        if enter:
            lines += ["%d Enter down" % f, "%d Enter up" % (f + 2)]
        else:
            lines += ["%d Escape down" % f, "%d Escape up" % (f + 2)]  # back to the menu
        what = ("buy and " if buy else "") + ("enter" if enter else "go back to the menu")
        self.section(MAPS[island - 1], "walk to %s, %s" % (tag, what), lines)


def plan(binary, jobs):
    prices = grid_prices()
    # What exists: islands in order, each as far as its levels are playable.
    islands = []
    for island in (1, 2, 3):
        levels = []
        for n in range(1, 10):
            scene = scene_name(island, n)
            path = script_of(scene)
            if not is_real(scene) or not path:
                break
            levels.append((n, Script(path)))
        islands.append(levels)
        if len(levels) < 9:
            break
    todo = [s for levels in islands for _, s in levels]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        measured = dict(zip([s.scene for s in todo], pool.map(lambda s: measure(binary, s), todo)))

    w = Writer()
    coins, plays, bought, beaten = 0, [], [], []

    def play(island, n, script, buy):
        nonlocal coins
        map_scene = MAPS[island - 1]
        start, at = spots(map_scene)
        tag = "Boss1" if n == 9 else "Level%d" % n
        if tag not in at:
            raise SystemExit("%s: no spot tagged %s" % (map_scene, tag))
        w.menu(island)
        w.walk(island, tag, start, at[tag], buy, script is not None)
        if buy:
            coins -= prices[n]
            bought.append(scene_name(island, n))
        if script is None:
            return
        w.section(script.header(), "%s, from %s" % (script.scene, script.path.relative_to(ROOT)), script.lines)
        coins += measured[script.scene][0]
        plays.append(script.scene)

    def earn(island, levels, price):
        while coins < price:
            earners = [(c / f, m, s) for m, s in levels for c, f in [measured[s.scene]] if c > 0]
            if not earners:
                raise SystemExit("no level of island %d earns coins" % island)
            _, m, s = max(earners, key=lambda e: e[0])
            play(island, m, s, False)

    for island, levels in enumerate(islands, 1):
        if not levels:
            # An island opened by the last boss with no level built yet: its
            # map opens from the menu all the same.
            if island - 1 in beaten:
                w.menu(island)
                w.section(MAPS[island - 1], "a look at the map, and back to the menu",
                          ["%d click AdClose" % SETTLE, "%d Escape down" % (SETTLE + 5), "%d Escape up" % (SETTLE + 7)])
            break
        for n, script in levels:
            if 2 <= n <= 8:
                earn(island, levels[: n - 1], prices[n])
            play(island, n, script, 2 <= n <= 8)
            if n == 9:
                beaten.append(island)
        # Where the island is not all built yet: buy the next level all the
        # same, and go back to the menu.
        n = len(levels) + 1
        if 2 <= n <= 8:
            earn(island, levels, prices[n])
            play(island, n, None, True)
    w.section("Menu", "the end: Escape held in the menu quits", ["%d Escape down" % (SETTLE * 3)])

    counters = {}
    for island in (1, 2, 3):
        for n in range(1, 10):
            name = "level%d%s" % (n, SUFFIXES[island - 1])
            counters[name] = 1 if scene_name(island, n) in bought else 0
        # the boss opens by itself once levels 2 to 8 are bought
        if all(scene_name(island, n) in bought for n in range(2, 9)):
            counters["level9%s" % SUFFIXES[island - 1]] = 1
    # A boss's win records its own boss and the next; the menu opens the
    # island after each boss beaten (all three after the last).
    dead = {1: 0, 2: 0, 3: 0}
    for k in beaten:
        dead[k] = 1
        if k < 3:
            dead[k + 1] = 1
    expect = {"Coins": coins, **{"BossDead%d" % k: v for k, v in dead.items()}, **counters}
    menu = "1" + ("2" if 1 in beaten or 3 in beaten else "-") + ("3" if 2 in beaten or 3 in beaten else "-")
    whole = len(islands) == 3 and all(len(l) == 9 for l in islands)
    return w.out, {"whole": whole, "maps": w.maps, "plays": plays, "bought": bought, "beaten": beaten, "save": expect,
                   "menuIslands": menu, "levelCoins": {k: v[0] for k, v in measured.items()},
                   "levelFrames": {k: v[1] for k, v in measured.items()}}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--binary", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--plan")
    ap.add_argument("--jobs", type=int, default=2)
    a = ap.parse_args()
    lines, facts = plan(a.binary, a.jobs)
    pathlib.Path(a.out).write_text("\n".join(lines) + "\n")
    if a.plan:
        pathlib.Path(a.plan).write_text(json.dumps(facts, indent=1) + "\n")
    print("%d plays (%d levels bought, bosses %s), %d coins left" %
          (len(facts["plays"]), len(facts["bought"]), facts["beaten"] or "none", facts["save"]["Coins"]))


if __name__ == "__main__":
    sys.exit(main())

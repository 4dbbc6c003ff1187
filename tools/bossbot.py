#!/usr/bin/env python3
"""Plans an input script that beats a boss scene headless the way a person
could: walk over the first guns, fire at most five times a second and only
while the boss attacks and the hero faces it, keep well away from where each
falling rock comes down, and fetch the new gun that a rest phase lays within
reach. Rocks fall where the seed puts them, whatever the hero does, so their
drop points come from the game's trace ("rocks"); a run that dies shows the
rocks up to then, and the plan is made again until the boss falls.

The plan is a search over the hero's position in steps of 10 frames: a step
holds still or runs one way; a position closer than the margin to a rock
coming down is ruled out, and the margin grows with every change of
direction since the hero last stood pressed against a wall, as each may
come a few frames early or late; each change of direction, each step facing
away from the boss while it attacks, and a position near a rock cost
something.

    tools/bossbot.py build/test/three-isles Boss1 -o tests/e2e/boss/Boss1.input
    tools/bossbot.py build/test/three-isles Boss2 --margin 0.1 -o tests/e2e/boss/Boss2.input

(Boss2's floor between its ledge and terrace is short: the default margin
finds no way there, and its script keeps the smaller one.)

With --road FILE the script starts with FILE's lines (a walk on a map into
the boss scene, header included) and the fight's lines follow from the frame
the boss scene starts; --save NAME=VALUE... writes the save file each run
starts from.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_scenes import ARENAS, FLOOR, BOSS_X, DROP_Y, START  # noqa: E402

STEP = 10           # frames a plan step lasts: no two direction changes closer
SPEED = 0.1         # units the hero runs in a frame
HALF = 0.39         # half the hero's width
ROCK = 0.42         # a rock's radius
TOP = FLOOR + 1.89  # the top of a hero standing on the floor
FIRE_EVERY = 10     # frames between presses of fire: five a second
PHASE = 250         # frames of an attack or a rest phase
GRID = 10           # positions a unit
UNDER_STICK = 3.9   # a hero left of this is under the on-screen stick (a thumb hides him)


def arena_of(scene):
    a = ARENAS[int(scene[-1])]
    lo = a["ledge"] + HALF  # the side of the ledge at the left end: a wall
    hi = BOSS_X - 1.1 - 0.2 - HALF  # the boss's wall
    terrace = [x for (x, y) in a["cells"] if y < FLOOR + 2]
    if terrace:
        hi = min(hi, min(terrace) - HALF)
    wall = True  # the boss's wall or the terrace's side stops a hero who runs on
    if a["water"]:
        hi, wall = min(hi, min(a["water"]) - 0.3), False
    shelters = [x for (x, y) in a["cells"] if y >= FLOOR + 2]
    shelter = (min(shelters), max(shelters) + 1) if shelters else None
    gravity = 40 * (0.4 if a["rock"].endswith("Ice") else 0.3)
    reach = [(x, y) for x, y in a["shots"] if y < FLOOR + 1 and lo - 0.8 <= x <= hi + 0.8]
    return {"lo": lo, "hi": hi, "hi_wall": wall, "shelter": shelter, "gravity": gravity, "guns": a["guns"],
            "spots": a["shots"], "reach": reach}


def rock_danger(arena, x_rock, spawned):
    """Frames in which a rock dropped at x_rock in frame `spawned` could touch
    a hero standing on the floor: from its bottom passing his head to its
    breaking on the floor (or never, when a shelter catches it)."""
    s = arena["shelter"]
    if s and x_rock + ROCK > s[0] and x_rock - ROCK < s[1]:
        return []
    y, v, dt, frames, n = DROP_Y, 0.0, 0.02, [], spawned
    while y - ROCK > FLOOR:
        n += 1
        v -= arena["gravity"] * dt
        y += v * dt
        if y - ROCK < TOP:
            frames.append(n)
    return frames


def run(game, scene, script, save, frames):
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "data")
        os.mkdir(data)
        if save:
            subprocess.run([game, "save", "write", os.path.join(data, "PlayerData.dat")] + save, check=True,
                           stdout=subprocess.DEVNULL)
        path = os.path.join(tmp, "plan.input")
        trace = os.path.join(tmp, "trace.jsonl")
        with open(path, "w") as fh:
            fh.write(script)
        subprocess.run([game, "--headless", "--input", path, "--frames", str(frames), "--data-dir", data,
                        "--trace", trace], check=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                       stdout=subprocess.DEVNULL)
        with open(trace) as fh:
            return [json.loads(line) for line in fh]


def rocks_seen(rows, scene, at):
    """(frame of the boss scene, x) of every rock the trace saw appear before a
    death's reload started the fight again. The trace rounds to a tenth, so a
    rock still shows its drop height a few frames after it appeared."""
    out, before = [], set()
    dead = next((r["frame"] for r in rows if r.get("dead") and r["scene"] == scene), None)
    for r in rows:
        if r["scene"] != scene or r["frame"] < at:
            continue
        if dead is not None and r["frame"] > dead + 100:
            break
        up = set()
        for item in filter(None, r.get("rocks", "").split(",")):
            x, y = (float(v) for v in item.split(":"))
            if abs(y - DROP_Y) < 0.05:
                up.add(x)
        out += [(r["frame"] - at, x) for x in sorted(up - before)]
        before = up
    return out


def plan(arena, rocks, end, margin):
    """Per step, the Hor value held: 1, 0 or -1. Dynamic programming over
    (step, position, facing, next duty, doubt), where the duties in order are:
    walk over the first guns, then fetch each new gun laid within reach; the
    doubt counts the direction changes since the hero last stood pressed
    against a wall, each of which a person may make a few frames early or
    late, so the room kept from a rock grows with it."""
    lo, hi = round(arena["lo"] * GRID), round(arena["hi"] * GRID)
    steps = end // STEP + 1
    danger = {}
    for spawned, x in rocks:
        for f in rock_danger(arena, x, spawned):
            danger.setdefault(f, []).append(x)
    duties = [(0, PHASE // 2, max(arena["guns"]) - 0.7, 99)]  # (from, until, x >= ..., x <= ...)
    for k, (sx, _) in enumerate(arena["reach"]):
        for rest in range(1, end // (2 * PHASE) + 1):
            if arena["spots"][(rest - 1) % len(arena["spots"])][0] == sx:
                a = (2 * rest - 1) * PHASE
                duties.append((a + 5, a + PHASE - 40, sx - 0.7, sx + 0.7))
    duties.sort()
    jitter = 0.4  # units run in the four frames a press may be off

    def attack(f):
        return (f // PHASE) % 2 == 0

    memo = {}

    def step_cost(k, x, a, doubt):
        """Cost of holding `a` through step k from position x; None if a rock
        comes down too close. Returns (cost, end position)."""
        key = (k, x, a, doubt)
        if key in memo:
            return memo[key]
        need = HALF + ROCK + margin + jitter * doubt
        c, nx = 0.0, x
        edge = hi if arena["hi_wall"] else hi - round(jitter * doubt * GRID)
        for i in range(STEP):
            nx = max(lo, min(hi, nx + a))
            if nx > edge:  # the pool's edge is no wall: a hero who runs on falls in
                memo[key] = None
                return None
            for xr in danger.get(k * STEP + i + 1, ()):
                d = abs(nx / GRID - xr)
                if d < need:
                    memo[key] = None
                    return None
                c += max(0.0, need + 1.0 - d)
        memo[key] = (c, nx)
        return memo[key]

    INF = float("inf")
    start = round(START * GRID)
    best = {(start, 1, 0, 0, 0): (0.0, None)}  # (x, facing, duty, doubt, held)
    history = []
    for k in range(steps):
        f0 = k * STEP
        nxt = {}
        for (x, face, duty, doubt, held), (c, _) in best.items():
            for a in (0, 1, -1):
                nd = doubt if a == held else min(3, doubt + 1)
                if a and a == held and (x == lo if a < 0 else x == hi and arena["hi_wall"]):
                    nd = 0  # pressed against a wall for a whole step: the place is sure again
                r = step_cost(k, x, a, nd)
                if r is None:
                    continue
                cost, nx = r
                nface = a or face
                cost += c + 0.3 * (a != held) + 0.05 * (a != 0) + (2.0 if attack(f0) and nface < 0 else 0) \
                    + (0.4 if nx < UNDER_STICK * GRID else 0)
                d = duty
                if d < len(duties):
                    fa, fb, xa, xb = duties[d]
                    if fa <= f0 + STEP and xa <= nx / GRID <= xb:
                        d += 1
                    elif f0 + STEP > fb:
                        continue
                key = (nx, nface, d, nd, a)
                if cost < nxt.get(key, (INF,))[0]:
                    nxt[key] = (cost, (x, face, duty, doubt, held, a))
        if not nxt:
            return None, k * STEP
        history.append(nxt)
        best = nxt
    key = min(best, key=lambda s: best[s][0])
    actions = []
    for k in range(steps - 1, -1, -1):
        _, (x, face, duty, doubt, held, a) = history[k][key]
        actions.append(a)
        key = (x, face, duty, doubt, held)
    return actions[::-1], None


def script(scene, actions, end, fire_until, seed, road=None, at=0):
    if road:
        lines = road.rstrip("\n").split("\n") + ["# %s from frame %d, made by tools/bossbot.py" % (scene, at)]
    else:
        lines = ["# three-isles input 1 scene=%s seed=%d" % (scene, seed)]
    lines.append("# walk over the guns; fire five times a second while the boss attacks; keep clear of the rocks")
    events, held, face, facing = [], 0, 1, []
    for k, a in enumerate(actions):
        if a != held:
            events.append((k * STEP, "Hor %d" % a))
            held = a
        face = a or face
        facing.append(face)

    def faces_boss(f):  # the steps around the press too, as presses may move
        return all(facing[min(len(facing) - 1, max(0, (f + d) // STEP))] > 0 for d in (-STEP, 0, STEP))

    for f in range(40, fire_until, FIRE_EVERY):
        if (f // PHASE) % 2 == 0 and 10 <= f % PHASE <= PHASE - 20 and faces_boss(f):
            events += [(f, "E down"), (f + 2, "E up")]
    for f, what in sorted(events, key=lambda e: (e[0], e[1].startswith("E"))):
        lines.append("%d %s" % (f + at, what))
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("scene")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--margin", type=float, default=0.3, help="room kept from a falling rock, units")
    ap.add_argument("--tries", type=int, default=30)
    ap.add_argument("--road")
    ap.add_argument("--save", nargs="*", default=[])
    a = ap.parse_args()
    road = open(a.road).read() if a.road else None
    at = 0
    if road:
        rows = run(a.game, a.scene, road, a.save, 2000)
        at = next((r["frame"] for r in rows if r["scene"] == a.scene), None)
        if at is None:
            sys.exit("%s: the road never reaches %s" % (a.road, a.scene))
    arena = arena_of(a.scene)
    end = 8 * PHASE
    # Rocks fall where the seed puts them as long as the boss lives, so a run
    # that does not shoot shows every rock of the fight that the hero lives
    # through; a plan is made for them, and again, until a run shows no new one.
    rocks = []
    for attempt in range(a.tries):
        actions, stuck = plan(arena, rocks, end, a.margin)
        if actions is None:
            sys.exit("%s: no way through the rocks at frame %d with a margin of %.2f" % (a.scene, stuck, a.margin))
        rows = run(a.game, a.scene, script(a.scene, actions, end, 0, a.seed, road, at), a.save, at + end)
        new = set(rocks_seen(rows, a.scene, at)) - set(rocks)
        dead = next((r for r in rows if r.get("dead") and r["scene"] == a.scene), None)
        if not new:
            if dead:
                before = rows[dead["frame"] - 1]
                sys.exit("%s: died at frame %d with every rock known: hero at %.2f, rocks %s"
                         % (a.scene, dead["frame"], before["heroX"], before["rocks"]))
            break
        rocks = sorted(set(rocks) | new)
        print("%s: %s; %d rocks known" % (a.scene, "died at frame %d" % dead["frame"] if dead else "lived", len(rocks)))
    else:
        sys.exit("%s: no plan found in %d tries" % (a.scene, a.tries))
    text = script(a.scene, actions, end, end, a.seed, road, at)
    rows = run(a.game, a.scene, text, a.save, at + end + 250)
    dead = next((r for r in rows if r.get("dead") and r["scene"] == a.scene), None)
    won = next((r for r in rows if r["scene"] == "Menu" and r["frame"] > at), None)
    if dead:
        before = rows[dead["frame"] - 1]
        print("at the death (frame %d): hero at %.2f, %.2f, rocks %s" % (dead["frame"], before["heroX"], before["heroY"], before["rocks"]))
    if dead or not won:
        sys.exit("%s: the plan that lives through every rock %s" % (a.scene, "dies" if dead else "does not beat the boss"))
    fell = next(r["frame"] - at for r in rows if r["scene"] == a.scene and r.get("bossHealth", 1) <= 0)
    with open(a.output, "w") as fh:
        fh.write(text)
    print("%s: won, the boss fell at frame %d, Menu at frame %d, %d plans" % (a.scene, fell, won["frame"], attempt + 1))


if __name__ == "__main__":
    main()

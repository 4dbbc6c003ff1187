#!/usr/bin/env python3
"""Plans an input script that beats a boss scene headless: walk right over
the gun pickups, stop, fire every other frame; wherever a run dies under a
rock, step aside from that rock a little earlier and play again. Rock
positions come from the game's trace ("rocks"), so the plan follows the run
the game really plays (fixed seed, fixed frame time).

    tools/bossbot.py build/test/three-isles Boss1 -o tests/e2e/boss/Boss1.input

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

STOP_AT = 7.0      # where the hero stops to shoot (all guns lie before it)
SHOTS = 46         # taps of E, one every other frame (60 shots in hand, 34 hits needed)
LEAD = 32          # frames before a death at which the dodge starts
STEP = 14          # frames of running in a dodge (about 1.4 units)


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


def script(scene, stop, dodges, seed, road=None, at=0):
    hor = {0: 1.0, stop: 0.0}
    for start, d in dodges:
        hor[start] = float(d)
        hor[start + STEP] = 0.0
        if d < 0:  # face the boss again, or the bullets fly away from it
            hor[start + STEP] = 1.0
            hor[start + STEP + 1] = 0.0
    if road:
        lines = road.rstrip("\n").split("\n") + ["# %s from frame %d, made by tools/bossbot.py" % (scene, at)]
    else:
        lines = ["# three-isles input 1 scene=%s seed=%d" % (scene, seed)]
    lines.append("# walk over the guns, shoot, step aside from falling rocks")
    events = [(f, "Hor %g" % v) for f, v in hor.items()]
    for k in range(SHOTS):
        f = stop + 2 + 2 * k
        events += [(f, "E down"), (f + 1, "E up")]
    for f, what in sorted(events, key=lambda e: (e[0], e[1].startswith("E"))):
        lines.append("%d %s" % (f + at, what))
    return "\n".join(lines) + "\n"


def rocks_of(row):
    out = []
    for item in filter(None, row.get("rocks", "").split(",")):
        x, y = item.split(":")
        out.append((float(x), float(y)))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("scene")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--seed", type=int, default=1)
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
    frames = at + 700
    if True:
        walk = run(a.game, a.scene, script(a.scene, 10 ** 6, [], a.seed, road, at), a.save, at + 120)
        stop = next(r["frame"] for r in walk if r["scene"] == a.scene and r["heroX"] >= STOP_AT) - at
        dodges = []
        for attempt in range(a.tries):
            text = script(a.scene, stop, dodges, a.seed, road, at)
            rows = run(a.game, a.scene, text, a.save, frames)
            dead = next((r for r in rows if r.get("dead") and r["scene"] == a.scene), None)
            if dead is None:
                won = next((r for r in rows if r["scene"] == "Menu" and r["frame"] > at), None)
                if won is None:
                    sys.exit("%s: the hero lived but the boss did not fall in %d frames" % (a.scene, frames))
                with open(a.output, "w") as fh:
                    fh.write(text)
                print("%s: won, Menu at frame %d, %d dodges, %d tries" % (a.scene, won["frame"], len(dodges), attempt + 1))
                return
            before = rows[dead["frame"] - 1]
            hx = before["heroX"]
            near = min(rocks_of(before), key=lambda r: abs(r[0] - hx) + abs(r[1] - before["heroY"]), default=(hx, 0))
            d = -1 if near[0] > hx else 1
            if hx > 14.5:
                d = -1
            if hx < 2.5:
                d = 1
            dodges.append((max(stop + 1, dead["frame"] - at - LEAD), d))
            dodges.sort()
            print("%s: died at frame %d at x %.1f under a rock at %.1f; dodging %s" % (a.scene, dead["frame"], hx, near[0],
                                                                                     "left" if d < 0 else "right"))
    sys.exit("%s: no plan found in %d tries" % (a.scene, a.tries))


if __name__ == "__main__":
    main()

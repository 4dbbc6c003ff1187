#!/usr/bin/env python3
"""Writes the scenes of the levels in this folder: every LevelN.py (or the
scenes named on the command line) into assets/scenes/<Scene>.tmj.
--check writes them into a temporary folder instead and fails when a
committed scene differs from its source."""
import filecmp
import pathlib
import runpy
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from kit import Level, LevelError  # noqa: E402

SCENES = HERE.parent.parent / "assets" / "scenes"
NOT_LEVELS = {"kit", "build", "check_tiled"}


def sources(names):
    found = sorted(p for p in HERE.glob("*.py") if p.stem not in NOT_LEVELS)
    if not names:
        return found
    by_name = {p.stem: p for p in found}
    missing = [n for n in names if n not in by_name]
    if missing:
        raise SystemExit("no level source tools/levels/%s.py" % missing[0])
    return [by_name[n] for n in names]


def level_of(path):
    lv = runpy.run_path(str(path), run_name="level_" + path.stem)["level"]()
    if not isinstance(lv, Level) or lv.scene != path.stem:
        raise LevelError("%s: level() must return the Level named %s" % (path.name, path.stem))
    return lv


def main(argv):
    check = "--check" in argv
    names = [a for a in argv if a != "--check"]
    try:
        if not check:
            for src in sources(names):
                print("wrote", level_of(src).write(SCENES).relative_to(SCENES.parent.parent))
            return 0
        stale = []
        with tempfile.TemporaryDirectory() as tmp:
            for src in sources(names):
                out = level_of(src).write(tmp)
                committed = SCENES / out.name
                if not committed.exists() or not filecmp.cmp(out, committed, shallow=False):
                    stale.append(committed.name)
        for name in stale:
            print("assets/scenes/%s differs from tools/levels/%s.py: run tools/levels/build.py %s"
                  % (name, name[:-4], name[:-4]))
        return 1 if stale else 0
    except LevelError as e:
        print("error:", e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env bash
# Plays every input script of tests/e2e headless with one build of the game,
# each from an empty data folder, for 700 frames past its last line:
#   OUT/NAME.trace.jsonl, OUT/NAME/PlayerData.dat, OUT/NAME.frames
# Two builds (CPUs, the browser) ran the same game when these match byte for byte.
#   scripts/play-e2e.sh GAME-COMMAND OUT     (GAME-COMMAND may be a wrapper script)
set -euo pipefail
game=$1 out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
pids=()
for script in "$root"/tests/e2e/*.input; do
  name=$(basename "$script" .input)
  last=$(grep -vE '^[[:space:]]*(#|$)' "$script" | awk '{f=$1} END {print f+0}')
  frames=$((last + 700))
  echo "$frames" >"$out/$name.frames"
  rm -rf "${out:?}/$name"; mkdir -p "$out/$name"
  SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$out/$name" --frames "$frames" --input "$script" \
    --trace "$out/$name.trace.jsonl" >"$out/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || { tail -5 "$out"/*.log >&2; exit 1; }

#!/usr/bin/env bash
# Plays every input script below tests/e2e headless with one build of the
# game, each from an empty data folder, for the frames its "# frames N" comment
# names, and at least 700 frames past its last line:
#   OUT/NAME.trace.jsonl, OUT/NAME/PlayerData.dat, OUT/NAME.frames, OUT/NAME.script
# (NAME is the script's path below tests/e2e with "_" for "/"). Two builds (two
# CPUs, the browser) ran the same game when these match byte for byte.
#   scripts/play-e2e.sh GAME-COMMAND OUT     (GAME-COMMAND may be a wrapper script)
set -euo pipefail
game=$1 out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
pids=()
while IFS= read -r script; do
  rel=${script#"$root/tests/e2e/"}
  name=${rel%.input}; name=${name//\//_}
  last=$(grep -E '^[[:space:]]*[0-9]+[[:space:]]' "$script" | awk '{f=$1} END {print f+0}')
  named=$(sed -nE 's/^# frames ([0-9]+).*/\1/p' "$script" | head -1)
  frames=$((last + 700 > ${named:-0} ? last + 700 : named))
  echo "$frames" >"$out/$name.frames"
  echo "$rel" >"$out/$name.script"
  rm -rf "${out:?}/$name"; mkdir -p "$out/$name"
  SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$out/$name" --frames "$frames" --input "$script" \
    --trace "$out/$name.trace.jsonl" >"$out/$name.log" 2>&1 &
  pids+=($!)
done < <(find "$root/tests/e2e" -name '*.input' | sort)
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || { tail -5 "$out"/*.log >&2; exit 1; }

#!/usr/bin/env bash
# Peak memory (maximum resident set) of a headless and of a windowed run of
# "Level1" with its end-to-end input script.
build=${1:-build/bench}
bin="$build/three-isles"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }
kb=$(peak "$bin" --headless --scene Level1 --frames 1500 --input tests/e2e/level1.input --data-dir "$data")
echo "figure peak_memory_headless $(awk "BEGIN{printf \"%.1f\", $kb/1024}") MB"
if command -v xvfb-run >/dev/null; then
  kb=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x600x24' /usr/bin/time -f "%M" "$bin" --windowed --scene Level1 --frames 1500 --input tests/e2e/level1.input --data-dir "$data" 2>&1 >/dev/null | tail -1)
  echo "figure peak_memory_windowed $(awk "BEGIN{printf \"%.1f\", $kb/1024}") MB"
fi

#!/usr/bin/env bash
# Peak memory (maximum resident set) of a headless run of "Level1" with its
# end-to-end input script; windowed.sh measures the windowed run.
build=${1:-build/bench}
bin="$build/three-isles"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }
kb=$(peak "$bin" --headless --scene Level1 --frames 1500 --input tests/e2e/level1.input --data-dir "$data")
echo "figure peak_memory_headless $(awk "BEGIN{printf \"%.1f\", $kb/1024}") MB"

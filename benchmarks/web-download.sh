#!/usr/bin/env bash
# What a first visit of the web page downloads, gzipped (as a server that
# compresses sends it), from the last `./web --build-only` in build/web.
set -u
cd "$(dirname "$0")/.."
page=build/web
[ -f "$page/index.html" ] || { echo "web-download: no web build in $page (./web --build-only makes one), skipped"; exit 0; }
total=0 raw=0
for f in "$page"/*; do
  [ -f "$f" ] || continue
  size=$(gzip -9 -c "$f" | wc -c)
  echo "   $(basename "$f"): $(wc -c <"$f") bytes, $size gzipped"
  total=$((total + size)) raw=$((raw + $(wc -c <"$f")))
done
echo "figure web_first_visit_bytes $raw bytes"
echo "figure web_first_visit_gzipped $(awk -v b=$total 'BEGIN { printf "%.2f", b / 1e6 }') MB"

#!/usr/bin/env bash
# Start to first drawn frame, windowed under Xvfb: the game run for one frame
# of "Level1" beside a bare SDL program that opens a window and a renderer and
# presents once. Runs alternate, so both meet the same load; medians of 15.
set -u
build=${1:-build/bench}
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { echo "startup: no xvfb-run, skipped"; exit 0; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat >"$data/run.sh" <<SH
#!/usr/bin/env bash
ms() { date +%s%N; }
game=() bare=()
for i in \$(seq 15); do
  t=\$(ms); SDL_AUDIODRIVER=dummy $build/three-isles --windowed --scene Level1 --frames 1 --data-dir $data >/dev/null 2>&1; game+=(\$(( (\$(ms) - t) / 1000 )))
  t=\$(ms); $build/ti_bare_start >/dev/null 2>&1; bare+=(\$(( (\$(ms) - t) / 1000 )))
done
median() { printf '%s\n' "\$@" | sort -n | sed -n 8p; }
g=\$(median "\${game[@]}"); b=\$(median "\${bare[@]}")
echo "figure startup_first_frame_game \$g us"
echo "figure startup_first_frame_bare_sdl \$b us"
echo "figure startup_ratio \$(awk -v g=\$g -v b=\$b 'BEGIN { printf "%.2f", g / b }') x"
SH
chmod +x "$data/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$data/run.sh"

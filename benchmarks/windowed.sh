#!/usr/bin/env bash
# A 30 s windowed run of "Level1" with its end-to-end input script (1500
# frames at 50 a second) beside a bare SDL loop that presents as many frames
# with as many picture copies a frame, under Xvfb: process CPU time per frame
# and peak memory (maximum resident set) of each, and their ratio and difference.
set -u
build=${1:-build/bench}
. "$(dirname "$0")/xvfb-setup.bash" windowed
cat >"$data/run.sh" <<SH
#!/usr/bin/env bash
# CPU seconds (user + system), peak kB
measure() { /usr/bin/time -f "%U %S %M" -o $data/time "\$@" >/dev/null 2>>$data/err; awk '{ print \$1 + \$2, \$3 }' $data/time; }
THREE_ISLES_DRAW_STATS=1 SDL_AUDIODRIVER=dummy measure $build/three-isles --windowed --scene Level1 --frames 1500 \
  --input tests/e2e/level1.input --data-dir $data >$data/game
set -- \$(grep -m1 '^drawn ' $data/err) || { echo "windowed: the game said nothing of its drawing" >&2; cat $data/err >&2; exit 1; }
frames=\$2 copies=\$4
per=\$(( (copies + frames / 2) / frames ))
measure $build/ti_bare_loop \$frames \$per >$data/bare
read gc gm <$data/game
read bc bm <$data/bare
echo "windowed run: \$frames frames, \$per copies a frame"
awk -v f=\$frames -v gc=\$gc -v bc=\$bc -v gm=\$gm -v bm=\$bm 'BEGIN {
  printf "figure cpu_per_frame_game %.3f ms\n", gc * 1000 / f
  printf "figure cpu_per_frame_bare_sdl %.3f ms\n", bc * 1000 / f
  printf "figure cpu_per_frame_ratio %.2f x\n", gc / bc
  printf "figure peak_memory_windowed %.1f MiB\n", gm / 1024
  printf "figure peak_memory_bare_sdl %.1f MiB\n", bm / 1024
  printf "figure peak_memory_over_bare_sdl %.1f MiB\n", (gm - bm) / 1024
}'
SH
chmod +x "$data/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$data/run.sh"

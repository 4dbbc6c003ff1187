#!/usr/bin/env bash
# Start to first drawn frame, windowed under Xvfb: the game run for one frame
# of "Level1" beside a bare SDL program that opens a window and a renderer and
# presents once. Both say when their first present returned; the figures are
# launch to that moment, and launch to exit beside them. Runs alternate, so
# both meet the same load, and each starts after a pause, so that neither pays
# for the previous one's teardown in the display server; medians of 15.
set -u
build=${1:-build/bench}
. "$(dirname "$0")/xvfb-setup.bash" startup
cat >"$data/run.sh" <<SH
#!/usr/bin/env bash
# One timed start: microseconds to the first present and to the exit, and the renderer's name.
timed() {
  sleep 0.3
  local t=\$(date +%s%N) err=$data/err
  "\$@" >/dev/null 2>\$err
  local end=\$(date +%s%N) mark
  mark=\$(grep -m1 '^first present ' \$err) || { echo "startup: no first present from \$1" >&2; cat \$err >&2; exit 1; }
  set -- \$mark
  echo "\$(( (\$3 - t) / 1000 )) \$(( (end - t) / 1000 )) \$4"
}
for i in \$(seq 15); do
  THREE_ISLES_PRESENT_MARK=1 SDL_AUDIODRIVER=dummy timed $build/three-isles --windowed --scene Level1 --frames 1 --data-dir $data >>$data/game
  timed $build/ti_bare_start >>$data/bare
done
median() { cut -d' ' -f\$1 \$2 | sort -n | sed -n 8p; }
[ "\$(cut -d' ' -f3 $data/game | sort -u)" = "\$(cut -d' ' -f3 $data/bare | sort -u)" ] || { echo "startup: the two drew with different renderers" >&2; exit 1; }
echo "renderer \$(cut -d' ' -f3 $data/bare | sort -u)"
gp=\$(median 1 $data/game) bp=\$(median 1 $data/bare) ge=\$(median 2 $data/game) be=\$(median 2 $data/bare)
echo "figure startup_first_present_game \$gp us"
echo "figure startup_first_present_bare_sdl \$bp us"
echo "figure startup_ratio \$(awk -v g=\$gp -v b=\$bp 'BEGIN { printf "%.2f", g / b }') x"
echo "figure startup_to_exit_game \$ge us"
echo "figure startup_to_exit_bare_sdl \$be us"
echo "figure startup_to_exit_ratio \$(awk -v g=\$ge -v b=\$be 'BEGIN { printf "%.2f", g / b }') x"
SH
chmod +x "$data/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$data/run.sh"

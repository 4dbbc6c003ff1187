#!/usr/bin/env bash
# The game cross-built for ARM64 (Debian's cross toolchain and arm64 packages,
# Box2D from Debian's source with the project's flags) and run under
# qemu-aarch64: the unit tests, then every input script of tests/e2e on both
# CPUs, whose traces and save files must match byte for byte.
#   tests/cross/arm64-check.sh NATIVE-BUILD-DIR
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$(cd "$1" && pwd)
cd "$root"
jobs=$(nproc)
build=build/arm64
fail() { echo "arm64: $*" >&2; exit 1; }

t0=$(date +%s)
scripts/deps-from-source.sh arm64 build/deps/arm64 "$root/scripts/aarch64-linux-gnu.cmake" || fail "Box2D did not build"
# The native suites' optimisation without their debug information, which is
# a good part of a cross build's time on a small machine.
if ! { cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTI_BENCH=OFF \
         -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
         -DCMAKE_TOOLCHAIN_FILE="$root/scripts/aarch64-linux-gnu.cmake" \
         -Dbox2d_DIR="$root/build/deps/arm64/lib/cmake/box2d" && cmake --build $build -j"$jobs"; } >$build.log 2>&1; then
  tail -40 $build.log; fail "the cross build failed (log: $build.log)"
fi
t1=$(date +%s)
echo "figure arm64_cross_build_s $((t1 - t0)) s"
# No warning that the native build (its log beside its folder) does not give too.
warnings() { grep -ho '[^ ]*: warning: .*' "$@" 2>/dev/null | sed -E 's/:[0-9]+:[0-9]+:/:/' | sort -u; }
new=$(comm -23 <(warnings $build.log) <(warnings "$native.log"))
[ -z "$new" ] || { echo "$new" | head; fail "compiler warnings only the cross build gives"; }
# No fused multiply-add in anything built here (the game and Box2D).
fused=$(aarch64-linux-gnu-objdump -d $build/three-isles | grep -cE '\sf(n?madd|n?msub|mla|mls)\s')
[ "$fused" -eq 0 ] || fail "$fused fused multiply-add instructions in three-isles"

out=$(cd $build && SDL_AUDIODRIVER=dummy ctest -j"$jobs" --output-on-failure 2>&1)
rc=$?
t2=$(date +%s)
echo "$out" | grep -E "tests passed|tests failed|\*\*\*Failed|\*\*\*Timeout"
# What was skipped, and why.
grep -ho "skipped under .*" $build/Testing/Temporary/LastTest.log | sort -u | sed 's/^/   /'
echo "figure arm64_unit_tests_under_qemu_s $((t2 - t1)) s"
[ $rc -eq 0 ] || fail "unit tests failed under qemu-aarch64"

scripts/play-e2e.sh "$native/three-isles" build/arm64-e2e/x86-64 || fail "the native runs failed"
scripts/play-e2e.sh "$root/$build/three-isles-emulated" build/arm64-e2e/arm64 || fail "the runs under qemu-aarch64 failed"
status=0
for f in build/arm64-e2e/x86-64/*.frames; do
  name=$(basename "$f" .frames)
  for file in $name.trace.jsonl $name/PlayerData.dat; do
    if cmp -s "build/arm64-e2e/x86-64/$file" "build/arm64-e2e/arm64/$file"; then
      echo "   same on x86-64 and arm64: $file"
    else
      echo "   DIFFERENT on x86-64 and arm64: $file"
      cmp "build/arm64-e2e/x86-64/$file" "build/arm64-e2e/arm64/$file" | head -1
      status=1
    fi
  done
done
# The sound generator writes the same files on both CPUs, and the ones in
# assets/ are their Ogg Vorbis encoding (made on x86-64 by sfxogg); every
# sound in assets/ comes from sfxgen.
rm -rf build/arm64-e2e/sfx && mkdir -p build/arm64-e2e/sfx/x86-64 build/arm64-e2e/sfx/arm64
"$native/sfxgen" build/arm64-e2e/sfx/x86-64 >/dev/null && qemu-aarch64 $build/sfxgen build/arm64-e2e/sfx/arm64 >/dev/null \
  || fail "sfxgen failed"
[ -x "$native/sfxogg" ] || fail "no sfxogg in $native (it needs libvorbis-dev)"
for f in build/arm64-e2e/sfx/x86-64/*.wav; do
  name=$(basename "$f" .wav)
  cmp -s "$f" "build/arm64-e2e/sfx/arm64/$name.wav" || { echo "   DIFFERENT on x86-64 and arm64: $name.wav"; status=1; }
  "$native/sfxogg" "$f" "build/arm64-e2e/sfx/x86-64/$name.ogg" || fail "sfxogg failed on $name.wav"
  cmp -s "build/arm64-e2e/sfx/x86-64/$name.ogg" "assets/sounds/$name.ogg" \
    || { echo "   assets/sounds/$name.ogg is not the encoding of sfxgen's $name.wav"; status=1; }
done
for f in assets/sounds/*; do
  [ -f "build/arm64-e2e/sfx/x86-64/$(basename "${f%.*}").wav" ] || { echo "   $f is not one of sfxgen's"; status=1; }
done
[ $status -eq 0 ] && echo "   same on x86-64 and arm64, and encoded as in assets/sounds: $(ls build/arm64-e2e/sfx/x86-64/*.wav | wc -l) files of sfxgen"
[ $status -eq 0 ] || fail "the two CPUs computed differently"
echo "arm64: all passed ($(echo "$out" | grep -E 'tests passed' | tail -1))"

#!/usr/bin/env bash
# Builds the libraries the game links from Debian's own source packages, with
# the project's float rule (-ffp-contract=off), for targets where Debian's
# binaries cannot be used: the browser (none exist) and ARM64 (its Box2D fuses
# multiply-adds, so its floats differ from x86-64).
#
#   scripts/deps-from-source.sh web   PREFIX              SDL2, FreeType, SDL2_image, SDL2_ttf, SDL2_mixer, Box2D, nlohmann-json
#   scripts/deps-from-source.sh arm64 PREFIX TOOLCHAIN    Box2D
#
# Sources are unpacked once into build/deps/src (apt-get source; needs a
# deb-src entry, see ti_enable_deb_src in scripts/deps.sh). A library is rebuilt
# only when its recipe line below changes (a stamp file in PREFIX keeps it).
set -euo pipefail
target=$1 prefix=$2 toolchain=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/build/deps/src
work=$prefix/build
flags="-O2 -ffp-contract=off"
mkdir -p "$src" "$work" "$prefix"
prefix=$(cd "$prefix" && pwd) work=$prefix/build

fetch() { # debian-source-name dir-glob
  local dir
  dir=$(ls -d "$src"/$2 2>/dev/null | head -1 || true)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$1" >"$src/$1.log" 2>&1) || { cat "$src/$1.log" >&2; exit 1; }
    dir=$(ls -d "$src"/$2 | head -1)
  fi
  echo "$dir"
}

configure_cmd() {
  case $target in
    web) echo "emcmake cmake" ;;
    arm64) echo "cmake -DCMAKE_TOOLCHAIN_FILE=$toolchain" ;;
  esac
}

build() { # name debian-source dir-glob cmake-args...
  local name=$1 pkg=$2 glob=$3; shift 3
  local recipe="$target $flags $*"
  if [ "$(cat "$prefix/$name.stamp" 2>/dev/null)" = "$recipe" ]; then return 0; fi
  local dir; dir=$(fetch "$pkg" "$glob")
  echo "   building $name from $(basename "$dir")"
  rm -rf "${work:?}/$name"
  if ! { $(configure_cmd) -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
           -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@" \
         && cmake --build "$work/$name" -j"${TI_JOBS:-$(nproc)}" && cmake --install "$work/$name"; } \
       >"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log" >&2; echo "building $name failed (log: $work/$name.log)" >&2; return 1
  fi
  echo "$recipe" >"$prefix/$name.stamp"
}

box2d() {
  build box2d box2d 'box2d-2.4*/' -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

case $target in
  arm64)
    [ -n "$toolchain" ] || { echo "usage: $0 arm64 PREFIX TOOLCHAIN" >&2; exit 2; }
    box2d ;;
  web)
    export NODE_PATH=/usr/share/nodejs
    # SDL2's configure runs its checks one by one for minutes: the libraries
    # that do not need it build meanwhile.
    ( build freetype freetype 'freetype-2*/' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON && box2d \
      && build nlohmann_json nlohmann-json3 'nlohmann-json3-3*/' -DJSON_BuildTests=OFF -DJSON_Install=ON ) &
    side=$!
    build sdl2 libsdl2 'libsdl2-2*/' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    wait $side
    build sdl2_image libsdl2-image 'libsdl2-image-2*/' -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
      -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
      -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
      -DSDL2IMAGE_XV=OFF
    build sdl2_ttf libsdl2-ttf 'libsdl2-ttf-2*/' -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    build sdl2_mixer libsdl2-mixer 'libsdl2-mixer-2*/' -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON ;;
  *) echo "usage: $0 web|arm64 PREFIX [TOOLCHAIN]" >&2; exit 2 ;;
esac

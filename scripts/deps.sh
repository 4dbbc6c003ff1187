#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Sourced by ./play, ./test, ./bench and ./web (and .ci/run for the extra targets).
# What building and playing need (./play).
TI_PACKAGES="cmake python3 g++ libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev fonts-dejavu-core"
# What the tests and benchmarks add (./test, ./bench): test and benchmark
# libraries, the fuzzers' compiler, a display for the window tests, the
# AppStream and desktop-entry validators, the map editor (the Tiled round trip).
TI_TEST_PACKAGES="clang libclang-rt-14-dev libgtest-dev libbenchmark-dev xvfb xauth time appstream desktop-file-utils tiled"
# The browser build and its test (the libraries come from Debian's sources).
TI_WEB_PACKAGES="emscripten ninja-build dpkg-dev fonts-dejavu-core nlohmann-json3-dev chromium python3-websocket python3-pil"
# The ARM64 cross build and its run under emulation.
TI_ARM64_PACKAGES="crossbuild-essential-arm64 qemu-user ninja-build dpkg-dev libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-mixer-dev:arm64 libsdl2-ttf-dev:arm64 libgtest-dev:arm64 libjack-dev:arm64 libjack0:arm64"

ti_missing() { # packages... -> prints the missing ones
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

ti_install_deps() { # [packages...], default TI_PACKAGES
  local missing
  # shellcheck disable=SC2086
  missing=$(ti_missing ${@:-$TI_PACKAGES} | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || {
      echo "apt-get failed" >&2; return 1; }
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
}

# apt-get source needs a deb-src entry beside the deb one.
ti_enable_deb_src() {
  grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  [ "$(id -u)" -eq 0 ] || { echo "Add a deb-src entry to the apt sources (as root) for the Debian source packages" >&2; return 1; }
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/debian-src.sources
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/debian-src.list
  fi
  apt-get update -qq
}

ti_install_test_deps() { ti_install_deps $TI_PACKAGES $TI_TEST_PACKAGES; }
ti_install_web_deps() { ti_enable_deb_src && ti_install_deps $TI_WEB_PACKAGES; }

# Adding arm64 upgrades some amd64 libraries to their arm64 twins' versions;
# the jack packages let apt resolve SDL2_mixer's arm64 dependencies.
ti_install_arm64_deps() {
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    [ "$(id -u)" -eq 0 ] || { echo "Run as root: dpkg --add-architecture arm64 && apt-get update" >&2; return 1; }
    dpkg --add-architecture arm64 && apt-get update -qq
  fi
  ti_enable_deb_src && ti_install_deps $TI_ARM64_PACKAGES
}

# True when the tools of a target are all there (./test runs its check then).
ti_have_web_tools() { [ -z "$(ti_missing $TI_WEB_PACKAGES)" ]; }
ti_have_arm64_tools() { [ -z "$(ti_missing $TI_ARM64_PACKAGES)" ]; }

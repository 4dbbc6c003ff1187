#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Sourced by ./play, ./test and ./bench.
TI_PACKAGES="cmake python3 g++ clang libclang-rt-14-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb xauth time"
ti_install_deps() {
  local missing=()
  for p in $TI_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null || {
      echo "apt-get failed" >&2; return 1; }
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

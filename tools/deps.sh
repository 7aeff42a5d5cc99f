#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the one command to run and fails.
QORV_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
               nlohmann-json3-dev libsqlite3-dev libglm-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
               libsdl2-mixer-dev libimgui-dev libzip-dev libcurl4-openssl-dev libssl-dev xvfb xauth
               librecast-dev libbullet-dev libgl-dev libgl1-mesa-dri ccache xdg-utils)

qorv_ensure_packages() {
  local missing=()
  for p in "${QORV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
      echo "error: apt-get could not install: ${missing[*]}" >&2; return 1; }
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

# Configures and builds one build folder: qorv_build DIR [--target NAME] [cmake args...]
# With --target only that program and what it links are built; without, everything configured.
qorv_build() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = "--target" ]; then
    target=(--target "$2"); shift 2
  fi
  local jobs; jobs=$(nproc 2>/dev/null || echo 4)
  cmake -S "$QORV_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" "${target[@]}"
}

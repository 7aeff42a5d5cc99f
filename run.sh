#!/usr/bin/env bash
# Builds and runs the shipped game on its built-in default data: in a window when there is a display
# (DISPLAY or WAYLAND_DISPLAY), headless without one or with --headless.
# Extra arguments go to the program (for example --headless, --frames 600 or --data-dir DIR).
# QORV_JOBS sets how many build jobs run at once (default: every processor).
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages
build="$QORV_ROOT/build/release"
log="$QORV_ROOT/build/release-build.log"
mkdir -p "$QORV_ROOT/build"
: >"$log"
# Only the game: the tests and benchmarks are neither configured nor built here (./test.sh builds them).
# A release game (no developer console) compiled as the test tree compiles its layers (optimised, with
# debug information), so that with a compiler cache a machine that ran ./test.sh compiles only what the
# development flag changes. The compiler's own lines go to the log; the terminal shows the steps done.
if ! QORV_BUILD_LOG="$log" qorv_build "$build" --target tessarks -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQORV_DEVELOPMENT_BUILD=OFF -DQORV_TESTS=OFF -DQORV_BENCH=OFF; then
  grep -v '^\[[0-9]*/[0-9]*\] ' "$log" | tail -n 40 >&2
  echo "error: the build failed; see build/release-build.log" >&2
  exit 1
fi
exec "$build/apps/tessarks/tessarks" "$@"

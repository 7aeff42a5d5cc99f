#!/usr/bin/env bash
# Builds and runs the shipped game on its built-in default data: in a window when there is a display
# (DISPLAY or WAYLAND_DISPLAY), headless without one or with --headless.
# Extra arguments go to the program (for example --headless, --frames 600 or --data-dir DIR).
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages
build="$QORV_ROOT/build/release"
log="$QORV_ROOT/build/release-build.log"
mkdir -p "$QORV_ROOT/build"
echo "Building tessarks (log: build/release-build.log)..."
# Only the game: the tests and benchmarks are neither configured nor built here (./test.sh builds them).
if ! qorv_build "$build" --target tessarks -DCMAKE_BUILD_TYPE=Release -DQORV_TESTS=OFF -DQORV_BENCH=OFF \
    >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "error: the build failed; see build/release-build.log" >&2
  exit 1
fi
exec "$build/apps/tessarks/tessarks" "$@"

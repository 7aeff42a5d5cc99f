#!/usr/bin/env bash
# Builds and runs the shipped game headless on its built-in default data.
# Extra arguments go to the program (for example --frames 600 or --data-dir DIR).
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages
build="$QORV_ROOT/build/release"
qorv_build "$build" -DCMAKE_BUILD_TYPE=Release -DQORV_BENCH=OFF >/dev/null
exec "$build/apps/tessarks/tessarks" "$@"

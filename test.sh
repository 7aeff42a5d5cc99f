#!/usr/bin/env bash
# Builds and runs every test. --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages

build="$QORV_ROOT/build/test"
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORV_SANITIZE=OFF)
if [ "${1:-}" = "--sanitize" ]; then
  build="$QORV_ROOT/build/sanitize"
  args=(-DCMAKE_BUILD_TYPE=Debug -DQORV_SANITIZE=ON -DQORV_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
qorv_build "$build" "${args[@]}"
cd "$build"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)"

#!/usr/bin/env bash
# Builds and runs every test. --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer.
# Two passes: the first runs every test but the window tests (test names with "Window." in them),
# with no display; the second runs the window tests on a virtual display of their own (xvfb-run), so
# that they run everywhere, CI included, and never open windows on the desktop.
# QORV_JOBS sets how many build and test jobs run at once (default: every processor).
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages

tree=test
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORV_SANITIZE=OFF)
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  tree=sanitize
  args=(-DCMAKE_BUILD_TYPE=Debug -DQORV_SANITIZE=ON -DQORV_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
build="$QORV_ROOT/build/$tree"
qorv_build "$build" "${args[@]}"
cd "$build"
jobs=$(qorv_jobs)
status=0
window_tests='Window\.'
echo "Running the tests of build/$tree (the window tests follow in a second pass)..."
qorv_step "tests $tree" env -u DISPLAY -u WAYLAND_DISPLAY \
  ctest --output-on-failure -j "$jobs" -E "$window_tests" || status=1

if command -v xvfb-run >/dev/null; then
  on_display=(xvfb-run -a -s "-screen 0 1280x1024x24")
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  on_display=()
else
  echo "warning: no display and no xvfb-run: the window tests did not run" >&2
  exit $status
fi
# No sound device is needed: sounds go to SDL's silent driver.
export SDL_AUDIODRIVER=dummy
if [ $sanitize -eq 1 ]; then
  # The software renderer without GL behind it: the GL driver keeps memory the leak checker cannot
  # place (its modules are unloaded by the end). The desktop bus library's own is suppressed.
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  export LSAN_OPTIONS="suppressions=$QORV_ROOT/tests/engine/platform/window-leaks.supp"
fi
echo "Running the window tests of build/$tree on a virtual display..."
# One window at a time: windows on one display share its pointer, and a window opening over
# another sends that one the pointer's real position in the middle of a pushed click.
qorv_step "window tests $tree" "${on_display[@]}" \
  ctest --output-on-failure -j 1 -R "$window_tests" || status=1
exit $status

#!/usr/bin/env bash
# Builds and runs every test. --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer.
# The window tests (test names with "Window." in them) run on a virtual display of their own
# (xvfb-run) so that they run everywhere, CI included, and never open windows on the desktop; the
# first pass hides the display from them, where they skip.
set -euo pipefail
QORV_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QORV_ROOT/tools/deps.sh"
qorv_ensure_packages

build="$QORV_ROOT/build/test"
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORV_SANITIZE=OFF)
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  build="$QORV_ROOT/build/sanitize"
  args=(-DCMAKE_BUILD_TYPE=Debug -DQORV_SANITIZE=ON -DQORV_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
qorv_build "$build" "${args[@]}"
cd "$build"
jobs=$(nproc 2>/dev/null || echo 4)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j "$jobs" || status=1

if [ $sanitize -eq 0 ]; then
  # A release build has no developer console: the developer tools' tests, built once without the
  # development flag, check that (and that the rest of the tools still work there).
  nodev="$QORV_ROOT/build/nodev"
  qorv_build "$nodev" --target devtools_tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORV_DEVELOPMENT_BUILD=OFF \
    -DQORV_BENCH=OFF || status=1
  env -u DISPLAY -u WAYLAND_DISPLAY "$nodev/tests/devtools_tests" --gtest_brief=1 || status=1
fi

window_tests='Window\.'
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
# One window at a time: windows on one display share its pointer, and a window opening over
# another sends that one the pointer's real position in the middle of a pushed click.
"${on_display[@]}" ctest --output-on-failure -j 1 -R "$window_tests" || status=1
exit $status

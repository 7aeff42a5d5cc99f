#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the one command to run and fails.
QORV_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
               nlohmann-json3-dev libsqlite3-dev libglm-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
               libsdl2-mixer-dev libimgui-dev libzip-dev libcurl4-openssl-dev libssl-dev xvfb xauth
               librecast-dev libbullet-dev libgl-dev libgl1-mesa-dri ccache mold xdg-utils)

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

# How many build and test jobs run at once: QORV_JOBS, else every processor.
qorv_jobs() {
  if [ -n "${QORV_JOBS:-}" ]; then echo "$QORV_JOBS"; else nproc 2>/dev/null || echo 4; fi
}

# Runs a command as one named step; with QORV_TIMES set to a file, appends a line to it for the step:
# its start (Unix seconds), its wall time in seconds, how deep it lies in other steps, and its name
# (tools/ci-times.sh prints them). The command's exit status is the step's.
qorv_step() {
  local name=$1; shift
  local start=$EPOCHSECONDS status=0 depth=${QORV_STEP_DEPTH:-0}
  QORV_STEP_DEPTH=$((depth + 1)) "$@" || status=$?
  if [ -n "${QORV_TIMES:-}" ]; then
    printf '%d\t%d\t%d\t%s\n' "$start" $((EPOCHSECONDS - start)) "$depth" "$name" >>"$QORV_TIMES"
  fi
  return $status
}

# Shows a build's progress on one line: ninja's "[done/all]" lines become "LABEL: done/all steps",
# rewritten in place on a terminal and every tenth of the way elsewhere. Every other line (warnings,
# errors) passes through; with QORV_BUILD_LOG set, they and the progress lines go to that file instead.
qorv_progress() {
  local label=$1 line done all shown=-1 tty=0
  [ -t 2 ] && tty=1
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      done=${BASH_REMATCH[1]}; all=${BASH_REMATCH[2]}
      [ -n "${QORV_BUILD_LOG:-}" ] && printf '%s\n' "$line" >>"$QORV_BUILD_LOG"
      if [ $tty -eq 1 ]; then
        printf '\r%s: %d/%d steps' "$label" "$done" "$all" >&2
      elif [ $((done * 10 / all)) -gt $shown ]; then
        shown=$((done * 10 / all))
        printf '%s: %d/%d steps\n' "$label" "$done" "$all" >&2
      fi
    elif [ -n "${QORV_BUILD_LOG:-}" ]; then
      printf '%s\n' "$line" >>"$QORV_BUILD_LOG"
    else
      [ $tty -eq 1 ] && printf '\r\033[K' >&2
      printf '%s\n' "$line"
    fi
  done
  [ $tty -eq 1 ] && printf '\n' >&2
  return 0
}

# Configures and builds one build folder: qorv_build DIR [--target NAME] [cmake args...]
# With --target only that program and what it links are built; without, everything configured.
# Each is a step of its own ("configure DIR", "build DIR"); the build shows its progress on one line.
qorv_build() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = "--target" ]; then
    target=(--target "$2"); shift 2
  fi
  local tree=${dir#"$QORV_ROOT"/build/}
  qorv_step "configure $tree" cmake -S "$QORV_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  qorv_step "build $tree" qorv_build_quietly "$dir" "$tree" "${target[@]}"
}

qorv_build_quietly() {
  local dir=$1 tree=$2; shift 2
  NINJA_STATUS="[%f/%t] " cmake --build "$dir" -j "$(qorv_jobs)" "$@" | qorv_progress "Building build/$tree"
  return "${PIPESTATUS[0]}"
}

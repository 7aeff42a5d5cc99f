#!/usr/bin/env bash
# Runs CI (.ci/run) and prints the wall time of each of its steps: each build tree's configure and
# build, each test pass, the runs of the game. Steps inside others are indented under them.
#   tools/ci-times.sh                 on every processor
#   taskset -c 0-7 env QORV_JOBS=8 tools/ci-times.sh     as an 8-core machine would
# Run it on a fresh clone to measure a newcomer's first CI; a second run shows the compiler cache's hits.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
times=$(mktemp)
trap 'rm -f "$times"' EXIT
export QORV_TIMES=$times
start=$EPOCHSECONDS
"$root/.ci/run"
status=$?
total=$((EPOCHSECONDS - start))
echo
echo "CI steps (wall seconds), exit status $status:"
sort -n -k1,1 -k3,3 "$times" | while IFS=$'\t' read -r _ seconds depth name; do
  printf '%*s%-*s %6d\n' $((depth * 2)) "" $((40 - depth * 2)) "$name" "$seconds"
done
printf '%-40s %6d\n' "all of .ci/run" "$total"
exit $status

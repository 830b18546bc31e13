#!/bin/bash
# Runs the desktop test suite RUNS times on two cores under CPU and fsync load, and prints
# how often each test failed: a test that depends on the pace of a thread or the disk
# shows up here long before it fails CI.
#   scripts/stress-tests.sh [RUNS] [BUILD_DIR]
# CORES (default 0,1) are the two cores the suite and its load are pinned to; LOADERS
# (default 4) busy loops load them, one loop of 8 MiB writes with fsync loads the disk, and
# JOBS (default 2) tests run at a time. EXCLUDE (a ctest -E pattern, default the package
# checks, which build the Debian package twice and wait on nothing) leaves tests out.
set -u
RUNS=${1:-20}
BUILD=$(cd "${2:-build}" && pwd)
CORES=${CORES:-0,1}
LOADERS=${LOADERS:-4}
JOBS=${JOBS:-2}
EXCLUDE=${EXCLUDE-^(Package|InstalledPackage)\.}
SCRATCH=$(mktemp -d /tmp/hexpop-stress.XXXXXX)
LOAD_PIDS=()
stop_load() {
  for pid in "${LOAD_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$SCRATCH"
}
trap stop_load EXIT
trap "exit 130" INT TERM

for _ in $(seq "$LOADERS"); do
  taskset -c "$CORES" bash -c 'while :; do :; done' & LOAD_PIDS+=($!)
done
taskset -c "$CORES" bash -c "while :; do dd if=/dev/zero of='$SCRATCH/fsync-load' bs=1M count=8 conv=fsync status=none; sync; done" &
LOAD_PIDS+=($!)

declare -A failures=()
failed_runs=0
for run in $(seq "$RUNS"); do
  log="$SCRATCH/run-$run.log"
  start=$(date +%s)
  (cd "$BUILD" && taskset -c "$CORES" ctest -j "$JOBS" --timeout 300 ${EXCLUDE:+-E "$EXCLUDE"} > "$log" 2>&1)
  code=$?
  names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Failed\|Timeout\|SEGFAULT\|Subprocess aborted\|Exception\|.*\))$/\1/p' "$log")
  for name in $names; do failures[$name]=$(( ${failures[$name]:-0} + 1 )); done
  [ $code -ne 0 ] && failed_runs=$((failed_runs + 1))
  printf 'run %d/%d: exit %d, %ds, load %s\n' "$run" "$RUNS" "$code" $(( $(date +%s) - start )) "$(cut -d' ' -f1 /proc/loadavg)"
done

echo "failed runs: $failed_runs of $RUNS"
if [ -z "${!failures[*]}" ]; then
  echo "no test failed"
else
  for name in "${!failures[@]}"; do printf '%4d  %s\n' "${failures[$name]}" "$name"; done | sort -rn
fi
[ $failed_runs -eq 0 ]

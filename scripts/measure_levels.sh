#!/bin/bash
# The level table against the designed difficulty curve: plays the whole report with the
# bot, skilled and casual players (SEEDS runs a level each, default 200), prints its wall
# time, the win rates by tens beside the designed casual curve, and checks the curve and
# the star shots (scripts/level_curve.py; exit 1 when they are off).
# Usage: scripts/measure_levels.sh [BINARY] [OUT_DIR]   (default build/hexpop, a temporary folder)
# Environment: SEEDS (200), LEVELS (1-100), WORKERS (every core; fewer with taskset).
set -euo pipefail

BINARY=${1:-build/hexpop}
OUT=${2:-$(mktemp -d)}
SEEDS=${SEEDS:-200}
LEVELS=${LEVELS:-1-100}
HERE=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$OUT/data"
PIN=()
[ -n "${WORKERS:-}" ] && PIN=(taskset -c "0-$((WORKERS - 1))")

start=$(date +%s.%N)
"${PIN[@]}" "$BINARY" --report "$OUT/report.md" --levels "$LEVELS" --seeds "$SEEDS" \
    --player bot --player skilled --player casual --data-dir "$OUT/data" 2>"$OUT/progress.txt"
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v l="$(cut -d' ' -f1 /proc/loadavg)" \
    'BEGIN { printf "report wall time: %.0f s (load average %s)\n\n", e - s, l }'
python3 "$HERE/level_curve.py" "$OUT/report.md" "$OUT/report.levels.csv"

#!/usr/bin/env bash
# A strip of headless screenshots through a pop, a win, a push-down warning and a loss,
# each named after its moment: scripts/screenshot_strip.sh [BINARY] [OUT_DIR].
# The built-in player (seed 1) makes the pop and the win; level 100 left alone makes the
# warning and the loss, under an interstitial that closes itself after two seconds.
# The frames are found in each run's own event trace, so the strip follows the game.
set -euo pipefail

BIN=${1:-build/hexpop}
OUT=${2:-build/strip}
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The frame of the first trace line of KIND.
first() { grep -m1 "\"event\":\"$2\"" "$1" | sed -E 's/^\{"frame":([0-9]+).*/\1/'; }

shot() {  # NAME FRAMES ARGS...
    local name=$1 frames=$2
    shift 2
    rm -rf "$WORK/data"
    "$BIN" --headless --frames "$frames" --data-dir "$WORK/data" --screenshot "$OUT/$name.png" "$@" >/dev/null 2>&1
    echo "$OUT/$name.png (frame $frames)"
}

"$BIN" --headless --autoplay --seed 1 --frames 3000 --trace "$WORK/play.jsonl" --data-dir "$WORK/play" >/dev/null 2>&1
pop=$(first "$WORK/play.jsonl" explosion)
win=$(first "$WORK/play.jsonl" win)
shot 01-pop-flash $((pop + 2)) --autoplay --seed 1
shot 02-pop-sparks-and-points $((pop + 12)) --autoplay --seed 1
shot 03-pop-falls-and-buckets $((pop + 40)) --autoplay --seed 1
# The built-in player moves on from the win screen: its recording up to the win, replayed
# past its end, leaves the screen standing.
"$BIN" --headless --autoplay --seed 1 --frames $((win + 1)) --record "$WORK/win.txt" --data-dir "$WORK/rec" >/dev/null 2>&1
shot 04-win-confetti $((win + 20)) --replay "$WORK/win.txt"
shot 05-win-confetti-falling $((win + 70)) --replay "$WORK/win.txt"
shot 06-win-panel-first-star $((win + 145)) --replay "$WORK/win.txt"
shot 07-win-panel-stars-filled $((win + 200)) --replay "$WORK/win.txt"

echo '{"ads": {"auto_close_seconds": 2}}' >"$WORK/ads.json"
lose=(--scene Level100 --config "$WORK/ads.json")
"$BIN" --headless --frames 8000 --trace "$WORK/lose.jsonl" --data-dir "$WORK/lose" "${lose[@]}" >/dev/null 2>&1
loss=$(first "$WORK/lose.jsonl" loss)
# Game time stands still under the advert: the sweep starts when it closes.
closed=$(grep -m1 '"callback":"show_completed"' "$WORK/lose.jsonl" | sed -E 's/^\{"frame":([0-9]+).*/\1/')
shot 08-warning-pulse $((loss - 30)) "${lose[@]}"
shot 09-loss-advert $((loss + 30)) "${lose[@]}"
shot 10-loss-grey-sweep $((closed + 30)) "${lose[@]}"
shot 11-loss-board-grey $((closed + 50)) "${lose[@]}"
shot 12-loss-panel $((closed + 120)) "${lose[@]}"

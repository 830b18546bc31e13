#!/usr/bin/env bash
# Rates every designed board of a layouts folder with the level report's players, as the
# editor's prediction does: SEEDS runs of each board for bot, skilled and casual, and a
# solvability check (the bot on the board with its pressure taken off, that is one push-down
# every 99 shots: it should win at least 95 % of its runs).
#   scripts/measure_puzzles.sh [BINARY] [LAYOUTS_DIR]    (SEEDS, JOBS change what it runs)
# Prints a Markdown table, one row per board: win rates with their 95 % intervals and the
# median shots of a win per player, the pressure-off win rate, and the star shots the casual
# player's wins set (75th, 50th and 20th percentiles, nearest rank, as the level report
# sets a classic level's); WRITE_STARS=1 writes them into each layout's "stars:" line.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/hexpop}
DIR=${2:-data/layouts}
SEEDS=${SEEDS:-40}
JOBS=${JOBS:-$(nproc)}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# One job a line: board, player, layout file to play.
for layout in "$DIR"/*.txt; do
    name=$(basename "$layout" .txt)
    for player in bot skilled casual; do echo "$name $player $layout"; done
    sed -e 's/^pressure:.*/pressure: shots 99/' "$layout" >"$WORK/$name.off.txt"
    grep -q '^pressure:' "$WORK/$name.off.txt" || sed -i '1i pressure: shots 99' "$WORK/$name.off.txt"
    echo "$name off $WORK/$name.off.txt"
done >"$WORK/jobs"

play() {
    local name=$1 player=$2 layout=$3 bin=$4 work=$5 seeds=$6
    local who=$player
    [ "$player" = off ] && who=bot
    mkdir -p "$work/data-$name-$player"
    "$bin" --report - --edit "$layout" --player "$who" --seeds "$seeds" --seed 1 \
        --data-dir "$work/data-$name-$player" 2>/dev/null | grep '^run ' >"$work/$name.$player.runs"
}
export -f play
xargs -P "$JOBS" -L 1 bash -c 'play "$0" "$1" "$2" "'"$BIN"'" "'"$WORK"'" "'"$SEEDS"'"' <"$WORK/jobs"

WRITE_STARS=${WRITE_STARS:-0} python3 - "$WORK" "$DIR" <<'EOF'
import math, os, re, statistics, sys
work, folder = sys.argv[1], sys.argv[2]
write_stars = os.environ.get("WRITE_STARS") == "1"

def star_shots(shots):
    if not shots:
        return [0, 0, 0]
    shots = sorted(shots)
    stars, ceiling = [], shots[-1]
    for percentile in (75, 50, 20):
        rank = max(1, (percentile * len(shots) + 99) // 100)
        ceiling = max(1, min(ceiling, shots[rank - 1]))
        stars.append(ceiling)
    return stars

def wilson(wins, n, z=1.959963984540054):
    if n == 0:
        return 0.0, 0.0
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return max(0.0, centre - half), min(1.0, centre + half)

def rate(name, player):
    runs = [l.split() for l in open(os.path.join(work, f"{name}.{player}.runs"))]
    wins = [int(r[4]) for r in runs if r[3] == "1"]
    low, high = wilson(len(wins), len(runs))
    share = len(wins) / len(runs) if runs else 0.0
    median = statistics.median(wins) if wins else 0
    return share, low, high, median, len(runs)

print("| # | board | teaches | bot | skilled | casual | bot, pressure off | stars at |")
print("|---|---|---|---|---|---|---|---|")
for file in sorted(f for f in os.listdir(folder) if f.endswith(".txt")):
    name = file[:-4]
    header = {}
    for line in open(os.path.join(folder, file)):
        if line.startswith("board:"):
            break
        if ":" in line:
            key, value = line.split(":", 1)
            header[key.strip()] = value.strip()
    cells = []
    for player in ("bot", "skilled", "casual"):
        share, low, high, median, n = rate(name, player)
        cells.append(f"{share:.0%} ({low:.0%}-{high:.0%}), {median:g} shots")
    off = rate(name, "off")
    cells.append(f"{off[0]:.0%}" + ("" if off[0] >= 0.95 else " (under 95 %)"))
    casual = [int(r.split()[4]) for r in open(os.path.join(work, f"{name}.casual.runs")) if r.split()[3] == "1"]
    stars = star_shots(casual)
    cells.append(" / ".join(map(str, stars)) if stars[0] else "none")
    if write_stars and stars[0]:
        path = os.path.join(folder, file)
        text = open(path).read()
        line = "stars: %d %d %d\n" % tuple(stars)
        text = re.sub(r"^stars:.*\n", "", text, flags=re.M)
        text = text.replace("board:\n", line + "board:\n", 1)
        open(path, "w").write(text)
    print(f"| {name[:2]} | {header.get('name', name)} | {header.get('teaches', '')} | " + " | ".join(cells) + " |")
EOF

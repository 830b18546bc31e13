#!/bin/bash
# Whole-process figures of hexpop, each the median of RUNS runs (default 5):
#   headless speed as a multiple of real time (Level100 idle, the built-in player),
#   the level report's wall time on every core, start-up, and, when Xvfb is installed,
#   the window's CPU share with SDL's software renderer (idle in a level, the start menu
#   with its drifting scenery, aiming with the pointer held and moving, paused), the
#   in-game times the game logs (its first frame from the process's start; the level
#   select's first frame from the frame that took the press on Play, a second after the
#   start menu came up) and the whole-process wall time to a first frame in a window.
# Usage: scripts/measure.sh [BINARY...]   (default build/hexpop; several binaries are
# measured in turns, so a before and an after share the machine's load alike)
# Environment: RUNS (5), FRAMES (36000), REPORT_LEVELS (1-100; "none" skips the report),
# WINDOW (yes; "no" skips the window figures).
set -euo pipefail

RUNS=${RUNS:-5}
FRAMES=${FRAMES:-36000}
REPORT_LEVELS=${REPORT_LEVELS:-1-100}
WINDOW=${WINDOW:-yes}
BINARIES=("$@")
[ ${#BINARIES[@]} -eq 0 ] && BINARIES=(build/hexpop)
WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command with a fresh data folder; prints "wall user+sys" in seconds and the peak
# resident size in MB.
timed() {
    local data="$WORK/data-$RANDOM" start end
    mkdir -p "$data"
    start=$(date +%s.%N)
    /usr/bin/time -o "$WORK/usage" -f "%U %S %M" "$@" --data-dir "$data" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    rm -rf "$data"
    tail -1 "$WORK/usage" | awk -v s="$start" -v e="$end" '{ printf "%.4f %.4f %.1f\n", e - s, $1 + $2, $3 / 1024 }'
}

# Median of RUNS values printed by a shell function.
median_of() {
    local i
    for ((i = 0; i < RUNS; i++)); do "$@"; done | median
}

ratio_idle() { timed "$1" --headless --scene Level100 --frames "$FRAMES" | awk -v f="$FRAMES" '{ printf "%.1f\n", f / 60 / $1 }'; }
ratio_autoplay() { timed "$1" --headless --autoplay --frames "$FRAMES" | awk -v f="$FRAMES" '{ printf "%.1f\n", f / 60 / $1 }'; }
startup() { timed "$1" --headless --frames 1 | awk '{ printf "%.1f\n", $1 * 1000 }'; }
report() { timed "$1" --report "$WORK/report.md" --levels "$REPORT_LEVELS" | awk '{ printf "%.1f\n", $1 }'; }

# The window's share of one core while it runs from frame $3 to frame $4: the difference
# of two runs, so start-up does not count. $2 is an input script or "".
window_share() {
    local bin=$1 input=$2 short long
    local args=(--scene "${SCENE:-Level100}")
    [ -n "$input" ] && args+=(--input "$input")
    short=$(DISPLAY=$XDISPLAY timed "$bin" "${args[@]}" --frames "$3")
    long=$(DISPLAY=$XDISPLAY timed "$bin" "${args[@]}" --frames "$4")
    echo "$short $long" | awk '{ printf "%.2f\n", 100 * ($5 - $2) / ($4 - $1) }'
}
window_idle() { window_share "$1" "" 300 900; }
window_menu() { SCENE=_StartMenu window_share "$1" "" 300 900; }
# The pointer held in play from frame 20 and swept from side to side, never let go: the
# gun turns and the aiming line moves every frame.
window_aiming() { window_share "$1" "$WORK/aim.txt" 300 900; }
# A paused window whose picture stands still sleeps between frames, a few a second: fewer
# frames make the same span of time.
window_paused() { window_share "$1" "$WORK/pause.txt" 120 360; }
window_rss() { DISPLAY=$XDISPLAY timed "$1" --scene Level100 --frames 600 | awk '{ print $3 }'; }
first_frame() { DISPLAY=$XDISPLAY timed "$1" --scene "$2" --frames 1 | awk '{ printf "%.0f\n", $1 * 1000 }'; }
first_menu() { first_frame "$1" _StartMenu; }
first_select() { first_frame "$1" _LevelMenu; }

# A windowed run with a fresh data folder; prints the milliseconds of the first line of
# the game's log that matches $2 (the game logs "... presented N ms ..."), nothing if none.
# A line may start with the time it was written (newer builds stamp every line).
logged_ms() {
    local bin=$1 pattern=$2 data="$WORK/data-$RANDOM"
    shift 2
    mkdir -p "$data"
    DISPLAY=$XDISPLAY "$bin" "$@" --data-dir "$data" >/dev/null 2>&1 || true
    grep -m1 -E "^([0-9T:.Z-]+ )?$pattern" "$data/hexpop.log" 2>/dev/null | sed -E 's/.* presented ([0-9.]+) ms .*/\1/' || true
    rm -rf "$data"
}
ingame_menu() { logged_ms "$1" 'first frame presented' --scene _StartMenu --frames 1; }
ingame_select() { logged_ms "$1" 'scene "_LevelMenu" first presented' --scene _StartMenu --input "$WORK/play.txt" --frames 75; }
# A median, or "n/a" for a binary that does not log the figure.
median_or_na() { local m; m=$(median_of "$@"); echo "${m:-n/a}"; }
# The one-, five- and fifteen-minute load averages, as printed beside each figure.
load() { echo "(load $(cut -d' ' -f1-3 /proc/loadavg))"; }

# The pause button, pressed a moment after the level starts.
printf '20 down 415 775\n22 up 415 775\n' >"$WORK/pause.txt"
awk 'BEGIN { print "20 down 225 300"; for (f = 21; f <= 900; f++) printf "%d move %.1f 300\n", f, 225 + 150 * sin(f / 40) }' \
    >"$WORK/aim.txt"
# The start menu's Play button, pressed a second after the menu came up: at a height where
# both the older builds' button (y 438-522) and the current one (y 506-590) take it.
printf '60 down 225 514\n61 up 225 514\n' >"$WORK/play.txt"

XDISPLAY=""
if [ "$WINDOW" != no ] && command -v Xvfb >/dev/null; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        XDISPLAY=":$n"
        sleep 1
        break
    done
fi
# SDL's own software renderer, drawing straight into the X window's pixels.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

echo "hexpop figures: median of $RUNS runs; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
for bin in "${BINARIES[@]}"; do
    echo "== $bin"
    echo "headless Level100 idle, x real time:        $(median_of ratio_idle "$bin") $(load)"
    echo "headless autoplay, x real time:             $(median_of ratio_autoplay "$bin") $(load)"
    echo "start-up to the first frame, headless, ms:  $(median_of startup "$bin") $(load)"
    if [ "$REPORT_LEVELS" != none ]; then
        echo "--report --levels $REPORT_LEVELS, wall s:        $(median_of report "$bin") $(load)"
    fi
    if [ -n "$XDISPLAY" ]; then
        echo "window idle in Level100, % of a core:       $(median_of window_idle "$bin") $(load)"
        echo "window on the start menu, % of a core:      $(median_of window_menu "$bin") $(load)"
        echo "window aiming in Level100, % of a core:     $(median_of window_aiming "$bin") $(load)"
        echo "peak RSS, 10 s in Level100 in a window, MB: $(median_of window_rss "$bin") $(load)"
        echo "window paused in Level100, % of a core:     $(median_of window_paused "$bin") $(load)"
        echo "first frame in a window (start menu), ms:   $(median_or_na ingame_menu "$bin") (in game, from the process's start) $(load)"
        echo "first level-select frame after Play, ms:    $(median_or_na ingame_select "$bin") (in game, from the frame of the press) $(load)"
        echo "first frame in a window (start menu), ms:   $(median_of first_menu "$bin") (whole process) $(load)"
        echo "first level-select frame in a window, ms:   $(median_of first_select "$bin") (whole process) $(load)"
    else
        echo "window figures skipped: Xvfb is not installed (or WINDOW=no)"
    fi
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg) at the end"

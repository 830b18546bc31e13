#!/bin/bash
# The robustness figures of two hexpop builds side by side (before and after a change):
# a store locked by another process, a read-only store, a full disk, file rights, a
# silent address-echo service, a slow tracking server, a long pause, a replay without
# --frames, stop signals, play time on the level select and bad inputs. Timings are the
# median of 5 runs. Needs sqlite3, curl, prlimit and setpriv; run as root (the read-only
# store is read by "nobody", since root ignores file modes). Only 127.0.0.1 is contacted.
#   scripts/measure_robustness.sh OLD_BINARY NEW_BINARY
set -u
OLD=${1:?old binary}; NEW=${2:?new binary}
HERE=$(cd "$(dirname "$0")" && pwd)
T=$(mktemp -d /tmp/hexpop-robustness.XXXXXX); chmod 755 "$T"; cd "$T"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
server() {  # DELAY -> sets PORT, SRV and config.json
  python3 "$HERE/counting_server.py" 0 "$1" > port & SRV=$!
  sleep 0.5; PORT=$(cat port)
  echo "{\"tracking\": {\"server\": \"http://127.0.0.1:$PORT\", \"postback_server\": \"http://127.0.0.1:$PORT\", \"address_echo\": \"http://127.0.0.1:$PORT\"}}" > config.json
  chmod 644 config.json
}
count() { sleep 1; curl -s "127.0.0.1:$PORT/count"; curl -s "127.0.0.1:$PORT/reset" >/dev/null; }

server 0
for which in OLD NEW; do
  BIN=${!which}; echo "== $which ($BIN)"
  D=$T/$which-lock; mkdir -p $D
  sqlite3 $D/settings.db "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); INSERT INTO settings VALUES('LevelLock',7),('LevelCleared',8),('Installed',1);"
  python3 -c "
import sqlite3,time
c=sqlite3.connect('$D/settings.db', isolation_level=None); c.execute('PRAGMA locking_mode=EXCLUSIVE'); c.execute('BEGIN EXCLUSIVE'); c.execute('UPDATE settings SET value=value'); time.sleep(6); c.execute('ROLLBACK')" & H=$!
  sleep 0.5; $BIN --headless --frames 30 --scene _LevelMenu --data-dir $D --config config.json >/dev/null 2>&1; wait $H
  echo "  locked store, kept: $(sqlite3 $D/settings.db "SELECT group_concat(key||'='||value, ' ') FROM settings") | files: $(ls $D | tr '\n' ' ')"

  D=$T/$which-ro; mkdir -p $D
  $BIN --headless --frames 1 --scene _LevelMenu --data-dir $D --config config.json >/dev/null 2>&1
  chown -R nobody $D; chmod 444 $D/settings.db; count >/dev/null
  setpriv --reuid=nobody --regid=nogroup --clear-groups $BIN --headless --frames 600 --scene Level1 --data-dir $D --config config.json >/dev/null 2>$D.err
  echo "  read-only store, 600 frames of Level1: $(count) | store log lines: $(grep -c 'settings store' $D.err)"

  D=$T/$which-full
  bash -c "trap '' XFSZ; prlimit --fsize=100 $BIN --headless --frames 10 --data-dir $D" >/dev/null 2>$D.err
  echo "  full disk, fresh directory: exit $? | stderr: $(head -c 120 $D.err | head -1) | left: $(cd $D && ls -s | tail -n +2 | tr '\n' ' ')"

  D=$T/$which-perm; $BIN --headless --frames 5 --scene Level1 --data-dir $D >/dev/null 2>&1
  echo "  rights: $(stat -c '%a %n' $D $D/* | sed "s|$D/||;s|$D|directory|" | tr '\n' ' ')"

  $BIN --headless --frames 12600 --scene _LevelMenu --data-dir $T/$which-menu --config config.json >/dev/null 2>&1
  echo "  210 s on the level select: $(count)"

  for sig in TERM INT HUP; do
    D=$T/$which-$sig; $BIN --headless --data-dir $D >/dev/null 2>&1 & P=$!
    sleep 1.5; kill -$sig $P; sleep 2; kill -0 $P 2>/dev/null && { kill -KILL $P; state="still running, killed"; } || state="ended"
    wait $P; code=$?
    echo "  SIG$sig: $state, exit $code, ImpressionCounted=$(sqlite3 $D/settings.db "SELECT value FROM settings WHERE key='ImpressionCounted'")"
  done
done
kill $SRV

server 30
for which in OLD NEW; do
  BIN=${!which}
  for i in 1 2 3 4 5; do
    /usr/bin/time -f %e $BIN --headless --frames 120 --scene Level1 --data-dir $T/$which-echo$i --config config.json 2>&1 >/dev/null | tail -1
  done | median | sed "s/^/$which level start + 120 frames, silent echo service (s): /"
  for i in 1 2 3 4 5; do
    D=$T/$which-slow$i; mkdir -p $D
    $BIN --headless --frames 1 --scene _LevelMenu --data-dir $D --config config.json >/dev/null 2>&1
    chown -R nobody $D; chmod 444 $D/settings.db
    setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/time -f %e $BIN --headless --frames 600 --scene Level1 --data-dir $D --config config.json 2>&1 >/dev/null | tail -1
  done | median | sed "s/^/$which 600 frames, slow server, read-only store (s): /"
done
kill $SRV

printf '30 down 415 775\n31 up 415 775\n' > pause.txt
for which in OLD NEW; do
  BIN=${!which}
  for i in 1 2 3 4 5; do
    /usr/bin/time -f "%e %M" $BIN --headless --frames 60000 --scene Level1 --input pause.txt --data-dir $T/$which-pause$i 2>&1 >/dev/null | tail -1
  done > pause-$which
  echo "$which 60000 frames paused: $(cut -d' ' -f1 pause-$which | median) s, max RSS $(cut -d' ' -f2 pause-$which | median) KiB"
  $BIN --headless --autoplay --frames 600 --record rec-$which.txt --data-dir $T/$which-rec >/dev/null 2>&1
  timeout 20 $BIN --headless --replay rec-$which.txt --data-dir $T/$which-play >/dev/null 2>&1
  echo "$which replay without --frames: exit $? (124: still running after 20 s)"
done

printf 'seed 1\nscene Level1\n0 time nan\n1 time nan\n' > nan-time.txt
printf '5 down nan 400\n8 up nan 400\n' > nan-pos.txt
mkfifo fifo; mkdir adir
python3 -c "print('['*90000 + ']'*90000)" > deep.json
echo '{"ads": {"auto_close_seconds": 1e999}}' > huge-number.json
python3 -c "print('{\"tracking\": {\"' + 'k'*10000000 + '\": 1}}')" > token.json
for which in OLD NEW; do
  BIN=${!which}; echo "== $which bad inputs (exit, stderr lines and bytes, seconds; 10 s cap)"
  for kind in bom bad; do mkdir -p $kind-$which/data; cp $BIN $kind-$which/; done
  { printf '\xef\xbb\xbf'; sed 's/$/\r/' $(dirname $BIN)/data/levels.csv; } > bom-$which/data/levels.csv
  { cat $(dirname $BIN)/data/levels.csv; echo "1,2,x,1"; } > bad-$which/data/levels.csv
  run() { local name=$1; shift; local start=$(date +%s.%N)
    timeout 10 "$@" >/dev/null 2>err.txt; local code=$?
    printf '  %-30s exit %-3s lines %-4s bytes %-9s %.2f s\n' "$name" $code $(wc -l < err.txt) $(wc -c < err.txt) $(echo "$(date +%s.%N) - $start" | bc); }
  D="--data-dir $T/$which-bad"
  run "replay: FRAME time nan" $BIN --headless $D --replay nan-time.txt
  run "input: NaN positions" $BIN --headless --frames 30 $D --scene Level1 --input nan-pos.txt
  run "config: nested 90000 deep" $BIN --headless --frames 1 $D --config deep.json
  run "config: 1e999" $BIN --headless --frames 1 $D --config huge-number.json
  run "config: a directory" $BIN --headless --frames 1 $D --config adir
  run "config: a 10 MB key" $BIN --headless --frames 1 $D --config token.json
  run "input: a directory" $BIN --headless --frames 30 $D --input adir
  run "replay: a FIFO" $BIN --headless --frames 30 $D --replay fifo
  run "input: /dev/zero" $BIN --headless --frames 30 $D --input /dev/zero
  run "report: unwritable path" $BIN --report /proc/nowhere/r.md --levels 1-3 $D
  run "screenshot: unwritable path" $BIN --headless --frames 5 --screenshot /proc/nowhere/s.png $D
  run "levels.csv: malformed row" bad-$which/hexpop --headless --frames 1 $D
  run "levels.csv: BOM and CRLF" bom-$which/hexpop --headless --frames 1 $D
done
rm -rf "$T"

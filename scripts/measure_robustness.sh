#!/bin/bash
# The robustness figures of two hexpop builds side by side (before and after a change):
# a store locked by another process, a read-only store, a full disk, file rights, a
# silent address-echo service, a slow tracking server, a long pause, a replay without
# --frames, stop signals, play time on the level select and bad inputs. Timings are the
# median of 5 runs. Needs sqlite3, curl, prlimit and setpriv; run as root (the read-only
# store is read by "nobody", since root ignores file modes). Only 127.0.0.1 is contacted.
# The second half checks each case of the "nothing lost" round: the log's size, two games
# on one folder, a full disk at launch (a 512 KiB tmpfs), a folder or log removed mid-run,
# rights and links, early and inherited signals, a slow tracking server, outputs that fail
# or collide, and tracking addresses with a fragment.
#   scripts/measure_robustness.sh OLD_BINARY NEW_BINARY
set -u
OLD=${1:?old binary}; NEW=${2:?new binary}
HERE=$(cd "$(dirname "$0")" && pwd)
T=$(mktemp -d /tmp/hexpop-robustness.XXXXXX); chmod 755 "$T"; cd "$T"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
server() {  # DELAY -> sets PORT, SRV and config.json
  rm -f port; python3 "$HERE/counting_server.py" 0 "$1" > port & SRV=$!
  while [ ! -s port ]; do sleep 0.1; done; PORT=$(cat port)
  echo "{\"tracking\": {\"server\": \"http://127.0.0.1:$PORT\", \"postback_server\": \"http://127.0.0.1:$PORT\", \"address_echo\": \"http://127.0.0.1:$PORT\"}}" > config.json
  chmod 644 config.json
}
count() { sleep 1; curl -s "127.0.0.1:$PORT/count"; curl -s "127.0.0.1:$PORT/reset" >/dev/null; }

echo "load average at the start: $(cut -d" " -f1-3 /proc/loadavg)"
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
# ---- one case after another, OLD then NEW ----
sq() { sqlite3 "$1" "$2" 2>/dev/null; }
server 30
SLOW=$(cat config.json); SLOWPORT=$PORT; SLOWSRV=$SRV
echo "{\"tracking\": {\"server\": \"http://127.0.0.1:$PORT/#frag\"}}" > frag.json
printf '30 down 225 400\n40 up 225 400\n' > script.txt
for which in OLD NEW; do
  BIN=${!which}; echo "== $which cases"
  # 1. the largest log seen during a long autoplay run
  D=$T/$which-wal; $BIN --headless --autoplay --frames 400000 --data-dir $D >/dev/null 2>&1 & P=$!; max=0
  while kill -0 $P 2>/dev/null; do s=$(stat -c %s $D/settings.db-wal 2>/dev/null || echo 0); [ "$s" -gt "$max" ] && max=$s; sleep 0.05; done
  echo "  1 largest -wal during 400000 autoplay frames: $max bytes"
  # 2. two games on one folder
  D=$T/$which-two; $BIN --headless --frames 1 --scene Level32 --data-dir $D >/dev/null 2>&1
  $BIN --headless --autoplay --frames 2000000 --data-dir $D >/dev/null 2>&1 & P=$!; sleep 0.5
  $BIN --headless --frames 30 --scene Level3 --data-dir $D >/dev/null 2>$D.err; code=$?
  kill -TERM $P; wait $P
  echo "  2 second game on the folder: exit $code, \"$(grep -v '^Orvel\|^Address' $D.err | head -1 | cut -c1-70)\"; LevelLock after both: $(sq $D/settings.db "SELECT value FROM settings WHERE key='LevelLock'")"
  # 3. a full disk at launch after a clean exit, space back while the game runs
  M=$T/$which-mnt; mkdir -p $M; mount -t tmpfs -o size=512k tmpfs $M; D=$M/data
  $BIN --headless --frames 1 --scene Level32 --data-dir $D >/dev/null 2>&1
  dd if=/dev/zero of=$M/filler bs=4k 2>/dev/null
  $BIN --headless --autoplay --frames 2000000 --scene _LevelMenu --trace $T/$which-full.jsonl --data-dir $D >/dev/null 2>$D.err & P=$!
  sleep 1; rm -f $M/filler; sleep 3; kill -TERM $P; wait $P
  echo "  3 full disk at launch: first level played $(grep -m1 -o '"name": *"Level[0-9]*"' $T/$which-full.jsonl | grep -o 'Level[0-9]*') | keys after space came back: $(sq $D/settings.db 'SELECT count(*) FROM settings'), ImpressionCounted=$(sq $D/settings.db "SELECT value FROM settings WHERE key='ImpressionCounted'")"
  umount $M
  # 4. the folder, then the log and its index, removed mid-run, then a kill
  for what in folder wal; do
    D=$T/$which-vanish-$what; $BIN --headless --frames 1 --scene Level53 --data-dir $D >/dev/null 2>&1
    $BIN --headless --autoplay --frames 2000000 --data-dir $D >/dev/null 2>$D.err & P=$!; sleep 1
    before=$(sq $D/settings.db 'SELECT count(*) FROM settings')
    if [ $what = folder ]; then rm -rf $D; else rm -f $D/settings.db-wal $D/settings.db-shm; fi
    sleep 2; kill -KILL $P; wait $P 2>/dev/null
    echo "  4 $what removed, then killed: keys $before before, $(sq $D/settings.db 'SELECT count(*) FROM settings') after, LevelLock=$(sq $D/settings.db "SELECT value FROM settings WHERE key='LevelLock'"), log lines: $(grep -c vanished $D.err)"
  done
  # 5. rights and links
  D=$T/$which-shared; mkdir -p $D; chmod 1777 $D; $BIN --headless --frames 5 --data-dir $D >/dev/null 2>&1
  L=$T/$which-links; mkdir -p $L; echo precious > $T/$which-target; chmod 644 $T/$which-target
  ln -s $T/$which-target $L/.write-test; $BIN --headless --frames 5 --data-dir $L >/dev/null 2>&1; c1=$?
  rm -rf $L; mkdir -p $L; ln -s $T/$which-target $L/hexpop.log; $BIN --headless --frames 5 --data-dir $L >/dev/null 2>&1; c2=$?
  echo "  5 a 1777 folder becomes $(stat -c %a $D) | .write-test link: exit $c1 | hexpop.log link: exit $c2 | target: \"$(head -c 20 $T/$which-target | tr '\n' ' ')\" $(stat -c %a $T/$which-target)"
  # 6. signals: SIGTERM 5 ms after the start, SIGHUP under nohup, a file-size limit
  # (before main the dynamic loader runs, and a signal then ends any process: 143)
  early=""; for ms in 020 050 080 150 300; do D=$T/$which-early$ms; $BIN --headless --data-dir $D >/dev/null 2>&1 & P=$!; sleep 0.$ms; kill -TERM $P; wait $P; early="$early ${ms}ms:$?"; done
  D=$T/$which-nohup; bash -c "trap '' HUP; exec $BIN --headless --data-dir $D" >/dev/null 2>&1 & P=$!; sleep 1; kill -HUP $P; sleep 1
  kill -0 $P 2>/dev/null && hup="ignored" || hup="ended"; kill -TERM $P 2>/dev/null; wait $P
  D=$T/$which-fsize; $BIN --headless --frames 1 --data-dir $D >/dev/null 2>&1; prlimit --fsize=150000 $BIN --headless --autoplay --frames 36000 --trace $T/$which-fsize.jsonl --data-dir $D >/dev/null 2>$D.err; fs=$?
  echo "  6 SIGTERM after a start's first ms, exits:$early | SIGHUP under nohup: $hup | trace past a 150000-byte limit: exit $fs, \"$(grep hexpop: $D.err | head -1 | cut -c1-60)\""
  # 7. a tracking server that answers after 30 s
  curl -s "127.0.0.1:$SLOWPORT/reset" >/dev/null
  $BIN --headless --autoplay --frames 60000 --data-dir $T/$which-slowtrack --config config.json >/dev/null 2>&1
  echo "  7 60000 autoplay frames, server answering after 30 s: $(curl -s "127.0.0.1:$SLOWPORT/count" | tr ' ' '\n' | grep -E 'Impression|DAU' | tr '\n' ' ')"
  # 8. outputs
  D="--data-dir $T/$which-out"
  $BIN --headless --autoplay --frames 600 --trace /dev/full $D >/dev/null 2>&1; t=$?
  $BIN --headless --autoplay --frames 600 --record /dev/full $D >/dev/null 2>&1; r=$?
  $BIN --headless --autoplay --frames 600 --trace same.txt --record same.txt $D >/dev/null 2>&1; same=$?
  cp script.txt in-$which.txt; $BIN --headless --frames 60 --input in-$which.txt --record in-$which.txt $D >/dev/null 2>&1; onto=$?
  $BIN --headless --frames 5 --scene Nowhere --data-dir $T/$which-badscene >/dev/null 2>&1; bad=$?
  $BIN --headless --autoplay --record rec-kill-$which.txt --data-dir $T/$which-kill >/dev/null 2>&1 & P=$!; sleep 2; kill -KILL $P; wait $P 2>/dev/null
  timeout 20 $BIN --headless --replay rec-kill-$which.txt --data-dir $T/$which-kill2 >/dev/null 2>&1; kr=$?
  echo "  8 --trace /dev/full: exit $t | --record /dev/full: exit $r | same file for both: exit $same | --record onto --input: exit $onto, script $(cmp -s script.txt in-$which.txt && echo kept || echo changed) | bad --scene: exit $bad, data folder $([ -e $T/$which-badscene ] && echo made || echo not made) | killed recording: $(wc -l < rec-kill-$which.txt) lines, end line: $(grep -c ' end$' rec-kill-$which.txt), replay without --frames: exit $kr (124: still running after 20 s)"
  # 9. a tracking address with a fragment
  $BIN --headless --frames 5 --config frag.json --data-dir $T/$which-frag >/dev/null 2>$T/$which-frag.err
  echo "  9 server \"http://127.0.0.1:PORT/#frag\": exit $?, \"$(grep hexpop: $T/$which-frag.err | cut -c1-70)\""
done
kill $SLOWSRV
rm -rf "$T"

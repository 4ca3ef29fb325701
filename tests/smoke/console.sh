#!/usr/bin/env bash
# The console never stops the real game. Started with its standard descriptors closed,
# it opens /dev/null in their place and its window as usual. With a standard output
# whose reader has gone (as in `ostavel | head -1`), it plays on, and its later lines
# reach a reader that comes afterwards: no write failure ends or silences it.
#   console.sh <game run directory> <output folder>
set -u
rundir=$1
out=$2
: "${DISPLAY:?the test needs an X server}"
source "$(dirname "$0")/../lib/game_process.sh"
fresh_output_folder
click_points "$rundir"
cd "$rundir" || exit 1
export SDL_AUDIODRIVER=dummy
: >"$out/stdout.txt" >"$out/stderr.txt"

echo "case: standard input, output and error closed"
./ostavel <&- >&- 2>&- &
pid=$!
wait_for_window
for descriptor in 0 1 2; do
  target=$(readlink "/proc/$pid/fd/$descriptor")
  [ "$target" = /dev/null ] || fail "descriptor $descriptor is '$target', not /dev/null"
done
sleep 0.5
xdotool windowfocus --sync "$window" key Escape
expect_clean_exit "Escape on the start screen"
echo "    passed"

echo "case: the reader of standard output goes after the first line"
mkfifo "$out/stdout.fifo"
head -n 1 <"$out/stdout.fifo" >"$out/first_line.txt" &
first_reader=$!
./ostavel >"$out/stdout.fifo" 2>"$out/stderr.txt" &
pid=$!
wait "$first_reader"
[ -s "$out/first_line.txt" ] || fail "no first line"
wait_for_window
sleep 0.5
xdotool windowfocus "$window" 2>/dev/null
# The level load writes its lines while nobody reads them: every write fails.
xdotool mousemove "$play_x" "$play_y" click 1
wait_for_steering 60
cat <"$out/stdout.fifo" >"$out/stdout.txt" &
second_reader=$!
# S only once the new reader holds the pipe, so that the next load's lines have it.
for _ in $(seq 1 100); do
  [ "$(readlink "/proc/$second_reader/fd/0")" = "$out/stdout.fifo" ] && break
  sleep 0.1
done
xdotool key s
wait_for_line " LOADING LEVEL: level2" 60
xdotool key Escape
sleep 0.5
xdotool key Escape
expect_clean_exit "Escape twice"
echo "    passed"
echo "console tests passed"

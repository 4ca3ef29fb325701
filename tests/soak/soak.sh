#!/usr/bin/env bash
# A soak of the real game: minutes of random play through its window with xdotool
# (pointer motions, clicks, Space, Escape, S, F and F1 to F9). Fails when the game
# crashes or prints a "GL Error: " line; reports its resident memory after the first
# level load and at the end, without judging it. The session ends through Escape and
# Exit, which must give exit code 0.
#   soak.sh <game run directory> <output folder> <seconds> <seed>
set -u
rundir=$1
out=$2
seconds=$3
RANDOM=$4
: "${DISPLAY:?the soak needs an X server}"
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)

source "$(dirname "$0")/../lib/game_process.sh"
play_x=$(($(ini_value "$rundir/models/start.info" PlayX) + 50))
play_y=$(($(ini_value "$rundir/models/start.info" PlayY) + 30))
exit_x=$(($(ini_value "$rundir/models/start.info" ExitX) + 50))
exit_y=$(($(ini_value "$rundir/models/start.info" ExitY) + 50))
centre="640 400"  # the screen centre of the 1280 x 800 window, where the game puts the pointer

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel
alive() { kill -0 "$pid" 2>/dev/null || fail "the game ended during the soak"; }
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
# Whether the game steers with the pointer (it then puts it back to the centre): true
# in a level while playing, paused or after a game over, never on the start screen.
in_level() {
  xdotool mousemove 700 300
  sleep 0.4
  [ "$(xdotool getmouselocation | awk -F'[: ]' '{print $2, $4}')" = "$centre" ]
}
# Escape only where it cannot end the game: from a level, then Play again.
escape_and_play() {
  in_level || return 0
  xdotool key Escape
  sleep 0.5
  xdotool mousemove "$play_x" "$play_y" click 1
}

wait_for_window
wait_for_line "play sound..." 60
xdotool windowfocus "$window" 2>/dev/null
sleep 0.5
xdotool mousemove "$play_x" "$play_y" click 1
wait_for_line "sonnenschirm.fbx" 60
sleep 2
first_load_kb=$(resident_kb)

keys=(space space space s f F1 F2 F3 F4 F5 F6 F7 F8 F9)
actions=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  alive
  roll=$((RANDOM % 100))
  if [ "$roll" -lt 60 ]; then
    xdotool mousemove_relative -- $((RANDOM % 161 - 80)) $((RANDOM % 161 - 80))
  elif [ "$roll" -lt 72 ]; then
    # Clicks only where the start screen has Play: in a level they pause and continue.
    xdotool mousemove "$play_x" "$play_y" click 1
  elif [ "$roll" -lt 97 ]; then
    xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}"
  else
    escape_and_play
  fi
  actions=$((actions + 1))
  sleep "0.$(printf %02d $((RANDOM % 20 + 5)))"
done
alive
end_kb=$(resident_kb)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")

# Leave through the start screen: Escape from wherever the game is, then Exit.
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  in_level && { xdotool key Escape; sleep 0.5; }
  xdotool mousemove "$exit_x" "$exit_y" click 1
  sleep 1
done
expect_clean_exit "Escape and Exit"
grep -q "GL Error: " "$out/stdout.txt" &&
  fail "GL errors: $(grep -c 'GL Error: ' "$out/stdout.txt") lines, the first: $(grep -m1 'GL Error: ' "$out/stdout.txt")"

loads=$(grep -c " LOADING LEVEL: " "$out/stdout.txt")
echo "soak passed: ${seconds}s, $actions random actions, $loads level loads, no GL error"
echo "resident memory: after the first level load ${first_load_kb} kB, at the end ${end_kb} kB" \
  "($(awk -v a="$first_load_kb" -v b="$end_kb" 'BEGIN {printf "%+.1f", (b - a) * 100 / a}') %)," \
  "peak ${peak_kb} kB"

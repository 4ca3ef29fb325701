#!/usr/bin/env bash
# A soak of the real game: minutes of random play through its window with xdotool
# (pointer motions, clicks, Space, Escape, S, F and F1 to F9). Fails when the game
# crashes or prints a "GL Error: " line; reports its resident memory after the first
# level load and at the end, and the states it saw on the screen, without judging
# them. The session ends through Escape and Exit from whatever state it is in, which
# must give exit code 0.
#   soak.sh <game run directory> <output folder> <seconds> <seed> [actions]
# With a number of actions, the session plays exactly that many, however long they
# take: the same seed then gives the same input on any machine.
set -u
rundir=$1
out=$2
seconds=$3
RANDOM=$4
action_limit=${5:-}
: "${DISPLAY:?the soak needs an X server}"

source "$(dirname "$0")/../lib/game_process.sh"
fresh_output_folder
click_points "$rundir"

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel
alive() { kill -0 "$pid" 2>/dev/null || fail "the game ended during the soak"; }
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
# Escape only where it cannot end the game: from a level, then Play again.
escape_and_play() {
  steering || return 0
  xdotool key Escape
  sleep 0.5
  xdotool mousemove "$play_x" "$play_y" click 1
}
# What the screen shows: "start" (the start screen as first seen), or a state banner
# told by the width of its red text where the game draws it (60-pixel bold Helvetica
# metrics: "PAUSE" about 200 pixels, "loading" as wide but with nothing else on the
# screen, "YOU WIN" about 260, "GAME OVER" about 360), else "level" (a level without a
# banner, or the help screen).
declare -A seen=()
look_at_screen() {
  import -window root "$out/screen.png" 2>/dev/null || return 0
  local state=level width hud
  if [ "$(compare -metric AE -fuzz 5% "$out/screen.png" "$out/start.png" null: 2>&1 |
    awk '{printf "%d", $1}')" -lt 2000 ]; then
    state=start
  else
    width=$(convert "$out/screen.png" -crop 440x90+540+310 +repage \
      -fx "(r > 0.3 && r > 2 * g && r > 2 * b) ? 1 : 0" -trim -format "%w" info: 2>/dev/null)
    hud=$(convert "$out/screen.png" -crop 200x40+1080+5 +repage -format "%[fx:maxima]" info:)
    if ((width >= 185 && width < 230)); then
      state=pause
      awk "BEGIN { exit !($hud < 0.1) }" && state=loading
    elif ((width >= 240 && width < 290)); then
      state=you-win
    elif ((width >= 330 && width < 400)); then
      state=game-over
    fi
  fi
  seen[$state]=$((${seen[$state]:-0} + 1))
}

wait_for_window
wait_for_line "play sound..." 60
xdotool windowfocus "$window" 2>/dev/null
sleep 0.5
import -window root "$out/start.png" 2>/dev/null
xdotool mousemove "$play_x" "$play_y" click 1
wait_for_line "sonnenschirm.fbx" 60
sleep 2
first_load_kb=$(resident_kb)

keys=(space space space s f F1 F2 F3 F4 F5 F6 F7 F8 F9)
actions=0
end=$((SECONDS + seconds))
last_look=$SECONDS
more_actions() {
  if [ -n "$action_limit" ]; then [ "$actions" -lt "$action_limit" ]; else [ "$SECONDS" -lt "$end" ]; fi
}
while more_actions; do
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
  [ $((SECONDS - last_look)) -ge 2 ] && { look_at_screen; last_look=$SECONDS; }
done
alive
end_kb=$(resident_kb)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")

# Leave from whatever state the game is in: Escape goes to the start screen from every
# other state (a completed last level, the help screen and a game over included), and
# on the start screen Escape or a click on Exit ends the game. A load still pending
# puts the game back into play once, so the pair repeats until the game has ended.
for _ in $(seq 1 10); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Escape
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
  xdotool mousemove "$exit_x" "$exit_y" click 1
  sleep 1
done
expect_clean_exit "Escape and Exit"
grep -q "GL Error: " "$out/stdout.txt" &&
  fail "GL errors: $(grep -c 'GL Error: ' "$out/stdout.txt") lines, the first: $(grep -m1 'GL Error: ' "$out/stdout.txt")"

loads=$(grep -c " LOADING LEVEL: " "$out/stdout.txt")
levels=$(grep -o " LOADING LEVEL: level[0-9]*" "$out/stdout.txt" | grep -o "[0-9]*$" | sort -n | uniq -c |
  awk '{printf "%s level %s x%s", sep, $2, $1; sep=","}')
echo "soak passed: ${SECONDS}s, $actions random actions, $loads level loads, no GL error"
echo "levels loaded:$levels"
echo "screens seen:$(for state in "${!seen[@]}"; do printf " %s x%s" "$state" "${seen[$state]}"; done)"
echo "resident memory: after the first level load ${first_load_kb} kB, at the end ${end_kb} kB" \
  "($(awk -v a="$first_load_kb" -v b="$end_kb" 'BEGIN {printf "%+.1f", (b - a) * 100 / a}') %)," \
  "peak ${peak_kb} kB"

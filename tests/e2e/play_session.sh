#!/usr/bin/env bash
# A session of the real game driven like a player with xdotool: start screen, Play,
# "loading", level 1 in play, Space pauses (the banner, the pointer orbits the camera),
# Space again and mouse motion tilts the board, Escape goes back to the start screen,
# Exit ends the game with code 0. Screenshots of every step
# are kept in the output folder.
#   play_session.sh <game run directory> <output folder> [expect-game-mode]
set -u
rundir=$1
out=$2
expect_game_mode=${3:-}
: "${DISPLAY:?the test needs an X server}"
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)

source "$(dirname "$0")/../lib/game_process.sh"
play_x=$(ini_value "$rundir/models/start.info" PlayX)
play_y=$(ini_value "$rundir/models/start.info" PlayY)
exit_x=$(ini_value "$rundir/models/start.info" ExitX)
exit_y=$(ini_value "$rundir/models/start.info" ExitY)

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel

shot() { import -window root "$out/$1.png" 2>/dev/null || fail "screenshot $1"; }
# The number of pixels that differ between two screenshots.
differs() { compare -metric AE -fuzz 2% "$out/$1.png" "$out/$2.png" null: 2>&1 | awk '{printf "%d", $1}'; }
# The number of red pixels (of any brightness: the banner is lit) where the state
# banner ("PAUSE") is drawn.
banner_red_pixels() {
  convert "$out/$1.png" -crop 360x80+520+320 +repage \
    -fx "(r > 0.3 && r > 2 * g && r > 2 * b) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
# Waits until the level is on the screen: the "loading" frame is black at the top left,
# the level shows its room there. A slow build (sanitizers) loads for seconds.
wait_for_scene() {
  for _ in $(seq 1 60); do
    shot "$1"
    brightness=$(convert "$out/$1.png" -crop 200x100+0+0 +repage -format "%[fx:mean]" info:)
    awk "BEGIN { exit !($brightness > 0.15) }" && return 0
    sleep 0.5
  done
  fail "the level never appeared"
}
settle() { sleep "${1:-0.7}"; }

wait_for_window
wait_for_line "play sound..." 20
settle 1.5
xdotool windowfocus "$window" 2>/dev/null
shot 1-start-screen

if [ -n "$expect_game_mode" ]; then
  geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$geometry" = "1280x800" ] || fail "game-mode window is $geometry, not 1280x800"
  grep -q "Gamemode nicht verfuegbar" "$out/stdout.txt" && fail "the game mode was not entered"
fi

# Play: the click lands in the middle of the Play area.
xdotool mousemove $((play_x + 50)) $((play_y + 30)); settle 0.3
xdotool click 1
wait_for_line " LOADING LEVEL: " 20
# The load ends with level 1's last prop; a slower build (sanitizers) takes seconds.
wait_for_line "sonnenschirm.fbx" 60
wait_for_scene 2-level1
settle 1

# Pause first, while the ball rests where it was dropped: Space shows the red banner,
# and the pointer then orbits the camera instead of tilting the board.
shot 3-before-pause
xdotool key space
paused=""
for _ in $(seq 1 20); do
  settle 0.5
  shot 4-paused
  [ "$(banner_red_pixels 4-paused)" -gt "$(($(banner_red_pixels 3-before-pause) + 500))" ] &&
    { paused=yes; break; }
done
[ -n "$paused" ] || fail "no PAUSE banner appeared"
for _ in $(seq 1 5); do xdotool mousemove_relative -- 40 0; sleep 0.05; done
settle
shot 5-orbited
[ "$(differs 4-paused 5-orbited)" -gt 1000 ] || fail "the pointer did not orbit the paused camera"

# Playing again, the pointer tilts the board; the game re-centres it after every step.
xdotool key space; settle
shot 6-playing
for _ in $(seq 1 3); do xdotool mousemove_relative -- 30 30; sleep 0.05; done
settle 0.3
shot 7-tilted
[ "$(differs 6-playing 7-tilted)" -gt 1000 ] || fail "mouse motion did not tilt the board"

xdotool key Escape; settle 1.5
shot 8-back-to-start
[ "$(differs 1-start-screen 8-back-to-start)" -lt 20000 ] || fail "Escape did not show the start screen"

xdotool mousemove $((exit_x + 50)) $((exit_y + 50)); settle 0.3
xdotool click 1
expect_clean_exit "a click on Exit"
grep -q "GL Error: " "$out/stdout.txt" && fail "the session printed a GL error"
echo "play session passed; screenshots in $out"

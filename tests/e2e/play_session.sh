#!/usr/bin/env bash
# A session of the real game driven like a player with xdotool: start screen, Play,
# "loading", level 1 in play, Space pauses (the banner, the pointer orbits the camera),
# Space again and mouse motion tilts the board, Escape goes back to the start screen,
# Exit ends the game with code 0. Screenshots of every step
# are kept in the output folder.
# On a display of another size than the configured screen, the window shows that screen
# scaled to fit: the session clicks and looks where the screen's pixels are shown, and
# checks that the start screen is whole, that a click where the unscaled Play button
# would be starts nothing, that the head-up display stands at the picture's corner and
# that every pointer move of a single pixel is answered by the game (the pointer goes
# back to the centre), so the board tilts and the camera orbits per motion as on a
# display of the configured size.
#   play_session.sh <game run directory> <output folder> [expect-game-mode]
set -u
rundir=$1
out=$2
expect_game_mode=${3:-}
: "${DISPLAY:?the test needs an X server}"
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)

source "$(dirname "$0")/../lib/game_process.sh"
source "$(dirname "$0")/../lib/screen_pictures.sh"
play_x=$(ini_value "$rundir/models/start.info" PlayX)
play_y=$(ini_value "$rundir/models/start.info" PlayY)
exit_x=$(ini_value "$rundir/models/start.info" ExitX)
exit_y=$(ini_value "$rundir/models/start.info" ExitY)
screen_w=$(ini_value "$rundir/config.ini" Width)
screen_h=$(ini_value "$rundir/config.ini" Height)
read -r display_w display_h < <(display_size)
scaled=""
[ "$display_w.$display_h" = "$screen_w.$screen_h" ] || scaled=yes
echo "display ${display_w}x${display_h}, screen ${screen_w}x${screen_h}"
window_w=$display_w window_h=$display_h

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel

# The number of pixels of a screen rectangle that match a colour test.
matching_pixels() {  # matching_pixels shot x y width height test
  convert "$out/$1.png" -crop "$(window_rect "$2" "$3" "$4" "$5")" +repage \
    -fx "($6) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
# The number of red pixels (of any brightness: the banner is lit) where the state
# banner ("PAUSE") is drawn.
banner_red_pixels() { matching_pixels "$1" 520 320 360 80 "r > 0.3 && r > 2 * g && r > 2 * b"; }
# The number of pixels in the blue of the head-up texts at the screen's top right
# (the game clock and the lives).
clock_blue_pixels() {
  matching_pixels "$1" $((screen_w - 200)) 5 200 80 "b > 0.35 && r < 0.15 && g < 0.15"
}
# Waits until the level is on the screen: the "loading" frame is black at the top left,
# the level shows its room there. A slow build (sanitizers) loads for seconds.
wait_for_scene() {
  for _ in $(seq 1 60); do
    shot "$1"
    above "$(brightness "$1" "$(window_rect 0 0 200 100)")" 0.15 && return 0
    sleep 0.5
  done
  fail "the level never appeared"
}
settle() { sleep "${1:-0.7}"; }
# A move of one pixel away from the window centre: the game answers it with a tilt or
# an orbit step and puts the pointer back to the centre.
single_pixel_moves_answered() {  # single_pixel_moves_answered what
  local dx dy
  for move in "1 0" "-1 0" "0 1" "0 -1" "1 1"; do
    read -r dx dy <<<"$move"
    xdotool mousemove $((display_w / 2 + dx)) $((display_h / 2 + dy))
    centred=""
    for _ in $(seq 1 50); do
      [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = \
        "x:$((display_w / 2)) y:$((display_h / 2))" ] && { centred=yes; break; }
      sleep 0.1
    done
    [ -n "$centred" ] || fail "$1: a move of ($move) from the centre was not answered"
  done
}

wait_for_window
wait_for_line "play sound..." 20
settle 1.5
xdotool windowfocus "$window" 2>/dev/null
shot 1-start-screen
start_screen_whole 1-start-screen

if [ -n "$expect_game_mode" ]; then
  geometry=$(window_size)
  [ "$geometry" = "1280x800" ] || fail "game-mode window is $geometry, not 1280x800"
  grep -q "Gamemode nicht verfuegbar" "$out/stdout.txt" && fail "the game mode was not entered"
fi

# Where the Play button would stand unscaled, the scaled start screen shows background.
if [ -n "$scaled" ]; then
  xdotool mousemove $((play_x + 50)) $((play_y + 30)); settle 0.3
  xdotool click 1; settle 1
  grep -q " LOADING LEVEL: " "$out/stdout.txt" && fail "a click beside the drawn Play button started the game"
fi

# Play: the click lands in the middle of the Play area.
click_at $((play_x + 50)) $((play_y + 30))
wait_for_line " LOADING LEVEL: " 20
# The load ends with level 1's last prop; a slower build (sanitizers) takes seconds.
wait_for_line "sonnenschirm.fbx" 60
wait_for_scene 2-level1
settle 1
[ "$(clock_blue_pixels 2-level1)" -gt 500 ] || fail "no game clock at the screen's top right"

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
single_pixel_moves_answered "paused"
shot 4-paused
for _ in $(seq 1 5); do xdotool mousemove_relative -- 40 0; sleep 0.05; done
settle
shot 5-orbited
[ "$(differs 4-paused 5-orbited)" -gt 1000 ] || fail "the pointer did not orbit the paused camera"

# Playing again, the pointer tilts the board; the game re-centres it after every step.
xdotool key space; settle
single_pixel_moves_answered "playing"
shot 6-playing
for _ in $(seq 1 3); do xdotool mousemove_relative -- 30 30; sleep 0.05; done
settle 0.3
shot 7-tilted
[ "$(differs 6-playing 7-tilted)" -gt 1000 ] || fail "mouse motion did not tilt the board"

xdotool key Escape; settle 1.5
shot 8-back-to-start
[ "$(differs 1-start-screen 8-back-to-start)" -lt 20000 ] || fail "Escape did not show the start screen"

click_at $((exit_x + 50)) $((exit_y + 50))
expect_clean_exit "a click on Exit"
grep -q "GL Error: " "$out/stdout.txt" && fail "the session printed a GL error"
echo "play session passed; screenshots in $out"

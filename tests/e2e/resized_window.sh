#!/usr/bin/env bash
# The game's full-screen window resized by another client (as a window manager does):
# the start screen follows the window, whole and scaled to fit, and its buttons answer
# where they are drawn at every size. The window is resized before the click on Play, which must start level 1
# with the game still hearing the configured screen size, and again before the click on
# Exit, which must end the game with code 0.
#   resized_window.sh <game run directory> <output folder> <size for Play> <size for Exit>
# A size is WIDTHxHEIGHT or "full" (the display's size).
set -u
rundir=$1
out=$2
play_size=$3
exit_size=$4
: "${DISPLAY:?the test needs an X server}"
source "$(dirname "$0")/../lib/game_process.sh"
source "$(dirname "$0")/../lib/screen_pictures.sh"
fresh_output_folder

click_points "$rundir"
screen_w=$(ini_value "$rundir/config.ini" Width)
screen_h=$(ini_value "$rundir/config.ini" Height)
read -r display_w display_h < <(display_size)
echo "display ${display_w}x${display_h}, screen ${screen_w}x${screen_h}"

# Resizes the game's window from outside and waits until the server has done it and the
# game has drawn the start screen whole at the new size. The request is made again until
# the window holds the size, as a window manager would insist on its own size.
resize_window() {  # resize_window size
  local size=$1
  [ "$size" = full ] && size=${display_w}x${display_h}
  window_w=${size%x*} window_h=${size#*x}
  for _ in $(seq 1 50); do
    [ "$(window_size)" = "$size" ] && break
    xdotool windowsize "$window" "$window_w" "$window_h"
    sleep 0.1
  done
  [ "$(window_size)" = "$size" ] || fail "the window did not take the size $size (it is $(window_size))"
  wait_for_whole_start_screen "start-screen-$size"
}

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel
wait_for_window
wait_for_line "play sound..." 20
sleep 1.5
xdotool windowfocus "$window" 2>/dev/null
# The game makes its window full screen while serving its first frames: only after
# that does a resize from outside stand.
window_w=$display_w window_h=$display_h
wait_for_whole_start_screen start-screen-first

resize_window "$play_size"
click_at "$play_x" "$play_y"
wait_for_line " LOADING LEVEL: " 20
wait_for_line "sonnenschirm.fbx" 60
# The level load reports the screen size the reshape handed the game.
heard=$(grep "^Breite: " "$out/stdout.txt" | tail -n 1)
[ "$heard" = "Breite: $screen_w Hoehe: $screen_h" ] ||
  fail "in a ${play_size} window the game heard '$heard', not the ${screen_w}x${screen_h} screen"

xdotool key Escape
sleep 1.5
resize_window "$exit_size"
click_at "$exit_x" "$exit_y"
expect_clean_exit "a click on the drawn Exit in a ${exit_size} window"
echo "resized window passed: Play at ${play_size}, Exit at ${exit_size}"

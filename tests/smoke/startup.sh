#!/usr/bin/env bash
# Starts the real game from a scratch working directory under the current X server:
# it must print its game mode, open its window, reach the start screen and end with
# exit code 0 on Escape there. With config.ini's Width and Height given, the game is
# started with them: a side of 0 or less is no size, so the window keeps the display's
# size, and nothing may overflow on such a side on the way (the sanitizer build ends the
# game with a report where it does).
#   startup.sh game workdir [Width Height]
set -u
game=$1
workdir=$2
rm -rf "$workdir" && mkdir -p "$workdir" && cd "$workdir" || exit 1
: "${DISPLAY:?the test needs an X server}"

mode="1280x800:32@60"
if [ $# -ge 4 ]; then
  printf '[Gaming_Window]\nWidth=%s\nHeight=%s\n' "$3" "$4" >config.ini
  mode="$3x$4:32@60"
fi

out=$PWD
source "$(dirname "$0")/../lib/game_process.sh"
start_game "$game"
wait_for_window

grep -qxF "Gamemode: $mode" stdout.txt || fail "no 'Gamemode: ${mode:0:80}' line"
# Under load the window can be found before the server has mapped it.
mapped=""
for _ in $(seq 1 50); do
  xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && { mapped=yes; break; }
  sleep 0.1
done
[ -n "$mapped" ] || fail "the window is not mapped"
# The sound is the start-up's last step: the game is on its start screen then.
wait_for_line "play sound..." 60
read -r display_w display_h < <(display_size)
[ "$(window_size)" = "${display_w}x${display_h}" ] ||
  fail "a window of $(window_size) on a ${display_w}x${display_h} display"
import -window root screenshot.png 2>/dev/null || true

sleep 0.5
xdotool windowfocus --sync "$window" key Escape
expect_clean_exit "Escape on the start screen"
echo "start-up smoke test passed"

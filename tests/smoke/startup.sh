#!/usr/bin/env bash
# Starts the real game from a scratch working directory under the current X server:
# it must print its game mode, open its window, and end with exit code 0 on Escape
# at the start screen.
set -u
game=$1
workdir=$2
rm -rf "$workdir" && mkdir -p "$workdir" && cd "$workdir" || exit 1
: "${DISPLAY:?the test needs an X server}"

out=$PWD
source "$(dirname "$0")/../lib/game_process.sh"
start_game "$game"
wait_for_window

grep -qx 'Gamemode: 1280x800:32@60' stdout.txt || fail "no 'Gamemode: 1280x800:32@60' line"
# Under load the window can be found before the server has mapped it.
mapped=""
for _ in $(seq 1 50); do
  xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && { mapped=yes; break; }
  sleep 0.1
done
[ -n "$mapped" ] || fail "the window is not mapped"
import -window root screenshot.png 2>/dev/null || true

sleep 0.5
xdotool windowfocus --sync "$window" key Escape
expect_clean_exit "Escape on the start screen"
echo "start-up smoke test passed"

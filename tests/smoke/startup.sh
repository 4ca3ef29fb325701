#!/usr/bin/env bash
# Starts the real game from a scratch working directory under the current X server:
# it must print its game mode, open its window, and end with exit code 0 on Escape
# at the start screen.
set -u
game=$1
workdir=$2
rm -rf "$workdir" && mkdir -p "$workdir" && cd "$workdir" || exit 1
: "${DISPLAY:?the test needs an X server}"

"$game" >stdout.txt 2>stderr.txt &
pid=$!
fail() { echo "FAIL: $*"; echo "--- stdout"; cat stdout.txt; echo "--- stderr"; cat stderr.txt; kill "$pid" 2>/dev/null; exit 1; }

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^(GLUT|FREEGLUT)$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no game window appeared"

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
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Escape on the start screen did not end the game"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "start-up smoke test passed"

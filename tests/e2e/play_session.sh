#!/usr/bin/env bash
# A session of the real game driven like a player with xdotool: start screen, Play,
# "loading", level 1 in play, Space pauses, mouse motion tilts the board, Escape goes
# back to the start screen, Exit ends the game with code 0. Screenshots of every step
# are kept in the output folder.
#   play_session.sh <game run directory> <output folder> [expect-game-mode]
set -u
rundir=$1
out=$2
expect_game_mode=${3:-}
: "${DISPLAY:?the test needs an X server}"
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)

ini_value() {  # ini_value file key: the value of key in an INI file (first match)
  sed -n "s/^[[:space:]]*$2[[:space:]]*=[[:space:]]*\([^[:space:]]*\).*/\1/p" "$1" | head -n 1
}
play_x=$(ini_value "$rundir/models/start.info" PlayX)
play_y=$(ini_value "$rundir/models/start.info" PlayY)
exit_x=$(ini_value "$rundir/models/start.info" ExitX)
exit_y=$(ini_value "$rundir/models/start.info" ExitY)

cd "$rundir" || exit 1
SDL_AUDIODRIVER=dummy ./ostavel >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
fail() {
  echo "FAIL: $*"
  echo "--- stdout (tail)"; tail -n 30 "$out/stdout.txt"
  echo "--- stderr (tail)"; tail -n 30 "$out/stderr.txt"
  kill "$pid" 2>/dev/null
  exit 1
}
shot() { import -window root "$out/$1.png" 2>/dev/null || fail "screenshot $1"; }
# The number of pixels that differ between two screenshots.
# compare writes large counts in exponent form (1.024e+06).
differs() {
  printf '%.0f' "$(compare -metric AE -fuzz 2% "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1)"
}
wait_for_line() {  # wait_for_line pattern seconds
  for _ in $(seq 1 $(($2 * 10))); do
    grep -q -- "$1" "$out/stdout.txt" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    sleep 0.1
  done
  fail "no line '$1' within $2 s"
}
settle() { sleep "${1:-0.7}"; }

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^(GLUT|FREEGLUT)$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no game window"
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
settle 2
shot 2-level1

# Space pauses while the ball still rests on the start plate, and Space resumes.
xdotool key space; settle
shot 3-paused
[ "$(differs 2-level1 3-paused)" -gt 100 ] || fail "no PAUSE banner appeared"
xdotool key space; settle

# Mouse motion tilts the board: the game re-centres the pointer after every step. The
# board held at full tilt soon loses the ball (on a loaded machine it may be game over
# before the picture is taken), so this comes last; Escape leaves the level either way.
for _ in $(seq 1 40); do xdotool mousemove_relative -- 30 30; sleep 0.03; done
settle 0.5
shot 4-tilted
[ "$(differs 2-level1 4-tilted)" -gt 1000 ] || fail "mouse motion did not change the picture"

xdotool key Escape; settle 1.5
shot 5-back-to-start
[ "$(differs 1-start-screen 5-back-to-start)" -lt 20000 ] || fail "Escape did not show the start screen"

xdotool mousemove $((exit_x + 50)) $((exit_y + 50)); settle 0.3
xdotool click 1
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "a click on Exit did not end the game"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
grep -q "GL Error: " "$out/stdout.txt" && fail "the session printed a GL error"
echo "play session passed; screenshots in $out"

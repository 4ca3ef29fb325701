# Helpers for the scripts that run the real game under an X server: start it with its
# output kept, fail with the end of that output, wait for its window, for a console
# line and for its end. Source it after setting $out, an absolute output folder (or
# call fresh_output_folder).

fresh_output_folder() {  # empties the folder $out and makes $out absolute
  rm -rf "$out" && mkdir -p "$out" && out=$(cd "$out" && pwd)
}

ini_value() {  # ini_value file key: the value of key in an INI file (first match)
  sed -n "s/^[[:space:]]*$2[[:space:]]*=[[:space:]]*\([^[:space:]]*\).*/\1/p" "$1" | head -n 1
}

# Sets $play_x $play_y and $exit_x $exit_y: points well inside the start screen's Play
# and Exit areas, from the run directory's models/start.info.
click_points() {  # click_points run directory
  local info=$1/models/start.info
  play_x=$(($(ini_value "$info" PlayX) + 50))
  play_y=$(($(ini_value "$info" PlayY) + 30))
  exit_x=$(($(ini_value "$info" ExitX) + 50))
  exit_y=$(($(ini_value "$info" ExitY) + 50))
}

# The window pixel that shows a screen pixel, where a window of $window_w x $window_h
# shows the $screen_w x $screen_h screen scaled to fit and centred: the centres
# correspond.
to_window() {  # to_window x y -> "x y"
  awk -v x="$1" -v y="$2" -v sw="$screen_w" -v sh="$screen_h" -v dw="$window_w" -v dh="$window_h" '
    function near(v) { return v < 0 ? -int(-v + 0.5) : int(v + 0.5) }
    BEGIN { s = dw / sw; if (dh / sh < s) s = dh / sh
            print int(dw / 2) + near((x - int(sw / 2)) * s), int(dh / 2) + near((y - int(sh / 2)) * s) }'
}

click_at() {  # click_at x y: a left click where the screen pixel (x, y) is shown
  xdotool mousemove $(to_window "$1" "$2"); sleep 0.3
  xdotool click 1
}

start_game() {  # start_game command...: runs it in the background, output into $out
  "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" &
  pid=$!
}

fail() {
  echo "FAIL: $*"
  echo "--- stdout (tail)"; tail -n 30 "$out/stdout.txt"
  echo "--- stderr (tail)"; tail -n 30 "$out/stderr.txt"
  kill "$pid" 2>/dev/null
  exit 1
}

display_size() {  # "W H" of the display
  xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
}

window_size() {  # "WxH" of the game's window
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

wait_for_window() {  # sets $window to the game's window
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --name '^(GLUT|FREEGLUT)$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
  done
  fail "no game window appeared"
}

wait_for_line() { wait_for_lines "$1" 1 "$2"; }  # wait_for_line text seconds

wait_for_lines() {  # wait_for_lines text count seconds: until count lines hold the text
  local what="line '$1'"
  [ "$2" -eq 1 ] || what="$2 lines with '$1'"
  for _ in $(seq 1 $(($3 * 10))); do
    [ "$(grep -cF -- "$1" "$out/stdout.txt")" -ge "$2" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what within $3 s"
}

# Whether the game steers with the pointer: it then puts it back to the centre of the
# 1280 x 800 screen. True in a level while playing or paused (the help screen included)
# or after a game over; never on the start screen or after a completed level.
# A slow frame (a loaded machine) re-centres late: the look lasts up to a second.
steering() {
  xdotool mousemove 700 300
  for _ in 1 2 3 4 5; do
    sleep 0.2
    [ "$(xdotool getmouselocation | awk -F'[: ]' '{print $2, $4}')" = "640 400" ] && return 0
  done
  return 1
}

wait_for_steering() {  # wait_for_steering seconds: until the level is played
  for _ in $(seq 1 "$1"); do
    steering && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for the level"
  done
  fail "the game did not steer with the pointer within $1 s"
}

expect_clean_exit() {  # expect_clean_exit reason: the game ends within 10 s with code 0
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end the game"
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}

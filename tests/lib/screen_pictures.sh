# Screenshots of the game's window and what they show, for the scripts that drive the
# real game (source it after game_process.sh). The window stands at the display's
# top-left corner, $window_w x $window_h, showing the $screen_w x $screen_h screen
# (to_window); screenshots are taken into $out.

# The crop geometry (WxH+X+Y) in the window of a rectangle of the screen.
window_rect() {  # window_rect x y width height
  local x1 y1 x2 y2
  read -r x1 y1 < <(to_window "$1" "$2")
  read -r x2 y2 < <(to_window $(($1 + $3)) $(($2 + $4)))
  echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}

shot() { import -window root "$out/$1.png" 2>/dev/null || fail "screenshot $1"; }
# The number of pixels that differ between two screenshots.
differs() { compare -metric AE -fuzz 2% "$out/$1.png" "$out/$2.png" null: 2>&1 | awk '{printf "%d", $1}'; }
brightness() {  # brightness shot geometry: mean brightness of a crop of the window
  convert "$out/$1.png" -crop "$2" +repage -format "%[fx:mean]" info:
}
above() { awk "BEGIN { exit !($1 > $2) }"; }
# What is wrong with the start screen in a shot (nothing when it stands whole in the
# window): the bars around the picture must be black, the picture's corners not.
start_screen_fault() {  # start_screen_fault shot
  local x0 y0
  read -r x0 y0 < <(to_window 0 0)
  if [ "$x0" -gt 0 ] && above "$(brightness "$1" "${x0}x${window_h}+0+0")" 0.01; then
    echo "the bar left of the start screen is not black"
  elif [ "$y0" -gt 0 ] && above "$(brightness "$1" "${window_w}x${y0}+0+0")" 0.01; then
    echo "the bar above the start screen is not black"
  fi
  for corner in "0 0" "$((screen_w - 20)) 0" "0 $((screen_h - 20))" \
                "$((screen_w - 20)) $((screen_h - 20))"; do
    read -r cx cy <<<"$corner"
    above "$(brightness "$1" "$(window_rect "$cx" "$cy" 20 20)")" 0.05 ||
      echo "the start screen's corner at ($corner) is not shown"
  done
}

start_screen_whole() {  # start_screen_whole shot: fails unless the start screen is whole
  local fault
  fault=$(start_screen_fault "$1")
  [ -z "$fault" ] || fail "$fault"
}

# Waits until the game has drawn the start screen whole in the window's current size
# (a slow frame takes seconds).
wait_for_whole_start_screen() {  # wait_for_whole_start_screen shot
  for _ in $(seq 1 40); do
    sleep 0.5
    shot "$1"
    [ -z "$(start_screen_fault "$1")" ] && return 0
  done
  start_screen_whole "$1"
}

#!/usr/bin/env bash
# The start screen's buttons on a screen of another size than the shipped 1280 x 800, set
# up as the README tells a player with such a monitor: config.ini's Width and Height are
# the display's size, and start.info's points follow the README's rule. The buttons are
# found where they are drawn (by their colours in a screenshot), not where start.info
# says, and each is clicked just inside both ends, across and down, of where its hit area
# must lie on it, and on its drawn top and bottom rows (click_rounds): on "Spielen" each
# click must start level 1 (Escape then leads back), on "Beenden" each must end the game
# with code 0 (the game is started again for the next).
#   start_buttons.sh <game run directory> <output folder>
set -u
rundir=$(realpath "$1")
out=$2
: "${DISPLAY:?the test needs an X server}"
source "$(dirname "$0")/../lib/game_process.sh"
source "$(dirname "$0")/../lib/screen_pictures.sh"
source "$(dirname "$0")/../lib/start_screen_buttons.sh"
fresh_output_folder

read -r screen_w screen_h < <(display_size)
window_w=$screen_w window_h=$screen_h
readme_button_points "$screen_w" "$screen_h"
echo "screen ${screen_w}x${screen_h}: PlayX=$play_x PlayY=$play_y ExitX=$exit_x ExitY=$exit_y"

# A scratch copy of the run directory, set up for this screen.
cp -r "$rundir" "$out/run" || fail "no copy of $rundir"
printf '[Gaming_Window]\nWidth=%s\nHeight=%s\nFreq=60\n' "$screen_w" "$screen_h" \
  >"$out/run/config.ini"
sed -i -e "s/^PlayX=.*/PlayX=$play_x/" -e "s/^PlayY=.*/PlayY=$play_y/" \
  -e "s/^ExitX=.*/ExitX=$exit_x/" -e "s/^ExitY=.*/ExitY=$exit_y/" "$out/run/models/start.info"

# The drawn button of a face colour, "left right top bottom": the bounding box of the
# pixels of that colour (its rim shows above, below and beside the lighter upper half and
# the label). No other part of the picture comes near either face colour.
drawn_button() {  # drawn_button shot colour
  convert "$out/$1.png" -alpha off -fuzz 4% -fill '#ff00ff' -opaque "$2" \
    -fuzz 0 -fill black +opaque '#ff00ff' -trim -format '%w %h %X %Y' info: |
    awk '{ printf "%d %d %d %d\n", $3, $3 + $1 - 1, $4, $4 + $2 - 1 }'
}

# The rows start_buttons_rule.sh takes the button to cover, within the edges' blur.
expect_drawn_rows() {  # expect_drawn_rows name "left right top bottom" edge fractions...
  local name=$1 rows _ top bottom
  read -r _ _ top bottom <<<"$2"
  drawn_rows rows "$screen_h" "${@:3}"
  local blur=$((1 + screen_h / 1024)) first=${rows% *} last=${rows#* }
  if [ $((top > first ? top - first : first - top)) -gt "$blur" ] ||
    [ $((bottom > last ? bottom - last : last - bottom)) -gt "$blur" ]; then
    fail "$name is drawn on rows $top to $bottom, not $first to $last"
  fi
}

# The clicks on a drawn button, a line for each answer the game must give, "x y" for each
# click in turn; found from the drawn button alone, not from start.info. Its area answers
# on 199 x 99 pixels and must stand centred on it: the points lie just inside both ends
# of that area where it lies on the button (where the button is smaller, on its edges),
# across through the middle and down through the centre column, 3 pixels in from the
# area's ends for a drawn centre up to 2 pixels off. The drawn top and bottom rows at that
# column come too; where the area does not reach them they must do nothing, and each is
# followed by a click on the middle, whose answer then shows that it did not act as the
# other button.
click_rounds() {  # click_rounds "drawn box"
  awk -v box="$1" '
    function max(a, b) { return a > b ? a : b }
    function min(a, b) { return a < b ? a : b }
    BEGIN {
      split(box, D)
      x = int((D[1] + D[2]) / 2); y = int((D[3] + D[4]) / 2)
      l = max(D[1], x - 96); r = min(D[2], x + 96); t = max(D[3], y - 46); b = min(D[4], y + 46)
      printf "%d %d\n%d %d\n%d %d\n%d %d\n", l, y, r, y, x, t, x, b
      if (D[3] < t) print x, D[3], x, y
      if (D[4] > b) print x, D[4], x, y
    }'
}

click_round() {  # click_round name x y [x y]: the clicks of a round, in turn
  local name=$1 clicked=""
  shift
  while [ $# -gt 0 ]; do
    click_at "$1" "$2"
    clicked+="${clicked:+ then }($1, $2)"
    shift 2
  done
  echo "clicked $clicked on the drawn $name"
}

# Until the screen shows the first screenshot again, but for a few pixels.
wait_for_start_screen_again() {  # wait_for_start_screen_again failure
  for _ in $(seq 1 40); do
    sleep 0.5
    shot start-screen-again
    [ "$(differs start-screen start-screen-again)" -lt $((screen_w * screen_h / 100)) ] &&
      return 0
  done
  fail "$1"
}

cd "$out/run" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel
wait_for_window
wait_for_line "play sound..." 20
wait_for_whole_start_screen start-screen
spielen=$(drawn_button start-screen '#2f8f5b')
beenden=$(drawn_button start-screen '#9a3b3b')
echo "drawn Spielen at $spielen, Beenden at $beenden (left right top bottom)"
expect_drawn_rows Spielen "$spielen" "${spielen_edges[@]}"
expect_drawn_rows Beenden "$beenden" "${beenden_edges[@]}"

mapfile -t rounds < <(click_rounds "$spielen")
for loads in $(seq 1 ${#rounds[@]}); do
  click_round Spielen ${rounds[loads - 1]}
  wait_for_lines " LOADING LEVEL: level1" "$loads" 20
  wait_for_lines "sonnenschirm.fbx" "$loads" 60
  heard=$(grep "^Breite: " "$out/stdout.txt" | tail -n 1)
  [ "$heard" = "Breite: $screen_w Hoehe: $screen_h" ] || fail "the game heard '$heard'"
  xdotool key Escape
  wait_for_start_screen_again "Escape did not show the start screen"
done

# A click that started a level instead would leave the game running.
mapfile -t rounds < <(click_rounds "$beenden")
for i in "${!rounds[@]}"; do
  if [ "$i" -gt 0 ]; then
    SDL_AUDIODRIVER=dummy start_game ./ostavel
    wait_for_window
    wait_for_start_screen_again "the game started again without its start screen"
  fi
  click_round Beenden ${rounds[i]}
  expect_clean_exit "the last clicks on the drawn Beenden"
done
rm -rf "$out/run"
echo "start buttons at ${screen_w}x${screen_h} passed"

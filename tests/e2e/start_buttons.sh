#!/usr/bin/env bash
# The start screen's buttons on a screen of another size than the shipped 1280 x 800, set
# up as the README tells a player with such a monitor: config.ini's Width and Height are
# the display's size, and start.info's points follow the README's rule. The buttons are
# found where they are drawn (by their colours in a screenshot), not where start.info
# says: a click on the middle of the drawn "Spielen" must start level 1, one on the
# middle of the drawn "Beenden" must end the game with code 0.
#   start_buttons.sh <game run directory> <output folder>
set -u
rundir=$(realpath "$1")
out=$2
: "${DISPLAY:?the test needs an X server}"
source "$(dirname "$0")/../lib/game_process.sh"
source "$(dirname "$0")/../lib/screen_pictures.sh"
fresh_output_folder

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
window_w=$screen_w window_h=$screen_h

# The README's rule: the hit areas keep their pixel sizes and stay centred on the drawn
# buttons, which the picture stretches over the screen.
play_x=$((screen_w / 2 - 50))
exit_x=$play_x
play_y=$(((screen_h * 9 + 8) / 16 - 30))   # 0.5625 x Height, rounded, less 30
exit_y=$(((screen_h * 59 + 40) / 80 - 50)) # 0.7375 x Height, rounded, less 50
echo "screen ${screen_w}x${screen_h}: PlayX=$play_x PlayY=$play_y ExitX=$exit_x ExitY=$exit_y"

# A scratch copy of the run directory, set up for this screen.
cp -r "$rundir" "$out/run" || fail "no copy of $rundir"
printf '[Gaming_Window]\nWidth=%s\nHeight=%s\nFreq=60\n' "$screen_w" "$screen_h" \
  >"$out/run/config.ini"
sed -i -e "s/^PlayX=.*/PlayX=$play_x/" -e "s/^PlayY=.*/PlayY=$play_y/" \
  -e "s/^ExitX=.*/ExitX=$exit_x/" -e "s/^ExitY=.*/ExitY=$exit_y/" "$out/run/models/start.info"

# The middle of the drawn button of a face colour, printed as "x y": the bounding box of
# the pixels of that colour (its rim shows above, below and beside the lighter upper half
# and the label). No other part of the picture comes near either face colour.
drawn_button_middle() {  # drawn_button_middle shot colour
  convert "$out/$1.png" -alpha off -fuzz 4% -fill '#ff00ff' -opaque "$2" \
    -fuzz 0 -fill black +opaque '#ff00ff' -trim -format '%w %h %X %Y' info: |
    awk '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }'
}

cd "$out/run" || exit 1
SDL_AUDIODRIVER=dummy start_game ./ostavel
wait_for_window
wait_for_line "play sound..." 20
wait_for_whole_start_screen start-screen

read -r spielen_x spielen_y < <(drawn_button_middle start-screen '#2f8f5b')
read -r beenden_x beenden_y < <(drawn_button_middle start-screen '#9a3b3b')
echo "drawn Spielen at ($spielen_x, $spielen_y), Beenden at ($beenden_x, $beenden_y)"

click_at "$spielen_x" "$spielen_y"
wait_for_line " LOADING LEVEL: " 20
wait_for_line "sonnenschirm.fbx" 60
heard=$(grep "^Breite: " "$out/stdout.txt" | tail -n 1)
[ "$heard" = "Breite: $screen_w Hoehe: $screen_h" ] || fail "the game heard '$heard'"

# Back on the start screen: the screenshot is the first one again, but for a few pixels.
xdotool key Escape
for _ in $(seq 1 40); do
  sleep 0.5
  shot start-screen-again
  changed=$(differs start-screen start-screen-again)
  [ "$changed" -lt $((screen_w * screen_h / 100)) ] && break
done
[ "$changed" -lt $((screen_w * screen_h / 100)) ] || fail "Escape did not show the start screen"
click_at "$beenden_x" "$beenden_y"
expect_clean_exit "a click on the drawn Beenden"
rm -rf "$out/run"
echo "start buttons at ${screen_w}x${screen_h} passed"

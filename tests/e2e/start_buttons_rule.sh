#!/usr/bin/env bash
# The README's rule for start.info's points at every Height from 400 to 2160, against the
# buttons as the stretched start picture draws them: no row of the Play area may touch the
# drawn Beenden, no row of the Exit area the drawn Spielen, and each area must cover its own
# drawn button but for the button's edge rows, or lie inside it. The picture blurs each
# edge: a row up to a pixel outside it (a texel of the 1024-texel picture on a screen
# taller than that) still shows some of the button, as screenshots from 400 to 2160 show;
# start_buttons.sh checks the drawn rows at its sizes. The README's table and the shipped
# start.info (for 1280 x 800) must give what the rule gives.
#   start_buttons_rule.sh <README.md> <game run directory>
set -u
readme=$1
info=$2/models/start.info
source "$(dirname "$0")/../lib/game_process.sh"
source "$(dirname "$0")/../lib/start_screen_buttons.sh"

faults=0
fault() { echo "$*"; faults=$((faults + 1)); }

# Whether a row's centre lies at least the blur away from the edge at h*num/den, on the
# side given by sign (-1 above, +1 below). In units of 1/(2048*den) pixel.
clear_of_edge() {  # clear_of_edge row height num den sign
  local centre=$(((2 * $1 + 1) * 1024 * $4)) edge=$((2048 * $2 * $3))
  local blur=$((2 * $4 * ($2 > 1024 ? $2 : 1024)))
  [ $(($5 * (centre - edge))) -ge "$blur" ]
}

covers_or_inside() {  # covers_or_inside "area rows" "drawn rows"
  local a0 a1 d0 d1
  read -r a0 a1 <<<"$1"
  read -r d0 d1 <<<"$2"
  { [ "$a0" -le $((d0 + 1)) ] && [ "$a1" -ge $((d1 - 1)) ]; } ||
    { [ "$a0" -ge "$d0" ] && [ "$a1" -le "$d1" ]; }
}

for h in $(seq 400 2160); do
  readme_button_points 1280 "$h"
  hit_areas
  drawn_rows spielen "$h" "${spielen_edges[@]}"
  drawn_rows beenden "$h" "${beenden_edges[@]}"
  at="Height $h (PlayY $play_y, ExitY $exit_y):"
  clear_of_edge "${play_rows#* }" "$h" "${beenden_edges[0]}" "${beenden_edges[1]}" -1 ||
    fault "$at the Play area reaches row ${play_rows#* }, on the drawn Beenden"
  clear_of_edge "${exit_rows% *}" "$h" "${spielen_edges[2]}" "${spielen_edges[3]}" 1 ||
    fault "$at the Exit area reaches row ${exit_rows% *}, on the drawn Spielen"
  covers_or_inside "$play_rows" "$spielen" ||
    fault "$at the Play area, rows $play_rows, misses the drawn Spielen, rows $spielen"
  covers_or_inside "$exit_rows" "$beenden" ||
    fault "$at the Exit area, rows $exit_rows, misses the drawn Beenden, rows $beenden"
done

# "| 640 × 400 | 270 | 189 | 250 |": Width, Height, PlayX and ExitX, PlayY, ExitY.
number='\([0-9]*\)'
table_row="s/^| ${number} × ${number}[^|]*| ${number} | ${number} | ${number} |\$/\1 \2 \3 \4 \5/p"
rows=0
while read -r w h x py ey; do
  rows=$((rows + 1))
  readme_button_points "$w" "$h"
  [ "$x $py $ey" = "$play_x $play_y $exit_y" ] ||
    fault "the README's table gives $x $py $ey for $w x $h, the rule $play_x $play_y $exit_y"
done < <(sed -n "$table_row" "$readme")
[ "$rows" -ge 9 ] || fault "only $rows rows of the README's table of start.info's points were read"

readme_button_points 1280 800
shipped="$(ini_value "$info" PlayX) $(ini_value "$info" PlayY) $(ini_value "$info" ExitX)"
shipped+=" $(ini_value "$info" ExitY)"
[ "$shipped" = "$play_x $play_y $exit_x $exit_y" ] ||
  fault "start.info holds $shipped, the rule gives $play_x $play_y $exit_x $exit_y"

[ "$faults" -eq 0 ] || { echo "FAIL: $faults faults"; exit 1; }
echo "the README's rule keeps each area on its own drawn button at every Height from 400 to 2160,"
echo "and its table and the shipped start.info agree with it"

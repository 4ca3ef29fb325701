# The start screen's buttons on a screen of Width x Height pixels: the README's rule for
# start.info's points, the pixels the game's hit test makes of them, and the rows where the
# start picture, stretched over the screen, draws the buttons. Pixel ranges are inclusive,
# "first last"; all arithmetic is in whole numbers, so that no height is judged by a
# rounding error.

# The README's rule, rounded half up as a player does by hand: sets $play_x $play_y
# $exit_x $exit_y. Below a Height of about 450 the 100-pixel areas would reach across the
# gap between the drawn buttons; the bounds keep Play above the drawn Beenden and Exit
# below the drawn Spielen.
readme_button_points() {  # readme_button_points width height
  local h=$2 centred bound
  play_x=$(($1 / 2 - 50))
  exit_x=$play_x
  centred=$(((h * 9 + 8) / 16 - 30)) # 0.5625 x Height, less 30
  bound=$(((h * 27 + 20) / 40 - 81)) # but at most 0.675 x Height, less 81
  play_y=$((centred < bound ? centred : bound))
  centred=$(((h * 59 + 40) / 80 - 50)) # 0.7375 x Height, less 50
  bound=$(((h * 5 + 4) / 8))           # but at least 0.625 x Height
  exit_y=$((centred > bound ? centred : bound))
}

# The pixels the game takes for each button, from the points: Play strictly between 50
# left and 150 right of its point and between 20 above and 80 below it, Exit strictly
# between its point and 100 below. Sets $play_columns $play_rows $exit_columns $exit_rows.
hit_areas() {
  play_columns="$((play_x - 49)) $((play_x + 149))"
  play_rows="$((play_y - 19)) $((play_y + 79))"
  exit_columns="$((exit_x - 49)) $((exit_x + 149))"
  exit_rows="$((exit_y + 1)) $((exit_y + 99))"
}

# The picture draws Spielen from 1/2 to 5/8 of the height and Beenden from 27/40 to 4/5
# (rows 400 to 500 and 540 to 640 of 1280 x 800). These are the edges as numerator and
# denominator of the fraction.
spielen_edges=(1 2 5 8)
beenden_edges=(27 40 4 5)

# The rows a button covers on a screen of that height: those whose centre lies between its
# edges. Sets the named variable to "first last".
drawn_rows() {  # drawn_rows variable height top_num top_den bottom_num bottom_den
  local h=$2
  # The first row centred at or below h*num/den is (2*h*num + den - 1) / (2*den).
  printf -v "$1" '%d %d' $(((2 * h * $3 + $4 - 1) / (2 * $4))) \
    $(((2 * h * $5 + $6 - 1) / (2 * $6) - 1))
}

#!/usr/bin/env bash
# The fatal start-up path of the real game: with one or more OpenGL extensions removed
# (Mesa's MESA_EXTENSION_OVERRIDE), the first missing one in the game's order of checks
# is reported in the error box, titled "Fehler aufgetreten", which waits for the player;
# so is a screen size in config.ini beyond what the display can hold, with nothing of
# that size allocated (the game's peak resident memory stays small). The whole box,
# border and OK button included, lies on any display from 122 x 106 up.
# Closed as a player closes it (a click on OK, or Return), the game ends with code 0.
#
# fatal_startup.sh game workdir case
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=$1
workdir=$2
case_name=$3
rm -rf "$workdir" && mkdir -p "$workdir" && cd "$workdir" || exit 1
: "${DISPLAY:?the test needs an X server}"

# case: extensions removed or config.ini | text of the check that must fail first | how to
# close the box.
# Mesa cannot remove GL_ARB_depth_texture, GL_ARB_vertex_buffer_object or
# GL_ARB_shader_objects one by one: asked to remove any of them, it leaves all three out
# of the extension string. So the depth-texture and shader-object checks are not reached
# alone here, and each case shows its check coming before the later ones that also fail.
case $case_name in
  vertex_program)  # before the three that Mesa removes together
    removed="-GL_ARB_vertex_program -GL_ARB_depth_texture"
    text="WARNUNG: Ihre Grafikkarte besitzt keine Möglichkeit Shader-Programme zu laden"
    close=click ;;
  vertex_buffer_object)  # before depth textures, vertex shaders and shader objects
    removed="-GL_ARB_vertex_shader -GL_ARB_vertex_buffer_object"
    text="WARNUNG: Ihre Grafikkarte besitzt keine Unterstützung für VBO"
    close=return ;;
  fragment_program)  # before vertex shaders
    removed="-GL_ARB_vertex_shader -GL_ARB_fragment_program"
    text="WARNUNG: Ihre Grafikkarte unterstützt keine Fragment-Shader"
    close=click ;;
  vertex_shader)
    removed="-GL_ARB_vertex_shader"
    text="WARNUNG: Ihre Grafikkarte unterstützt keine Vertex-Shader"
    close=return ;;
  screen_65536)  # wider than any X window
    config="Width=65536"
    text=$'Die Bildschirmgröße 65536 x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=click ;;
  screen_32768)  # one past the widest X window
    config="Width=32768"
    text=$'Die Bildschirmgröße 32768 x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=click ;;
  screen_16385)  # beyond Mesa's renderbuffer and viewport limit of 16384
    config=$'Width=16385\nHeight=16385'
    text=$'Die Bildschirmgröße 16385 x 16385 aus config.ini ist zu groß.\nHöchstens möglich sind 16384 x 16384.'
    close=return ;;
  # Past the int range: judged and named as written, not wrapped into a size that plays.
  screen_99999999999)
    config="Width=99999999999"
    text=$'Die Bildschirmgröße 99999999999 x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=return ;;
  screen_4294968576)  # 1280 once wrapped
    config="Width=4294968576"
    text=$'Die Bildschirmgröße 4294968576 x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=click ;;
  screen_2147483648)  # negative once wrapped, which means the display's size
    config="Height=2147483648"
    text=$'Die Bildschirmgröße 1280 x 2147483648 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=return ;;
  # Read whole, never cut into another number; a long number is named by its ends and
  # its length, and the box fits the display (the million digits on a 640 x 480 one).
  screen_995_zeros_40000)  # 400 wide if cut after 998 characters
    config="Width=$(printf '%0995d' 0)40000"
    text=$'Die Bildschirmgröße 00000000...00040000 (1000 Stellen) x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=click ;;
  screen_million_digits)
    config="Width=$(head -c 1000001 /dev/zero | tr '\0' 9)"
    text=$'Die Bildschirmgröße 99999999...99999999 (1000001 Stellen) x 800 aus config.ini ist zu groß.\nHöchstens möglich sind 32767 x 32767.'
    close=click ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac
title="Fehler aufgetreten"
[ -n "${config:-}" ] && printf '[Gaming_Window]\n%s\n' "$config" >config.ini

out=$PWD
source "$here/../lib/game_process.sh"
MESA_EXTENSION_OVERRIDE="${removed:-}" start_game "$game"

box=""
for _ in $(seq 1 200); do
  box=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$box" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended without showing the error box"
  sleep 0.1
done
[ -n "$box" ] || fail "no window titled '$title'"

# The box's title as the window manager reads it, and its text as the console copy.
xprop -id "$box" WM_NAME | grep -qxF "WM_NAME(STRING) = \"$title\"" ||
  fail "box title: $(xprop -id "$box" WM_NAME)"
# The console copy: the title, then the text, whose line feeds start lines of their own.
[[ $(cat stderr.txt) == *"$title: $text"* ]] || fail "no lines '$title: $text' on standard error"
[ "$(grep -c "^$title: " stderr.txt)" -eq 1 ] || fail "more than one error box"
grep -q "^loading sound" stdout.txt && fail "the start-up went on past the failed check"

# The box waits for the player: the game is still there until it is closed.
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended before the box was closed"
# A screen of the configured size would take gigabytes; the refused one takes nothing.
peak_mb=$(($(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status") / 1024))
echo "peak resident memory with the box shown: $peak_mb MB"
[ -n "${config:-}" ] && [ "$peak_mb" -gt 400 ] && fail "$peak_mb MB resident for a refused screen"
for _ in $(seq 1 50); do
  xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' && break
  sleep 0.1
done
# X and Y are the border's outer corner, WIDTH and HEIGHT the inside of the border.
eval "$(xdotool getwindowgeometry --shell "$box")"
border=$(xwininfo -id "$box" | awk '/Border width:/ {print $3}')
read -r display_w display_h < <(display_size)
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$((X + WIDTH + 2 * border))" -le "$display_w" ] &&
  [ "$((Y + HEIGHT + 2 * border))" -le "$display_h" ] ||
  fail "a box of $WIDTH x $HEIGHT (border $border) at $X, $Y on a display of $display_w x $display_h"
case $close in
  click)  # the OK button sits centred, 20 pixels above the box's lower edge; the pointer
    # cannot leave the display, so the click reaches the button only where it is shown
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 20 - 13)) click 1 ;;
  return)
    xdotool windowfocus --sync "$box" key Return ;;
esac
expect_clean_exit "closing the error box"
grep -q "X Error" stderr.txt && fail "an X protocol error: $(grep -m 1 "X Error" stderr.txt)"
echo "fatal start-up ($case_name) passed"

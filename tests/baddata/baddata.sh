#!/usr/bin/env bash
# The real game on bad data, one case per row of the table below. Each case spoils a
# scratch copy of the game's working directory, then plays it like a player with
# xdotool: start screen, Play, the level loads and runs while the pointer tilts the
# board, Escape, Exit. The game
# must print the console lines the case names and end with exit code 0.
#   baddata.sh <game executable> <game run directory> <output folder>
set -u
game=$(realpath "$1")
rundir=$(realpath "$2")
out=$3
: "${DISPLAY:?the test needs an X server}"
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)
export SDL_AUDIODRIVER=dummy

# --- ways to spoil a working directory (run inside it) -------------------------------
empty() { find . -mindepth 1 -delete; }
remove() { rm -rf "$1"; }
# Keeps the first half of a file.
truncate_half() { head -c "$(($(stat -c %s "$1") / 2))" "$1" >"$1.part" && mv "$1.part" "$1"; }
# A texture whose header claims 4096 x 4096 pixels while the file holds the original few.
lying_bmp_header() { printf '\x00\x10\x00\x00\x00\x10\x00\x00' |
  dd of="$1" bs=1 seek=18 conv=notrunc status=none; }
# A listed texture file that cannot be opened: a link to nowhere.
unreadable_texture() { rm -f "$1" && ln -s /nonexistent "$1"; }
shader_syntax_error() { printf 'void main() { this is not GLSL }\n' >"$1"; }
# Shaders that compile but do not link: they call a function that nobody defines.
unlinkable_shaders() {
  local file
  for file in "$@"; do
    printf 'void missing();\nvoid main() { missing(); gl_FragColor = vec4(1.0); }\n' >"$file"
  done
}
garbage_map_info() {
  cat >"$1" <<'INFO'
[Texturierung]
Texturdatei1=wiese.bmp
[Boeden]
Anzahl=2.9
[Boden1]
sizeX=9e99
sizeY=-1
sizeZ=abc
posX=1e38
posY=nan
posZ=-0
[Boden2]
sizeX=3
sizeY=1
sizeZ=3
posX=3e38
posY=-3e38
posZ=1e30
[Mauern]
Anzahl=xyz
[Cylinder]
Anzahl=2
[Cylinder1]
radius=-3
height=0
[Cylinder2]
radius=1e-45
height=99999
[Hintergrund]
X=
Y=-9999
Z=1e10
[Endpunkt]
X=99999
Y=abc
[Artefakte]
Anzahl=3
[Artefakt2]
X=1e39
INFO
}
# Files that open but are no regular files, and files too large for what they claim to be.
fifo() { rm -rf "$1" && mkfifo "$1"; }
sparse_64g() { truncate -s 64G "$1"; }  # sparse: no disk cost
# A real 32-bit BMP (4 bytes a pixel, 64 x 64) in place of the 24-bit texture.
bmp_32bit() {
  local le32='\x00\x40\x00\x00'  # 64
  { printf 'BM\x36\x40\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
    printf "$le32$le32"'\x01\x00\x20\x00\x00\x00\x00\x00\x00\x40\x00\x00'
    printf '\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    head -c 16384 /dev/zero | tr '\0' '\200'; } >"$1"
}
# The texture marked as compressed with bit fields behind a 124-byte info header, its
# 24-bit pixels in place: what is not uncompressed is refused, not read as triples.
bmp_bitfields() {
  local le32='\x00\x01\x00\x00'  # 256
  { printf 'BM\x8a\x00\x03\x00\x00\x00\x00\x00\x8a\x00\x00\x00\x7c\x00\x00\x00'
    printf "$le32$le32"'\x01\x00\x18\x00\x03\x00\x00\x00\x00\x00\x03\x00'
    head -c 100 /dev/zero
    head -c 196608 /dev/zero | tr '\0' '\200'; } >"$1"
}
# The floor count of map.info set to a number far beyond its sections.
floor_count_1e9() { sed -i '/^\[Boeden\]/,/^\[/ s/^Anzahl=.*/Anzahl=1e9/' "$1"; }
# map.info's artefacts replaced by `count` sections (about 35 bytes each) in a grid
# under the room, where drawing them costs little: the case is about the rules' cost
# per artefact. A count of 5 digits is the most the game reads of a value.
many_artefacts() {
  sed -i '/^\[Artefakte\]/,$d' "$1"
  awk -v count="$2" 'BEGIN {
    side = int(sqrt(count)) + 1
    printf "[Artefakte]\nAnzahl=%d\n", count
    for (i = 0; i < count; i++)
      printf "[Artefakt%d]\nX=%.1f\nY=-500\nZ=%.1f\n", i + 1, (i % side) * 60 / side - 30,
        int(i / side) * 60 / side - 30
  }' >>"$1"
}

# --- the cases ------------------------------------------------------------------------
# name | spoiling command | console lines that must appear ("out:" standard output,
# "err:" standard error), each matched as a fixed string; with a leading "!", a line
# that must not appear.
cases=(
  "empty working directory|empty|out:Gamemode: 1280x800:32@60|out:loading fbx-file: ./models/start.fbx|out: LOADING LEVEL: level1|out:loading fbx-file: ./models/level1/map.fbx|err:Shader couldn't link: "
  "no config.ini|remove config.ini|out:Gamemode: 1280x800:32@60"
  "no level model|remove models/level1/map.fbx|out:loading fbx-file: ./models/level1/map.fbx|out:new actor: GroundPlane1"
  "no model .info file|remove models/level1/blocker.info|out:loading fbx-file: ./models/level1/blocker.fbx|out:new actor: Blocker"
  "no map.info|remove models/level1/map.info|out: LOADING LEVEL: level1|out:new actor: Sphere|out:new actor: Ausgang"
  "no level texture folder|remove models/level1/texture|out:./models/level1/texture/|err:Texturdatei wiese.bmp konnte nicht geladen werden!"
  "texture file that cannot be opened|unreadable_texture models/level1/texture/wiese.bmp|err:Texturdateien konnten nicht geöffnet werden"
  "no shader file|remove Shader/TextureShader.frag|err:Shader couldn't link: "
  "no music|remove sound/06.mp3|out:play sound...|out: LOADING LEVEL: level1"
  "no pick-up sound|remove sound/klirr.wav|out:play sound...|out: LOADING LEVEL: level1"
  "truncated FBX|truncate_half models/level1/map.fbx|out:loading fbx-file: ./models/level1/map.fbx|out:new actor: GroundPlane1"
  "BMP with a lying header|lying_bmp_header models/level1/texture/wiese.bmp|err:Texturdatei fehlerhaft: ./models/level1/texture/wiese.bmp"
  "map.info with garbage values|garbage_map_info models/level1/map.info|out:new actor: GroundPlane2|out:radius: -3|out:height: 99999|out:new actor: Artefakt2"
  "shader that does not compile|shader_syntax_error Shader/ShadowMapping.frag|err:Shader couldn't load: "
  "map.info is a FIFO|fifo models/level1/map.info|out: LOADING LEVEL: level1|out:new actor: Sphere|out:new actor: Ausgang"
  "start.info is a FIFO|fifo models/start.info|out:loading fbx-file: ./models/start.fbx|out: LOADING LEVEL: level1"
  "config.ini is a FIFO|fifo config.ini|out:Gamemode: 1280x800:32@60"
  "texture file is a FIFO|fifo models/level1/texture/wiese.bmp|err:Texturdateien konnten nicht geöffnet werden"
  "directory named like a texture|mkdir models/level1/texture/ordner.bmp|out:./models/level1/texture/|out:new actor: Ausgang"
  "sparse 64 GB level texture|sparse_64g models/level1/texture/riesig.bmp|err:Texturdatei fehlerhaft: ./models/level1/texture/riesig.bmp"
  "sparse 64 GB start-screen texture|sparse_64g models/texture/riesig.bmp|err:Texturdatei fehlerhaft: ./models/texture/riesig.bmp|out: LOADING LEVEL: level1"
  "floor count 1e9 in map.info|floor_count_1e9 models/level1/map.info|out:new actor: GroundPlane1|out:new actor: Ausgang"
  "32-bit texture|bmp_32bit models/level1/texture/wiese.bmp|err:Texturdatei fehlerhaft: ./models/level1/texture/wiese.bmp"
  "99 990 artefacts in map.info|many_artefacts models/level1/map.info 99990|out:new actor: Artefakt99989|out:new actor: Ausgang"
  "texture compressed with bit fields|bmp_bitfields models/level1/texture/wiese.bmp|err:Texturdatei fehlerhaft: ./models/level1/texture/wiese.bmp"
  "shaders that do not link|unlinkable_shaders Shader/ShadowMapping.frag Shader/TextureShader.frag Shader/PerPixelShader.frag|err:Shader couldn't link: |!out:GL Error: "
)

# --- playing one case -----------------------------------------------------------------
# An integer of start.info as the game reads it: the first 5 characters, 0 when missing.
start_value() {
  local text
  [ -f models/start.info ] || { echo 0; return; }  # not a regular file: the game reads zeros
  text=$(sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" models/start.info 2>/dev/null |
    head -n 1 | cut -c1-5)
  [[ $text =~ ^[[:space:]]*([+-]?[0-9]+) ]] && echo $((10#${BASH_REMATCH[1]#+})) || echo 0
}

# A point of the Exit area outside the Play area (the Play area is tested first).
exit_point() {
  local px=$1 py=$2 ex=$3 ey=$4 x y
  x=$((ex + 50))
  for ((y = ey + 1; y < ey + 100; y++)); do
    if ! ((px - 50 < x && x < px + 150 && py - 20 < y && y < py + 80)); then
      echo "$x $y"
      return
    fi
  done
}

play_case() {  # play_case folder: 0 when the game ran through and ended with code 0
  local dir=$1 pid window status
  "$game" >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
  pid=$!
  failure() { echo "    $*"; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return 1; }
  wait_for_line() {  # wait_for_line text seconds
    for _ in $(seq 1 $(($2 * 10))); do
      grep -qF -- "$1" "$dir/stdout.txt" && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
    return 1
  }
  wait_for_line "play sound..." 60 || { failure "no start screen"; return 1; }
  window=$(xdotool search --name '^(GLUT|FREEGLUT)$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || { failure "no game window"; return 1; }
  xdotool windowfocus "$window" 2>/dev/null
  sleep 0.5

  local px py ex ey
  px=$(start_value PlayX) py=$(start_value PlayY) ex=$(start_value ExitX) ey=$(start_value ExitY)
  xdotool mousemove $((px + 50)) $((py + 30)) click 1
  wait_for_line " LOADING LEVEL: " 20 || { failure "Play did not start a level"; return 1; }
  # The load ends with level 1's last prop; then the level runs for a while.
  wait_for_line "sonnenschirm.fbx" 60 || { failure "the level load did not finish"; return 1; }
  sleep 0.5
  # A few pointer steps tilt the board, moving the floors by their described positions.
  for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 40 40; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null || { failure "the game ended in the level"; return 1; }

  xdotool key Escape
  sleep 1
  read -r x y <<<"$(exit_point "$px" "$py" "$ex" "$ey")"
  xdotool mousemove "$x" "$y" click 1
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { failure "a click on Exit did not end the game"; return 1; }
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || { echo "    exit code $status"; return 1; }
}

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  name=${fields[0]}
  dir="$out/$(echo "$name" | tr -c 'a-zA-Z0-9\n' '_')"
  mkdir -p "$dir/run"
  cp -a "$rundir/." "$dir/run/"
  rm -f "$dir/run/$(basename "$game")"
  echo "case: $name"
  ( cd "$dir/run" && ${fields[1]} ) || { echo "    could not prepare the case"; failed=1; continue; }
  ok=yes
  ( cd "$dir/run" && play_case "$dir" ) || ok=
  for expected in "${fields[@]:2}"; do
    absent=
    [[ $expected == '!'* ]] && { absent=yes; expected=${expected#!}; }
    stream=${expected%%:*}
    text=${expected#*:}
    if grep -qF -- "$text" "$dir/std$stream.txt"; then
      [ -n "$absent" ] && { echo "    $(grep -cF -- "$text" "$dir/std$stream.txt") lines '$text' on std$stream"; ok=; }
    else
      [ -z "$absent" ] && { echo "    no line '$text' on std$stream"; ok=; }
    fi
  done
  if [ -n "$ok" ]; then
    echo "    passed"
  else
    echo "    FAILED; the output is in $dir"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every bad-data case passed"
exit "$failed"

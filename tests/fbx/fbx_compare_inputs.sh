#!/usr/bin/env bash
# The real fbx_compare given inputs it must refuse or bound: OBJ inputs that are no plain
# file, far larger than any real export, of a million groups or of a "g" line of millions
# of names, each under an address-space limit; files that are there but may not be read;
# and a verdict that cannot be written (a full disk, a closed output, a pipe without a
# reader). Each case must end at once with its exit code and line: never wait for a
# writer, grow without bound or abort.
#   fbx_compare_inputs.sh <fbx_compare> <fixtures folder> <output folder> <asan|plain>
# AddressSanitizer reserves far more address space than any such limit, so an asan build
# runs the cases without it, and skips the one that needs memory to run out.
set -u
compare=$1
fixtures=$2
out=$3
build=$4
fbx=$fixtures/fbx5_root_rotated_scaled.fbx
obj=$fixtures/obj_rotated_root.obj
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)
large=$out/large.obj
sparse=$out/sparse.obj
groups=$out/groups.obj
names=$out/names.obj
denied=$(mktemp -d)
trap 'rm -f "$large" "$sparse" "$groups" "$names"; rm -rf "$denied"' EXIT

passed=0
failed=0
# A comparison that runs past two seconds (a large input, or any under a sanitizer) shows
# its progress on standard error; those lines are not what a case judges.
# judge <case> <expected exit code> <expected pattern> <exit code> <output>
judge() {
  local printed
  printed=$(grep -v '^fbx_compare: [0-9]* % of the points compared$' <<<"$5")
  # shellcheck disable=SC2053 # the pattern is meant as a pattern
  if [ "$4" -eq "$2" ] && [[ $printed == $3 ]]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $1: exit $4, expected $2 and \"${3:0:2000}\"; printed: ${printed:0:2000}"
    failed=$((failed + 1))
  fi
}
# check <case> <expected exit code> <expected line pattern> <limit in KiB> <command...>
check() {
  local name=$1 code=$2 pattern=$3 kib=$4
  shift 4
  local limit="ulimit -v $kib &&"
  [ "$build" = asan ] && limit=""
  local output status
  output=$(timeout 60 bash -c "$limit exec \"\$0\" \"\$@\"" "$@" 2>&1)
  status=$?
  judge "$name" "$code" "$pattern" "$status" "$output"
}
refused="read, but the OBJ is refused:"
gib=1048576

mkdir "$out/folder"
check folder 1 "$refused no regular file $out/folder" $gib "$compare" "$fbx" "$out/folder"

mkfifo "$out/fifo"  # no writer: opening it for reading in the usual way waits for ever
check fifo 1 "$refused no regular file $out/fifo" $gib "$compare" "$fbx" "$out/fifo"

check dev_zero 1 "$refused no regular file /dev/zero" $gib "$compare" "$fbx" /dev/zero

truncate -s 257M "$sparse"  # sparse: no disk cost
check over_256_mib 1 "$refused larger than 256 MiB or than memory holds: $sparse" $gib \
  "$compare" "$fbx" "$sparse"

# About 200 MB: the fixture's triangle, then its face again and again, 75 million
# corners that name three points (kept one by one, they would take over 600 MB).
{
  cat "$obj"
  yes 'f 1 2 3' | head -n 25000000
} >"$large"
check large_obj 0 "meshes 1, vertices 3, max deviation / size *, ok" $gib \
  "$compare" "$fbx" "$large"

# 16 MiB: the fixture, then 1.28 million groups of one face each. Kept a block per group,
# they took over 800 MB and a verdict line of 40 MB; they must fit in 256 MiB of address
# space, and the verdict name a few.
{
  cat "$obj"
  awk 'BEGIN { for (g = 1; g <= 1280000; g++) printf "g %d\nf 1\n", g }'
} >"$groups"
named=""
for g in 1 2 3 4 5; do named+="no mesh for OBJ group $g; "; done
check many_groups 1 \
  "meshes 1, vertices 3, max deviation / size *, FAIL: ${named}no mesh for 1279995 more OBJ groups" \
  262144 "$compare" "$fbx" "$groups"

# 32 MiB: the fixture, then one group of 16.8 million names "a". A string for each name
# took 33 times the file; in 10 times the file and the 6 MiB the program maps at start,
# it is read, compared, and its group named whole.
count=$(((32 * 1048576 - $(wc -c <"$obj") - 10) / 2))
letters=$(yes a | head -n "$count" | paste -s -d ' ')
printf 'g %s\nf 1 2 3\n' "$letters" | cat "$obj" - >"$names"
check line_of_names 1 \
  "meshes 1, vertices 3, max deviation / size *, FAIL: no mesh for OBJ group $letters" \
  $(((10 * 32 + 6) * 1024)) "$compare" "$fbx" "$names"
unset letters

# In 64 MiB the OBJ is read, and its groups run out of memory: a line, never an abort.
if [ "$build" = asan ]; then
  echo "SKIP: out_of_memory: an asan build runs without an address-space limit"
else
  check out_of_memory 1 "not compared: the files are too large for memory" 65536 \
    "$compare" "$fbx" "$groups"
fi

# Files that are there but may not be read. Root reads any file, so root runs these
# cases as nobody, on copies in a folder everyone can reach.
other=()
[ "$(id -u)" -eq 0 ] && other=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
cp "$fbx" "$denied/scene.fbx"
cp "$obj" "$denied/scene.obj"
chmod 755 "$denied"
chmod 644 "$denied/scene.fbx" "$denied/scene.obj"
# check_denied <case> <file to make unreadable> <expected line>
check_denied() {
  local name=$1 file=$2 line=$3
  if "${other[@]}" test -x "$compare" -a -r "$file" 2>/dev/null && chmod 000 "$file" &&
    ! "${other[@]}" test -r "$file"; then
    check "$name" 1 "$line" $gib "${other[@]}" "$compare" "$denied/scene.fbx" "$denied/scene.obj"
  else
    echo "SKIP: $name: no user here who may run fbx_compare but not read $file"
  fi
  chmod 644 "$file"
}
check_denied denied_fbx "$denied/scene.fbx" \
  "refused: cannot be read (Permission denied): $denied/scene.fbx"
check_denied denied_obj "$denied/scene.obj" \
  "$refused cannot be read (Permission denied): $denied/scene.obj"

# A verdict that cannot be written is a failure, told on standard error.
unwritten="fbx_compare: the verdict could not be written:"
output=$("$compare" "$fbx" "$obj" 2>&1 >/dev/full)
judge full_disk 1 "$unwritten No space left on device" $? "$output"
output=$("$compare" "$fbx" "$obj" 2>&1 >&-)
judge closed_output 1 "$unwritten Bad file descriptor" $? "$output"
# A pipe whose reader has gone: the FIFO is opened for reading and writing, then for
# writing alone, and the reading end closed before the tool starts.
mkfifo "$out/gone_reader"
exec 3<>"$out/gone_reader" 4>"$out/gone_reader" 3<&-
output=$("$compare" "$fbx" "$obj" 2>&1 >&4)
judge gone_reader 1 "$unwritten Broken pipe" $? "$output"
exec 4>&-

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The real fbx_compare given OBJ inputs that are no plain file, or far larger than any
# real export, each under a 1 GiB address-space limit. Each case must end at once with
# its exit code and line: never wait for a writer, grow without bound or abort.
#   fbx_compare_inputs.sh <fbx_compare> <fixtures folder> <output folder> <asan|plain>
# AddressSanitizer reserves far more address space than that, so an asan build runs
# the cases without the limit.
set -u
compare=$1
fixtures=$2
out=$3
build=$4
fbx=$fixtures/fbx5_root_rotated_scaled.fbx
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)
large=$out/large.obj
sparse=$out/sparse.obj
trap 'rm -f "$large" "$sparse"' EXIT

limit="ulimit -v 1048576 &&"
[ "$build" = asan ] && limit=""
passed=0
failed=0
# check <case> <expected exit code> <expected line pattern> <OBJ path>
check() {
  local name=$1 code=$2 pattern=$3 obj=$4
  local output status
  output=$(timeout 60 bash -c "$limit exec \"\$0\" \"\$@\"" "$compare" "$fbx" "$obj" 2>&1)
  status=$?
  # shellcheck disable=SC2053 # the pattern is meant as a pattern
  if [ "$status" -eq "$code" ] && [[ $output == $pattern ]]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $name: exit $status, expected $code and \"$pattern\"; printed: $output"
    failed=$((failed + 1))
  fi
}
unreadable="read, but the OBJ cannot be read:"

mkdir "$out/folder"
check folder 1 "$unreadable no regular file $out/folder" "$out/folder"

mkfifo "$out/fifo"  # no writer: opening it for reading in the usual way waits for ever
check fifo 1 "$unreadable no regular file $out/fifo" "$out/fifo"

check dev_zero 1 "$unreadable no regular file /dev/zero" /dev/zero

truncate -s 257M "$sparse"  # sparse: no disk cost
check over_256_mib 1 "$unreadable larger than 256 MiB or than memory holds: $sparse" "$sparse"

# About 200 MB: the fixture's triangle, then its face again and again, 75 million
# corners that name three points (kept one by one, they would take over 600 MB).
{
  cat "$fixtures/obj_rotated_root.obj"
  yes 'f 1 2 3' | head -n 25000000
} >"$large"
check large_obj 0 "meshes 1, vertices 3, max deviation / size *, ok" "$large"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

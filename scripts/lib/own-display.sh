# run_on_own_display <X server command...> -- <command...>
# Starts an X server that picks a free display number itself and reports it once it
# accepts connections (-displayfd), runs the command on that display, and stops the
# server. Servers started at the same moment never race for one number, as they would
# when each guessed a free number from the lock files.
run_on_own_display() {
  local server_command=()
  while [ "$1" != "--" ]; do
    server_command+=("$1")
    shift
  done
  shift
  local log number
  log=$(mktemp /tmp/ostavel-x.XXXXXX.log)
  number=$(mktemp /tmp/ostavel-x.XXXXXX.display)
  "${server_command[@]}" -displayfd 3 -nolisten tcp 3>"$number" >"$log" 2>&1 &
  x_server=$!
  x_files+=("$log" "$number")  # a caller may have named files of its own to remove
  trap 'kill "$x_server" 2>/dev/null; wait "$x_server" 2>/dev/null; rm -f "${x_files[@]}"' EXIT
  local display=""
  for _ in $(seq 1 200); do
    display=$(head -n 1 "$number")
    [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$x_server" 2>/dev/null || { echo "the X server did not start:"; cat "$log"; return 1; }
    sleep 0.1
  done
  [ -n "$display" ] || { echo "the X server reported no display number"; return 1; }
  DISPLAY=":$display" "$@"
}

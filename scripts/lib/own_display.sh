# Starting an X server of one's own: the server picks a free display number itself and
# writes it to descriptor 3 once it accepts connections (-displayfd), so that runs started
# at the same time never share one. Source it, start the server in the background with
# 3>"$number", then call run_on_own_display.

number=$(mktemp /tmp/ostavel-display.XXXXXX)

# run_on_own_display name server-pid log command...: waits until the server answers,
# then runs the command on it; the server is stopped when the script ends.
run_on_own_display() {
  local name=$1 server=$2 log=$3
  shift 3
  trap 'kill "'"$server"'" 2>/dev/null; wait "'"$server"'" 2>/dev/null; rm -f "'"$number"'" "'"$log"'"' EXIT
  local display=""
  for _ in $(seq 1 100); do
    display=$(head -n 1 "$number")
    [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || { echo "$name did not start:"; cat "$log"; exit 1; }
    sleep 0.1
  done
  [ -n "$display" ] || { echo "$name reported no display number"; exit 1; }
  DISPLAY=":$display" "$@"
}

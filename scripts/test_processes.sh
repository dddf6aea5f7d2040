# Sourced by the tests that start a virtual display and the services around
# it: every process they start, and whatever each started in turn, ends with
# the test; and a display number no other X server here uses.
#   work, pids     a scratch folder and the processes to stop, made here
#   free_display   prints a display number that is free
#   start_display [Xvfb option]...
#                  starts Xvfb on a free display and exports DISPLAY once
#                  the server takes connections

work="$(mktemp -d)"
pids=()
stop_tree() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do stop_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
# Told to stop, a process may still use what was started before it: Orca
# says "Screen reader off." through the speech server, and finding that
# server gone it starts one of its own, a daemon that outlives the test. So
# each ends before the next is told, within 5 s or killed.
stop_and_wait() {
  local line="" until=$((SECONDS + 5))
  stop_tree "$1"
  # Read from /proc rather than by ps, which a loaded machine makes slow.
  while read -r line 2>/dev/null <"/proc/$1/stat"; do
    line="${line##*) }"
    [[ "$line" == Z* ]] && break
    [ $SECONDS -lt $until ] || { kill -KILL "$1" 2>/dev/null || true; break; }
    sleep 0.1
  done
  wait "$1" 2>/dev/null || true
}
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_and_wait "${pids[i]}"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Neither its lock file nor its abstract socket in use: chroots on this
# machine share the abstract sockets.
free_display() {
  local display
  while :; do
    display=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$display-lock" ] || grep -q "/tmp/.X11-unix/X$display\$" /proc/net/unix || break
  done
  echo "$display"
}

# Xvfb writes its display's number on the -displayfd descriptor once it
# listens: a client started earlier, when only the socket's file is there,
# finds no server. Should another server take the number first, this one
# ends, and another number is tried.
start_display() {
  local display ready="$work/display-ready" pid
  for _ in 1 2 3; do
    display=$(free_display)
    rm -f "$ready"
    Xvfb ":$display" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$ready" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do
      [ -s "$ready" ] && { export DISPLAY=":$display"; return 0; }
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "no X server would start" >&2
  return 1
}

# Sourced by every script, and by the desktop tests' session scripts: what
# they all do, done one way. Needs bash.
#
#   build_jobs                    the number of jobs of a build or a test run
#   build_preset PRESET [ARGUMENT...]
#                                 configures and builds a CMake preset (the
#                                 arguments go to cmake --build)
#   stage NAME COMMAND...         runs one stage and says how long it took
#   run_logged LOG COMMAND...     runs a long step quietly; the end of its log
#                                 when it fails
#   wait_for SECONDS WHAT COMMAND...
#                                 asks COMMAND every 0.1 s until it succeeds;
#                                 past SECONDS says what it waited for, fails
#   bounded SECONDS WHAT COMMAND...
#                                 runs a program that must end by itself,
#                                 ending it past SECONDS (status 124)
#   wait_process SECONDS WHAT PID the status of a process this shell started,
#                                 ended past SECONDS (status 124)
#   stop_process PID...           ends processes this shell started
#   start_x_server FOLDER [Xvfb argument...]
#                                 an X server of the script's own: sets
#                                 x_server_pid and x_display (":N")

# CMAKE_BUILD_PARALLEL_LEVEL, or the processors; at most 8, since the machine
# may be shared.
build_jobs() {
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
  echo $((jobs < 8 ? jobs : 8))
}

build_preset() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(build_jobs)" "${@:2}"
}

# Microseconds since the epoch: EPOCHREALTIME without its point, which is
# the locale's.
now_micro() { echo "${EPOCHREALTIME//[.,]/}"; }

# Under set -e a failing stage ends the script, as it would unwrapped; where
# the caller tests its status, the time is printed and the status returned.
stage() {
  local name=$1 start
  start=$(now_micro)
  shift
  echo "== $name"
  "$@"
  local status=$? micro=$(($(now_micro) - start))
  printf -- '-- %s: %d.%01d s\n' "$name" $((micro / 1000000)) $((micro / 100000 % 10))
  return "$status"
}

run_logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "error: ${*:1:3} ... failed (the end of its log above)" >&2
    return 1
  fi
}

wait_for() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$(($(now_micro) + seconds * 1000000))
  until "$@"; do
    if (($(now_micro) >= deadline)); then
      echo "error: waited $seconds s for $what, in vain" >&2
      return 1
    fi
    sleep 0.1
  done
}

# A TERM first, and a KILL 5 s later for a program that ignores it.
bounded() {
  local seconds=$1 what=$2 status=0
  shift 2
  timeout --kill-after=5 "$seconds" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    echo "error: $what took longer than $seconds s, and was ended" >&2
    return 124
  fi
  return "$status"
}

# ended <pid>: whether a process is gone, or has ended and awaits its wait.
# Reads /proc rather than ps, which a minimal chroot lacks.
ended() {
  local state
  read -r state 2>/dev/null <"/proc/$1/stat" || return 0
  state=${state##*) }
  [[ $state == Z* ]]
}

wait_process() {
  local seconds=$1 what=$2 pid=$3
  if ! wait_for "$seconds" "$what to end" ended "$pid"; then
    stop_process "$pid"
    return 124
  fi
  wait "$pid"
}

# An X server loses a TERM that comes while it is still starting, so a
# process still there 5 s after its TERM gets a KILL.
stop_process() {
  local pid tries
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    if kill "$pid" 2>/dev/null; then
      tries=0
      while ! ended "$pid" && ((tries++ < 50)); do sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
}

# Xvfb picks a free display and writes its number to the descriptor once it
# listens; FOLDER gets that number and the server's log. Pass -screen for a
# size, and -noreset to keep root resources (Xft.dpi) when a client leaves.
start_x_server() {
  local folder=$1
  shift
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  x_server_pid=$!
  wait_for 30 "Xvfb to name its display" x_server_answered "$folder/display" "$x_server_pid" || true
  if [ ! -s "$folder/display" ]; then
    cat "$folder/xvfb.log" >&2
    echo "error: Xvfb did not start" >&2
    return 1
  fi
  x_display=:$(head -n 1 "$folder/display")
}
x_server_answered() { [ -s "$1" ] || ended "$2"; }

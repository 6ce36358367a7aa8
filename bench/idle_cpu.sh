#!/usr/bin/env bash
# The seated client at idle: the real kelmar, started by the lobby stand-in,
# logged in and seated with the five bots at the table server, offscreen.
# Three cases:
#   between  seated between hands (the default): one hand is played first
#            (2 s turns, which run out and are played for the client; bots
#            that play at once), the result board's ready countdown sends the
#            client's ready, and the server holds the next deal
#            (--hold-deals) for as long as the measuring lasts. The hand's
#            sounds ended the background sound, so the audio output has
#            closed after its silence;
#   hand     inside a hand, waiting for bot seats that think a minute each;
#            the deal's sound ended the background sound;
#   silent   as between, with a copy of the client that has no sound files
#            beside it: nothing ever plays, so what wakes the client is
#            everything but the sound.
# Over a quiet stretch (default 60 s; the goal is stated for 10 minutes:
# pass 600) it measures the CPU time the process uses, from /proc/PID/stat
# (utime + stime, all threads) and the threads' run time (schedstat), and
# its wake-ups: the context switches of every thread (voluntary and not,
# from /proc/PID/task/*/status), per second and per thread.
# Goals: under 0.05% of one core and at most 3 wake-ups a second. What a
# wake-up that changes nothing costs the forms host is bench_host_sync's
# BM_SyncUnchanged.
#
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS] [between|hand|silent]
#   under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a bench/idle_cpu.sh ...
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
seconds=${2:-60}
case_name=${3:-between}
case "$case_name" in
  between | hand | silent) ;;
  *) echo "idle_cpu: the case is between, hand or silent" >&2; exit 2 ;;
esac

work=$(mktemp -d /tmp/kelmar-idle-XXXXXX)
chmod 700 "$work"
pids=()
cleanup() {
  exec 3>&- 4>&- 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${client:-}" ] && kill "$client" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=bench/peers.sh
. "$(dirname "$0")/peers.sh"

# Offscreen unless QT_QPA_PLATFORM names another platform (xcb under Xvfb).
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} SDL_AUDIODRIVER=dummy

wait_for_log() {
  for _ in $(seq 1 "${2:-100}"); do
    grep -q "$1" "$work/server.err" && return 0
    sleep 0.1
  done
  grep -q "$1" "$work/server.err"
}

if [ "$case_name" = hand ]; then
  mkfifo "$work/server.in"
  server_stdin=$work/server.in
  start_table_server --exit-after-client --stdin-commands --bot-delay-ms 60000 \
      --max-seconds $((seconds + 600)) ||
    { echo "idle_cpu: the table server did not come up" >&2; exit 1; }
else
  mkfifo "$work/server.in"
  server_stdin=$work/server.in
  start_table_server --exit-after-client --stdin-commands --hold-deals --turn-seconds 2 \
      --timeout-limit 100 --bot-delay-ms 0 --max-seconds $((seconds + 900)) ||
    { echo "idle_cpu: the table server did not come up" >&2; exit 1; }
fi
if [ "$case_name" = silent ]; then
  mkdir -p "$work/silent/bin"
  cp "$build/bin/kelmar" "$work/silent/bin/"
  client_program=$work/silent/bin/kelmar
fi
start_client idle || { echo "idle_cpu: the client did not start" >&2; exit 1; }
wait_for_log "recv code=18" || { echo "idle_cpu: the client did not log in" >&2; exit 1; }
wait_for_log "send code=16 table-status" || { echo "idle_cpu: the client was not seated" >&2; exit 1; }
# The first keep-alive: logged in and settled.
wait_for_log "recv code=24"
if [ "$case_name" = hand ]; then
  echo deal >&4
  wait_for_log " deal seat=" || { echo "idle_cpu: no hand was dealt" >&2; exit 1; }
  # The client's own first turn, if it has one, runs out and is played for
  # it; then the hand waits for a bot. The other seats' clocks run out too.
  sleep 40
else
  # One hand to its end: six result rows, then the ready countdown runs out
  # and the client's ready is held.
  echo deal >&4
  wait_for_log " deal seat=" || { echo "idle_cpu: no hand was dealt" >&2; exit 1; }
  wait_for_log "ready held" 3000 || { echo "idle_cpu: the hand did not end in a ready" >&2; exit 1; }
  # What the end of the hand played has ended and the output has closed.
  sleep 6
fi

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches and run time (ns) per thread: "tid name count ns", one
# a line.
switches() {
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" -v name="$(tr ' ' _ <"$t/comm" 2>/dev/null)" -v ns="$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)" \
      '/ctxt_switches/ { s += $2 } END { print tid, name, s, ns }' "$t/status" 2>/dev/null || true
  done
}

switches "$client" >"$work/switches0"
t0=$(cpu_ticks "$client"); w0=$(date +%s.%N)
sleep "$seconds"
t1=$(cpu_ticks "$client"); w1=$(date +%s.%N)
switches "$client" >"$work/switches1"
kill -0 "$client" 2>/dev/null || { echo "idle_cpu: the client ended while measured" >&2; exit 1; }
if [ "$case_name" = hand ] && ! grep -q " deal seat=" "$work/server.err"; then
  echo "idle_cpu: the hand was not under way" >&2; exit 1
fi
if [ "$case_name" != hand ] && [ "$(grep -c " deal seat=" "$work/server.err")" != 1 ]; then
  echo "idle_cpu: another hand was dealt while measured" >&2; exit 1
fi

echo "case: $case_name on $QT_QPA_PLATFORM; threads: $(wc -l <"$work/switches0") at the start, $(wc -l <"$work/switches1") at the end"
# Wake-ups per thread over the stretch; a thread that came meanwhile counts
# from 0.
awk -v wall="$seconds" 'NR == FNR { before[$1] = $3; ran[$1] = $4; next }
  { d = $3 - before[$1]; if (d > 0) printf "  thread %s %-16s %6d wake-ups = %6.2f/s, run time %.4f%%\n", $1, $2, d, d / wall, 100 * ($4 - ran[$1]) / 1e9 / wall }' \
  "$work/switches0" "$work/switches1"
wakeups=$(awk 'NR == FNR { before[$1] = $3; next } { d = $3 - before[$1]; if (d > 0) s += d } END { print s + 0 }' \
  "$work/switches0" "$work/switches1")
# The run time (ns) of the threads there at the end, for a finer reading
# than the ticks; a thread that ended meanwhile is named, its last run time
# is not counted.
n=$(awk 'NR == FNR { before[$1] = $4; next } { s += $4 - before[$1] } END { print s + 0 }' \
  "$work/switches0" "$work/switches1")
awk 'NR == FNR { after[$1] = 1; next } !($1 in after) { print "  thread " $1 " " $2 " ended while measured" }' \
  "$work/switches1" "$work/switches0"
awk -v t="$((t1 - t0))" -v hz="$hz" -v n="$n" -v w0="$w0" -v w1="$w1" -v woken="$wakeups" 'BEGIN {
  wall = w1 - w0
  cpu = 100 * n / 1e9 / wall
  wakes = woken / wall
  printf "idle client over %.1f s: %.3f s CPU (utime+stime) = %.3f%% of one core; run time %.4f s = %.4f%%\n",
         wall, t / hz, 100 * t / hz / wall, n / 1e9, cpu
  printf "wake-ups (context switches, all threads): %d = %.2f/s\n", woken, wakes
  printf "goal: under 0.05%% (run time): %s; at most 3 wake-ups/s: %s\n",
         (cpu < 0.05 ? "met" : "NOT met"), (wakes <= 3 ? "met" : "NOT met")
}'
if [ "$case_name" = hand ]; then
  echo "the hand, as the server last told it: $(grep " turn actor=" "$work/server.err" | tail -1)"
fi
echo quit >&3

#!/usr/bin/env bash
# The seated client at idle: the real kelmar, started by the lobby stand-in,
# logged in and seated with the five bots at the table server, offscreen,
# waiting for the next hand. Measures the CPU time it uses over a quiet
# stretch (default 10 s) from /proc/PID/stat (utime + stime, all threads) and
# the threads' run time. Goal: under 0.2% of one core. What a wake-up that
# changes nothing costs the forms host is bench_host_sync's BM_SyncUnchanged.
#
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
seconds=${2:-10}

work=$(mktemp -d /tmp/kelmar-idle-XXXXXX)
chmod 700 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${client:-}" ] && kill "$client" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=bench/peers.sh
. "$(dirname "$0")/peers.sh"

export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

start_table_server --exit-after-client ||
  { echo "idle_cpu: the table server did not come up" >&2; exit 1; }
start_client idle || { echo "idle_cpu: the client did not start" >&2; exit 1; }
for _ in $(seq 1 100); do
  grep -q "recv code=18" "$work/server.err" && break
  sleep 0.1
done
grep -q "recv code=18" "$work/server.err" || { echo "idle_cpu: the client did not log in" >&2; exit 1; }
grep -q "send code=16 table-status" "$work/server.err" || { echo "idle_cpu: the client was not seated" >&2; exit 1; }
# The first keep-alive: logged in and settled.
for _ in $(seq 1 100); do
  grep -q "recv code=24" "$work/server.err" && break
  sleep 0.1
done

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Per-thread run time in nanoseconds, for a finer reading than the ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }

t0=$(cpu_ticks "$client"); n0=$(cpu_ns "$client"); w0=$(date +%s.%N)
sleep "$seconds"
t1=$(cpu_ticks "$client"); n1=$(cpu_ns "$client"); w1=$(date +%s.%N)
kill -0 "$client" 2>/dev/null || { echo "idle_cpu: the client ended while measured" >&2; exit 1; }

awk -v t="$((t1 - t0))" -v hz="$hz" -v n="$((n1 - n0))" -v w0="$w0" -v w1="$w1" 'BEGIN {
  wall = w1 - w0
  printf "idle client over %.1f s: %.3f s CPU (utime+stime) = %.2f%% of one core; run time %.4f s = %.3f%%\n",
         wall, t / hz, 100 * t / hz / wall, n / 1e9, 100 * n / 1e9 / wall
  printf "goal: under 0.2%% (run time): %s\n", (100 * n / 1e9 / wall < 0.2 ? "met" : "NOT met")
}'
echo quit >&3

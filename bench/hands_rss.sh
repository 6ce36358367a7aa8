#!/usr/bin/env bash
# A long run: the real kelmar, started by the lobby stand-in, plays hands at
# the table server with the shortest turn time; after its first timed-out
# turn it plays by itself (auto-play), and it says ready on its own after
# each hand. Reports the client's resident memory (VmRSS of /proc/PID/status)
# after each hand. Goal: flat within 1 MB after the first hands (from hand
# 5 on), as hours of play must stay.
#
# Usage: bench/hands_rss.sh [BUILD_DIR] [HANDS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
hands=${2:-50}
settled=5

work=$(mktemp -d /tmp/kelmar-hands-XXXXXX)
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

export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

mkfifo "$work/server.in"
server_stdin=$work/server.in
start_table_server --stdin-commands --turn-seconds 2 \
    --timeout-limit 1 --bot-delay-ms 0 --idle-exit 60 --max-seconds 3600 ||
  { echo "hands_rss: the table server did not come up" >&2; exit 1; }
start_client bench || { echo "hands_rss: the client did not start" >&2; exit 1; }

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# Six result rows end a hand.
hands_done() { echo $(( $(grep -c "send code=9" "$work/server.err" || true) / 6 )); }

echo "hand  rss_kb  time"
done_hands=0
last_progress=$(date +%s)
rss=()
while [ "$done_hands" -lt "$hands" ]; do
  kill -0 "$client" 2>/dev/null || { echo "hands_rss: the client ended after $done_hands hands" >&2; exit 1; }
  now_hands=$(hands_done)
  if [ "$now_hands" -gt "$done_hands" ]; then
    done_hands=$now_hands
    r=$(rss_kb "$client")
    rss+=("$r")
    printf "%4d  %6d  %4ds\n" "$done_hands" "$r" "$SECONDS"
    last_progress=$(date +%s)
  elif [ $(( $(date +%s) - last_progress )) -gt 5 ]; then
    # The first hand waits for a click on the ready button, and a ready
    # countdown takes long: deal as if the ready had come (ignored while a
    # hand is played).
    echo deal >&4
    last_progress=$(date +%s)
  fi
  sleep 0.2
done

printf '%s\n' "${rss[@]}" | awk -v from="$settled" '
  NR >= from { if (min == "" || $1 < min) min = $1; if ($1 > max) max = $1 }
  END {
    printf "resident memory from hand %d on: %d .. %d kB, spread %d kB\n", from, min, max, max - min
    printf "goal: flat within 1 MB (1024 kB): %s\n", (max - min <= 1024 ? "met" : "NOT met")
  }'
echo quit >&3

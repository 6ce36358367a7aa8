# Sourced by the benchmarks that run the real client: the table server on a
# free port and the client started by the lobby stand-in, in $work, with
# their pids in $pids. Needs $build and $work set.

# Starts the table server with the given options on a free port; sets $port
# and $server. With $server_stdin naming a fifo, the server reads its
# commands from it and descriptor 4 keeps it open.
start_table_server() {
  port=""
  local p
  for _ in $(seq 1 50); do
    # A random port of a quiet range, well below the kernel's own choices.
    p=$((20000 + RANDOM % 12768))
    if [ -n "${server_stdin:-}" ]; then
      "$build/tools/table-server/table-server" --port "$p" "$@" \
        <"$server_stdin" >"$work/server.out" 2>"$work/server.err" &
      server=$!
      exec 4>"$server_stdin"
    else
      "$build/tools/table-server/table-server" --port "$p" "$@" >"$work/server.out" 2>"$work/server.err" &
      server=$!
    fi
    for _ in $(seq 1 50); do
      grep -q "^listening on $p$" "$work/server.out" 2>/dev/null && break
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    if grep -q "^listening on $p$" "$work/server.out"; then
      port=$p
      pids+=("$server")
      return 0
    fi
    if [ -n "${server_stdin:-}" ]; then exec 4>&-; fi
    wait "$server" 2>/dev/null || true
  done
  return 1
}

# Starts the client ($client_program, else the build's) through the lobby
# stand-in with the user name $1 at the table server's port; sets $client to
# its pid. Descriptor 3 keeps the
# lobby's stdin open.
start_client() {
  mkfifo "$work/lobby.in"
  "$build/tools/lobby/lobby" --client "${client_program:-$build/bin/kelmar}" \
    --launch-line "$1\$secret\$127.0.0.1\$$port\$北京\$" <"$work/lobby.in" >"$work/lobby.out" 2>"$work/lobby.err" &
  pids+=($!)
  exec 3>"$work/lobby.in"
  client=""
  for _ in $(seq 1 100); do
    client=$(sed -n 's/^client started pid //p' "$work/lobby.out")
    [ -n "$client" ] && break
    sleep 0.1
  done
  [ -n "$client" ]
}

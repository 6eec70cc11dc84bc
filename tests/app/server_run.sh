#!/usr/bin/env bash
# Scripted runs of the executable against the development server on loopback: a new player goes from the
# launch through the start-up into the tutorial, and a second run on the same data does the same handshake.
# Usage: server_run.sh TOLVEX TOLVEX_SERVER
set -euo pipefail
tolvex=$1
server=$2
dir=$(mktemp -d)
coproc SERVER { exec "$server" --port 0 --data-dir "$dir/server"; }
trap 'kill "$SERVER_PID" 2>/dev/null || true; rm -rf "$dir"' EXIT
read -r line <&"${SERVER[0]}"
port=${line##*:}
printf 'wait 8\nquit\n' > "$dir/script"
for run in 1 2; do
  "$tolvex" --data-dir "$dir/client" --server "127.0.0.1:$port" --debug --quiet \
    --script "$dir/script" > "$dir/out" 2>&1 || { cat "$dir/out"; exit 1; }
  if ! grep -q "^=== Tutorial " "$dir/out" || ! grep -q "On_S_SendVersion_C success." "$dir/out" ||
     grep -q "ERROR" "$dir/out"; then
    echo "run $run:"
    cat "$dir/out"
    exit 1
  fi
done

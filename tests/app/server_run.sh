#!/usr/bin/env bash
# A scripted run of the executable against the development server on loopback reaches the version answer.
# Usage: server_run.sh TOLVEX TOLVEX_SERVER
set -euo pipefail
tolvex=$1
server=$2
dir=$(mktemp -d)
coproc SERVER { exec "$server" --port 0 --data-dir "$dir/server"; }
trap 'kill "$SERVER_PID" 2>/dev/null || true; rm -rf "$dir"' EXIT
read -r line <&"${SERVER[0]}"
port=${line##*:}
printf 'wait 1.5\nquit\n' > "$dir/script"
"$tolvex" --data-dir "$dir/client" --scene StartLoading --server "127.0.0.1:$port" --debug --quiet \
  --script "$dir/script" > "$dir/out" 2>&1 || { cat "$dir/out"; exit 1; }
if ! grep -q "On_S_SendVersion_C success." "$dir/out"; then
  cat "$dir/out"
  exit 1
fi

#!/usr/bin/env bash
# Bootstrap, build and start the game in the text front-end.
# With no server option the game plays against a development game server of its own, started on a free
# loopback port with its players in the game's data directory, and stopped when the game ends: offline the
# game keeps no player between runs, so this is the road on which progress is kept.
# --offline plays without a server; --server HOST:PORT against that server. Other options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/bootstrap.sh"
# The tree tools/test.sh builds, so a first start builds once and a later test run reuses the objects; only the two
# programs are built here. The build's progress stands on one line.
bin=${TOLVEX_BUILD_DIR:-"$root/build"}
TOLVEX_PROGRESS=line "$root/tools/build.sh" "$bin" --target tolvex tolvex-server

own_server=true
data_dir=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --offline | --server | --help | -h) own_server=false ;;
    --data-dir) data_dir=${args[i + 1]:-} ;;
  esac
done
if ! $own_server; then
  exec "$bin/tolvex" "$@"
fi

# The same directory the game picks for itself.
data_dir=${data_dir:-${TOLVEX_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/tolvex}}
mkdir -p "$data_dir/server"
log="$data_dir/server/server.log"
: > "$log"
"$bin/tolvex-server" --port 0 --data-dir "$data_dir/server" >> "$log" 2>&1 &
server_pid=$!
# The server writes its players when it stops; it is stopped however the game ends (quit, error, Ctrl-C).
stop_server() {
  kill -TERM "$server_pid" 2>/dev/null || return 0
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

port=""
for _ in $(seq 1 200); do
  if line=$(grep -m1 -o 'listening on 127\.0\.0\.1:[0-9]*' "$log"); then
    port=${line##*:}
    break
  fi
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "play.sh: the game server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "play.sh: the game server did not start within 10 seconds (see $log)" >&2
  exit 1
fi
"$bin/tolvex" --server "127.0.0.1:$port" "$@"

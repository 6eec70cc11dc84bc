#!/usr/bin/env bash
# Bootstrap, build and start the game in the text front-end (offline unless told otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/bootstrap.sh"
BUILD_TYPE=Release "$root/tools/build.sh" "$root/build-play" -DTOLVEX_BUILD_TESTS=OFF -DTOLVEX_BUILD_BENCH=OFF
exec "$root/build-play/tolvex" "$@"

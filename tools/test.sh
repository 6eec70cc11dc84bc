#!/usr/bin/env bash
# The one test command: bootstrap, build, run every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/bootstrap.sh"
build=${TOLVEX_BUILD_DIR:-"$root/build"}
"$root/tools/build.sh" "$build" "$@"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

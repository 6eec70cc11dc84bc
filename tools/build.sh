#!/usr/bin/env bash
# Configures (once) and builds one build tree.
# Usage: tools/build.sh [BUILD_DIR] [cmake args...] [--target TARGET...]
# Arguments before --target configure the tree; --target and the names after it are built (default: all).
# TOLVEX_PROGRESS=line keeps the build's progress on one line of the terminal and shows the compiler's messages
# only when the build fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
configure=()
targets=()
while (($#)); do
  if [ "$1" = --target ]; then
    shift
    targets=("$@")
    break
  fi
  configure+=("$1")
  shift
done
# A tree already configured keeps its settings unless new ones are given: another tool's build reuses it as it is.
if [ ! -f "$build/CMakeCache.txt" ] || ((${#configure[@]})); then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${configure[@]}" >/dev/null
fi
build_args=(--build "$build" --parallel "$(nproc)")
((${#targets[@]})) && build_args+=(--target "${targets[@]}")
if [ "${TOLVEX_PROGRESS:-}" != line ]; then
  exec cmake "${build_args[@]}"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Ninja writes "[done/total] what" for each step; each replaces the last on the line.
cmake "${build_args[@]}" 2>&1 | while IFS= read -r line; do
  case "$line" in
    \[*/*\]*) printf '\r\033[Kbuilding %s' "${line%%]*}]" >&2 ;;
    *) printf '%s\n' "$line" >>"$log" ;;
  esac
done || status=$?
printf '\r\033[K' >&2
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  exit "$status"
fi

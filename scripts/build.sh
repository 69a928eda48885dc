#!/usr/bin/env bash
# Configures (once) and builds into ./build; with --sanitize, the tests built
# with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-san.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
case "${1:-}" in
  "") dir=build; config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  --sanitize) dir=build-san; config=(-DCMAKE_BUILD_TYPE=Debug -DVKT_SANITIZE=ON) ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${config[@]}"
fi
cmake --build "$dir" -j"$jobs"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
# --sanitize: the same tests built into build-san with AddressSanitizer (leak
# checker on) and UndefinedBehaviorSanitizer; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") dir=build ;;
  --sanitize) dir=build-san ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
./scripts/ensure-deps.sh
./scripts/build.sh ${1:+"$1"}
cd "$dir"
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"

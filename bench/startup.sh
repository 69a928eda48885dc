#!/usr/bin/env bash
# Start-up cost: runs the program's start-up probe and a bare Qt Widgets
# program alternately under the offscreen platform, and prints the median wall
# time and peak memory of each and the ratios.
#
# The probe reads the preference files of a temporary home that holds a saved
# sound switch and language, as on every start after the first (--first-run:
# an empty home, so the preferences window opens beside the start window).
#
# Usage: bench/startup.sh [--first-run] [runs]
#   BUILD_DIR=build-bench bench/startup.sh   (default build folder: build)
set -euo pipefail
cd "$(dirname "$0")/.."
first_run=0
if [ "${1:-}" = "--first-run" ]; then first_run=1; shift; fi
runs=${1:-31}
bin=${BUILD_DIR:-build}/bin
for p in startup_probe bare_window bare_text_window startup_compare; do
  [ -x "$bin/$p" ] || { echo "build first: scripts/build.sh (missing $bin/$p)" >&2; exit 1; }
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
if [ "$first_run" = 0 ]; then
  printf 1 >"$home/config/KZBMultSnd"
  printf 0 >"$home/config/KZBMultLang"
fi
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"

if [ "$first_run" = 1 ]; then label=" (first run)"; else label=""; fi
echo "start-up$label over $runs runs each (median)"
status=0
"$bin/startup_compare" "$runs" "$bin/startup_probe" "$bin/bare_window" || status=$?
# The same against a bare window that shows one line of text: the share of
# start-up that any window with text pays (the system's font set-up) is then
# on both sides.
echo "against a bare window with one line of text"
"$bin/startup_compare" "$runs" "$bin/startup_probe" "$bin/bare_text_window" "bare window, text:" || true
exit "$status"

#!/usr/bin/env bash
# Start-up cost: runs the program's start-up probe and a bare Qt Widgets
# program alternately under the offscreen platform, and prints the median wall
# time and peak memory of each and the ratios.
# Usage: bench/startup.sh [runs]   (after ./test.sh or scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bin=build/bin
[ -x "$bin/startup_probe" ] && [ -x "$bin/bare_window" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq time >/dev/null; }
export QT_QPA_PLATFORM=offscreen
measure() { /usr/bin/time -f "%e %M" "$1" 2>&1 >/dev/null | tail -n 1; }
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
probe_t=(); probe_m=(); bare_t=(); bare_m=()
# One warm-up run of each fills the file cache.
measure "$bin/startup_probe" >/dev/null; measure "$bin/bare_window" >/dev/null
for ((i = 0; i < runs; i++)); do
  read -r t m < <(measure "$bin/startup_probe"); probe_t+=("$t"); probe_m+=("$m")
  read -r t m < <(measure "$bin/bare_window"); bare_t+=("$t"); bare_m+=("$m")
done
pt=$(printf '%s\n' "${probe_t[@]}" | median); pm=$(printf '%s\n' "${probe_m[@]}" | median)
bt=$(printf '%s\n' "${bare_t[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
awk -v pt="$pt" -v pm="$pm" -v bt="$bt" -v bm="$bm" -v n="$runs" 'BEGIN {
  printf "start-up over %d runs each (median)\n", n
  printf "  program start-up: %.3f s, %d KB peak\n", pt, pm
  printf "  bare Qt window:   %.3f s, %d KB peak\n", bt, bm
  printf "  ratio wall time %.2f, peak memory %.2f (limit 1.30)\n", (bt > 0 ? pt / bt : 0), pm / bm
}'

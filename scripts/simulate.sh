#!/usr/bin/env bash
# Plays a new town with the simulated player and draws it: builds the optimised game, runs
# `dustmere simulate` into OUT (default ./simulation) and writes OUT/plot.png.
#   scripts/simulate.sh [OUT] [--hours H] [--seed N] [--assets DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=simulation
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then out=$1; shift; fi
assets=()
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --assets) assets=(--assets "$2"); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
scripts/setup.sh
cmake --preset release -DDUSTMERE_TESTS=OFF -DDUSTMERE_BENCH=OFF >/dev/null
cmake --build --preset release --target dustmere
build/release/dustmere "${assets[@]}" simulate --out "$out" "${args[@]}"
# Debian's interpreter, which has python3-matplotlib.
plotter=/usr/bin/python3
[ -x "$plotter" ] || plotter=python3
"$plotter" scripts/plot_simulation.py "$out"

#!/usr/bin/env bash
# Builds the optimised game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release -DDUSTMERE_TESTS=OFF -DDUSTMERE_BENCH=OFF
cmake --build --preset release --target dustmere
exec build/release/dustmere "$@"

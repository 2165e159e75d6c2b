#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test: each in its own process, then all of
# them once more in one process in a shuffled order, so a test that leaks state into another fails.
# DUSTMERE_TEST_SEED=N repeats the order of an earlier run (the seed is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
seed="${DUSTMERE_TEST_SEED:-$((RANDOM % 99999 + 1))}"
echo "All tests in one process, shuffled with seed $seed (DUSTMERE_TEST_SEED=$seed repeats it)"
cd build/debug
tests/dustmere_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1

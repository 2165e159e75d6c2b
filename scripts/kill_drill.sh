#!/usr/bin/env bash
# The kill drill run long: a child saving in a loop killed ROUNDS times (default 500) at random
# moments, the store checked after each kill. Needs the debug build (scripts/test.sh makes it).
#   scripts/kill_drill.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
DUSTMERE_KILL_DRILL_ROUNDS="${1:-500}" build/debug/tests/dustmere_tests \
    --gtest_filter='KillDrill.*' --gtest_brief=1 2>&1 | grep -v '^\(warning\|error\|info\): '

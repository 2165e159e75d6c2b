#!/usr/bin/env bash
# Builds the Debian package of the game: build/package/dustmere_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset package
cmake --build --preset package
cpack --preset package

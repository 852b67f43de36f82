#!/usr/bin/env bash
# Configures and builds the optimised build in build-opt/ (Release, no sanitizers): the program
# as users run it, and the record manager's and the upgrade's tests. Builds the named targets,
# or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
# The README's optimised build: a warning fails it, as in build.sh.
if [ ! -f build-opt/build.ninja ] ||
   ! grep -q '^BRENNIC_WARNINGS_AS_ERRORS:BOOL=ON$' build-opt/CMakeCache.txt; then
  cmake -S . -B build-opt -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNIC_SANITIZE=OFF \
    "-DBRENNIC_TEST_DIRS=engine;upgrade" -DBRENNIC_WARNINGS_AS_ERRORS=ON >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build build-opt -j "$(nproc)" --target "$@"
else
  cmake --build build-opt -j "$(nproc)"
fi

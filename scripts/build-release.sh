#!/usr/bin/env bash
# Configures and builds the optimised build in build-opt/ (Release, no sanitizers): the program
# as users run it, and the record manager's and the upgrade's tests. Builds the named targets,
# or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
if [ ! -f build-opt/build.ninja ]; then
  cmake -S . -B build-opt -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNIC_SANITIZE=OFF \
    "-DBRENNIC_TEST_DIRS=engine;upgrade" >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build build-opt -j "$(nproc)" --target "$@"
else
  cmake --build build-opt -j "$(nproc)"
fi

#!/usr/bin/env bash
# Configures and builds the project in build/ (Debug, with the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
# The README's build: a warning fails it (the option is off in any other configuration). A folder
# configured by hand without it is configured again with it.
if [ ! -f build/build.ninja ] ||
   ! grep -q '^BRENNIC_WARNINGS_AS_ERRORS:BOOL=ON$' build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNIC_WARNINGS_AS_ERRORS=ON
fi
cmake --build build -j "$(nproc)"

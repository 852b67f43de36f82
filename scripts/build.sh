#!/usr/bin/env bash
# Configures and builds the project in build/ (Debug, with the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build build -j "$(nproc)"

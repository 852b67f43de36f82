#!/usr/bin/env bash
# Configures and builds the project in build/ (Debug, with the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
# Checkouts side by side share one compiler cache: paths are hashed relative to the folder above.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build build -j "$(nproc)"

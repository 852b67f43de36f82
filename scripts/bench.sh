#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/, no sanitizers) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNIC_SANITIZE=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] && "$b" "$@"
done

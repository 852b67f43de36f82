#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/, no sanitizers) and runs them all.
# "bench.sh upgrade [SIZE ...]": the upgrade at scale instead (the Release build of build-opt/),
# against cp -r and a compiled SQLite rebuild of the files it writes; sizes default to 10k, 100k
# and 1M.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ "${1:-}" = upgrade ]; then
  shift
  bash scripts/build-release.sh brennic brennic-sample sqlite_rebuild_floor
  exec python3 bench/upgrade_bench.py build-opt "$@"
fi
source scripts/compiler-cache.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNIC_SANITIZE=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] && "$b" "$@"
done

#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test; exits non-zero when any test fails.
# Then the record manager's and the upgrade's tests again in an optimised build (build-opt/, no
# sanitizers): faults that depend on speed hide from the sanitizer build. Each phase's wall time
# is printed on a line of its own ("brennic-time: ...").
set -euo pipefail
cd "$(dirname "$0")/.."
phase() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  echo "brennic-time: $name $((SECONDS - start)) s"
}
phase setup bash scripts/setup.sh
phase "sanitizer build" bash scripts/build.sh
phase "sanitizer tests" bash -c 'cd build && ctest --output-on-failure -j "$(nproc)" --timeout 900'
phase "optimised build" bash scripts/build-release.sh
phase "optimised tests" bash -c 'cd build-opt && ctest --output-on-failure -j "$(nproc)" --timeout 900'

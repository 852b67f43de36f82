#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test; exits non-zero when any test fails.
# Then the record manager's and the upgrade's tests again in an optimised build (build-opt/, no
# sanitizers): faults that depend on speed hide from the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 900)
bash scripts/build-release.sh
(cd build-opt && ctest --output-on-failure -j "$(nproc)" --timeout 900)

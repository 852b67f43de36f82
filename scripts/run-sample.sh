#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it on a sample installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# The upgrade itself is not built yet: the program shows its usage text (exit code 255).
status=0
./build/upgrade/brennic || status=$?
echo "brennic exited with $status"

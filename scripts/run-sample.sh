#!/usr/bin/env bash
# Sets up the machine, builds the program as users run it (Release, build-opt/), writes a sample
# installation into a fresh temporary folder and runs the upgrade on it; prints the program's log
# and its exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-release.sh brennic brennic-sample
folder="$(mktemp -d "${TMPDIR:-/tmp}/brennic-sample.XXXXXX")"
./build-opt/tools/brennic-sample "$folder"
status=0
./build-opt/upgrade/brennic "-U:$folder/vq.ini" > "$folder/run.log" 2>&1 || status=$?
echo "--- log of brennic -U:$folder/vq.ini"
cat "$folder/run.log"
echo "brennic exited with $status"

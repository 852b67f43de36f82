#!/usr/bin/env bash
# Sets up the machine, builds the program, writes a sample installation into a fresh temporary
# folder and runs the upgrade on it; prints the program's log and its exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
folder="$(mktemp -d "${TMPDIR:-/tmp}/brennic-sample.XXXXXX")"
./build/tools/brennic-sample "$folder"
status=0
./build/upgrade/brennic "-U:$folder/vq.ini" > "$folder/run.log" 2>&1 || status=$?
echo "--- log of brennic -U:$folder/vq.ini"
cat "$folder/run.log"
echo "brennic exited with $status"

#!/usr/bin/env bash
# Times the README's test command as CI may meet it: a fresh clone of this checkout's HEAD, an
# empty compiler cache and two cores (taskset -c 0,1). Prints the wall time of each build and each
# test run and of the whole; the clone and its cache are removed afterwards.
#   bash scripts/ci-time.sh [CORES [LOG]]  CORES: the CPU list for taskset, "0,1" unless given;
#                                          LOG: where to keep the whole log of the run
set -euo pipefail
cd "$(dirname "$0")/.."
cores="${1:-0,1}"
keep_log="${2:-}"
work="$(mktemp -d /tmp/brennic-ci-time.XXXXXX)"
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks . "$work/brennic"
mkdir -p "$work/ccache"
log="$work/test.log"
start=$SECONDS
# Each phase's time as it ends; the whole log at the end.
set +e
(cd "$work/brennic" && CCACHE_DIR="$work/ccache" CCACHE_BASEDIR="$work" \
  taskset -c "$cores" bash scripts/test.sh) 2>&1 | tee "$log" |
  grep --line-buffered '^brennic-time:'
status=${PIPESTATUS[0]}
set -e
total=$((SECONDS - start))
tail -n 40 "$log"
[ -z "$keep_log" ] || cp "$log" "$keep_log"
echo "----"
echo "whole test command on cores $cores, cold: ${total} s (exit $status)"
ninja_sum() {
  # Each line of .ninja_log: start and end in milliseconds, mtime, output, command hash; a step
  # with several outputs has a line for each, counted once.
  awk -F'\t' '!/^#/ && !seen[$5]++ { sum += $2 - $1 } END { printf "%.1f", sum / 60000 }' "$1"
}
for dir in build build-opt; do
  if [ -f "$work/brennic/$dir/.ninja_log" ]; then
    echo "summed compile and link steps of $dir: $(ninja_sum "$work/brennic/$dir/.ninja_log") min"
  fi
done
exit "$status"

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
# A shard of a sanitizer test program grows to about a gigabyte and the upgrade's tests fork
# copies of themselves: no more tests at once than the machine has cores and two gigabytes each.
memory_gb=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
test_jobs=$(( memory_gb / 2 < $(nproc) ? memory_gb / 2 : $(nproc) ))
[ "$test_jobs" -ge 1 ] || test_jobs=1
export test_jobs
# The address checks keep the call stack of every allocation and release for their reports, and
# hold released memory back from reuse (the quarantine) so that a use after release is caught. Ten
# frames name the call site, and 64 MB of quarantine still spans several of a test's table opens:
# the sanitizer tests take a sixth less processor time and half the memory than with the defaults
# (30 frames, 256 MB), with the same checks. A caller's own ASAN_OPTIONS is kept.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=10:quarantine_size_mb=64}"
# Each test makes its company folders under $TMPDIR, and creating and syncing those files is most
# of a test's time on a disk: on a memory file system the tests run about three times faster. The
# faults they prove are injected or are kills of a process, which a memory file system keeps as a
# disk does. A caller's own TMPDIR is kept.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print int($4 / 1048576) }')" -ge 4 ]; then
  TMPDIR="$(mktemp -d /dev/shm/brennic-tests.XXXXXX)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
phase setup bash scripts/setup.sh
phase "sanitizer build" bash scripts/build.sh
phase "sanitizer tests" bash -c 'cd build && ctest --output-on-failure -j "$test_jobs" --timeout 900'
# The sample files the sanitizer build's test programs shared (tests/support/sample/
# shared_sample_folder.h) are of no use to the optimised build's, and they take memory there.
rm -rf "${TMPDIR:-/tmp}"/brennic-samples-*
# Only what its tests run: the two test programs (with the programs their tests start) and the
# sample tool of the end-to-end test; the benchmarks are not run here.
phase "optimised build" bash scripts/build-release.sh test_engine test_upgrade brennic-sample
phase "optimised tests" bash -c 'cd build-opt && ctest --output-on-failure -j "$test_jobs" --timeout 900'

#!/usr/bin/env bash
# A coverage build of the test programs (build-coverage/: no optimisation, no sanitizers, gcov's
# counters), every test run once, then each folder's line and function coverage and the functions
# of tables/, companydb/, documents/, upgrade/ and db/ that no test runs. It finds the rules no test
# reaches; it sets no figure and fails on none. Tests that fail are named, and the report still
# comes. The report is also kept in build-coverage/coverage.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/compiler-cache.sh
if [ ! -f build-coverage/build.ninja ]; then
  cmake -S . -B build-coverage -G Ninja -DCMAKE_BUILD_TYPE=Coverage -DBRENNIC_SANITIZE=OFF \
    "-DCMAKE_C_FLAGS_COVERAGE=-O0 --coverage" "-DCMAKE_CXX_FLAGS_COVERAGE=-O0 --coverage" \
    -DCMAKE_EXE_LINKER_FLAGS_COVERAGE=--coverage >/dev/null
fi
cmake --build build-coverage -j "$(nproc)"
# Only this run's counts.
find build-coverage -name '*.gcda' -delete
# As many tests at once as the test command runs (two gigabytes each).
memory_gb=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$(( memory_gb / 2 < $(nproc) ? memory_gb / 2 : $(nproc) ))
[ "$jobs" -ge 1 ] || jobs=1
if ! (cd build-coverage && ctest -j "$jobs" --timeout 1800 >ctest.log 2>&1); then
  echo "Some tests failed (build-coverage/ctest.log):"
  grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)' \
    build-coverage/ctest.log || true
fi
gcovr --root . --object-directory build-coverage -j "$jobs" --json build-coverage/coverage.json \
  --exclude 'tests/' --exclude 'third_party/' --exclude 'bench/' --exclude 'build.*/' \
  --gcov-ignore-parse-errors
python3 scripts/coverage_summary.py build-coverage/coverage.json | tee build-coverage/coverage.txt

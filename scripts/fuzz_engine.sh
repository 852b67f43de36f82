#!/usr/bin/env bash
# The long run of the engine's parser fuzz driver (CI runs a few thousand cases of each).
# Usage: scripts/fuzz_engine.sh [cases per parser, default 1000000]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BRENNIC_FUZZ_CASES="${1:-1000000}" build/tests/test_engine --gtest_filter='EngineParsersFuzz.*'

#!/usr/bin/env bash
# The long forms of the fault tests, under the sanitizers. They take a few hours of one core. See docs/faults.md.
#   scripts/long_faults.sh [--jobs N] [OPTIONS]    N defaults to the number of cores; the options go to each test
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [ "${1:-}" = --jobs ]; then
  jobs=$2
  shift 2
fi

cmake --preset sanitizers --log-level=WARNING >/dev/null
cmake --build build-sanitizers -j "$jobs" --target playtest frightmark network_tests
status=0
for test in tests/faults/*_test.py; do
  echo "== $test"
  SECONDS=0
  python3 -B "$test" build-sanitizers --long --jobs "$jobs" "$@" || status=1
  echo "took $((SECONDS / 60)) min $((SECONDS % 60)) s"
done
echo "== packets"
SECONDS=0
FRIGHTMARK_FUZZ=5000000 build-sanitizers/network_tests --gtest_brief=1 || status=1
echo "took $((SECONDS / 60)) min $((SECONDS % 60)) s"
exit $status

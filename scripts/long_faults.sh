#!/usr/bin/env bash
# The long forms of the fault tests, under the sanitizers. They take a few hours of one core. See docs/faults.md.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitizers --log-level=WARNING >/dev/null
cmake --build build-sanitizers --target playtest frightmark network_tests
status=0
for test in tests/faults/*_test.py; do
  echo "== $test"
  python3 -B "$test" build-sanitizers --long --jobs "$(nproc)" "$@" || status=1
done
echo "== packets"
FRIGHTMARK_FUZZ=5000000 build-sanitizers/network_tests --gtest_brief=1 || status=1
exit $status

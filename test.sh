#!/usr/bin/env bash
# Builds everything, checks the formatting and runs every test and playthrough. Other arguments go to CTest.
#   ./test.sh --sanitizers    the same under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

preset=release folder=build
if [ "${1:-}" = --sanitizers ]; then
  preset=sanitizers folder=build-sanitizers
  shift
fi

scripts/install_packages.sh play test
scripts/format.sh --check
cmake --preset "$preset" -DFRIGHTMARK_TOOLS=ON --log-level=WARNING >/dev/null
cmake --build "$folder"
env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null \
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"

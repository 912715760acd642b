#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh play
cmake --preset release -DFRIGHTMARK_TOOLS=OFF --log-level=WARNING >/dev/null
cmake --build build

# Unless told of another, matches use a room server on this machine, whose health page stands in for the internet.
if [[ -z "${FRIGHTMARK_ROOMS:-}${FRIGHTMARK_PROBE_URL:-}" ]]; then
  export FRIGHTMARK_ROOMS=127.0.0.1:27450 FRIGHTMARK_PROBE_URL=http://127.0.0.1:27451/
  export no_proxy="127.0.0.1${no_proxy:+,$no_proxy}"
  if ! (: </dev/tcp/127.0.0.1/27451) 2>/dev/null; then
    build/frightmark-rooms >build/rooms.log 2>&1 &
    rooms=$!
    trap 'kill "$rooms" 2>/dev/null || true' EXIT
  fi
fi
build/frightmark "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh play
cmake --preset release -DFRIGHTMARK_TOOLS=OFF --log-level=WARNING >/dev/null
cmake --build build
exec build/frightmark "$@"

#!/usr/bin/env bash
# Formats the C++ files that differ from main. With --all, every one; with --check, only reports on every one.
set -euo pipefail
cd "$(dirname "$0")/.."

every_file() { find src tests $(ls -d tools 2>/dev/null) \( -name '*.cpp' -o -name '*.h' \); }
changed_files() {
  { git diff --name-only --diff-filter=d "$(git merge-base main HEAD)"; git ls-files --others --exclude-standard; } |
    grep -E '\.(cpp|h)$' || true
}

case "${1:-}" in
  --check) every_file | xargs -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror ;;
  --all) every_file | xargs -r -n 40 -P "$(nproc)" clang-format -i ;;
  *) changed_files | xargs -r clang-format -i ;;
esac

#!/usr/bin/env bash
# Installs the missing packages of the named groups of packages.txt: scripts/install_packages.sh play test
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for group in "$@"; do
  for package in $(awk -v group="[$group]" '/^\[/ { on = ($0 == group); next } on && /^[a-z]/' packages.txt); do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! command -v apt-get >/dev/null; then
  echo "This is not Debian. Carrying on in the hope that you have the likes of: ${missing[*]}" >&2
  exit 0
fi
echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

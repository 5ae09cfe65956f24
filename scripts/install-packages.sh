#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail
list="$(dirname "$(readlink -f "$0")")/packages.txt"

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of $list yourself." >&2
    exit 0
fi

missing=()
while read -r package; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done < <(grep -Ev '^(#|$)' "$list")
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"

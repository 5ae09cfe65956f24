#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target tessarind
exec build/release/bin/tessarind "$@"

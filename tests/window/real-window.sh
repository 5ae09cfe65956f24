# shellcheck shell=bash disable=SC2034
# Sourced by the tests that start the real game in a window, whose first argument is the build folder. The game that
# they start last is `game`, killed at the end if it is still running.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

# The window of `game`, once it shows.
window_of_game() { timeout 60 xdotool search --all --sync --onlyvisible --pid "$game" --name '^Tessarind$' | head -1; }

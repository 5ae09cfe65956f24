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

# The save notice, in the window WINDOW, goes at a click on it: more than 0.3 of its rectangle changes. It takes the
# notice's place and rectangle from `notice_place` and `notice_rect`, and keeps the two pictures as NAME.png and
# NAME-closed.png in the scratch folder (and in $KEEP_SHOTS, where that is set).
notice_goes_at_a_click() { # WINDOW NAME
    local share
    python3 "$here/grab.py" "$1" "$scratch/$2.png"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $notice_place click 1
    sleep 1.5
    python3 "$here/grab.py" "$1" "$scratch/$2-closed.png"
    # shellcheck disable=SC2086
    share=$(python3 "$here/grab.py" differs "$scratch/$2.png" "$scratch/$2-closed.png" $notice_rect)
    echo "$2: $share of the notice's rectangle changed when it was closed"
    [[ -z ${KEEP_SHOTS:-} ]] || cp "$scratch/$2.png" "$scratch/$2-closed.png" "$KEEP_SHOTS"
    awk -v s="$share" 'BEGIN { exit !(s > 0.3) }'
}

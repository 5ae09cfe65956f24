#!/usr/bin/env bash
# Installs the game, starts it in a real window and clicks a new player into the first battle.
# first-battle.sh BUILD_FOLDER, on an X display of its own.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
entry=$scratch/prefix/share/applications/tessarind.desktop
desktop-file-validate "$entry"
test -s "$scratch/prefix/share/icons/hicolor/256x256/apps/tessarind.png"

cd /
XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessarind$')
eval "$(xdotool getwindowgeometry --shell "$window")"

# The same game without a display tells where the controls lie in a window of this size.
controls=$("$build/bin/tessarind-drive" - --size "${WIDTH}x$HEIGHT" <<-END
	wait 8000
	controls
	press profile0
	until ShowContinue
	wait 3000
	controls
END
)

# click_until CONTROL PATTERN: clicks until the saved game matches.
click_until() {
    local place
    place=$(sed -n "s/.*\.$1 .* at \([0-9-]* [0-9-]*\) in .*/\1/p" <<<"$controls")
    for _ in {1..240}; do
        kill -0 "$game"
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $place click 1 sleep 0.5
        if cat "$scratch"/saves/*/*/*_profile1.json 2>/dev/null | tr -d ' \n' | grep -q "$2"; then
            return
        fi
    done
    echo "Clicking $1 never saved $2" >&2
    return 1
}

click_until profile0 '"id":"profile_1"'
# The tutorial's first step is marked as shown once the battle has begun.
click_until continueHit '"steps":{"1":2'

# SDL takes this as it takes the closing of the window.
kill -TERM "$game"
wait "$game"
game=

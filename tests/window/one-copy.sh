#!/usr/bin/env bash
# Starts the game a second time on the saves of one that is playing, in real windows. The second copy must refuse, say
# why, and leave every file as it was, while the first plays on; once the first is killed outright, a new one starts.
# one-copy.sh BUILD_FOLDER, on an X display of its own.
# shellcheck source=tests/window/real-window.sh
source "$(dirname "$0")/real-window.sh"
saves=$scratch/saves/Kelvorn/Tessarind

cd /
play=(env XDG_DATA_HOME="$scratch/saves" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/bin/tessarind")
hashes() { (cd "$saves" && find . -type f -printf '%p %s\n' -exec sha256sum {} + | sort); }

"${play[@]}" &
game=$!
window=$(window_of_game)
# Until the index of the profiles has been written at the start.
for _ in {1..100}; do
    compgen -G "$saves/*_profiles.json" >/dev/null && break
    sleep 0.2
done
before=$(hashes)

status=0
timeout 30 "${play[@]}" 2>"$scratch/errors" || status=$?
echo "The second copy exited with $status and said:"
cat "$scratch/errors"
((status == 1))
grep -q "^tessarind: the game is already running with the saves in $saves\$" "$scratch/errors"
if [[ $(hashes) != "$before" ]]; then
    echo "The second copy changed the saves:" >&2
    diff <(echo "$before") <(hashes) >&2
    exit 1
fi

# The first one plays on: a click on the first profile starts a new player there.
eval "$(xdotool getwindowgeometry --shell "$window")"
place=$("$build/bin/tessarind-drive" - --size "${WIDTH}x$HEIGHT" <<<$'wait 8000\ncontrols' |
    sed -n 's/.*\.profile0 .* at \([0-9-]* [0-9-]*\) in .*/\1/p')
for _ in {1..60}; do
    kill -0 "$game"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $place click 1 sleep 0.5
    grep -qs '"profile_1"' "$saves"/*_profile1.json && break
done
grep -qs '"profile_1"' "$saves"/*_profile1.json

# Killed outright, it leaves its lock file behind, which holds nobody off.
kill -KILL "$game"
wait "$game" || true
game=
test -e "$saves/game.lock"
"${play[@]}" &
game=$!
window_of_game >/dev/null
kill -TERM "$game"
wait "$game"
game=

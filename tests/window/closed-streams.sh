#!/usr/bin/env bash
# Starts the game in a real window with its standard output and error closed, as some launchers do, beside a damaged
# save that it must report; then where no file may grow at all, so that no save can be written. Each time it must tell
# the player on the screen, and end within a second of being asked to.
# closed-streams.sh BUILD_FOLDER, on an X display of its own.
# shellcheck source=tests/window/real-window.sh
source "$(dirname "$0")/real-window.sh"
saves=$scratch/saves/Kelvorn/Tessarind
index=com.kelvorn.tessarind.r1_profiles.json

mkdir -p "$saves" "$scratch/copy"
printf '{"profiles": {"1": tr' >"$saves/$index"
cp "$saves/$index" "$scratch/copy/"
# The same game without a display tells where the notice lies; both kinds of notice lie in the same place.
controls=$("$build/bin/tessarind-drive" - --size 1024x768 --saves "$scratch/copy" <<<$'wait 8000\ncontrols')
notice_rect=$(sed -n 's/^[^ ]*\.saveNotice 0 at .* in //p' <<<"$controls")
notice_place=$(sed -n 's/^[^ ]*\.saveNotice 0 at \(.*\) in .*/\1/p' <<<"$controls")
[[ -n $notice_place ]]

cd /
start() { # in the streams and under the limits that the caller gives
    XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$build/bin/tessarind"
}
shown_and_ended() { # NAME: the notice is on the screen and goes at a click; the game ends soon after SIGTERM
    local window
    window=$(window_of_game)
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1024 768
    sleep 10
    notice_goes_at_a_click "$window" "$1"

    local asked
    asked=$(date +%s%N)
    kill -TERM "$game"
    for _ in {1..20}; do
        sleep 0.05
        kill -0 "$game" 2>/dev/null || break
    done
    if kill -0 "$game" 2>/dev/null; then
        echo "$1: still running a second after SIGTERM" >&2
        return 1
    fi
    wait "$game"
    game=
    echo "$1: ended $((($(date +%s%N) - asked) / 1000000)) ms after SIGTERM"
}

(start) >&- 2>&- &
game=$!
window_of_game >/dev/null
for stream in 1 2; do
    opened=$(readlink "/proc/$game/fd/$stream")
    echo "Descriptor $stream of the game started without it: $opened"
    [[ $opened == /dev/null ]]
done
# The window comes up before the boot loader reads the profiles, so the damaged store is set aside a little later.
for _ in {1..300}; do
    [[ -e $saves/$index.unreadable ]] && break
    sleep 0.1
done
test -e "$saves/$index.unreadable"
shown_and_ended damaged

# Standard error goes through a pipe, which the limit does not reach.
rm -rf "$scratch/saves"
mkfifo "$scratch/errors"
cat "$scratch/errors" >"$scratch/printed" &
printer=$!
(ulimit -f 0 && start) 2>"$scratch/errors" &
game=$!
shown_and_ended unwritable
wait "$printer"
cat "$scratch/printed"
grep -q 'could not be written: File too large' "$scratch/printed"

if [[ -n ${KEEP_SHOTS:-} ]]; then
    cp "$scratch"/*.png "$KEEP_SHOTS"
fi

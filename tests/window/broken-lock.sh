#!/usr/bin/env bash
# Puts a folder, a link to a file elsewhere and a link to nothing in place of the lock file of the saves, and starts
# two copies of the game on them in real windows. No lock can be taken, so neither copy may write: each says so on
# standard error and on the screen, a new profile started in one writes nothing, and what lies in place of the lock
# and at the end of its link is left as it was.
# broken-lock.sh BUILD_FOLDER, on an X display of its own.
# shellcheck source=tests/window/real-window.sh
source "$(dirname "$0")/real-window.sh"
saves=$scratch/saves/Kelvorn/Tessarind
other=
trap '[[ -z $other ]] || kill -KILL "$other" 2>/dev/null; [[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

# The same game without a display tells where the notice and the first profile lie in a window of that size.
find_places() { # WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    size=${WIDTH}x$HEIGHT
    mkdir -p "$scratch/copy"
    printf '{' >"$scratch/copy/com.kelvorn.tessarind.r1_profiles.json"
    controls=$("$build/bin/tessarind-drive" - --size "$size" --saves "$scratch/copy" <<<$'wait 8000\ncontrols')
    notice_rect=$(sed -n 's/^[^ ]*\.saveNotice 0 at .* in //p' <<<"$controls")
    notice_place=$(sed -n 's/^[^ ]*\.saveNotice 0 at \(.*\) in .*/\1/p' <<<"$controls")
    profile_place=$(sed -n 's/.*\.profile0 .* at \([0-9-]* [0-9-]*\) in .*/\1/p' <<<"$controls")
    [[ -n $notice_place && -n $profile_place ]]
}

cd /
play() { # NAME: a copy of the game, its standard error in NAME.err
    XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$build/bin/tessarind" 2>"$scratch/$1.err"
}
lock_state() { (cd "$saves" && stat -c '%F %N' game.lock && find . -printf '%p %y\n' | sort && cat "$scratch/elsewhere"/*) 2>&1; }

for kind in folder link dangling; do
    rm -rf "$scratch/saves" "$scratch/elsewhere"
    mkdir -p "$saves" "$scratch/elsewhere"
    echo "my notes" >"$scratch/elsewhere/notes"
    case $kind in
    folder) mkdir "$saves/game.lock" ;;
    link) ln -s "$scratch/elsewhere/notes" "$saves/game.lock" ;;
    dangling) ln -s "$scratch/elsewhere/gone" "$saves/game.lock" ;;
    esac
    before=$(lock_state)

    # The second copy starts while the first plays, and comes up over it.
    play "$kind-1" &
    game=$!
    first=$(window_of_game)
    # Both windows keep the size they come up with, where the second lies over the first.
    [[ -n ${size:-} ]] || find_places "$first"
    sleep 10
    notice_goes_at_a_click "$first" "$kind-1"
    other=$game
    play "$kind-2" &
    game=$!
    second=$(window_of_game)
    sleep 10
    notice_goes_at_a_click "$second" "$kind-2"
    for copy in 1 2; do
        echo "Copy $copy with game.lock a $kind said:"
        cat "$scratch/$kind-$copy.err"
        grep -q "^tessarind: nothing will be saved: $saves/game.lock cannot be opened: " "$scratch/$kind-$copy.err"
    done

    # A new profile started in the second copy is played, but not written.
    for _ in {1..20}; do
        # shellcheck disable=SC2086
        xdotool mousemove --window "$second" $profile_place click 1 sleep 0.5
        grep -qs 'profile1.json is not written' "$scratch/$kind-2.err" && break
    done
    grep -q 'profile1.json is not written, since the saves cannot be kept from other copies' "$scratch/$kind-2.err"
    kill -0 "$other"
    if [[ $(lock_state) != "$before" ]]; then
        echo "The saves changed with game.lock a $kind:" >&2
        diff <(echo "$before") <(lock_state) >&2
        exit 1
    fi
    kill -TERM "$other" "$game"
    wait "$other" "$game"
    game=
    other=
done

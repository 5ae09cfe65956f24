#!/usr/bin/env bash
# Starts the game in a real window as a veteran, with SDL's disk driver for a sound card, goes into the war room and
# measures half a minute of what the loudspeakers would get there: about -23 LUFS, with room under full scale.
# war-room-sound.sh BUILD_FOLDER, on an X display of its own.
# shellcheck source=tests/window/real-window.sh
source "$(dirname "$0")/real-window.sh"

levels_won=3
"$build/bin/tessarind-drive" - --veteran $levels_won --saves "$scratch/saves/Kelvorn/Tessarind" <<<"wait 1" >/dev/null
listing() { "$build/bin/tessarind-drive" - --size 1024x768 --veteran $levels_won <<<"$1"; }
place_of() { sed -n "s/^[^ ]*\.$1 0 at \(.*\) in .*/\1/p" <<<"$2" | head -1; }
profile=$(place_of profile0 "$(listing 'wait 8000
controls')")
next=$(place_of next "$(listing 'wait 8000
press profile0
until ScreenLoaded
wait 3000
controls')")

heard=$scratch/heard.f32
cd /
XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$heard "$build/bin/tessarind" &
game=$!
window=$(window_of_game)
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1024 768
click() { # X Y
    kill -0 "$game"
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
sleep 8
# shellcheck disable=SC2086
click $profile
sleep 6
# shellcheck disable=SC2086
click $next
sleep 8

# The driver writes as fast as a sound card would play, 8 bytes a frame.
from=$(($(stat -c %s "$heard") / 8 / 44100))
sleep 30
kill -TERM "$game"
wait "$game"
game=

measured=$("$build/bin/tessarind-meter" "$heard" --skip "$from")
echo "the war room: $measured"
read -r lufs peak clipped < <(sed -n 's/.*: \(.*\) LUFS integrated.*true peak \(.*\) dBTP.*dBFS, \(.*\) clipped.*/\1 \2 \3/p' <<<"$measured")
awk -v l="$lufs" -v p="$peak" -v c="$clipped" 'BEGIN { exit !(l >= -25 && l <= -21 && p <= -1 && c == 0) }'

#!/usr/bin/env bash
# Starts the real program where there is no display, and expects it to say so and stop instead of playing unseen.
# no-display.sh PROGRAM
set -euo pipefail
program=$1
# With a graphics card, the game may rightly take over the console instead.
if compgen -G '/dev/dri/card*' >/dev/null; then
    echo "This machine has a graphics card, so the game need not be without a display."
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" XDG_DATA_HOME="$scratch/saves" \
    SDL_AUDIODRIVER=dummy timeout 30 "$program" 2>"$scratch/errors" >/dev/null || status=$?
echo "Exit status $status, and on standard error:"
cat "$scratch/errors"
((status == 1))
grep -q '^tessarind: there is no display' "$scratch/errors"

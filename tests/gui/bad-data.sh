#!/usr/bin/env bash
# Starts the real program beside a broken data file, and expects it to name the file and fail.
# bad-data.sh PROGRAM
set -euo pipefail
program=$1
# Beside the program's folder, where a hard link can be made: the game finds its data through its own real path.
scratch=$(mktemp -d "${program%/*}.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

ln "$program" "$scratch/game"
ln -s "${program%/*}"/{fonts,textures,*.xml} "$scratch"
rm "$scratch/maps.xml"
printf '<maps>\n<map></maps>' >"$scratch/maps.xml"

status=0
XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    timeout 120 "$scratch/game" 2>"$scratch/errors" >/dev/null || status=$?
echo "Exit status $status, and on standard error:"
cat "$scratch/errors"
((status == 1))
grep -q '^tessarind: .*maps\.xml.*line 2' "$scratch/errors"

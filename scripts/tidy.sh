#!/usr/bin/env bash
# Runs clang-tidy over the given files and folders, or over all of src, tools, tests and benchmarks. JOBS limits how
# many run at once.
# It needs the packages clang and clang-tidy.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
database=$root/build/tidy
(($#)) || set -- "$root/src" "$root/tools" "$root/tests" "$root/benchmarks"

# Nothing is built, so there must be no precompiled headers. Only the preset `fuzz` has every source.
cmake -S "$root" --preset fuzz -B "$database" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null

find "$@" -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "$database" --quiet

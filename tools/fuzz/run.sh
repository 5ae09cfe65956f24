#!/usr/bin/env bash
# Runs one fuzzer of the `fuzz` preset: run.sh atlas|data|level|store|texture [SECONDS] [LIBFUZZER OPTION...]
# What it learns and what it finds are kept in build/fuzz/corpus and build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

reader=${1:?name a reader: atlas, data, level, store or texture}
corpus=build/fuzz/corpus/$reader
mkdir -p "$corpus" build/fuzz/findings

longest=100000
case $reader in
atlas) find build/fuzz/bin/textures -name '*.xml' -size -4 -exec cp -t "$corpus" {} + ;;
data) cp content/data/*.xml "$corpus" ;;
level) cp content/levels/*.xml "$corpus" ;;
texture)
    longest=8192
    find build/fuzz/bin/textures ! -name '*.xml' -type f \( -size -16 -o ! -name '*.png' \) -exec cp -t "$corpus" {} +
    ;;
esac

exec "build/fuzz/bin/fuzz-$reader" -max_total_time="${2:-600}" -max_len=$longest -len_control=0 -entropic=0 -timeout=30 \
    -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$reader-" "${@:3}" "$corpus"

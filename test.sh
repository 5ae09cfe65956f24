#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test twice: optimised and under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/install-packages.sh
find src tools tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

# The sanitize test preset names Mesa's software driver, and keeps the leak checker out of dynamically loaded
# thread-local storage: with this glibc it reads a stale entry of a graphics library's there and crashes at exit.
for preset in release sanitize; do
    cmake --preset "$preset" -DTESSARIND_WERROR=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

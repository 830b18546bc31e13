#!/usr/bin/env bash
# Writes sdl2-checks.cmake from a finished SDL2 configure for the web, so later configures
# skip its compiler checks (each one starts emcc, over three minutes in all). Run it after
# a toolchain change: build-libs.sh without the file, then this on its build folder.
# Usage: write-sdl2-checks.sh SDL2_BUILD_DIR
set -euo pipefail
cache="$1/CMakeCache.txt"
out="$(dirname "${BASH_SOURCE[0]}")/sdl2-checks.cmake"
{
    echo "# SDL2's configure-check results for Debian's emscripten, preloaded with cmake -C."
    echo "# Written by write-sdl2-checks.sh; never edited by hand."
    grep -E '^(HAVE_|STDC_|LIBC_|COMPILER_)[A-Za-z0-9_]*:INTERNAL=' "$cache" | sort |
        sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
} >"$out"
echo "wrote $(grep -c '^set' "$out") results to $out"

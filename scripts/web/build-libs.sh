#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf with FreeType, SDL2_mixer,
# SDL2_image, Box2D, SQLite) as static WebAssembly libraries into one prefix, from the
# upstream tarballs of Debian's own source packages. nlohmann-json is header-only and comes
# from the installed Debian package.
#
# Usage: build-libs.sh WEB_BUILD_DIR
# Everything lands in WEB_BUILD_DIR/deps: tarballs in src/, trees and builds in work/, the
# result in prefix/. Each library is built once: a stamp in prefix/ records its tarball and
# build options, so a second run (or a change to the game) rebuilds nothing, and changing
# one library's options rebuilds that library alone.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)/deps"
jobs="${JOBS:-4}"
downloads="$out/src"
work="$out/work"
prefix="$out/prefix"
mkdir -p "$downloads" "$work" "$prefix/include" "$prefix/lib" "$prefix/stamps"
export NODE_PATH=/usr/share/nodejs

log() { echo "web libraries: $*"; }

# apt with a private source list and state, so the machine's own apt set-up is never
# touched: only the deb-src twin of the machine's Debian entries.
apt_private() {
    local root="$out/apt"
    if [ ! -d "$root/lists" ]; then
        mkdir -p "$root/parts" "$root/lists/partial" "$root/cache/archives/partial"
        local found=0
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            grep -q 'debian' "$f" || continue
            sed 's/^Types:.*/Types: deb-src/' "$f" >"$root/parts/$(basename "$f")"
            found=1
        done
        if [ -f /etc/apt/sources.list ] && grep -q '^deb .*debian' /etc/apt/sources.list; then
            grep '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$root/parts/hexpop-src.list"
            found=1
        fi
        [ "$found" = 1 ] || { echo "no Debian entry in /etc/apt to take source packages from" >&2; exit 1; }
    fi
    apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$root/parts" \
        -o Dir::State::Lists="$root/lists" -o Dir::Cache="$root/cache" "$@"
}

updated=0
# Sets `tarball` to the package's upstream tarball, downloading it when missing.
fetch_source() {
    local package="$1"
    find_tarball() { ls "$downloads/${package}_"*.orig.tar.* 2>/dev/null | grep -v -- '-[a-z0-9]*\.tar\.' | grep -v '\.asc$' | head -1 || true; }
    tarball="$(find_tarball)"
    [ -n "$tarball" ] && return 0
    if [ "$updated" = 0 ]; then apt_private update >/dev/null; updated=1; fi
    (cd "$downloads" && apt_private source --download-only "$package" >/dev/null 2>&1) \
        || { echo "cannot download the source package $package" >&2; exit 1; }
    tarball="$(find_tarball)"
}

# Unpacks a package's tarball into work/NAME/src and prints that folder.
unpack() {
    local package="$1" tarball="$2" tree="$work/$1/src"
    rm -rf "$tree" && mkdir -p "$tree"
    tar -xf "$tarball" -C "$tree" --strip-components=1
    echo "$tree"
}

# The stamp of a library built from a tarball with the given options.
stamp_of() {
    local package="$1" tarball="$2"; shift 2
    echo "$prefix/stamps/$package-$(basename "$tarball")-$(echo "$*" | sha1sum | cut -c1-12)"
}

# Configures, builds and installs a CMake project for the web into the prefix.
cmake_library() {
    local package="$1"; shift
    local tree stamp started
    fetch_source "$package"
    stamp="$(stamp_of "$package" "$tarball" "$@")"
    [ -f "$stamp" ] && return 0
    started=$SECONDS
    tree="$(unpack "$package" "$tarball")"
    rm -rf "$work/$package/build"
    emcmake cmake -S "$tree" -B "$work/$package/build" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        "$@" >"$work/$package/configure.log" 2>&1 || { tail -40 "$work/$package/configure.log" >&2; exit 1; }
    cmake --build "$work/$package/build" -j "$jobs" >"$work/$package/build.log" 2>&1 \
        || { tail -40 "$work/$package/build.log" >&2; exit 1; }
    cmake --install "$work/$package/build" >/dev/null
    touch "$stamp"
    log "$package built in $((SECONDS - started)) s"
}

# SQLite: the single-file source is generated on the host (it needs tclsh), then compiled
# for the web.
sqlite_library() {
    local tree stamp started
    # One thread, no extensions; no write-ahead log, so the file the browser copies to
    # IndexedDB after a commit always holds the whole store.
    local flags=(-O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_DQS=0
        -DSQLITE_OMIT_WAL)
    fetch_source sqlite3
    stamp="$(stamp_of sqlite3 "$tarball" "${flags[@]}")"
    [ -f "$stamp" ] && return 0
    started=$SECONDS
    tree="$(unpack sqlite3 "$tarball")"
    (cd "$tree" && ./configure >"$work/sqlite3/configure.log" 2>&1 && make -j "$jobs" sqlite3.c >"$work/sqlite3/build.log" 2>&1) \
        || { tail -40 "$work/sqlite3/build.log" >&2; exit 1; }
    emcc "${flags[@]}" -c "$tree/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
    cp "$tree/sqlite3.h" "$tree/sqlite3ext.h" "$prefix/include/"
    touch "$stamp"
    log "sqlite3 built in $((SECONDS - started)) s"
}

json_headers() {
    [ -f "$prefix/include/nlohmann/json.hpp" ] && return 0
    [ -f /usr/include/nlohmann/json.hpp ] || { echo "nlohmann-json3-dev is not installed" >&2; exit 1; }
    cp -r /usr/include/nlohmann "$prefix/include/"
}

started_all=$SECONDS
# SDL's own configure runs over three hundred compiler checks, each a full emcc start; their
# results for this toolchain are preloaded (the file is written by write-sdl2-checks.sh).
sdl_checks=()
[ -f "$here/sdl2-checks.cmake" ] && sdl_checks=(-C "$here/sdl2-checks.cmake")
cmake_library libsdl2 "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON
cmake_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
sqlite_library
json_headers
log "ready in $prefix ($((SECONDS - started_all)) s)"

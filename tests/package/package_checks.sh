#!/usr/bin/env bash
# Checks of the Debian package, run by CTest. "build" makes the package with CPack and unpacks
# it into a scratch root (as dpkg would install it, without touching the system); every other
# check reads that root. Exit 77 means "skipped": a validator this machine lacks.
set -euo pipefail
check=$1 scratch=$2
root=$scratch/root
skip=77

fail() { echo "FAIL: $*" >&2; exit 1; }
the_deb() { local debs=("$scratch"/hexpop_*_*.deb); [ -f "${debs[0]}" ] || fail "no package in $scratch"; echo "${debs[0]}"; }

case $check in
build)
    build_dir=$3 cpack=$4
    rm -rf "$scratch" && mkdir -p "$scratch"
    "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log" >&2; fail "cpack"; }
    dpkg-deb -x "$(the_deb)" "$root"
    ;;
DependsOnRuntimeLibrariesOnly)
    depends=$(dpkg-deb -f "$(the_deb)" Depends)
    echo "Depends: $depends"
    # Names as prefixes: a library's package name carries its ABI version.
    for library in libc6 libsdl2-2.0 libsdl2-ttf libsdl2-mixer libsdl2-image libbox2d libcurl libsqlite3 libfontconfig; do
        named="(^|[ ,])$library"
        [[ $depends =~ $named ]] || fail "Depends lacks $library"
    done
    [[ $depends != *-dev* ]] || fail "Depends names a -dev package"
    ;;
HoldsOnlyTheGameAndItsDesktopFiles)
    # One binary in usr/bin, and data only in the shared places the game and the desktop read.
    allowed='^\./usr/(bin/hexpop|share/((hexpop|applications|icons/hicolor|metainfo|man/man6|doc/hexpop|lintian/overrides)/.+|locale/[A-Za-z_]+/LC_MESSAGES/hexpop\.mo))$'
    stray=$(dpkg-deb -c "$(the_deb)" | awk '$1 !~ /^d/ { print $6 }' | grep -Ev "$allowed" || true)
    [ -z "$stray" ] || fail "files outside the game's places: $stray"
    ;;
RunsHeadlessFromItsRoot)
    # The binary finds the level table at ../share/hexpop/ from itself, whatever the working directory.
    data=$(mktemp -d) && trap 'rm -rf "$data"' EXIT
    (cd / && "$root/usr/bin/hexpop" --headless --frames 60 --scene Level1 --data-dir "$data" \
        --screenshot "$data/shot.png") || fail "the installed binary exited $?"
    [ -s "$data/shot.png" ] && [ -f "$data/settings.db" ] || fail "no screenshot or settings store"
    ;;
SpeaksItsLanguagesFromItsRoot)
    # The catalogues are found at ../share/locale/ from the binary: German draws other words than English.
    data=$(mktemp -d) && trap 'rm -rf "$data"' EXIT
    for language in C de_DE.UTF-8; do
        (cd / && env -u LANGUAGE -u LC_MESSAGES LC_ALL= LANG=$language "$root/usr/bin/hexpop" --headless --frames 3 \
            --scene _StartMenu --data-dir "$data/$language" --screenshot "$data/$language.png") || fail "exited $? in $language"
    done
    ! cmp -s "$data/C.png" "$data/de_DE.UTF-8.png" || fail "the German start screen is the English one"
    ;;
NamesBothPlacesWithoutALevelTable)
    lone=$(mktemp -d) && trap 'rm -rf "$lone"' EXIT
    mkdir "$lone/bin" && cp "$root/usr/bin/hexpop" "$lone/bin/"
    status=0
    "$lone/bin/hexpop" --headless --frames 1 --data-dir "$lone/data" 2>"$lone/err" || status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    [ "$(wc -l <"$lone/err")" -eq 1 ] || fail "expected one line, got: $(cat "$lone/err")"
    grep -qF "$lone/bin/data/levels.csv" "$lone/err" && grep -qF "$lone/share/hexpop/levels.csv" "$lone/err" ||
        fail "the message does not name both places: $(cat "$lone/err")"
    ;;
CarriesTheProjectVersionEverywhere)
    version=$3
    [ "$(dpkg-deb -f "$(the_deb)" Version)" = "$version" ] || fail "package version"
    [ "$(basename "$(the_deb)")" = "hexpop_${version}_$(dpkg --print-architecture).deb" ] || fail "file name"
    [ "$("$root/usr/bin/hexpop" --version)" = "hexpop $version" ] || fail "--version"
    zcat "$root/usr/share/man/man6/hexpop.6.gz" | head -1 | grep -qF "\"hexpop $version\"" || fail "man page"
    grep -qF "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo"
    ;;
DesktopEntryAndMetainfoValidate)
    ran=0
    for icon in icons/hicolor/scalable/apps/hexpop.svg icons/hicolor/256x256/apps/hexpop.png; do
        [ -s "$root/usr/share/$icon" ] || fail "missing $icon"
    done
    # A PNG's width and height stand big-endian at bytes 16..23.
    size=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/256x256/apps/hexpop.png" | tr -s ' ')
    [ "$size" = " 0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256 x 256 (header bytes$size)"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$root/usr/share/applications/hexpop.desktop" || fail "desktop entry"
        ran=1
    fi
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo"
        ran=1
    fi
    [ $ran -eq 1 ] || { echo "neither desktop-file-validate nor appstreamcli is installed"; exit $skip; }
    ;;
ManPageRendersCleanly)
    command -v groff >/dev/null || { echo "groff is not installed"; exit $skip; }
    warnings=$(zcat "$root/usr/share/man/man6/hexpop.6.gz" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$warnings" ] || fail "groff warns: $warnings"
    ;;
*) fail "unknown check $check" ;;
esac

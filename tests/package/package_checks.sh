#!/usr/bin/env bash
# Checks of the Debian package, run by CTest. "build" makes the package twice, from clean
# copies of the tree in two folders, and unpacks the first into a scratch root (as dpkg would
# install it, without touching the system); every other check reads those. Exit 77 means
# "skipped": a validator this machine lacks.
set -euo pipefail
check=$1 scratch=$2
root=$scratch/root
skip=77

fail() { echo "FAIL: $*" >&2; exit 1; }
# The package of build "a" (or of the build named).
the_deb() { local debs=("$scratch/${1:-a}"/hexpop_*_*.deb); [ -f "${debs[0]}" ] || fail "no package in $scratch/${1:-a}"; echo "${debs[0]}"; }

case $check in
build)
    package_script=$3
    rm -rf "$scratch" && mkdir -p "$scratch"
    # Both builds share the machine's cores one after the other.
    for build in a b; do "$package_script" "$scratch/$build" || fail "the package build in $scratch/$build"; done
    dpkg-deb -x "$(the_deb)" "$root"
    ;;
IsReproducible)
    # The same tree built in another folder gives the same bytes: no build path, time or
    # order of the build leaks into the package.
    a=$(the_deb a) b=$(the_deb b)
    if ! cmp -s "$a" "$b"; then
        mkdir -p "$scratch/differ" && dpkg-deb -x "$b" "$scratch/differ"
        fail "the two builds differ: $(cmp "$a" "$b" || true); files: $(diff -rq "$root" "$scratch/differ" || true)"
    fi
    ;;
IsHardened)
    command -v hardening-check >/dev/null || { echo "hardening-check (devscripts) is not installed"; exit $skip; }
    # Control-flow protection needs every object linked marked for it, the C library's start
    # files too (not so in Debian 12): where this toolchain cannot mark even an empty program,
    # that one check is left out.
    probe=$scratch/cf-probe
    printf 'int main() { return 0; }\n' | c++ -fcf-protection -x c++ - -o "$probe" 2>/dev/null || true
    skips=()
    if ! readelf -n "$probe" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "this toolchain marks no binary for control-flow protection: that check is left out"
        skips=(--nocfprotection)
    fi
    hardening-check "${skips[@]}" "$root/usr/games/hexpop" || fail "hardening-check finds a protection missing"
    ;;
LintianFindsNothing)
    command -v lintian >/dev/null || { echo "lintian is not installed"; exit $skip; }
    # The source and the binary package, with no override to hide a finding.
    overrides=$({ tar -tJf "$scratch"/a/hexpop_*.tar.xz; dpkg-deb -c "$(the_deb)"; } | grep lintian || true)
    [ -z "$overrides" ] || fail "lintian overrides shipped: $overrides"
    lintian --fail-on error,warning --display-info "$scratch"/a/hexpop_*.changes || fail "lintian reports errors or warnings"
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
    # One binary in usr/games, and data only in the shared places the game and the desktop read.
    allowed='^\./usr/(games/hexpop|share/((hexpop|applications|icons/hicolor|metainfo|man/man6|doc/hexpop)/.+|locale/[A-Za-z_]+/LC_MESSAGES/hexpop\.mo))$'
    stray=$(dpkg-deb -c "$(the_deb)" | awk '$1 !~ /^d/ { print $6 }' | grep -Ev "$allowed" || true)
    [ -z "$stray" ] || fail "files outside the game's places: $stray"
    ;;
RunsHeadlessFromItsRoot)
    # The binary finds the level table at ../share/hexpop/ from itself, whatever the working directory.
    data=$(mktemp -d) && trap 'rm -rf "$data"' EXIT
    (cd / && "$root/usr/games/hexpop" --headless --frames 60 --scene Level1 --data-dir "$data" \
        --screenshot "$data/shot.png") || fail "the installed binary exited $?"
    [ -s "$data/shot.png" ] && [ -f "$data/settings.db" ] || fail "no screenshot or settings store"
    ;;
SpeaksItsLanguagesFromItsRoot)
    # The catalogues are found at ../share/locale/ from the binary: German draws other words than English.
    data=$(mktemp -d) && trap 'rm -rf "$data"' EXIT
    for language in C de_DE.UTF-8; do
        (cd / && env -u LANGUAGE -u LC_MESSAGES LC_ALL= LANG=$language "$root/usr/games/hexpop" --headless --frames 3 \
            --scene _StartMenu --data-dir "$data/$language" --screenshot "$data/$language.png") || fail "exited $? in $language"
    done
    ! cmp -s "$data/C.png" "$data/de_DE.UTF-8.png" || fail "the German start screen is the English one"
    ;;
NamesBothPlacesWithoutALevelTable)
    lone=$(mktemp -d) && trap 'rm -rf "$lone"' EXIT
    mkdir "$lone/bin" && cp "$root/usr/games/hexpop" "$lone/bin/"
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
    [ "$("$root/usr/games/hexpop" --version)" = "hexpop $version" ] || fail "--version"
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

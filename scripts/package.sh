#!/usr/bin/env bash
# Builds the Debian source and binary packages of this tree as a distribution would: the
# tree's files (those git tracks or would track; everything but the build folders outside
# git) are copied to OUT_DIR/hexpop-VERSION and `dpkg-buildpackage -us -uc` builds there,
# leaving hexpop_VERSION.dsc and .tar.xz, hexpop_VERSION_ARCH.deb, .buildinfo and .changes
# in OUT_DIR (and its output in OUT_DIR/package.log). SOURCE_DATE_EPOCH, the time every
# file in the package carries, is the last commit's, so two builds of one commit give the
# same package wherever they run.
set -euo pipefail
out=${1:?usage: scripts/package.sh OUT_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/hexpop-$version
rm -rf "$tree" && mkdir -p "$tree"

if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
    # A file deleted but not yet committed is still in the index: only those present go.
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -C "$tree" -xf -
else
    tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

export DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"
# Where ccache is installed, a build of a tree already built in the same folder is quick.
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
if ! (cd "$tree" && dpkg-buildpackage -us -uc) >"$out/package.log" 2>&1; then
    tail -n 40 "$out/package.log" >&2
    echo "package.sh: dpkg-buildpackage failed; the whole output is in $out/package.log" >&2
    exit 1
fi
rm -rf "$tree"
ls "$out"/hexpop_"$version"_*.deb

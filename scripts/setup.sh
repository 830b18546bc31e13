#!/usr/bin/env bash
# Installs the Debian packages hexpop builds with, when any is missing: the libraries, the
# tools that draw the icon and make the package, the validators its tests run, and the X
# server that scripts/measure.sh measures a window in.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsdl2-image-dev libbox2d-dev libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev
  libcpp-httplib-dev libfontconfig-dev fonts-dejavu-core libgtest-dev libbenchmark-dev
  librsvg2-bin dpkg-dev debhelper devscripts lintian desktop-file-utils appstream groff-base xvfb gettext)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

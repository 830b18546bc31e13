#!/usr/bin/env bash
# Installs what the browser build and its test need, when missing: Debian's emscripten,
# Chromium, node with npm, tclsh (SQLite's single-file source is generated with it), fonttools
# (the font is cut down to the glyphs the game writes) and brotli (the site is sent compressed).
# Node and npm are looked for as commands, so a node installed some other way is kept.
set -euo pipefail
missing=()
for p in emscripten chromium fonts-dejavu-core fonttools brotli; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
command -v tclsh >/dev/null || missing+=(tcl)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages for the browser build: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

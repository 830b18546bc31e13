#!/usr/bin/env bash
# Runs the browser test against a built site: installs puppeteer-core into the web build
# folder when web/test/package.json changed (or on first use), then runs the test with
# node's test runner. The desktop binary, when built, is compared with.
# Usage: browser-test.sh WEB_BUILD_DIR [DESKTOP_BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
web="$(cd "$1" && pwd)"
tools="$web/node"
mkdir -p "$tools"
if ! cmp -s "$root/web/test/package.json" "$tools/package.json" || [ ! -d "$tools/node_modules/puppeteer-core" ]; then
  cp "$root/web/test/package.json" "$tools/package.json"
  (cd "$tools" && npm install --no-audit --no-fund --loglevel=error)
fi
export HEXPOP_SITE="$web/site"
export HEXPOP_NODE_MODULES="$tools/node_modules"
export HEXPOP_ARTIFACTS="$web"
if [ -n "${2:-}" ] && [ -x "$2/hexpop" ]; then export HEXPOP_DESKTOP="$(cd "$2" && pwd)/hexpop"; fi
exec node --test --test-reporter=tap "$root/web/test/browser.test.mjs"

#!/usr/bin/env bash
# Builds the browser build for the tests (and, the first time, its libraries) and the smoke
# program, and runs the browser tests against them in Debian's Chromium. Exits non-zero
# when a build or any check fails.
# Usage: tools/web/test/run.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"

# node and npm may come from another packaging of Node.js; ask Debian only for what is absent.
packages=(chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
"$root/tools/ensure-packages.sh" "${packages[@]}"
"$root/tools/web/build.sh" --smoke "$root/build-web/smoke"
"$root/tools/web/build.sh" --test "$root/build-web/site-test"

# The tests' dependencies (and the Lighthouse audit's), pinned by package-lock.json;
# installed again only when the lock changes.
installed() {
  node -e 'const lock = require("./package-lock.json").packages;
    const wanted = Object.keys(require("./package.json").dependencies);
    const have = (name) => { try { return require(`./node_modules/${name}/package.json`).version; } catch { return null; } };
    process.exit(wanted.every((name) => have(name) === lock[`node_modules/${name}`].version) ? 0 : 1);'
}
(cd "$here" && { installed || npm ci --no-audit --no-fund; })

cd "$here"
SMOKE_DIR="$root/build-web/smoke" GAME_DIR="$root/build-web/site-test" \
  node --test --test-concurrency=1 pack.test.mjs site.test.mjs smoke.test.mjs game.test.mjs

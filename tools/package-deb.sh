#!/usr/bin/env bash
# Builds the Debian package globequiz_<version>_amd64.deb from a build tree (configuring a
# Release build there when it has none) and runs lintian on it. With --check it then
# installs the package with apt-get, plays it as a player would, from outside the source
# and build trees, and removes it again (this needs root).
#
# Usage: tools/package-deb.sh [--check] [build-dir]   (default build-dir: build-deb)
# The package is written into build-dir/package/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
case "${1:-}" in
  -*) echo "package-deb: unknown option $1 (usage: tools/package-deb.sh [--check] [build-dir])" >&2; exit 2 ;;
esac
build="${1:-$root/build-deb}"
mkdir -p "$build" && build="$(cd "$build" && pwd)"
log() { printf '[deb] %s\n' "$*" >&2; }
die() {
  printf '[deb] error: %s\n' "$*" >&2
  exit 1
}

"$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt") dpkg-dev file lintian
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLOBEQUIZ_BUILD_TESTS=OFF \
    -DGLOBEQUIZ_BUILD_BENCH=OFF
fi
cmake --build "$build"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package") >"$build/cpack.log" 2>&1 ||
  die "cpack failed; see $build/cpack.log"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/package/globequiz_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || die "cpack made no $deb: $(ls "$build/package")"
log "built $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Depends | sed 's/^/[deb] depends on: /' >&2

# lintian's errors fail the build; its warnings are printed for the record.
lintian --tag-display-limit 0 --fail-on error "$deb" | tee "$build/lintian.log" >&2 ||
  die "lintian found errors in $deb (above, and in $build/lintian.log)"
log "lintian: $(grep -c '^E:' "$build/lintian.log" || true) errors, $(grep -c '^W:' "$build/lintian.log" || true) warnings"

[ "$check" -eq 1 ] || exit 0
[ "$(id -u)" -eq 0 ] || die "--check installs the package with apt-get: run it as root"
if dpkg-query -W -f='${Status}' globequiz 2>/dev/null | grep -q "install ok installed"; then
  die "a globequiz package is installed already; --check would replace and then remove it"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/globequiz-deb-XXXXXX")
removed=0
cleanup() {
  [ "$removed" -eq 1 ] || apt-get remove -y -q globequiz >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q "$deb" >"$work/install.log" 2>&1 ||
  die "apt-get install $deb failed: $(tail -n 20 "$work/install.log")"
cd "$work"  # neither the source tree nor the build tree
unset GLOBEQUIZ_ASSETS
[ "$(command -v globequiz)" = /usr/bin/globequiz ] || die "globequiz is not installed in /usr/bin"
shown=$(globequiz --version)
[ "$shown" = "globequiz $version" ] || die "globequiz --version printed \"$shown\""
globequiz-sim --seed 1 --games 1 --trace "$work/trace.jsonl" 2>"$work/sim.log" ||
  die "the installed globequiz-sim does not play: $(cat "$work/sim.log")"
grep -q '"e":"gameover"' "$work/trace.jsonl" || die "the installed globequiz-sim played no whole game"
SDL_VIDEODRIVER=dummy globequiz --screenshots "$work/screens" >"$work/screens.log" 2>&1 ||
  die "the installed window draws no screens: $(cat "$work/screens.log")"
[ -s "$work/screens/main-menu.png" ] || die "the installed window drew no main menu"
man -w globequiz-sim >/dev/null || die "man finds no manual page of globequiz-sim"
log "installed: globequiz --version, a headless game and the screenshots ran"
apt-get remove -y -q globequiz >"$work/remove.log" 2>&1 || die "apt-get remove failed: $(cat "$work/remove.log")"
removed=1
[ ! -e /usr/bin/globequiz ] && [ ! -e /usr/share/globequiz ] || die "removing the package left files"
log "removed again"

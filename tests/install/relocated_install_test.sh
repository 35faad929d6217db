#!/usr/bin/env bash
# Installs the build to a temporary prefix, moves the prefix elsewhere, and checks that the
# installed programs still find their assets there, and only there: nothing of the build or
# source tree is compiled into them.
# Usage: relocated_install_test.sh CMAKE OBJCOPY BUILD_DIR SOURCE_DIR VERSION SANITIZED(0/1)
set -euo pipefail
cmake=$1 objcopy=$2 build=$3 source=$4 version=$5 sanitized=$6
work=$(mktemp -d "${TMPDIR:-/tmp}/globequiz-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
unset GLOBEQUIZ_ASSETS
cd "$work"  # run from a folder that is neither tree

"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log"
mv "$work/first" "$work/moved"
prefix="$work/moved"
sim="$prefix/bin/globequiz-sim"
game="$prefix/bin/globequiz"
assets="$prefix/share/globequiz/assets"
for program in "$sim" "$game"; do
  [ -x "$program" ] || fail "the install has no bin/$(basename "$program")"
done
for file in content/flags.tsv pictures/manifest.json fonts/NotoSans-Regular.ttf about.txt; do
  [ -f "$assets/$file" ] || fail "the install has no share/globequiz/assets/$file"
done
# The desktop's menu entry starts the window; it, the software centre's entry and the icons
# share the app id.
app_id=io.github.globequiz.GlobeQuiz
desktop="$prefix/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "the install has no share/applications/$app_id.desktop"
grep -qx 'Exec=globequiz' "$desktop" || fail "the desktop entry does not start globequiz"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names no $app_id icon"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
grep -qF "<release version=\"$version\"" "$metainfo" ||
  fail "the install has no metainfo with a release of version $version"
for size in 16 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "the install has no ${size}x${size} icon"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the install has no scalable icon"
for page in globequiz globequiz-sim; do
  gzip -t "$prefix/share/man/man6/$page.6.gz" 2>/dev/null ||
    fail "the install has no manual page share/man/man6/$page.6.gz"
done

# The licence and notices: THIRD-PARTY.md names every licence text installed beside it, and
# every one it names is there.
docs="$prefix/share/doc/globequiz"
for file in LICENSE THIRD-PARTY.md; do
  cmp -s "$source/$file" "$docs/$file" || fail "the install has no share/doc/globequiz/$file"
done
awk -F' [|] ' '/^[|] / && $4 != "Ships in" && $4 !~ /^-/ {
    if (match($6, /`[^`]+`/)) print substr($6, RSTART + 1, RLENGTH - 2); else print "(none) " $1
  }' "$docs/THIRD-PARTY.md" | sort >"$work/listed"
[ -s "$work/listed" ] || fail "THIRD-PARTY.md lists no part"
(cd "$docs" && find licenses -type f | sort) >"$work/installed-licences"
diff "$work/listed" "$work/installed-licences" >"$work/licences.diff" ||
  fail "THIRD-PARTY.md (<) and the installed licence texts (>) differ: $(cat "$work/licences.diff")"

for program in "$sim" "$game"; do
  name=$(basename "$program")
  # What the program loads names no place in either tree. (A build with debugging
  # information keeps the source files' names in its debugging sections, for the debugger
  # only; `cmake --install --strip` leaves those out. A sanitizer build names them in its
  # checks' reports, for the developer who reads them: it is never installed for players.)
  if [ "$sanitized" != 1 ]; then
    "$objcopy" --strip-debug "$program" "$work/loaded-image"
    for tree in "$source" "$build"; do
      if grep -qaF "$tree/" "$work/loaded-image"; then
        fail "$name has a path under $tree compiled in"
      fi
    done
  fi
  shown=$("$program" --version)
  [ "$shown" = "$name $version" ] || fail "$name --version printed \"$shown\", not \"$name $version\""
done

# The window draws every screen from the moved install's pictures and fonts.
SDL_VIDEODRIVER=dummy "$game" --screenshots "$work/screens" >"$work/screens.log" 2>&1 ||
  fail "the moved install's window draws no screens: $(cat "$work/screens.log")"
[ -s "$work/screens/main-menu.png" ] || fail "the moved install's window drew no main menu"

"$sim" --seed 1 --games 1 --trace "$work/trace.jsonl" 2>"$work/run.log" ||
  fail "the moved install does not play: $(cat "$work/run.log")"
grep -q '"e":"gameover"' "$work/trace.jsonl" || fail "the moved install played no whole game"

# The tables it reads are the moved install's own: damage one and the error names it there.
printf 'not a capital row\n' >>"$assets/content/capitals.tsv"
if "$sim" --seed 1 --games 1 2>"$work/damaged.log"; then
  fail "a damaged table in the moved install went unnoticed"
fi
grep -qF "$assets/content/capitals.tsv:" "$work/damaged.log" ||
  fail "the error does not name the moved install's table: $(cat "$work/damaged.log")"

# --assets still chooses, from anywhere.
"$sim" --seed 1 --games 1 --assets "$source/assets" 2>"$work/given.log" ||
  fail "--assets with the source tree's assets: $(cat "$work/given.log")"

# Without its assets the installed program says where it looked, and stops.
rm -rf "$prefix/share"
if "$sim" --seed 1 --games 1 2>"$work/missing.log"; then
  fail "the install ran without its assets"
fi
grep -qF "cannot find the game's assets" "$work/missing.log" ||
  fail "no clear message without the assets: $(cat "$work/missing.log")"
grep -qF "$assets" "$work/missing.log" ||
  fail "the message does not say where it looked: $(cat "$work/missing.log")"

# Run from the build tree, the program finds the source tree's assets beside the build.
"$build/tools/globequiz-sim" --seed 1 --games 1 2>"$work/tree.log" ||
  fail "globequiz-sim in the build tree finds no assets: $(cat "$work/tree.log")"
echo "installed, moved and ran from $prefix"

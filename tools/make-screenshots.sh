#!/usr/bin/env bash
# Makes the screenshots of the store listings (the AppStream metainfo and the web app
# manifest) from the window's own --screenshots: four phone screens at twice the layout's
# size ("narrow") and three screens side by side ("wide"), into packaging/screenshots/.
# They are committed; run this again when the screens change.
# Usage: tools/make-screenshots.sh [WINDOW_PROGRAM]   (default: build/src/frontend/globequiz)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/src/frontend/globequiz}"
"$root/tools/ensure-packages.sh" imagemagick pngquant
[ -x "$program" ] || { echo "make-screenshots: no window program at $program (build first)" >&2; exit 1; }
out="$root/packaging/screenshots"
work=$(mktemp -d "${TMPDIR:-/tmp}/globequiz-screenshots-XXXXXX")
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=dummy "$program" --screenshots "$work" >/dev/null
mkdir -p "$out"
rm -f "$out"/*.png
# The screens, in the order the listings show them.
narrow=(main-menu game-FlagsloadMov game-right-answer game-over)
for i in "${!narrow[@]}"; do
  cp "$work/${narrow[$i]}@2x.png" "$out/narrow-$((i + 1)).png"
done
# Three phone screens (480 x 800 each) on the web manifest's background colour, 40 pixels
# apart: 1600 x 900, the 16:9 of a wide screen.
convert -size 1600x900 xc:'#0b1a2e' \
  "$work/main-menu.png" -geometry +40+50 -composite \
  "$work/game-FlagsloadMov.png" -geometry +560+50 -composite \
  "$work/game-right-answer.png" -geometry +1080+50 -composite \
  -strip -define png:exclude-chunks=date,time "$out/wide-1.png"
# pngquant keeps a file as it is when it cannot do better (exit 98 or 99).
pngquant --force --skip-if-larger --ext .png --quality 70-95 --speed 3 "$out"/*.png ||
  { rc=$?; [ $rc -eq 98 ] || [ $rc -eq 99 ]; }
ls -l "$out"

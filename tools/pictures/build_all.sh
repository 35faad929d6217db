#!/usr/bin/env bash
# Rebuilds every picture of the game, the font folder, the picture manifest and the contact
# sheets from the pinned npm packages in tools/pictures/npm and Debian's tools. The output
# under assets/pictures/ and assets/fonts/ is committed, so building the game never needs
# this script or the network.
#
# Usage: tools/pictures/build_all.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

# librsvg draws the SVGs (flag-icons needs its <use> and colour support), ImageMagick
# lays out contact sheets (and would resize a landmark photograph), pngquant and zopflipng
# shrink the PNGs, Noto Sans is
# the game's font and the face the pictures' texts are drawn in.
"$root/tools/ensure-packages.sh" librsvg2-bin imagemagick pngquant zopfli fonts-noto-core fontconfig
# Node.js with npm: Debian's packages unless a Node.js that bundles npm is already there.
command -v node >/dev/null && command -v npm >/dev/null || "$root/tools/ensure-packages.sh" nodejs npm

(cd "$here/npm" && npm ci --no-audit --no-fund --loglevel=error)

cd "$here"
node build_fonts.mjs
node build_flags.mjs
node build_outlines.mjs
node build_map.mjs
node build_ui.mjs
node build_sound_switch.mjs
node build_backgrounds.mjs
node build_landmarks.mjs

# Shrink every picture the game loads. pngquant
# keeps a file as it is when it cannot do better within the quality range (exit 98 or 99).
# Flags are flat fields on a translucent card: without dithering their fields stay one
# colour each and the card keeps one alpha, so no noise costs bytes or blurs the flag's box.
# Country shapes are one gentle gradient under a line: undithered they show no bands either.
# The skies of the backgrounds and the landmark drawings are long, soft gradients: dithered,
# their noise is most of the file; undithered at a quality of up to 99 they keep enough
# colours (most use 150 to 256) that no band shows, at about half the bytes.
shrink() {
  xargs -0 -n 16 -P "$(nproc)" sh -c 'pngquant --force --skip-if-larger --ext .png --speed 3 '"$1"' "$@"; rc=$?; [ $rc -eq 0 ] || [ $rc -eq 98 ] || [ $rc -eq 99 ]' sh
}
pics="$root/assets/pictures"
find "$pics" \( -path "$pics/flags" -o -path "$pics/shapes" -o -path "$pics/backgrounds" -o -path "$pics/landmarks" \) -prune -o -name '*.png' -print0 |
  shrink '--quality 70-95'
find "$pics/flags" "$pics/shapes" -name '*.png' -print0 | shrink '--quality 70-95 --nofs'
find "$pics/backgrounds" "$pics/landmarks" -name '*.png' -print0 | shrink '--quality 60-99 --nofs'
# Then each file is packed again without loss: zopflipng tries every row filter and a
# stronger deflate on the same pixels and palette, and keeps the smaller file. Both tools
# give the same bytes for the same input, so two runs of this script give the same files.
find "$root/assets/pictures" -name '*.png' -print0 |
  xargs -0 -n 1 -P "$(nproc)" sh -c 'zopflipng -y --iterations=5 "$1" "$1" >/dev/null' sh

node build_manifest.mjs
node contact_sheet.mjs
node build_sources.mjs
du -sh "$root/assets"

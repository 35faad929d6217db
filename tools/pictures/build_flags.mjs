// Flags 1-170, in the row order of the flag table: the public-domain country-flags SVGs,
// which keep each flag's own proportions, rasterised by librsvg in each flag's official
// colours where the drawing uses other shades (flag_colours.mjs). Every picture is the same
// size (the flag frame: a light card); the flag sits in its middle at its official ratio
// (flag_ratios.mjs), as large as the card allows and never stretched, so a square Swiss flag
// and a long Qatari one keep their shapes and Indonesia's 2:3 differs from Monaco's 4:5.
// A faint edge keeps white flags visible on the card. A flag that is not a rectangle
// (Nepal's two pennants) gets no edge: a box around it would draw a shape it does not have.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { applyOfficialColours, FLAG_COLOURS } from './flag_colours.mjs';
import { FLAG_RATIOS, ratioOf } from './flag_ratios.mjs';
import { ensureDir, npmPath, pad3, picturesDir, rasterisePair, readTsv } from './lib.mjs';
import { FLAG } from './pieces.mjs';
import { shadowFilter } from './style.mjs';

export const NON_RECTANGULAR = new Set(['np']);

const rows = readTsv('flags.tsv');
const out = ensureDir(join(picturesDir, 'flags'));
const codes = new Set(rows.map((r) => r.code));
for (const code of [...Object.keys(FLAG_COLOURS), ...Object.keys(FLAG_RATIOS)]) {
  if (!codes.has(code)) throw new Error(`flag_colours.mjs or flag_ratios.mjs lists ${code}, which flags.tsv does not have`);
}

// The drawing's own box (its viewBox), which must have the flag's official ratio.
function viewBoxOf(code, svg) {
  const root = svg.match(/<svg\b[^>]*>/s)?.[0];
  const vb = root?.match(/viewBox="([^"]+)"/)?.[1];
  if (!vb) throw new Error(`flag ${code}: the SVG has no viewBox`);
  const [x, y, w, h] = vb.trim().split(/[\s,]+/).map(Number);
  const official = ratioOf(code);
  if (Math.abs(h / w - official) > 0.005 * official) {
    throw new Error(`flag ${code}: the drawing is ${w}x${h} (${(h / w).toFixed(4)}), not its official ${FLAG_RATIOS[code]}`);
  }
  return { x, y, w, h, root };
}

// The flag's box in the frame, in whole 1x pixels so that its edges stay sharp at 1x and 2x.
export function flagBox(code) {
  const r = ratioOf(code);
  const room = FLAG.room;
  let w = Math.min(room.width, Math.round(room.height / r));
  const h = Math.round(w * r);
  const x = Math.round(room.x + (room.width - w) / 2);
  const y = Math.round(room.y + (room.height - h) / 2);
  return { x, y, w, h };
}

rows.forEach((row, i) => {
  const source = readFileSync(npmPath('svg-country-flags', 'svg', `${row.code}.svg`), 'utf8');
  const inner = applyOfficialColours(row.code, source.replace(/<\?xml[^>]*\?>/, '').replace(/<!DOCTYPE[^>]*>/, '').trim());
  const vb = viewBoxOf(row.code, inner);
  const box = flagBox(row.code);
  // The flag keeps its own root element (some set a fill there) as a nested drawing placed
  // at its box; its width and height attributes give way to the box's.
  const root = vb.root.replace(/\s(width|height|x|y|preserveAspectRatio)="[^"]*"/g, '');
  const nested = inner.replace(
    vb.root,
    root.replace(/^<svg\b/, `<svg x="${box.x}" y="${box.y}" width="${box.w}" height="${box.h}" preserveAspectRatio="none"`),
  );
  const edge = NON_RECTANGULAR.has(row.code)
    ? ''
    : `<rect x="${box.x + 0.5}" y="${box.y + 0.5}" width="${box.w - 1}" height="${box.h - 1}" fill="none" stroke="#000" stroke-opacity="0.22"/>`;
  const c = FLAG.card;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${FLAG.w}" height="${FLAG.h}" viewBox="0 0 ${FLAG.w} ${FLAG.h}">
<defs>${shadowFilter('cardShadow', 1.5, 1, 0.25)}</defs>
<rect x="${c.x}" y="${c.y}" width="${c.width}" height="${c.height}" rx="${c.r}" fill="#ffffff" fill-opacity="${FLAG.cardOpacity}" filter="url(#cardShadow)"/>
${nested}
${edge}
</svg>`;
  rasterisePair(svg, join(out, pad3(i + 1)), FLAG.w, FLAG.h);
});
console.log(`flags: ${rows.length} pictures`);

// The game's font family: Noto Sans Regular and Bold from Debian's fonts-noto-core, copied
// with the SIL Open Font License text taken from the package's copyright file. Fails when a
// character used in any content table has no glyph in either face.
import { execFileSync } from 'node:child_process';
import { copyFileSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { assetsDir, contentDir, ensureDir } from './lib.mjs';

const debianFonts = '/usr/share/fonts/truetype/noto';
const faces = ['NotoSans-Regular.ttf', 'NotoSans-Bold.ttf'];
const out = ensureDir(join(assetsDir, 'fonts'));

for (const face of faces) copyFileSync(join(debianFonts, face), join(out, face));

// The licence paragraph of the Debian copyright file, indented by one space, with "."
// standing for blank lines.
const copyright = readFileSync('/usr/share/doc/fonts-noto-core/copyright', 'utf8');
const start = copyright.indexOf('\nLicense: OFL-1.1\n ');
if (start < 0) throw new Error('fonts-noto-core copyright file has no OFL-1.1 licence paragraph');
const body = [];
for (const line of copyright.slice(start + 1).split('\n').slice(1)) {
  if (!line.startsWith(' ')) break;
  body.push(line === ' .' ? '' : line.slice(1));
}
const licence = [
  'Noto Sans (NotoSans-Regular.ttf, NotoSans-Bold.ttf)',
  'Copyright 2010, 2012-2020 Google Inc.; 2015-2020 Google LLC.',
  'This Font Software is licensed under the SIL Open Font License, Version 1.1.',
  '',
  'SIL OPEN FONT LICENSE Version 1.1',
  '',
  ...body,
  '',
].join('\n');
writeFileSync(join(out, 'OFL.txt'), licence);

// Glyph coverage: fontconfig lists the code points of a face as hex ranges.
function codePoints(file) {
  const ranges = execFileSync('fc-query', ['--format=%{charset}', file], { encoding: 'utf8' }).trim();
  const set = [];
  for (const r of ranges.split(/\s+/)) {
    const [a, b] = r.split('-').map((h) => parseInt(h, 16));
    set.push([a, b ?? a]);
  }
  return (cp) => set.some(([a, b]) => cp >= a && cp <= b);
}
const has = faces.map((f) => codePoints(join(out, f)));
const needed = new Set();
for (const table of readdirSync(contentDir).filter((f) => f.endsWith('.tsv'))) {
  for (const ch of readFileSync(join(contentDir, table), 'utf8')) {
    const cp = ch.codePointAt(0);
    if (cp >= 0x20) needed.add(cp);
  }
}
// Characters the screens write themselves: degree and prime signs of coordinates, the
// typographic apostrophe and the ordinal sign of the city table's variants.
for (const ch of '°′’º–—…×') needed.add(ch.codePointAt(0));
const missing = [...needed].filter((cp) => !has.every((h) => h(cp)));
if (missing.length) {
  throw new Error(`no glyph for: ${missing.map((cp) => `U+${cp.toString(16).toUpperCase()}`).join(' ')}`);
}
console.log(`fonts: ${faces.length} faces, ${needed.size} characters of the content covered`);

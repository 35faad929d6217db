// Contact sheets: one PNG per picture set group under tools/pictures/contact-sheets/, each
// picture labelled with its set index (and its row name where a content table names it),
// so a reviewer sees a whole set at once.
// Usage: node contact_sheet.mjs [flags|outlines|landmarks|ui ...]   (default: all four; landmarks
// makes landmarks.png, named, and landmarks-unnamed.png, numbered only)
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { contactSheetDir, ensureDir, picturesDir, readTsv } from './lib.mjs';

const manifest = JSON.parse(readFileSync(join(picturesDir, 'manifest.json'), 'utf8'));
const outDir = ensureDir(contactSheetDir);
const font = join(picturesDir, '..', 'fonts', 'NotoSans-Regular.ttf');

// Every index of a set with its 1x file, as the manifest resolves them.
function entries(setName) {
  const set = manifest.sets[setName];
  if (!set) throw new Error(`no picture set ${setName} in the manifest`);
  const list = [];
  if (set.files) {
    for (const [index, file] of Object.entries(set.files)) list.push({ index: Number(index), file });
  } else {
    for (let i = set.from; i <= set.to; ++i) {
      list.push({ index: i, file: set.pattern.replace('{n}', String(i).padStart(3, '0')) });
    }
  }
  return list.sort((a, b) => a.index - b.index);
}

function montage(name, items, { tile, columns, background = '#dfe7ee' }) {
  const args = ['-font', font, '-pointsize', '11', '-background', background, '-fill', '#1d2b3a'];
  for (const it of items) args.push('-label', it.label, join(picturesDir, it.file));
  args.push('-tile', `${columns}x`, '-geometry', `${tile}+6+6`, '-title', name);
  const out = join(outDir, `${name}.png`);
  args.push(out);
  execFileSync('montage', args, { stdio: ['ignore', 'ignore', 'inherit'] });
  execFileSync('pngquant', ['--force', '--skip-if-larger', '--ext', '.png', '--quality', '60-90', out], {
    stdio: 'ignore',
  });
  console.log(`contact sheet: ${out}`);
}

const named = (setName, table, column) => {
  const rows = table ? readTsv(table) : [];
  return entries(setName).map((e) => ({
    file: e.file,
    label: rows[e.index - 1] ? `${e.index} ${rows[e.index - 1][column]}` : `${setName} ${e.index}`,
  }));
};

const sheets = {
  // Each flag labelled with its official proportions (height:width), to compare its shape.
  flags: () => {
    const ratios = manifest.sets.FlagsloadMov.ratios;
    const items = named('FlagsloadMov', 'flags.tsv', 'flagname').map((it, i) => ({
      ...it,
      label: `${it.label} ${ratios[i].startsWith('1.219') ? '1.219:1' : ratios[i]}`,
    }));
    montage('flags', items, { tile: '160x120', columns: 10 });
  },
  outlines: () => montage('outlines', named('Shapes', 'shapes.tsv', 'shapename'), { tile: '200x200', columns: 8 }),
  landmarks: () => {
    const items = existsSync(join(picturesDir, 'landmarks', '001.png'))
      ? named('LandmarksloadMov', 'landmarks.tsv', 'landmarkname')
      : [];
    items.push(...named('splashextras', null, null));
    montage('landmarks', items, { tile: '240x180', columns: 8 });
    // The same 70 at 1x with their numbers only, for a reviewer to name each from the
    // picture alone (the named sheet is the answer key).
    montage('landmarks-unnamed', entries('LandmarksloadMov').map((e) => ({ file: e.file, label: String(e.index) })), { tile: '240x180', columns: 8 });
  },
  ui: () => {
    const skip = new Set(['FlagsloadMov', 'Shapes', 'LandmarksloadMov', 'splashextras']);
    const items = [];
    for (const setName of Object.keys(manifest.sets)) {
      if (skip.has(setName)) continue;
      for (const e of entries(setName)) items.push({ file: e.file, label: `${setName} ${e.index}` });
    }
    // Backgrounds and the map are large; the sheet shows every piece scaled into one tile size.
    montage('ui', items, { tile: '200x200>', columns: 10, background: '#9fb3c4' });
  },
};

const wanted = process.argv.slice(2).length ? process.argv.slice(2) : Object.keys(sheets);
for (const w of wanted) {
  if (!sheets[w]) throw new Error(`unknown contact sheet ${w}`);
  sheets[w]();
}

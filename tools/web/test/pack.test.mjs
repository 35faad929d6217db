// The browser build's asset packer (tools/web/site/pack_assets.mjs), on the shipped assets
// and on a copy with pictures broken: what goes in which pack, the pack's form, and the
// check of every picture that stands in for the window's start-up check.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { pack, plan } from '../site/pack_assets.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const shipped = path.resolve(here, '../../../assets');
const manifest = JSON.parse(readFileSync(path.join(shipped, 'pictures/manifest.json'), 'utf8'));

const scratch = mkdtempSync(path.join(os.tmpdir(), 'globequiz-pack-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

// Reads a pack back: [{path, bytes}].
function unpack(bytes) {
  assert.equal(bytes.toString('latin1', 0, 4), 'GQPK');
  const length = bytes.readUInt32LE(4);
  const header = JSON.parse(bytes.toString('utf8', 8, 8 + length));
  let at = 8 + length;
  const files = header.files.map(({ path: file, size }) => {
    const out = { path: file, bytes: bytes.subarray(at, at + size) };
    at += size;
    return out;
  });
  assert.equal(at, bytes.length, 'the files fill the pack to its end');
  return files;
}

test('the core pack holds what the first screens need; every other picture is in the pack of its scale', () => {
  const { packs, problems } = plan(shipped);
  assert.deepEqual(problems, []);
  const core = new Set(packs.core);
  for (const file of ['layout/screens.json', 'pictures/manifest.json', 'fonts/NotoSans-Regular.ttf', 'content/flags.tsv', 'about.txt']) {
    assert.ok(core.has(file), `${file} is not in the core pack`);
  }
  assert.ok(!packs.core.some((file) => file.endsWith('.md') || file.includes('contact-sheets')), 'notes and contact sheets stay out');
  // The loading screen's background and tiles start at their first picture, at both scales.
  for (const file of ['pictures/backgrounds/001.png', 'pictures/backgrounds/001@2x.png', 'pictures/flags/001.png', 'pictures/landmarks/001@2x.png']) {
    assert.ok(core.has(file), `${file} is not in the core pack`);
  }
  assert.ok(!core.has('pictures/flags/002.png') && !core.has('pictures/shapes/001.png'), 'question pictures wait for their scale');
  assert.ok(packs[1].every((file) => !file.includes('@2x')) && packs[2].every((file) => file.endsWith('@2x.png')));
  // Every picture file the manifest names is in exactly one pack.
  const all = [...packs.core, ...packs[1], ...packs[2]];
  assert.equal(new Set(all).size, all.length, 'a file is in two packs');
  const named = Object.values(manifest.sets).reduce((n, set) => n + (set.files ? Object.keys(set.files).length : set.to - set.from + 1), 0);
  assert.equal(all.filter((file) => file.startsWith('pictures/') && file.endsWith('.png')).length, named * 2);
});

test('a pack gives back each file whole, under the path the game opens', () => {
  const files = ['about.txt', 'pictures/flags/001@2x.png', 'layout/screens.json'];
  const back = unpack(pack(shipped, files));
  assert.deepEqual(back.map((f) => f.path), files.map((file) => `/assets/${file}`));
  back.forEach((f, i) => assert.ok(f.bytes.equals(readFileSync(path.join(shipped, files[i]))), `${files[i]} changed in the pack`));
});

test('a missing, damaged or wrongly sized picture is named with what is wrong', () => {
  const cases = [
    { what: 'missing', file: 'pictures/flags/017.png', damage: (f) => rmSync(f), why: /missing/ },
    { what: 'not a PNG', file: 'pictures/shapes/003@2x.png', damage: (f) => writeFileSync(f, 'GIF89a not a picture at all'), why: /not a PNG file/ },
    { what: 'cut short', file: 'pictures/ui/tick/002.png', damage: (f) => writeFileSync(f, readFileSync(f).subarray(0, 10)), why: /too short/ },
    {
      what: 'the 1x file as its 2x twin',
      file: 'pictures/landmarks/005@2x.png',
      damage: (f) => writeFileSync(f, readFileSync(f.replace('@2x', ''))),
      why: /is 336 x 252 pixels; needs 672 x 504/,
    },
  ];
  for (const c of cases) {
    const assets = path.join(scratch, c.what.replace(/\W+/g, '-'));
    cpSync(shipped, assets, { recursive: true });
    c.damage(path.join(assets, c.file));
    const { problems } = plan(assets);
    assert.equal(problems.length, 1, `${c.what}: ${JSON.stringify(problems)}`);
    assert.ok(problems[0].startsWith(path.join(assets, c.file)), `${c.what}: ${problems[0]}`);
    assert.match(problems[0], c.why, c.what);
  }
});

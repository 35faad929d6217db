// The browser build's asset packer (tools/web/site/pack_assets.mjs), on the shipped assets
// and on a copy with pictures broken: what goes in which pack, the pack's form, and the
// check of every picture that stands in for the window's start-up check.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { CHUNK_BYTES, pack, plan } from '../site/pack_assets.mjs';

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

test('the core pack holds what the first screens need; the tables, sounds and pictures come in packs of their own', () => {
  const { packs, problems } = plan(shipped);
  assert.deepEqual(problems, []);
  const core = new Set(packs.core);
  for (const file of ['layout/screens.json', 'pictures/manifest.json', 'pictures/descriptions.json', 'fonts/NotoSans-Regular.ttf', 'about.txt']) {
    assert.ok(core.has(file), `${file} is not in the core pack`);
  }
  // The tables, read in the ticks after the first frame, hold none of it up.
  assert.ok(packs.tables.includes('content/flags.tsv') && packs.tables.length >= 10, 'the tables are not in their pack');
  assert.ok(packs.tables.every((file) => file.startsWith('content/')) && !packs.core.some((file) => file.startsWith('content/')));
  assert.ok(!packs.core.some((file) => file.endsWith('.md') || file.includes('contact-sheets')), 'notes and contact sheets stay out');
  assert.ok(!packs.core.some((file) => file.endsWith('.png')), 'a picture is in the core pack');
  // The sounds, fetched once the first frame is up, come after what it waits for.
  assert.ok(packs.sounds.includes('sounds/tap.wav'), 'the sounds are not in their pack');
  assert.ok(!packs.core.some((file) => file.startsWith('sounds/')) && packs.sounds.every((file) => file.startsWith('sounds/')));
  for (const scale of [1, 2]) {
    const [first, ...later] = packs[scale];
    const at_scale = (file) => file.endsWith('@2x.png') === (scale === 2);
    assert.ok(packs[scale].flat().every(at_scale), `a pack of scale ${scale} holds another scale's picture`);
    // The first screens' title, tile frames and button come first; the background and the
    // tiles, drawn at random a tick after the start, do not hold the first frame.
    const twin = (file) => (scale === 2 ? file.replace('.png', '@2x.png') : file);
    for (const file of ['pictures/ui/title.png', 'pictures/splash/frame.png', 'pictures/ui/menubuttons/001.png']) {
      assert.ok(first.includes(twin(file)), `${twin(file)} is not with the first screens' pictures`);
    }
    for (const file of ['pictures/backgrounds/001.png', 'pictures/flags/001.png', 'pictures/landmarks/001.png', 'pictures/splash/098.png']) {
      assert.ok(!first.includes(twin(file)) && later.flat().includes(twin(file)), `${twin(file)} is with the first screens' pictures`);
    }
    assert.ok(!first.includes(twin('pictures/flags/002.png')) && !first.includes(twin('pictures/shapes/001.png')), 'question pictures wait');
    // Packs of about CHUNK_BYTES: only a picture larger than that stands alone over it.
    for (const files of later) {
      const size = files.reduce((n, file) => n + statSync(path.join(shipped, file)).size, 0);
      assert.ok(files.length === 1 || size <= CHUNK_BYTES, `a pack of ${files.length} pictures holds ${size} bytes`);
    }
    // The small marks every screen draws come before the question pictures.
    const at = (file) => later.findIndex((files) => files.includes(twin(file)));
    assert.ok(at('pictures/ui/tick/001.png') < at('pictures/landmarks/002.png'), 'the marks come after the landmarks');
  }
  // Every picture file the manifest names is in exactly one pack.
  const all = [...packs.core, ...packs.tables, ...packs.sounds, ...packs[1].flat(), ...packs[2].flat()];
  assert.equal(new Set(all).size, all.length, 'a file is in two packs');
  const named = Object.values(manifest.sets).reduce((n, set) => n + (set.files ? Object.keys(set.files).length : set.to - set.from + 1), 0);
  assert.equal(all.filter((file) => file.startsWith('pictures/') && file.endsWith('.png')).length, named * 2);
});

test('a pack gives back each file whole, under the path the game opens', () => {
  const files = ['about.txt', 'pictures/flags/001@2x.png', 'layout/screens.json'];
  const listing = { pictures: { 2: [['/assets/pictures/flags/001@2x.png']] } };
  const bytes = pack(shipped, files, listing);
  const back = unpack(bytes);
  assert.deepEqual(back.map((f) => f.path), files.map((file) => `/assets/${file}`));
  // What the page reads besides the files: the core pack's list of picture packs.
  assert.deepEqual(JSON.parse(bytes.toString('utf8', 8, 8 + bytes.readUInt32LE(4))).pictures, listing.pictures);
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

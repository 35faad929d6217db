// Packs the assets for the browser build, so that the first screen waits for little and a
// question waits only for its own pictures:
//   globequiz-core.pack            the layouts, fonts, texts, the picture manifest and the
//                                  pictures' descriptions; read in before the game starts.
//                                  Its header also lists the picture packs below and the
//                                  files each holds.
//   globequiz-tables.pack          the content tables, which the game reads in the ticks
//                                  after its first frame: the page fetches them after the
//                                  first screens' pictures, so that the game reads its
//                                  assets and opens its window while they come
//   globequiz-sounds.pack          the sound effects, which the page fetches once the
//                                  game's first frame is up; the game opens them at the
//                                  player's first touch
//   globequiz-pictures-Nx-0.pack   at scale N (1 or 2), the first picture of each set the
//                                  loading and splash screens show, but for the background
//                                  and tiles they draw at random: the page reads in the one
//                                  of the scale its screen draws at after the core pack
//   globequiz-pictures-Nx-K.pack   every other picture of scale N, in packs of about
//                                  CHUNK_BYTES, the smaller sets first (the controls and
//                                  marks every screen draws), the larger after; the page
//                                  fetches them in that order once the game has started,
//                                  and a pack holding a picture the game waits for first
// Every picture the manifest names is checked here as the desktop window checks them when
// it starts: a PNG file of its set's size (twice that at scale 2). The browser build's game
// does not open them all at start-up, because most of them have not arrived yet.
//
//   node pack_assets.mjs --assets DIR --out DIR
//
// A pack is "GQPK", the length of a JSON header as a 32-bit little-endian number, the
// header {"files": [{"path", "size"}]} (paths as the game opens them, under /assets), then
// the files' bytes one after another in the header's order. The core pack's header adds
// {"pictures": {"1": [[path, ...], ...], "2": [...]}}: the files of each picture pack.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const CORE_PACK = 'globequiz-core.pack';
export const SOUNDS_PACK = 'globequiz-sounds.pack';
export const TABLES_PACK = 'globequiz-tables.pack';
// The name of picture pack `index` of `scale`.
export function picture_pack(scale, index) {
  return `globequiz-pictures-${scale}x-${index}.pack`;
}
// About how many bytes a picture pack holds: small enough that a question waiting for one
// of its pictures waits about a quarter of a second for it on a 3G network, large enough
// that the page can ask for the next pack a round trip before this one ends. A larger
// picture goes alone.
export const CHUNK_BYTES = 48 * 1024;
// The screens whose pictures are there before the game starts.
const FIRST_SCREENS = ['loading', 'splash'];
// The sets of those screens that the first loading stage draws a picture of at random, a
// tick after the game starts: the background and the tiles. Their first pictures would be
// on show for that one tick, so they do not hold the first frame; the game asks for the
// pictures it drew, and their packs come first.
const DRAWN_AT_START = ['backgroundx', 'LandmarksloadMov', 'FlagsloadMov', 'splashextras'];

// The file of picture `index` of a manifest set at `scale`, relative to the pictures folder,
// as the game's picture lookup names it.
export function picture_file(set, index, scale) {
  let file;
  if (set.files) {
    file = set.files[String(index)];
    if (file === undefined) return null;
  } else {
    if (index < set.from || index > set.to) return null;
    file = set.pattern.replace('{n}', String(index).padStart(3, '0'));
  }
  return scale === 2 ? `${file.slice(0, -4)}@2x.png` : file;
}

export function indices(set) {
  if (set.files) return Object.keys(set.files).map(Number).sort((a, b) => a - b);
  const out = [];
  for (let i = set.from; i <= set.to; i++) out.push(i);
  return out;
}

// The size a PNG file's header gives, {width, height}, or {fault} saying why it is not one.
export function png_header(bytes) {
  if (bytes.length < 24) return { fault: 'is too short to be a PNG file' };
  if (bytes.toString('hex', 0, 8) !== '89504e470d0a1a0a' || bytes.toString('latin1', 12, 16) !== 'IHDR') {
    return { fault: 'is not a PNG file' };
  }
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// Why a file is not a PNG of width x height, or null when it is.
export function png_fault(bytes, width, height) {
  const header = png_header(bytes);
  if (header.fault) return header.fault;
  return header.width === width && header.height === height
    ? null
    : `is ${header.width} x ${header.height} pixels; needs ${width} x ${height}`;
}

// Every file under `folder`, as paths relative to it, sorted.
export function files_under(folder, prefix = '') {
  const out = [];
  for (const entry of readdirSync(path.join(folder, prefix), { withFileTypes: true })) {
    const name = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...files_under(folder, name));
    else out.push(name);
  }
  return out.sort();
}

// The sets the first screens show from the start to the end of the splash.
export function first_screen_sets(layout) {
  const sets = new Set();
  for (const screen of FIRST_SCREENS) {
    for (const piece of layout.screens[screen]?.pieces ?? []) {
      for (const name of [piece.picture_set ?? []].flat()) if (!DRAWN_AT_START.includes(name)) sets.add(name);
    }
  }
  return sets;
}

// Every file of the assets folder that the game reads and is not a picture: not the notes
// (*.md) nor the pictures' contact sheets.
function plain_files(assets) {
  return files_under(assets).filter((file) => {
    const parts = file.split('/');
    const name = parts.at(-1);
    return !parts.includes('contact-sheets') && !name.endsWith('.md') && !(parts[0] === 'pictures' && /\.(png|svg)$/.test(name));
  });
}

// Decides what goes in which pack and checks every picture. Returns {packs: {core, tables,
// sounds, 1, 2}, problems: ["file: reason"]}: core, tables and sounds are lists of paths
// relative to the assets folder, and
// each scale a list of picture packs, each a list of such paths (the first one the first
// screens' pictures).
export function plan(assets) {
  const problems = [];
  const manifest_file = path.join(assets, 'pictures', 'manifest.json');
  const manifest = JSON.parse(readFileSync(manifest_file, 'utf8'));
  const layout = JSON.parse(readFileSync(path.join(assets, 'layout', 'screens.json'), 'utf8'));
  const first = first_screen_sets(layout);
  const plain = plain_files(assets);
  const sounds = plain.filter((file) => file.startsWith('sounds/'));
  const tables = plain.filter((file) => file.startsWith('content/'));
  const core = plain.filter((file) => !file.startsWith('sounds/') && !file.startsWith('content/'));
  const placed = new Set(plain);
  // By scale: the first screens' pictures, and every other picture by its set.
  const firsts = { 1: [], 2: [] };
  const sets = { 1: new Map(), 2: new Map() };
  for (const [name, set] of Object.entries(manifest.sets ?? {})) {
    const [width, height] = set.size ?? [0, 0];
    const all = indices(set);
    for (const index of all) {
      for (const scale of [1, 2]) {
        const file = picture_file(set, index, scale);
        const relative = `pictures/${file}`;
        let bytes;
        try {
          bytes = readFileSync(path.join(assets, relative));
        } catch {
          problems.push(`${path.join(assets, relative)}: is missing or cannot be read (set "${name}", picture ${index})`);
          continue;
        }
        const fault = png_fault(bytes, width * scale, height * scale);
        if (fault) {
          problems.push(`${path.join(assets, relative)}: ${fault} (set "${name}")`);
          continue;
        }
        if (placed.has(relative)) continue;
        placed.add(relative);
        if (first.has(name) && index === all[0]) {
          firsts[scale].push(relative);
        } else {
          if (!sets[scale].has(name)) sets[scale].set(name, { bytes: 0, files: [] });
          const entry = sets[scale].get(name);
          entry.bytes += bytes.length;
          entry.files.push({ file: relative, size: bytes.length });
        }
      }
    }
  }
  const packs = { core, tables, sounds, 1: [firsts[1]], 2: [firsts[2]] };
  for (const scale of [1, 2]) {
    const ordered = [...sets[scale].values()].sort((a, b) => a.bytes - b.bytes).flatMap((set) => set.files);
    let chunk = [];
    let size = 0;
    for (const { file, size: bytes } of ordered) {
      if (chunk.length > 0 && size + bytes > CHUNK_BYTES) {
        packs[scale].push(chunk);
        chunk = [];
        size = 0;
      }
      chunk.push(file);
      size += bytes;
    }
    if (chunk.length > 0) packs[scale].push(chunk);
  }
  return { packs, problems };
}

// The path the game opens an asset file under.
const opened = (file) => `/assets/${file}`;

export function pack(assets, files, extra = {}) {
  const contents = files.map((file) => readFileSync(path.join(assets, file)));
  const header = Buffer.from(JSON.stringify({ files: files.map((file, i) => ({ path: opened(file), size: contents[i].length })), ...extra }));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  return Buffer.concat([Buffer.from('GQPK'), length, header, ...contents]);
}

function main() {
  const args = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) {
    if (!['--assets', '--out'].includes(argv[i]) || argv[i + 1] === undefined) {
      console.error(`pack_assets: unknown or incomplete option ${argv[i]} (usage: --assets DIR --out DIR)`);
      process.exit(2);
    }
    args[argv[i].slice(2)] = path.resolve(argv[i + 1]);
  }
  if (!args.assets || !args.out) {
    console.error('pack_assets: --assets and --out are needed');
    process.exit(2);
  }
  const { packs, problems } = plan(args.assets);
  if (problems.length) {
    for (const problem of problems) console.error(`pack_assets: ${problem}`);
    process.exit(1);
  }
  mkdirSync(args.out, { recursive: true });
  // An older build's packs go, or the offline copy would keep them.
  for (const file of readdirSync(args.out)) if (/^globequiz-pictures-.*\.pack/.test(file)) rmSync(path.join(args.out, file));
  const write = (name, files, extra) => {
    const bytes = pack(args.assets, files, extra);
    writeFileSync(path.join(args.out, name), bytes);
    return bytes.length;
  };
  const pictures = { 1: packs[1].map((chunk) => chunk.map(opened)), 2: packs[2].map((chunk) => chunk.map(opened)) };
  const core = write(CORE_PACK, packs.core, { pictures });
  console.log(`pack_assets: ${CORE_PACK}: ${packs.core.length} files, ${(core / 1024).toFixed(0)} KiB`);
  const tables = write(TABLES_PACK, packs.tables);
  console.log(`pack_assets: ${TABLES_PACK}: ${packs.tables.length} files, ${(tables / 1024).toFixed(0)} KiB`);
  const sounds = write(SOUNDS_PACK, packs.sounds);
  console.log(`pack_assets: ${SOUNDS_PACK}: ${packs.sounds.length} files, ${(sounds / 1024).toFixed(0)} KiB`);
  for (const scale of [1, 2]) {
    const sizes = packs[scale].map((chunk, i) => write(picture_pack(scale, i), chunk));
    const files = packs[scale].reduce((n, chunk) => n + chunk.length, 0);
    const total = sizes.reduce((n, size) => n + size, 0);
    console.log(
      `pack_assets: scale ${scale}: ${files} pictures in ${sizes.length} packs, ${(total / 1024).toFixed(0)} KiB (the first screens' ${(sizes[0] / 1024).toFixed(0)} KiB)`,
    );
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();

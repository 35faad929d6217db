// Packs the assets for the browser build, so that the first screen does not wait for every
// picture:
//   globequiz-core.pack         the tables, layouts, fonts, texts, the picture manifest and
//                               the first picture of each set the loading and splash
//                               screens show, at both scales; read in before the game starts
//   globequiz-pictures-1x.pack  every other picture at scale 1,
//   globequiz-pictures-2x.pack  and at scale 2; the game asks for the one it draws at once
//                               it has started (and for the other if its canvas comes to
//                               want it)
// Every picture the manifest names is checked here as the desktop window checks them when
// it starts: a PNG file of its set's size (twice that at scale 2). The browser build's game
// does not open them all at start-up, because most of them have not arrived yet.
//
//   node pack_assets.mjs --assets DIR --out DIR
//
// A pack is "GQPK", the length of a JSON header as a 32-bit little-endian number, the
// header {"files": [{"path", "size"}]} (paths as the game opens them, under /assets), then
// the files' bytes one after another in the header's order.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const PACKS = {
  core: 'globequiz-core.pack',
  1: 'globequiz-pictures-1x.pack',
  2: 'globequiz-pictures-2x.pack',
};
// The screens whose pictures are there before the game starts.
const FIRST_SCREENS = ['loading', 'splash'];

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

// The sets the first screens show.
export function first_screen_sets(layout) {
  const sets = new Set();
  for (const screen of FIRST_SCREENS) {
    for (const piece of layout.screens[screen]?.pieces ?? []) {
      for (const name of [piece.picture_set ?? []].flat()) sets.add(name);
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

// Decides what goes in which pack and checks every picture. Returns {packs: {core, 1, 2}
// (lists of paths relative to the assets folder), problems: ["file: reason"]}.
export function plan(assets) {
  const problems = [];
  const manifest_file = path.join(assets, 'pictures', 'manifest.json');
  const manifest = JSON.parse(readFileSync(manifest_file, 'utf8'));
  const layout = JSON.parse(readFileSync(path.join(assets, 'layout', 'screens.json'), 'utf8'));
  const first = first_screen_sets(layout);
  const packs = { core: plain_files(assets), 1: [], 2: [] };
  const placed = new Set(packs.core);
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
        packs[first.has(name) && index === all[0] ? 'core' : scale].push(relative);
      }
    }
  }
  return { packs, problems };
}

export function pack(assets, files) {
  const contents = files.map((file) => readFileSync(path.join(assets, file)));
  const header = Buffer.from(JSON.stringify({ files: files.map((file, i) => ({ path: `/assets/${file}`, size: contents[i].length })) }));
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
  for (const [which, name] of Object.entries(PACKS)) {
    const bytes = pack(args.assets, packs[which]);
    writeFileSync(path.join(args.out, name), bytes);
    console.log(`pack_assets: ${name}: ${packs[which].length} files, ${(bytes.length / 1024).toFixed(0)} KiB`);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();

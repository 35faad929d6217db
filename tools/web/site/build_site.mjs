// Lays out the browser build's folder around the compiled game: the page, the web app
// manifest with the app icons and screenshots, the licence and notices, the settings file
// and the service worker that keeps what a device uses of them.
//
//   node build_site.mjs --out DIR --assets DIR [--settings FILE]
//
// DIR already holds the compiled game (globequiz.js, globequiz.wasm and its data packs);
// everything else is written here. The icons come from the picture manifest's "icons"
// (assets/pictures/manifest.json), or from the plain app icon where it has none.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { APP_ID, CATEGORIES, NOT_CACHED, copy_notices, copy_screenshots } from './listing.mjs';
import { CORE_PACK, files_under, picture_pack, png_header } from './pack_assets.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

export const APP = {
  name: 'Globe Quiz',
  short_name: 'Globe Quiz',
  description:
    'A timed quiz about the world: flags, country outlines, landmarks, famous people, capitals, currencies, ' +
    'coordinates, alliances, sport and more. Four answers, one right; 120 seconds a game, 30 a question.',
  theme_color: '#1d3557',
  background_color: '#0b1a2e',
};

// The precompressed twins of a file (NAME.br, NAME.gz), which a server sends to a browser
// that accepts that encoding.
const COMPRESSED = /\.(br|gz)$/;
// Files worth compressing: the page's and the game's own, at the top of the folder (text
// and binaries; the icons and screenshots are PNG, compressed already, and the licence
// texts are read once in a while, so they are sent as they are).
const COMPRESSIBLE = /^[^/]+\.(html|js|mjs|map|wasm|pack|json|webmanifest|txt|css|svg)$/;

// The gzip twin of a file: by zopfli where it is installed (tools/web/build.sh installs
// it), a gzip stream about 5 % smaller than zlib's best, which every browser reads as it
// reads any other; else by zlib at its best.
let zopfli = true;
function gzip_twin(file, bytes) {
  if (zopfli) {
    const run = spawnSync('zopfli', ['-c', file], { maxBuffer: 1 << 30 });
    if (run.status === 0) return run.stdout;
    zopfli = false;
    console.warn('build_site: zopfli is not installed (apt-get install zopfli); the .gz files are zlib\'s, a few per cent larger');
  }
  return gzipSync(bytes, { level: 9 });
}

// Writes NAME.gz and NAME.br beside every compressible file of `out` (and removes an older
// build's twin of a file that no longer has one). Returns how many files got twins.
export function precompress(out) {
  let count = 0;
  const all = files_under(out);
  const present = new Set(all);
  for (const file of all) {
    if (COMPRESSED.test(file)) {
      const original = file.replace(COMPRESSED, '');
      if (!COMPRESSIBLE.test(original) || !present.has(original)) rmSync(path.join(out, file));
      continue;
    }
    if (!COMPRESSIBLE.test(file)) continue;
    const bytes = readFileSync(path.join(out, file));
    writeFileSync(path.join(out, `${file}.gz`), gzip_twin(path.join(out, file), bytes));
    writeFileSync(
      path.join(out, `${file}.br`),
      brotliCompressSync(bytes, {
        params: {
          [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
          [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length,
          [zlib.BROTLI_PARAM_MODE]: /\.(wasm|pack)$/.test(file) ? zlib.BROTLI_MODE_GENERIC : zlib.BROTLI_MODE_TEXT,
        },
      }),
    );
    count++;
  }
  return count;
}

function fail(message) {
  console.error(`build_site: ${message}`);
  process.exit(1);
}

function parse_args(argv) {
  const args = {};
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (!['--out', '--assets', '--settings'].includes(name) || value === undefined) {
      fail(`unknown or incomplete option ${name ?? ''} (usage: --out DIR --assets DIR [--settings FILE])`);
    }
    args[name.slice(2)] = value;
  }
  if (!args.out || !args.assets) fail('--out and --assets are needed');
  return args;
}

// Width and height of a PNG file, from its header.
export function png_size(file) {
  const header = png_header(readFileSync(file));
  if (header.fault) fail(`${file}: ${header.fault}`);
  return [header.width, header.height];
}

// The app icons: [{file, size, purpose}], square and of the size they say.
export function app_icons(assets) {
  const pictures = path.join(assets, 'pictures');
  const manifest = JSON.parse(readFileSync(path.join(pictures, 'manifest.json'), 'utf8'));
  const icons = [];
  if (manifest.icons) {
    for (const [size, file] of Object.entries(manifest.icons.sizes ?? {})) icons.push({ file, size: Number(size), purpose: 'any' });
    for (const [size, file] of Object.entries(manifest.icons.maskable ?? {})) icons.push({ file, size: Number(size), purpose: 'maskable' });
  } else {
    icons.push({ file: 'icon/appicon.png', purpose: 'any' }, { file: 'icon/appicon@2x.png', purpose: 'any' });
  }
  for (const icon of icons) {
    const [w, h] = png_size(path.join(pictures, icon.file));
    if (w !== h || (icon.size && icon.size !== w)) fail(`${icon.file}: is ${w} x ${h}, not a square of ${icon.size ?? w}`);
    icon.size = w;
  }
  // A home screen wants 192 and 512 at least; the rest only make the download larger.
  return icons.filter((icon) => icon.size >= 180 && icon.size <= 512);
}

export function web_manifest(icons, screenshots = []) {
  return {
    name: APP.name,
    short_name: APP.short_name,
    description: APP.description,
    // The same id in whichever folder of its host the site is served from, and the name the
    // desktop knows the game by.
    id: `/${APP_ID}`,
    categories: CATEGORIES,
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'portrait',
    theme_color: APP.theme_color,
    background_color: APP.background_color,
    icons: icons.map((icon) => ({
      src: icon.out,
      sizes: `${icon.size}x${icon.size}`,
      type: 'image/png',
      purpose: icon.purpose,
    })),
    screenshots,
  };
}

function main() {
  const args = parse_args(process.argv.slice(2));
  const out = path.resolve(args.out);
  const assets = path.resolve(args.assets);
  for (const file of ['globequiz.js', 'globequiz.wasm']) {
    try {
      statSync(path.join(out, file));
    } catch {
      fail(`${path.join(out, file)} is missing: build the game first`);
    }
  }

  const icons = app_icons(assets);
  mkdirSync(path.join(out, 'icons'), { recursive: true });
  for (const icon of icons) {
    icon.out = `icons/${icon.purpose === 'maskable' ? 'maskable' : 'icon'}-${icon.size}.png`;
    copyFileSync(path.join(assets, 'pictures', icon.file), path.join(out, icon.out));
  }
  let screenshots;
  try {
    screenshots = copy_screenshots(out);
    copy_notices(out);
  } catch (err) {
    fail(err.message);
  }
  writeFileSync(path.join(out, 'manifest.webmanifest'), `${JSON.stringify(web_manifest(icons, screenshots), null, 2)}\n`);

  const plain = icons.filter((icon) => icon.purpose === 'any');
  const touch = plain.find((icon) => icon.size >= 180) ?? plain[0];
  const links = plain
    .map((icon) => `<link rel="icon" href="${icon.out}" sizes="${icon.size}x${icon.size}" type="image/png">`)
    .concat(touch ? [`<link rel="apple-touch-icon" href="${touch.out}">`] : [])
    .join('\n');
  // The sizes of the downloads the game's first frame waits for, by name: the module, the
  // core pack and the first screens' pictures of each scale. The loading screen's bar counts
  // those of the scale the page draws at, and each is asked for as the one before nears its
  // end. (A folder laid out without the packs, as its tests do, has the module's alone.)
  const size = (file) => statSync(path.join(out, file), { throwIfNoEntry: false })?.size ?? 0;
  const load_bytes = JSON.stringify(Object.fromEntries(['globequiz.wasm', CORE_PACK, picture_pack(1, 0), picture_pack(2, 0)].map((file) => [file, size(file)])));
  const html = readFileSync(path.join(here, 'index.html'), 'utf8').replace('<!--ICONS-->', links).replace('@LOAD_BYTES@', load_bytes.replace(/"/g, '&quot;'));
  writeFileSync(path.join(out, 'index.html'), html);
  copyFileSync(path.join(here, 'page.js'), path.join(out, 'page.js'));

  const settings = args.settings ? path.resolve(args.settings) : path.join(here, 'settings.json');
  try {
    JSON.parse(readFileSync(settings, 'utf8'));
  } catch (err) {
    fail(`${settings}: ${err.message}`);
  }
  copyFileSync(settings, path.join(out, 'settings.json'));

  // Every file the page may ask for, each with its hash and, for the picture packs, the
  // scale it serves; and a version that changes with any of them. Source maps are for
  // developers' tools and the screenshots for the install sheet: neither is kept offline.
  const files = files_under(out).filter(
    (file) => file !== 'sw.js' && !COMPRESSED.test(file) && !file.endsWith('.map') && !NOT_CACHED.test(file),
  );
  const hash = createHash('sha256');
  const listed = {};
  for (const file of files) {
    const bytes = readFileSync(path.join(out, file));
    hash.update(file).update('\0').update(bytes);
    listed[file] = { hash: createHash('sha256').update(bytes).digest('hex') };
    const scale = /^globequiz-pictures-(\d)x/.exec(file)?.[1];
    if (scale) listed[file].scale = Number(scale);
  }
  const version = hash.digest('hex').slice(0, 16);
  const worker = readFileSync(path.join(here, 'sw.js'), 'utf8')
    .replace("'@VERSION@'", JSON.stringify(version))
    .replace("'@FILES@'", JSON.stringify(listed));
  writeFileSync(path.join(out, 'sw.js'), worker);
  const compressed = precompress(out);
  console.log(`build_site: ${files.length + 1} files in ${out}, cache version ${version}; ${compressed} precompressed`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();

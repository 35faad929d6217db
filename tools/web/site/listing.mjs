// What the site carries besides the game: what the web app manifest tells a phone's install
// sheet (a stable id, the desktop's app id; categories; screenshots, which come from
// packaging/screenshots, made from the window's own --screenshots by
// tools/make-screenshots.sh), and the licence and notices that every copy of the game
// carries (LICENSE, THIRD-PARTY.md and licenses/).
import { copyFileSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { png_header } from './pack_assets.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export const APP_ID = 'io.github.globequiz.GlobeQuiz';
export const CATEGORIES = ['games', 'education'];

// Each screenshot's label, which the install sheet reads out; a screenshot without one stops
// the build. narrow-N: a phone's screen; wide-N: several screens side by side.
const LABELS = {
  'narrow-1.png': 'The main menu',
  'narrow-2.png': 'A flag question',
  'narrow-3.png': 'A right answer and its score',
  'narrow-4.png': 'The score of a game, by subject',
  'wide-1.png': 'The main menu, a flag question and a right answer',
};

// Files of the site the service worker does not keep: the install sheet fetches the
// screenshots once, and the game never shows them.
export const NOT_CACHED = /^screenshots\//;

// Copies the screenshots into out/screenshots and returns the manifest's entries for them,
// or throws naming the file at fault.
export function copy_screenshots(out, from = path.join(repo, 'packaging', 'screenshots')) {
  const files = readdirSync(from).filter((file) => file.endsWith('.png')).sort();
  const entries = [];
  mkdirSync(path.join(out, 'screenshots'), { recursive: true });
  for (const file of files) {
    const form_factor = file.startsWith('narrow-') ? 'narrow' : file.startsWith('wide-') ? 'wide' : null;
    if (!form_factor) throw new Error(`${path.join(from, file)}: is neither narrow-N.png nor wide-N.png`);
    if (!LABELS[file]) throw new Error(`${path.join(from, file)}: has no label in listing.mjs`);
    const header = png_header(readFileSync(path.join(from, file)));
    if (header.fault) throw new Error(`${path.join(from, file)}: ${header.fault}`);
    if ((form_factor === 'wide') !== header.width > header.height) {
      throw new Error(`${path.join(from, file)}: is ${header.width} x ${header.height}, not ${form_factor}`);
    }
    copyFileSync(path.join(from, file), path.join(out, 'screenshots', file));
    entries.push({
      src: `screenshots/${file}`,
      sizes: `${header.width}x${header.height}`,
      type: 'image/png',
      form_factor,
      label: LABELS[file],
    });
  }
  for (const kind of ['narrow', 'wide']) {
    if (!entries.some((entry) => entry.form_factor === kind)) throw new Error(`${from}: holds no ${kind} screenshot`);
  }
  return entries;
}

// Copies LICENSE, THIRD-PARTY.md and every licence text into out; returns their paths there.
export function copy_notices(out, from = repo) {
  const files = ['LICENSE', 'THIRD-PARTY.md', ...readdirSync(path.join(from, 'licenses')).sort().map((file) => `licenses/${file}`)];
  mkdirSync(path.join(out, 'licenses'), { recursive: true });
  for (const file of files) copyFileSync(path.join(from, file), path.join(out, file));
  return files;
}

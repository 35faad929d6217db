// assets/pictures/manifest.json: every picture set the screens use, with its indices,
// the file of each index, its size in layout units and what the front end needs to place
// it. Written after the pictures; fails when a file is missing or a 2x file is not exactly
// twice its 1x file.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BUBBLE, BUBBLE_ALONE, BUTTON, DISPLAY, EMBLEMS, GLOW, ICON_SIZES, LABEL_MIN_CONTRAST, MASKABLE_SIZES, LOOKS, MENU_BUTTON, OLYMPICS } from './pieces.mjs';
import { picturesDir, readTsv } from './lib.mjs';
import { FLAG_RATIOS, NEPAL_HEIGHT } from './flag_ratios.mjs';

// Width and height of a PNG, from its header.
function pngSize(file) {
  const b = readFileSync(file);
  if (b.toString('latin1', 1, 4) !== 'PNG') throw new Error(`${file} is not a PNG`);
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

const range = (from, to, pattern, extra = {}) => ({ from, to, pattern, ...extra });
const single = (file, extra = {}) => ({ files: { 1: file }, ...extra });
const count = (table) => readTsv(table).length;
// Picture k of a row set is drawn for row k of its table; "keys" names that row in order,
// so that the game refuses a table whose rows were moved away from their pictures.
const keysOf = (table, column) => readTsv(table).map((r) => r[column]);

const sets = {
  FlagsloadMov: range(1, count('flags.tsv'), 'flags/{n}.png', {
    rows: 'flags.tsv',
    keys: keysOf('flags.tsv', 'code'),
    // Each row's flag in its official proportions, height:width; the picture draws it so,
    // inside the set's frame.
    ratios: keysOf('flags.tsv', 'code').map((code) => (FLAG_RATIOS[code] === 'nepal' ? `${NEPAL_HEIGHT}:1` : FLAG_RATIOS[code])),
    used_by: ['FlagsloadMov', 'flagbanner1-7', 'splashmov3', 'splashmov8', 'splashmov9'],
  }),
  Shapes: range(1, count('shapes.tsv'), 'shapes/{n}.png', { rows: 'shapes.tsv', keys: keysOf('shapes.tsv', 'code'), used_by: ['Shapes'] }),
  LandmarksloadMov: range(1, count('landmarks.tsv'), 'landmarks/{n}.png', {
    rows: 'landmarks.tsv',
    keys: keysOf('landmarks.tsv', 'landmarkname'),
    // Which pictures are our drawings rather than photographs, so that a question can call
    // them pictures, not photographs (landmark_photos.tsv, column picture).
    drawings: readTsv('landmark_photos.tsv').flatMap((r, i) => (r.picture === 'drawing' ? [i + 1] : [])),
    used_by: ['LandmarksloadMov', 'splashmov1', 'splashmov2', 'splashmov4-7', 'splashmov10'],
  }),
  splashextras: range(98, 100, 'splash/{n}.png', {
    used_by: ['splashmov1', 'splashmov2', 'splashmov4-7', 'splashmov10'],
    note: 'pictures 98-100 of the landmark tiles of the splash screen',
  }),
  backgroundx: range(1, 8, 'backgrounds/{n}.png', { used_by: ['backgroundx'] }),
  backgroundwide: range(1, 8, 'backgrounds/wide/{n}.png', { used_by: ['backgroundx in landscape'], note: 'picture k is background k drawn for the 800 x 480 landscape screen' }),
  buttons: range(1, LOOKS.length, 'ui/buttons/{n}.png', {
    used_by: ['ButtonA', 'ButtonB', 'ButtonC', 'ButtonD'],
    looks: LOOKS.map((l) => l.name),
    label_colours: LOOKS.map((l) => l.label),
    text_box: BUTTON.text,
    label_min_contrast: LABEL_MIN_CONTRAST,
    note: 'answer buttons show look 1 while offered, 5 when assessed, 6 for the correct answer and 9 for a wrong answer tapped; write label k in label_colours[k-1] inside text_box, shrinking a long label to fit: every label colour keeps label_min_contrast (WCAG 2.x body text) against every face pixel of the box',
  }),
  menubuttons: range(1, LOOKS.length, 'ui/menubuttons/{n}.png', {
    used_by: ['startgamex', 'helpx', 'challengex', 'settings', 'quitgamex', 'settingsx', 'ach', 'ach2', 'newgame', 'mainmenux', 'mainmenux2', 'mainmenux6', 'mainmenux10', 'gotomenu', 'gotomenup', 'quitgamexxx', 'doit'],
    looks: LOOKS.map((l) => l.name),
    label_colours: LOOKS.map((l) => l.label),
    text_box: MENU_BUTTON.text,
    label_min_contrast: LABEL_MIN_CONTRAST,
  }),
  buttonglow: single('ui/buttons/glow.png', { used_by: ['ButtonA-D.glowx'], offset: [-GLOW, -GLOW] }),
  menubuttonglow: single('ui/menubuttons/glow.png', { used_by: ['glowx of the menu buttons'], offset: [-GLOW, -GLOW] }),
  tick: range(1, 2, 'ui/tick/{n}.png', { used_by: ['answeranimy.ticka-d'], note: '1 hidden (empty), 2 shown' }),
  cross: range(1, 2, 'ui/cross/{n}.png', { used_by: ['answeranimy.crossa-d'], note: '1 hidden (empty), 2 shown' }),
  starsx: range(1, 13, 'ui/stars/{n}.png', { used_by: ['starsx'], note: '1 at rest (empty); the burst plays 2 to 13, then rests' }),
  starsxx: range(1, 13, 'ui/stars2/{n}.png', { used_by: ['starsxx'], note: '1 at rest (empty); the burst plays 2 to 13, then rests' }),
  lettersx: range(1, 4, 'ui/letters/{n}.png', { used_by: ['lettersx'], note: 'A, B, C, D beside ButtonA-D' }),
  questionbubble: single('ui/questionbubble.png', { used_by: ['questionbubble'], text_box: BUBBLE.text }),
  questionbubblealone: single('ui/questionbubble-alone.png', { used_by: ['questionbubble of a question with no picture'], text_box: BUBBLE_ALONE.text }),
  TimerMovXB: single('ui/clock.png', { used_by: ['TimerMovXB'], text_box: DISPLAY.text }),
  totalscoreX: single('ui/score.png', { used_by: ['totalscoreX'], text_box: DISPLAY.text }),
  menubutton: single('ui/menubutton.png', { used_by: ['in-game menu button'] }),
  soundswitch: range(1, 2, 'ui/sound/{n}.png', { used_by: ['soundx'], note: '1 sound on, 2 sound off' }),
  Olympics: single('ui/olympics.png', { used_by: ['Olympics'], text_box: OLYMPICS.text, note: 'text_box is where the olympicdate field writes the year' }),
  snowx: single('ui/snow.png', { used_by: ['Olympics.snowx'], offset: [0, 0], note: 'drawn over Olympics at the same place, under its year text' }),
  emblemsx: range(1, 8, 'ui/emblems/{n}.png', {
    used_by: ['emblemsx'],
    // The names each badge stands for, its text first: a question under badge k names one.
    names: [[], ...EMBLEMS.map((e) => e.names)],
    note: '1 blank badge; 2 OPEC, 3 NATO, 4 UN Security Council, 5 European Union, 6 Arab League, 7 ASEAN, 8 G7',
  }),
  medals: range(1, 11, 'ui/medals/{n}.png', { used_by: ['medalsx1-12', 'medalzoomx'], note: '1 no medal yet; L + 1 the medal of level L' }),
  ...Object.fromEntries(
    [1, 2, 3, 4, 5, 6].map((k) => [`togglex${k}`, range(1, 2, `ui/toggles/${k}/{n}.png`, { used_by: [`togglex${k}`], note: '1 group on, 2 group off' })]),
  ),
  worldmap: single('map/worldmap.png', { used_by: ['the world map of position 53'], layout: '../layout/screens.json' }),
  mapdotx: single('map/mapdot.png', { used_by: ['mapdotx'], layout: '../layout/screens.json' }),
  latitudelinex: single('map/latitudeline.png', { used_by: ['latitudelinex'], layout: '../layout/screens.json' }),
  longitudeliney: single('map/longitudeline.png', { used_by: ['longitudeliney'], layout: '../layout/screens.json' }),
  splashframe: single('splash/frame.png', { used_by: ['splashframe1-10'], note: 'the postcard frame laid over every splash tile, its window clear' }),
  splashtitle: single('ui/title.png', { used_by: ['splashtitle'], note: "the game's title over the splash tiles" }),
  appicon: single('icon/appicon.png', { used_by: ['the app icon'] }),
};

const fileOf = (set, index) => set.files?.[index] ?? set.pattern.replace('{n}', String(index).padStart(3, '0'));
const indicesOf = (set) => (set.files ? Object.keys(set.files).map(Number) : Array.from({ length: set.to - set.from + 1 }, (_, i) => set.from + i));
const twoX = (file) => file.replace(/\.png$/, '@2x.png');

for (const [name, set] of Object.entries(sets)) {
  let size;
  for (const index of indicesOf(set)) {
    const file = fileOf(set, index);
    for (const f of [file, twoX(file)]) {
      if (!existsSync(join(picturesDir, f))) throw new Error(`${name} ${index}: ${f} is missing`);
    }
    const [w, h] = pngSize(join(picturesDir, file));
    const [w2, h2] = pngSize(join(picturesDir, twoX(file)));
    if (w2 !== 2 * w || h2 !== 2 * h) throw new Error(`${name} ${index}: ${twoX(file)} is ${w2}x${h2}, not twice ${w}x${h}`);
    if (size && (size[0] !== w || size[1] !== h)) throw new Error(`${name} ${index}: ${w}x${h} differs from the set's ${size.join('x')}`);
    size = [w, h];
  }
  set.size = size;
}

// The app icon's files for stores, desktop entries and web app manifests: square, opaque to
// the corners (the platform rounds them), by pixel size; the maskable ones keep the drawing
// inside the central circle of 40 % of the side that every mask shape leaves.
const icons = {
  note: 'square, no transparency, no rounded corners; "maskable" keeps the drawing inside the central circle of radius 0.4 x side',
  store: 'icon/appicon-1024.png',
  sizes: Object.fromEntries(ICON_SIZES.map((n) => [n, `icon/appicon-${n}.png`])),
  maskable: Object.fromEntries(MASKABLE_SIZES.map((n) => [n, `icon/appicon-maskable-${n}.png`])),
};
for (const [n, f] of [...Object.entries(icons.sizes), ...Object.entries(icons.maskable)]) {
  if (!existsSync(join(picturesDir, f))) throw new Error(`icon ${f} is missing`);
  const [w, h] = pngSize(join(picturesDir, f));
  if (w !== Number(n) || h !== Number(n)) throw new Error(`icon ${f} is ${w}x${h}, not ${n}x${n}`);
}

const manifest = {
  about: 'Picture sets of Globe Quiz. A set maps each index to a file: "pattern" with {n} = the index in three digits, for indices from..to, or "files" by index. Every file has a twice-as-large twin named with @2x before .png. "size" is the picture in layout units (the 480x800 portrait layout), equal to the pixels of the 1x file. "rows" names the content table whose row k the picture k belongs to, and "keys" the key of each of those rows in order (its country code; for landmarks its name).',
  scales: { 1: '', 2: '@2x' },
  sets,
  icons,
};
writeFileSync(join(picturesDir, 'manifest.json'), JSON.stringify(manifest, null, 2) + '\n');
console.log(`manifest: ${Object.keys(sets).length} picture sets`);

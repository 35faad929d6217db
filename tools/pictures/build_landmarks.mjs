// Landmarks 1-70, in the row order of the landmark table, and the three extra splash
// pictures 98-100, all in one postcard frame. Column picture of landmark_photos.tsv says
// which each row shows: our own drawing from landmark_drawings.mjs (every row today, for
// one look across the set), or a photograph (tools/pictures/landmark-photos/NN-name.webp,
// cut by the row's crop, never enlarged). The Landmarks test holds the set to drawings, so
// a photograph row means changing that decision, the test and the credits together.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { ART, ART_H, ART_W, SPLASH_ART } from './landmark_art.mjs';
import { loadTopo } from './geo.mjs';
import { ensureDir, importNpm, pad3, photoDir, picturesDir, rasterisePair, readTsv } from './lib.mjs';
import { POSTCARD, SPLASH_TILE } from './pieces.mjs';

const { w: W, h: H } = POSTCARD;
const INSET = 14; // the white border of the card
// The window the drawing fills: the art's own 220 x 160 drawing units, scaled.
const WIN_W = W - 2 * INSET;
const WIN_H = H - 2 * INSET;
if (WIN_W * ART_H !== WIN_H * ART_W) throw new Error('the postcard window does not have the shape of the art');

const srcDir = photoDir;
const outDir = ensureDir(join(picturesDir, 'landmarks'));
const splashDir = ensureDir(join(picturesDir, 'splash'));

// The card: a warm white border with airmail stripes along its edge and a thin line
// around the window; `content` fills the window.
function postcard(content) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<defs>
  <pattern id="air" width="16" height="16" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
    <rect width="16" height="16" fill="#fffdf8"/><rect width="4" height="16" fill="#e8453c"/><rect x="8" width="4" height="16" fill="#2f6fd0"/>
  </pattern>
  <clipPath id="win"><rect x="${INSET}" y="${INSET}" width="${WIN_W}" height="${WIN_H}" rx="4"/></clipPath>
</defs>
<rect x="0.5" y="0.5" width="${W - 1}" height="${H - 1}" rx="12" fill="url(#air)" stroke="#c9c2b4" stroke-width="1"/>
<rect x="5.5" y="5.5" width="${W - 11}" height="${H - 11}" rx="8" fill="#fffdf8"/>
<g clip-path="url(#win)"><svg x="${INSET}" y="${INSET}" width="${WIN_W}" height="${WIN_H}" viewBox="0 0 ${ART_W} ${ART_H}" preserveAspectRatio="xMidYMid slice">${content}</svg></g>
<rect x="${INSET - 0.5}" y="${INSET - 0.5}" width="${WIN_W + 1}" height="${WIN_H + 1}" rx="4.5" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="1"/>
</svg>`;
}

// A photograph cut to the window at 2x by its own crop (landmark_photos.tsv, column crop:
// "fx fy zoom"). The crop is the largest part of the photograph with the window's shape,
// made `zoom` times smaller, centred on the point at fx, fy (fractions of the width and
// height) and moved inside the photograph where it would run off an edge. The build stops
// when the crop has fewer pixels than the 2x window: a photograph is never enlarged.
function cropOf(width, height, crop, name) {
  const [fx, fy, zoom] = crop.split(' ').map(Number);
  if (![fx, fy, zoom].every(Number.isFinite) || fx < 0 || fx > 1 || fy < 0 || fy > 1 || zoom < 1) {
    throw new Error(`landmark_photos.tsv: ${name} has crop "${crop}"; expected "fx fy zoom" with fx, fy in 0-1 and zoom >= 1`);
  }
  const pw = WIN_W * 2;
  const ph = WIN_H * 2;
  const fit = Math.min(width / pw, height / ph);
  const w = Math.floor((pw * fit) / zoom);
  const h = Math.floor((ph * fit) / zoom);
  if (w < pw || h < ph) {
    throw new Error(`${name}: the crop is ${w}x${h} pixels of a ${width}x${height} photograph, smaller than the ${pw}x${ph} window; it would be enlarged`);
  }
  const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));
  const x = Math.round(clamp(fx * width - w / 2, 0, width - w));
  const y = Math.round(clamp(fy * height - h / 2, 0, height - h));
  return { x, y, w, h };
}

function photoWindow(file, crop, size, name) {
  const [width, height] = execFileSync('identify', ['-format', '%w %h', file], { encoding: 'utf8' }).trim().split(' ').map(Number);
  if (size !== `${width}x${height}`) throw new Error(`landmark_photos.tsv gives ${name} the size "${size}", but ${file} is ${width}x${height}`);
  const c = cropOf(width, height, crop, name);
  const png = execFileSync('convert', [file, '-crop', `${c.w}x${c.h}+${c.x}+${c.y}`, '+repage', '-resize', `${WIN_W * 2}x${WIN_H * 2}!`, '-strip', 'png:-'], {
    maxBuffer: 64 << 20,
  });
  return `<image x="0" y="0" width="${ART_W}" height="${ART_H}" preserveAspectRatio="none" xlink:href="data:image/png;base64,${png.toString('base64')}"/>`;
}

const rows = readTsv('landmarks.tsv');
const photos = existsSync(join(picturesDir, '..', 'content', 'landmark_photos.tsv')) ? readTsv('landmark_photos.tsv') : [];
const srcFiles = existsSync(srcDir) ? readdirSync(srcDir) : [];
if (photos.length !== rows.length) throw new Error(`landmark_photos.tsv has ${photos.length} rows, landmarks.tsv ${rows.length}`);
const missing = [];
let photoCount = 0;
rows.forEach((row, i) => {
  const k = i + 1;
  const listed = photos[i];
  if (listed && listed.landmarkname !== row.landmarkname) {
    throw new Error(`landmark_photos.tsv row ${k} is "${listed.landmarkname}", landmarks.tsv row ${k} is "${row.landmarkname}"`);
  }
  const prefix = `${String(k).padStart(2, '0')}-`;
  const kind = listed ? listed.picture : '';
  let content;
  if (kind === 'photograph') {
    const file = srcFiles.find((f) => f.startsWith(prefix));
    if (!file || !listed.photo) throw new Error(`${row.landmarkname} is listed as a photograph, but ${srcDir} has no ${prefix}*.webp or the row no photo`);
    content = photoWindow(join(srcDir, file), listed.crop, listed.size, row.landmarkname);
    photoCount++;
  } else if (kind === 'drawing') {
    if (listed.photo || listed.crop) throw new Error(`${row.landmarkname} is listed as a drawing but names a photograph or a crop`);
    if (!ART[row.landmarkname]) {
      missing.push(row.landmarkname);
      return;
    }
    content = ART[row.landmarkname]();
    // A question may ask which country a landmark is in: a drawing writes no words (an
    // inscription such as a country's name would answer it) and its flags are left out.
    if (/<text\b/.test(content)) throw new Error(`landmark ${row.landmarkname}: the drawing writes a text; drawings carry no words`);
  } else {
    throw new Error(`landmark_photos.tsv row ${k} (${row.landmarkname}): picture is "${kind}", expected photograph or drawing`);
  }
  rasterisePair(postcard(content), join(outDir, pad3(k)), W, H);
});
if (missing.length) throw new Error(`listed as drawings but not drawn in landmark_drawings.mjs: ${missing.join(', ')}`);
// Every landmark has a drawing, so that column picture alone chooses what a row shows.
const undrawn = rows.filter((r) => !ART[r.landmarkname]).map((r) => r.landmarkname);
if (undrawn.length) throw new Error(`no drawing in landmark_drawings.mjs for: ${undrawn.join(', ')}`);
const unknown = Object.keys(ART).filter((name) => !rows.some((r) => r.landmarkname === name));
if (unknown.length) throw new Error(`landmark_drawings.mjs draws landmarks that landmarks.tsv does not have: ${unknown.join(', ')}`);

// The title card's globe: Natural Earth 1:110m land on an orthographic globe.
const d3 = await importNpm('d3-geo');
const globeProjection = d3.geoOrthographic().rotate([-10, -30]).translate([110, 64]).scale(42).clipAngle(90).precision(0.3);
const globePath = d3.geoPath(globeProjection);
const globe = {
  sphere: globePath({ type: 'Sphere' }),
  land: globePath(loadTopo('land-110m.json', 'land')),
  graticule: globePath(d3.geoGraticule().step([30, 30])()),
};
SPLASH_ART.forEach((draw, i) => rasterisePair(postcard(draw(globe)), join(splashDir, pad3(98 + i)), W, H));
// The splash screens lay this frame over every tile, so that a flag tile wears the same
// postcard as a landmark tile: the postcard above with its window left clear (a landmark's
// own frame lies exactly beneath it), at the tile's size.
const frame = postcard('').replace('<g clip-path="url(#win)"><svg', '<g display="none"><svg')
  .replace(`<rect x="5.5" y="5.5" width="${W - 11}" height="${H - 11}" rx="8" fill="#fffdf8"/>`,
    `<path fill-rule="evenodd" fill="#fffdf8" d="M13.5 5.5 H${W - 13.5} A8 8 0 0 1 ${W - 5.5} 13.5 V${H - 13.5} A8 8 0 0 1 ${W - 13.5} ${H - 5.5} H13.5 A8 8 0 0 1 5.5 ${H - 13.5} V13.5 A8 8 0 0 1 13.5 5.5 Z M${INSET + 4} ${INSET} H${INSET + WIN_W - 4} A4 4 0 0 1 ${INSET + WIN_W} ${INSET + 4} V${INSET + WIN_H - 4} A4 4 0 0 1 ${INSET + WIN_W - 4} ${INSET + WIN_H} H${INSET + 4} A4 4 0 0 1 ${INSET} ${INSET + WIN_H - 4} V${INSET + 4} A4 4 0 0 1 ${INSET + 4} ${INSET} Z"/>`)
  .replace(/fill="url\(#air\)"/, 'fill="url(#air)" mask="url(#hole)"')
  .replace('</defs>', `  <mask id="hole"><rect width="${W}" height="${H}" fill="#ffffff"/><rect x="5.5" y="5.5" width="${W - 11}" height="${H - 11}" rx="8" fill="#000000"/></mask>\n</defs>`)
  .replace(`width="${W}" height="${H}" viewBox`, `width="${SPLASH_TILE.w}" height="${SPLASH_TILE.h}" viewBox`);
rasterisePair(frame, join(splashDir, 'frame'), SPLASH_TILE.w, SPLASH_TILE.h);
console.log(`landmarks: ${rows.length} pictures (${photoCount} photographs, ${rows.length - photoCount} illustrations); splash pictures 98-100 and the tile frame`);

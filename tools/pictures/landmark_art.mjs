// The landmark drawings and the three extra splash pictures. Each fills the postcard's
// window, a 220x160 canvas. The landmarks are drawn in landmark_drawings.mjs; the splash
// pictures, which show no landmark, keep their simpler flat style here.
import { DRAWINGS } from './landmark_drawings.mjs';

export const ART_W = 220;
export const ART_H = 160;

let uid = 0;
const id = (p) => `${p}${++uid}`;

// ---- helpers ----------------------------------------------------------------------------
function sky(top, bottom) {
  const g = id('sky');
  return `<defs><linearGradient id="${g}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient></defs><rect width="220" height="160" fill="url(#${g})"/>`;
}
const sun = (x, y, r = 14, col = '#ffd24a') => `<circle cx="${x}" cy="${y}" r="${r}" fill="${col}"/>`;
const cloud = (x, y, s = 1, o = 0.9) =>
  `<path transform="translate(${x} ${y}) scale(${s})" d="M0 12 Q0 4 8 5 Q12 -3 21 1 Q29 -3 33 6 Q41 6 40 13 Q40 18 34 18 H5 Q0 18 0 12 Z" fill="#ffffff" fill-opacity="${o}"/>`;
const rect = (x, y, w, h, fill, extra = '') => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}" ${extra}/>`;
const poly = (pts, fill, extra = '') => `<polygon points="${pts}" fill="${fill}" ${extra}/>`;
const path = (d, fill, extra = '') => `<path d="${d}" fill="${fill}" ${extra}/>`;

// Every landmark drawing, by landmark name.
export const ART = DRAWINGS;

// The three extra splash pictures (98, 99, 100).
export const SPLASH_ART = [
  // 98: a globe in the clouds (the splash screens carry the title over the tiles, so this
  // tile writes no name); `globe` holds the sphere and land paths of a small globe
  (globe) =>
    sky('#2f8fe6', '#8fd3ff') + cloud(10, 110, 1.4, 0.5) + cloud(150, 20, 1.1, 0.5) +
    path(globe.sphere, '#4a9fe0', 'stroke="#ffffff" stroke-width="4"') + path(globe.graticule, 'none', 'stroke="#ffffff" stroke-opacity="0.3" stroke-width="0.8"') + path(globe.land, '#8fd16f'),
  // 99: a hot-air balloon over hills
  () =>
    sky('#ffb27a', '#ffe7b8') + sun(40, 40, 14, '#fff0b3') + cloud(150, 30, 1.1, 0.8) +
    path('M0 120 Q60 96 120 118 T220 110 V160 H0 Z', '#7fcf6a') + path('M0 138 Q80 120 150 138 T220 134 V160 H0 Z', '#5db552') +
    `<g transform="translate(130 20)">${path('M0 0 C-30 0 -34 34 -10 54 H10 C34 34 30 0 0 0 Z', '#ff6b5b')}${path('M0 0 C-12 0 -14 34 -5 54 H5 C14 34 12 0 0 0 Z', '#ffd24a')}${path('M-10 54 L-6 66 M10 54 L6 66', 'none', 'stroke="#7a4b32" stroke-width="1.5"')}${rect(-7, 66, 14, 10, '#a0693e', 'rx="2"')}</g>` +
    `<g transform="translate(60 70) scale(0.45)">${path('M0 0 C-30 0 -34 34 -10 54 H10 C34 34 30 0 0 0 Z', '#2f8fe6')}${path('M0 0 C-12 0 -14 34 -5 54 H5 C14 34 12 0 0 0 Z', '#ffffff')}${rect(-7, 62, 14, 10, '#a0693e', 'rx="2"')}</g>`,
  // 100: a compass over a folded map
  () =>
    sky('#1fb5ac', '#bff0e8') +
    path('M30 40 L80 28 L140 40 L190 28 V128 L140 140 L80 128 L30 140 Z', '#fff3d6') + path('M80 28 V128 M140 40 V140', 'none', 'stroke="#e3cfa0" stroke-width="2"') +
    path('M40 60 Q60 50 70 66 T96 80 M112 56 Q126 70 150 62 T180 86 M46 110 Q70 96 92 112', 'none', 'stroke="#8fd16f" stroke-width="6" stroke-linecap="round"') +
    path('M44 90 Q80 84 110 96 T176 104', 'none', 'stroke="#ff6b5b" stroke-width="2" stroke-dasharray="5 4"') +
    `<g transform="translate(140 92)"><circle r="30" fill="#ffffff" stroke="#c58f00" stroke-width="4"/>${poly('0,-24 6,0 0,24 -6,0', '#1d3557')}${poly('0,-24 6,0 -6,0', '#ff6b5b')}<circle r="3" fill="#c58f00"/></g>`,
];

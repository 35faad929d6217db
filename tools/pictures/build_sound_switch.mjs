// The main menu's sound switch: a round blue button like the in-game menu button, with a
// loudspeaker. Picture 1 (sound on) shows the speaker with two sound waves; picture 2
// (sound off) shows it greyed with a cross where the waves were, so the two differ in
// symbol, not only in colour.
import { join } from 'node:path';
import { ensureDir, picturesDir, rasterisePair } from './lib.mjs';
import { MENU_ICON } from './pieces.mjs';
import { palette as c, shade, svgOpen, vGradient } from './style.mjs';

const base = (k) => join(picturesDir, 'ui', 'sound', String(k).padStart(3, '0'));
const speaker = `<path d="M12 20 H19 L28 12 V38 L19 30 H12 Z" fill="#ffffff" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>`;
const waves = `<path d="M33 19 Q37 25 33 31 M37 15 Q44 25 37 35" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>`;
const cross = `<path d="M33 19 L42 31 M42 19 L33 31" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>`;

function switchSvg(top, bottom, symbol) {
  return `${svgOpen(MENU_ICON, MENU_ICON)}
<defs>${vGradient('g', top, bottom)}</defs>
<circle cx="26" cy="28" r="23" fill="${shade(bottom, -0.2)}"/>
<circle cx="26" cy="25" r="23" fill="url(#g)" stroke="#ffffff" stroke-width="2.5"/>
${speaker}${symbol}
</svg>`;
}

ensureDir(join(picturesDir, 'ui', 'sound'));
rasterisePair(switchSvg(shade(c.blue, 0.35), c.blueDark, waves), base(1), MENU_ICON, MENU_ICON);
rasterisePair(switchSvg(c.greyDark, shade(c.greyDark, -0.35), cross), base(2), MENU_ICON, MENU_ICON);

// The game and screen pieces: button looks and glows, tick and cross marks, the two star
// bursts, question bubble, A-D letters, clock and score displays, in-game menu button,
// the Olympic picture and its snow part, alliance emblems, medals and category toggles.
// Every piece is drawn here as SVG in the game's style and rasterised at 1x and 2x.
import { join } from 'node:path';
import { readFileSync } from 'node:fs';
import { ensureDir, npmPath, pad3, picturesDir, rasterisePair, xml } from './lib.mjs';
import { BUBBLE, BUBBLE_ALONE, buttonFace, BURST, BURST_FRAMES, BUTTON, DISPLAY, EMBLEM, EMBLEM_SHOWN, EMBLEMS, GLOW, LETTER, LOOKS, MARK, MEDAL, MENU_BUTTON, MENU_ICON, OLYMPICS, OLYMPICS_ART, OTHER_GROUPS, TITLE, TOGGLE } from './pieces.mjs';
import { contrast, font, palette as c, requireContrast, shade, shadowFilter, svgOpen, vGradient } from './style.mjs';

const ui = (...p) => join(picturesDir, 'ui', ...p);
const put = (svg, base, w, h) => {
  ensureDir(join(base, '..'));
  rasterisePair(svg, base, w, h);
};
const text = (x, y, size, fill, s, { weight = 700, anchor = 'middle', extra = '' } = {}) =>
  `<text x="${x}" y="${y}" font-family="${font}" font-weight="${weight}" font-size="${size}" fill="${fill}" text-anchor="${anchor}" ${extra}>${xml(s)}</text>`;

// ---------------------------------------------------------------------------------------
// Button looks 1-8 (colours in pieces.mjs).

function buttonSvg(w, h, look) {
  const { r, lip, gloss } = buttonFace(w, h);
  return `${svgOpen(w, h)}
<defs>${vGradient('face', look.top, look.base)}</defs>
<rect x="1" y="${lip + 1}" width="${w - 2}" height="${h - lip - 2}" rx="${r}" fill="${look.lip}" stroke="${look.edge}" stroke-width="1.5"/>
<rect x="1" y="1" width="${w - 2}" height="${h - lip - 2}" rx="${r}" fill="url(#face)" stroke="${look.edge}" stroke-width="1.5"/>
<rect x="${r * 0.6}" y="${gloss.y}" width="${w - r * 1.2}" height="${gloss.height}" rx="${gloss.height / 2}" fill="#ffffff" fill-opacity="0.35"/>
</svg>`;
}
for (const look of LOOKS) {
  for (const face of [look.top, look.base]) requireContrast(`button look ${look.name} label`, look.label, face, 0, true);
}

// The glow: a warm halo around the button's outline, GLOW units wider on every side.
function glowSvg(w, h) {
  const W = w + 2 * GLOW;
  const H = h + 2 * GLOW;
  const r = Math.round(h * 0.34);
  return `${svgOpen(W, H)}
<defs><filter id="blur" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="5"/></filter></defs>
<rect x="${GLOW - 3}" y="${GLOW - 3}" width="${w + 6}" height="${h + 6}" rx="${r + 3}" fill="none" stroke="#fff3a6" stroke-width="10" filter="url(#blur)"/>
<rect x="${GLOW - 2}" y="${GLOW - 2}" width="${w + 4}" height="${h + 4}" rx="${r + 2}" fill="none" stroke="#ffe14d" stroke-width="3" stroke-opacity="0.9"/>
</svg>`;
}

LOOKS.forEach((look, i) => {
  put(buttonSvg(BUTTON.w, BUTTON.h, look), ui('buttons', pad3(i + 1)), BUTTON.w, BUTTON.h);
  put(buttonSvg(MENU_BUTTON.w, MENU_BUTTON.h, look), ui('menubuttons', pad3(i + 1)), MENU_BUTTON.w, MENU_BUTTON.h);
});
put(glowSvg(BUTTON.w, BUTTON.h), ui('buttons', 'glow'), BUTTON.w + 2 * GLOW, BUTTON.h + 2 * GLOW);
put(glowSvg(MENU_BUTTON.w, MENU_BUTTON.h), ui('menubuttons', 'glow'), MENU_BUTTON.w + 2 * GLOW, MENU_BUTTON.h + 2 * GLOW);

// ---------------------------------------------------------------------------------------
// Tick and cross marks: picture 1 shows nothing, picture 2 the mark. The tick is a round
// white disc with a green check and rim, so that it stands out on the green of the correct
// answer's button; the cross an octagonal red sign with an X, so they differ in outline and
// in symbol, not only in colour.
const blank = (w, h) => `${svgOpen(w, h)}</svg>`;
const tickSvg = `${svgOpen(MARK, MARK)}
<defs>${shadowFilter('s', 1.2, 1.5, 0.35)}</defs>
<g filter="url(#s)"><circle cx="24" cy="23" r="20" fill="#ffffff" stroke="${c.greenDark}" stroke-width="3"/></g>
<path d="M14 23.5 L21 30.5 L34.5 16" fill="none" stroke="${c.greenDark}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>`;
const oct = (cx, cy, r) =>
  Array.from({ length: 8 }, (_, k) => {
    const a = ((k + 0.5) * Math.PI) / 4;
    return `${(cx + r * Math.cos(a)).toFixed(2)},${(cy + r * Math.sin(a)).toFixed(2)}`;
  }).join(' ');
const crossSvg = `${svgOpen(MARK, MARK)}
<defs>${shadowFilter('s', 1.2, 1.5, 0.35)}${vGradient('g', shade(c.coral, 0.25), c.coralDark)}</defs>
<g filter="url(#s)"><polygon points="${oct(24, 23, 21)}" fill="url(#g)" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/></g>
<path d="M16 15 L32 31 M32 15 L16 31" stroke="#ffffff" stroke-width="5.5" stroke-linecap="round"/>
</svg>`;
put(blank(MARK, MARK), ui('tick', '001'), MARK, MARK);
put(tickSvg, ui('tick', '002'), MARK, MARK);
put(blank(MARK, MARK), ui('cross', '001'), MARK, MARK);
put(crossSvg, ui('cross', '002'), MARK, MARK);

// ---------------------------------------------------------------------------------------
// Star bursts: picture 1 is the resting (empty) state; pictures 2 to 13 are the frames the
// assessment plays from picture 2. starsx throws gold five-pointed stars, starsxx white
// and sky-blue four-pointed sparkles, turned so the two bursts interleave.
const star5 = (cx, cy, r, rot) =>
  Array.from({ length: 10 }, (_, k) => {
    const a = rot + (k * Math.PI) / 5 - Math.PI / 2;
    const rr = k % 2 ? r * 0.45 : r;
    return `${(cx + rr * Math.cos(a)).toFixed(2)},${(cy + rr * Math.sin(a)).toFixed(2)}`;
  }).join(' ');
const star4 = (cx, cy, r, rot) =>
  Array.from({ length: 8 }, (_, k) => {
    const a = rot + (k * Math.PI) / 4;
    const rr = k % 2 ? r * 0.3 : r;
    return `${(cx + rr * Math.cos(a)).toFixed(2)},${(cy + rr * Math.sin(a)).toFixed(2)}`;
  }).join(' ');
function burstSvg(frame, kind) {
  const t = frame / (BURST_FRAMES - 1); // 0 .. 1
  const ease = 1 - (1 - t) ** 2.2;
  const fade = t < 0.55 ? 1 : 1 - (0.75 * (t - 0.55)) / 0.45; // the last frame still shows faintly
  const parts = [];
  if (kind === 1 && t < 0.45) {
    const ring = 12 + 60 * (t / 0.45);
    parts.push(`<circle cx="80" cy="80" r="${ring.toFixed(2)}" fill="none" stroke="#fff6c2" stroke-width="${(6 * (1 - t / 0.45) + 0.5).toFixed(2)}" stroke-opacity="${(0.9 * (1 - t / 0.45)).toFixed(2)}"/>`);
  }
  const n = 8;
  for (let k = 0; k < n; ++k) {
    const a = (k / n) * 2 * Math.PI + (kind === 2 ? Math.PI / n : 0);
    const dist = (kind === 1 ? 14 + 56 * ease : 10 + 46 * ease) * (k % 2 ? 0.82 : 1);
    const x = 80 + dist * Math.cos(a);
    const y = 80 + dist * Math.sin(a);
    const size = (kind === 1 ? 11 : 10.5) * (0.55 + 0.45 * Math.sin(Math.min(1, t * 1.6) * Math.PI * 0.5 + 0.3)) * (k % 2 ? 0.75 : 1);
    if (kind === 1) {
      parts.push(`<polygon points="${star5(x, y, size, t * 1.5 + k)}" fill="${k % 3 ? c.gold : '#ffffff'}" stroke="${c.goldDark}" stroke-width="1" stroke-linejoin="round"/>`);
    } else {
      parts.push(`<polygon points="${star4(x, y, size, t * 2)}" fill="${k % 2 ? '#ffffff' : c.sky}" stroke="#ffffff" stroke-width="0.6"/>`);
    }
  }
  return `${svgOpen(BURST, BURST)}<g opacity="${fade.toFixed(3)}">${parts.join('')}</g></svg>`;
}
for (const [set, kind] of [['stars', 1], ['stars2', 2]]) {
  put(blank(BURST, BURST), ui(set, '001'), BURST, BURST);
  for (let f = 0; f < BURST_FRAMES; ++f) put(burstSvg(f, kind), ui(set, pad3(f + 2)), BURST, BURST);
}

// ---------------------------------------------------------------------------------------
// Question bubble: a white speech bubble whose tail points up at the picture above it.
const bubbleSvg = `${svgOpen(BUBBLE.w, BUBBLE.h)}
<defs>${shadowFilter('s', 2.5, 2.5, 0.25)}${vGradient('g', '#ffffff', '#f1f6fb')}</defs>
<g filter="url(#s)">
<path d="M24 14 H200 L228 2 L232 14 H432 A20 20 0 0 1 452 34 V${BUBBLE.h - 26} A20 20 0 0 1 432 ${BUBBLE.h - 6} H24 A20 20 0 0 1 4 ${BUBBLE.h - 26} V34 A20 20 0 0 1 24 14 Z" fill="url(#g)" stroke="${c.inkSoft}" stroke-opacity="0.45" stroke-width="2" stroke-linejoin="round"/>
</g>
</svg>`;
put(bubbleSvg, ui('questionbubble'), BUBBLE.w, BUBBLE.h);
// The same bubble, taller and without the tail, for a question with no picture above it.
const aloneBubbleSvg = `${svgOpen(BUBBLE_ALONE.w, BUBBLE_ALONE.h)}
<defs>${shadowFilter('s', 2.5, 2.5, 0.25)}${vGradient('g', '#ffffff', '#f1f6fb')}</defs>
<g filter="url(#s)">
<rect x="4" y="4" width="${BUBBLE_ALONE.w - 8}" height="${BUBBLE_ALONE.h - 10}" rx="22" fill="url(#g)" stroke="${c.inkSoft}" stroke-opacity="0.45" stroke-width="2"/>
</g>
</svg>`;
put(aloneBubbleSvg, ui('questionbubble-alone'), BUBBLE_ALONE.w, BUBBLE_ALONE.h);

// ---------------------------------------------------------------------------------------
// Letters A-D beside the four answer buttons: four coloured discs.
// The discs take the faces of the blue, purple, orange and teal button looks, with their
// label colours.
const letterLooks = ['blue', 'purple', 'orange', 'teal'].map((n) => LOOKS.find((l) => l.name === n));
'ABCD'.split('').forEach((L, i) => {
  const look = letterLooks[i];
  for (const face of [look.top, look.base]) requireContrast(`letter ${L}`, look.label, face, 23, true);
  const svg = `${svgOpen(LETTER, LETTER)}
<defs>${vGradient('g', look.top, look.base)}</defs>
<circle cx="22" cy="22" r="19.5" fill="url(#g)" stroke="#ffffff" stroke-width="3"/>
${text(22, 30, 23, look.label, L)}
</svg>`;
  put(svg, ui('letters', pad3(i + 1)), LETTER, LETTER);
});

// ---------------------------------------------------------------------------------------
// Game clock and score displays: dark pills with an icon; the front end writes the value
// in the text box on the right.
function displaySvg(icon) {
  return `${svgOpen(DISPLAY.w, DISPLAY.h)}
<defs>${vGradient('g', shade(c.ink, 0.15), c.ink)}</defs>
<rect x="2" y="2" width="124" height="48" rx="24" fill="url(#g)" fill-opacity="0.92" stroke="#ffffff" stroke-width="2.5"/>
<rect x="48" y="9" width="70" height="34" rx="17" fill="#ffffff" fill-opacity="0.12"/>
${icon}
</svg>`;
}
const clockIcon = `<circle cx="26" cy="26" r="16" fill="#ffffff"/><circle cx="26" cy="26" r="13" fill="${c.sky}" stroke="${c.blueDark}" stroke-width="2"/>
<path d="M26 17 V26 L32 30" fill="none" stroke="${c.ink}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="22.5" y="6" width="7" height="4" rx="1.5" fill="#ffffff"/>`;
const scoreIcon = `<polygon points="${star5(26, 27.5, 17, 0)}" fill="${c.gold}" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"/>`;
put(displaySvg(clockIcon), ui('clock'), DISPLAY.w, DISPLAY.h);
put(displaySvg(scoreIcon), ui('score'), DISPLAY.w, DISPLAY.h);

// ---------------------------------------------------------------------------------------
// In-game menu button: a round blue button with a house, back to the main menu.
const menuSvg = `${svgOpen(MENU_ICON, MENU_ICON)}
<defs>${vGradient('g', shade(c.blue, 0.35), c.blueDark)}</defs>
<circle cx="26" cy="28" r="23" fill="${shade(c.blueDark, -0.2)}"/>
<circle cx="26" cy="25" r="23" fill="url(#g)" stroke="#ffffff" stroke-width="2.5"/>
<path d="M14 25 L26 14 L38 25 M18 22 V36 H34 V22" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="23" y="28" width="6" height="8" rx="1" fill="#ffffff"/>
</svg>`;
put(menuSvg, ui('menubutton'), MENU_ICON, MENU_ICON);

// ---------------------------------------------------------------------------------------
// The Olympic picture: a torch between laurel branches over summer hills, with a plaque
// for the year. The snow part lies over it: snow on the hills and plaque, falling flakes
// and a cloud across the sun. Our own drawing: no rings or other Games symbols.
// A laurel branch: pointed leaves in pairs along a stem that curves up and out beside the
// torch, with one leaf at its tip; side -1 is the left branch, 1 its mirror.
const laurel = (side) => {
  const at = (t) => {
    // The stem, a quadratic curve from the foot of the torch up and outward.
    const [x0, y0, x1, y1, x2, y2] = [110 + side * 16, 116, 110 + side * 62, 96, 110 + side * 44, 34];
    const u = 1 - t;
    return {
      x: u * u * x0 + 2 * u * t * x1 + t * t * x2,
      y: u * u * y0 + 2 * u * t * y1 + t * t * y2,
      dx: 2 * u * (x1 - x0) + 2 * t * (x2 - x1),
      dy: 2 * u * (y1 - y0) + 2 * t * (y2 - y1),
    };
  };
  const leaf = (x, y, angle, size, fill) =>
    `<path d="M0 0 Q${(5 * size).toFixed(2)} ${(-6 * size).toFixed(2)} 0 ${(-15 * size).toFixed(2)} Q${(-5 * size).toFixed(2)} ${(-6 * size).toFixed(2)} 0 0 Z" transform="translate(${x.toFixed(1)} ${y.toFixed(1)}) rotate(${angle.toFixed(1)})" fill="${fill}" stroke="#2f7f38" stroke-width="0.6"/>`;
  const leaves = [];
  for (let k = 0; k < 6; ++k) {
    const t = 0.1 + k * 0.16;
    const p = at(t);
    const heading = (Math.atan2(p.dy, p.dx) * 180) / Math.PI + 90; // the stem's direction, leaves point along it
    const size = 1 - k * 0.06;
    leaves.push(leaf(p.x, p.y, heading - 38, size, '#4cae4f'), leaf(p.x, p.y, heading + 38, size, '#3a9442'));
  }
  const tip = at(1);
  leaves.push(leaf(tip.x, tip.y, (Math.atan2(tip.dy, tip.dx) * 180) / Math.PI + 90, 0.8, '#4cae4f'));
  const a = at(0), b = at(1);
  const stem = `<path d="M${a.x} ${a.y} Q${110 + side * 62} 96 ${b.x} ${b.y}" fill="none" stroke="#2f7f38" stroke-width="2.2" stroke-linecap="round"/>`;
  return stem + leaves.join('');
};
const olympicsSvg = `${svgOpen(OLYMPICS_ART.w, OLYMPICS_ART.h)}
<defs>
  <clipPath id="card"><rect x="4" y="4" width="212" height="162" rx="22"/></clipPath>
  ${vGradient('sky', '#8fd3ff', '#e4f6ff')}${vGradient('flame', '#ffe066', '#ff6b2b')}${shadowFilter('s', 2, 2, 0.3)}
</defs>
<g filter="url(#s)"><rect x="4" y="4" width="212" height="162" rx="22" fill="url(#sky)" stroke="#ffffff" stroke-width="3"/></g>
<g clip-path="url(#card)">
  <circle cx="176" cy="38" r="17" fill="#ffd24a"/>
  <path d="M4 124 Q52 92 100 118 T216 108 V170 H4 Z" fill="#7fcf6a"/>
  <path d="M4 140 Q70 116 130 136 T216 132 V170 H4 Z" fill="#5db552"/>
</g>
${laurel(-1)}${laurel(1)}
<path d="M104 56 H116 L112 112 H108 Z" fill="${c.goldDark}"/>
<path d="M96 50 H124 L118 62 H102 Z" fill="${c.gold}" stroke="${c.goldDark}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M110 14 C122 26 126 36 118 48 C116 42 113 40 111 38 C112 44 108 48 104 48 C96 40 100 26 110 14 Z" fill="url(#flame)"/>
<path d="M110 30 C115 36 116 42 112 47 H107 C104 42 106 36 110 30 Z" fill="#fff3b0"/>
<rect x="58" y="128" width="104" height="34" rx="10" fill="${c.cream}" stroke="${c.goldDark}" stroke-width="2.5"/>
</svg>`;
// A snowflake: six arms, each with a pair of short branches two thirds of the way out.
const flake = (x, y, r) => {
  const arm = `<line x1="0" y1="0" x2="0" y2="${-r}"/><path d="M${(-r * 0.32).toFixed(2)} ${(-r * 0.88).toFixed(2)} L0 ${(-r * 0.6).toFixed(2)} L${(r * 0.32).toFixed(2)} ${(-r * 0.88).toFixed(2)}" fill="none"/>`;
  const arms = [0, 60, 120, 180, 240, 300].map((a) => `<g transform="rotate(${a})">${arm}</g>`).join('');
  return `<g transform="translate(${x} ${y})" stroke="#ffffff" stroke-width="${(r / 5).toFixed(2)}" stroke-linecap="round" stroke-linejoin="round">${arms}</g>`;
};
const snowSvg = `${svgOpen(OLYMPICS_ART.w, OLYMPICS_ART.h)}
<defs><clipPath id="card"><rect x="4" y="4" width="212" height="162" rx="22"/></clipPath></defs>
<g clip-path="url(#card)">
  <rect x="4" y="4" width="212" height="162" fill="#dff1ff" fill-opacity="0.35"/>
  <path d="M150 40 Q152 26 168 28 Q174 18 188 24 Q204 22 204 38 Q214 44 204 52 H156 Q142 50 150 40 Z" fill="#ffffff" fill-opacity="0.95"/>
  <path d="M4 124 Q52 92 100 118 T216 108 V170 H4 Z" fill="#f4fbff"/>
  <path d="M4 140 Q70 116 130 136 T216 132 V170 H4 Z" fill="#e2f1fb"/>
  <path d="M4 124 Q52 92 100 118 T216 108" fill="none" stroke="#c5e2f5" stroke-width="2"/>
</g>
<rect x="58" y="128" width="104" height="34" rx="10" fill="${c.cream}" stroke="${c.goldDark}" stroke-width="2.5"/>
<path d="M58 136 Q58 124 68 124 H152 Q162 124 162 136 Q154 131 146 134 Q136 129 126 133 Q112 128 100 133 Q86 128 76 133 Q66 130 58 136 Z" fill="#ffffff" stroke="#c5e2f5" stroke-width="1"/>
${flake(24, 30, 6)}${flake(46, 62, 4.5)}${flake(30, 96, 5)}${flake(82, 24, 4)}${flake(142, 70, 5.5)}${flake(190, 86, 4.5)}${flake(170, 112, 3.5)}${flake(62, 112, 3.5)}
</svg>`;
put(olympicsSvg, ui('olympics'), OLYMPICS.w, OLYMPICS.h);
put(snowSvg, ui('snow'), OLYMPICS.w, OLYMPICS.h);

// ---------------------------------------------------------------------------------------
// The title of the splash screens: a globe with its meridians and the game's name in white
// with a deep blue edge, which reads on every background.
const titleSvg = `${svgOpen(TITLE.w, TITLE.h)}
<defs>${shadowFilter('s', 2, 2.5, 0.35)}${vGradient('sea', '#6cc0f5', c.blueDark)}</defs>
<g filter="url(#s)">
  <circle cx="46" cy="40" r="33" fill="url(#sea)" stroke="#ffffff" stroke-width="4"/>
  <path d="M30 22 Q40 16 48 22 Q52 30 44 34 Q36 36 34 44 Q30 50 24 42 Q20 30 30 22 Z M52 44 Q62 40 68 48 Q66 60 56 64 Q50 58 52 44 Z" fill="${c.land}" stroke="${c.landDark}" stroke-width="1.2"/>
  <g fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.6"><ellipse cx="46" cy="40" rx="14" ry="33"/><line x1="13" y1="40" x2="79" y2="40"/></g>
  ${text(92, 58, 50, '#ffffff', TITLE.name, { anchor: 'start', extra: `stroke="${c.blueDark}" stroke-width="8" stroke-linejoin="round" paint-order="stroke"` })}
</g>
</svg>`;
put(titleSvg, ui('title'), TITLE.w, TITLE.h);

// ---------------------------------------------------------------------------------------
// Alliance emblems, pictures 1-8. Picture 1 is a blank medallion with no alliance; 2-8 are
// the badges of EMBLEMS: the organisation's own flag (flag-icons' drawing) over a ribbon
// with its name, or, where no freely licensed drawing of its flag exists, a plain medallion
// with its name and no symbol of ours (a symbol we invented could be taken for the real one).
const medallion = (col) => `<defs>${vGradient('g', shade(col, 0.3), shade(col, -0.15))}${shadowFilter('s', 1.8, 2, 0.3)}</defs>
<g filter="url(#s)">
  <circle cx="60" cy="54" r="48" fill="url(#g)" stroke="#ffffff" stroke-width="4"/>
  <circle cx="60" cy="54" r="40" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.5"/>
</g>`;
// The ribbon under a badge, its text sized to the ribbon's width (bold capitals are about
// 0.7 em wide).
const ribbonOf = (col, words) => {
  const size = Math.min(17, 84 / (0.7 * words.length));
  requireContrast(`emblem ribbon ${words}`, shade(col, -0.45), c.cream, size);
  return `<g filter="url(#s)"><path d="M8 86 H112 L106 97 L112 108 H8 L14 97 Z" fill="${c.cream}" stroke="${shade(col, -0.3)}" stroke-width="2" stroke-linejoin="round"/></g>
${text(60, 97 + size * 0.36, size.toFixed(1), shade(col, -0.45), words)}`;
};
// The badge never names a group it is not: another badge's names, or a group often taken
// for one of ours.
const escapeRegExp = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const refuseOtherGroups = (i, texts) => {
  const own = EMBLEMS[i].names.map((n) => n.toUpperCase());
  const others = [...OTHER_GROUPS, ...EMBLEMS.filter((_, k) => k !== i).flatMap((e) => e.names)].map((n) => n.toUpperCase());
  for (const t of texts) {
    for (const o of others) {
      if (own.some((n) => n.includes(o))) continue;
      if (new RegExp(`(^|[^A-Z0-9])${escapeRegExp(o)}([^A-Z0-9]|$)`).test(t.toUpperCase())) {
        throw new Error(`emblem ${i + 2} (${EMBLEMS[i].names[0]}) reads "${t}", which names ${o}`);
      }
    }
  }
};
const flagBadge = (e) => {
  const source = readFileSync(npmPath('flag-icons', 'flags', '4x3', `${e.flag}.svg`), 'utf8').replace(/<\?xml[^>]*\?>/, '').trim();
  const inner = source.replace(/^<svg\b([^>]*)>/, (all, attrs) => `<svg${attrs.replace(/\s(width|height|x|y)="[^"]*"/g, '')} x="8" y="6" width="104" height="78">`);
  return `${svgOpen(EMBLEM, EMBLEM)}
<defs><clipPath id="fc"><rect x="8" y="6" width="104" height="78" rx="6"/></clipPath>${shadowFilter('s', 1.8, 2, 0.3)}</defs>
<g filter="url(#s)"><rect x="6" y="4" width="108" height="82" rx="8" fill="#ffffff"/></g>
<g clip-path="url(#fc)">${inner}</g>
${ribbonOf(e.colour, e.ribbon)}
</svg>`;
};
const nameBadge = (e) => {
  const name = e.names[0];
  const size = Math.min(40, 70 / (0.7 * name.length));
  // White on the deep medallions; the gold one takes its own dark shade.
  const ink = contrast('#ffffff', shade(e.colour, 0.3)) >= 3 ? '#ffffff' : shade(e.colour, -0.72);
  for (const t of [0.3, -0.15]) requireContrast(`emblem ${name}`, ink, shade(e.colour, t), size);
  return `${svgOpen(EMBLEM, EMBLEM)}
${medallion(e.colour)}
${text(60, (e.ribbon ? 50 : 54) + size * 0.36, size.toFixed(1), ink, name)}
${e.ribbon ? ribbonOf(e.colour, e.ribbon) : ''}
</svg>`;
};
put(`${svgOpen(EMBLEM, EMBLEM)}
${medallion(c.grey)}
</svg>`, ui('emblems', pad3(1)), EMBLEM_SHOWN, EMBLEM_SHOWN);
EMBLEMS.forEach((e, i) => {
  refuseOtherGroups(i, [e.names[0], e.ribbon ?? '']);
  put(e.flag ? flagBadge(e) : nameBadge(e), ui('emblems', pad3(i + 2)), EMBLEM_SHOWN, EMBLEM_SHOWN);
});

// ---------------------------------------------------------------------------------------
// Medals: picture 1 = no medal yet (an empty dashed slot); picture L + 1 = level L. Levels
// 1-3 bronze, 4-6 silver, 7-9 gold, each carrying its level number and one to three stars
// on the ribbon; level 10 is gold with a laurel wreath and a crown.
const metals = {
  bronze: { face: c.bronze, dark: c.bronzeDark, ribbon: ['#d94c3d', '#f07a5c'] },
  silver: { face: c.silver, dark: c.silverDark, ribbon: ['#2f7fd6', '#6fb1f2'] },
  gold: { face: c.gold, dark: c.goldDark, ribbon: ['#7b4bd6', '#a783f0'] },
};
function medalSvg(level) {
  if (level === 0) {
    return `${svgOpen(MEDAL.w, MEDAL.h)}
<path d="M30 4 H46 L50 44 L34 44 Z M70 4 H54 L50 44 L66 44 Z" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-dasharray="4 3"/>
<circle cx="50" cy="80" r="34" fill="#ffffff" fill-opacity="0.3" stroke="#ffffff" stroke-width="3" stroke-dasharray="7 5"/>
${text(50, 93, 36, '#ffffff', '?', { extra: 'fill-opacity="0.85"' })}
</svg>`;
  }
  const metal = level <= 3 ? metals.bronze : level <= 6 ? metals.silver : metals.gold;
  const stars = level === 10 ? 0 : ((level - 1) % 3) + 1;
  const starRow = Array.from({ length: stars }, (_, k) => {
    const x = 50 + (k - (stars - 1) / 2) * 13;
    return `<polygon points="${star5(x, 30, 6.5, 0)}" fill="#ffffff" stroke="${shade(metal.ribbon[0], -0.3)}" stroke-width="0.8"/>`;
  }).join('');
  const wreath =
    level === 10
      ? Array.from({ length: 14 }, (_, k) => {
          const side = k < 7 ? -1 : 1;
          const t = (k % 7) / 6;
          const a = Math.PI * (0.62 + 0.7 * t);
          const x = 50 + side * 40 * -Math.cos(a);
          const y = 84 + 40 * Math.sin(a) * -1 + 0;
          return `<ellipse cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" rx="4" ry="8" transform="rotate(${(side * (90 - (a * 180) / Math.PI) + side * 20).toFixed(1)} ${x.toFixed(1)} ${y.toFixed(1)})" fill="${k % 2 ? '#4caf50' : '#2e8b3d'}"/>`;
        }).join('')
      : '';
  const crown =
    level === 10
      ? `<path d="M38 74 L39 60 L45 66 L50 56 L55 66 L61 60 L62 74 Z" fill="#ffffff" stroke="${metal.dark}" stroke-width="1.5" stroke-linejoin="round"/>`
      : '';
  const numberY = level === 10 ? 100 : 93;
  const size = level === 10 ? 26 : 34;
  return `${svgOpen(MEDAL.w, MEDAL.h)}
<defs>
  <linearGradient id="rib" x1="0" x2="1"><stop offset="0" stop-color="${metal.ribbon[0]}"/><stop offset="0.5" stop-color="${metal.ribbon[1]}"/><stop offset="1" stop-color="${metal.ribbon[0]}"/></linearGradient>
  <radialGradient id="face" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="${shade(metal.face, 0.55)}"/><stop offset="0.6" stop-color="${metal.face}"/><stop offset="1" stop-color="${shade(metal.face, -0.15)}"/></radialGradient>
  ${shadowFilter('s', 1.8, 2, 0.35)}
</defs>
<path d="M28 2 H48 L52 46 L32 46 Z" fill="url(#rib)" stroke="${shade(metal.ribbon[0], -0.3)}" stroke-width="1.2"/>
<path d="M72 2 H52 L48 46 L68 46 Z" fill="url(#rib)" stroke="${shade(metal.ribbon[0], -0.3)}" stroke-width="1.2"/>
${starRow}
${wreath}
<g filter="url(#s)">
  <circle cx="50" cy="84" r="33" fill="url(#face)" stroke="${metal.dark}" stroke-width="3"/>
  <circle cx="50" cy="84" r="26" fill="none" stroke="${metal.dark}" stroke-opacity="0.5" stroke-width="1.5"/>
</g>
${crown}
${text(50, numberY, size, shade(metal.dark, -0.25), String(level))}
</svg>`;
}
for (const metal of Object.values(metals)) {
  for (const face of [shade(metal.face, 0.55), metal.face]) requireContrast('medal number', shade(metal.dark, -0.25), face, 26);
}
// Drawn in MEDAL units and rasterised twice as large: the medal detail screen shows one at
// 200 x 248, and no picture is enlarged on screen.
for (let level = 0; level <= 10; ++level) put(medalSvg(level), ui('medals', pad3(level + 1)), MEDAL.w * 2, MEDAL.h * 2);

// ---------------------------------------------------------------------------------------
// Category toggles 1-6: picture 1 = the group on, picture 2 = off. The caption and icon are
// part of the picture; the switch differs in knob side and word, not only in colour.
const TOGGLE_GROUPS = [
  { caption: 'Currencies', col: c.yellowDark, icon: `<circle cx="32" cy="32" r="14" fill="${c.gold}" stroke="#ffffff" stroke-width="2.5"/>${text(32, 38.5, 17, c.goldDark, '$')}` },
  { caption: 'Olympics & World Cup', col: c.coral, icon: `<path d="M24 20 H40 V28 A8 8 0 0 1 24 28 Z" fill="#ffffff"/><path d="M24 23 H19 Q19 31 25 31 M40 23 H45 Q45 31 39 31" fill="none" stroke="#ffffff" stroke-width="2.5"/><path d="M30 35 H34 V40 H38 V44 H26 V40 H30 Z" fill="#ffffff"/>` },
  { caption: 'Country shapes', col: c.green, icon: `<path d="M22 24 L30 20 L36 24 L42 22 L44 30 L40 38 L34 44 L28 40 L22 42 L20 34 Z" fill="#ffffff" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>` },
  { caption: 'Alliances', col: c.blue, icon: `<circle cx="26" cy="30" r="8" fill="#ffffff"/><circle cx="38" cy="30" r="8" fill="none" stroke="#ffffff" stroke-width="3"/><path d="M20 42 H44" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>` },
  { caption: 'Fields of study', col: c.purple, icon: `<path d="M20 24 Q26 21 32 24 Q38 21 44 24 V42 Q38 39 32 42 Q26 39 20 42 Z" fill="#ffffff"/><path d="M32 24 V42" stroke="${c.purple}" stroke-width="2"/>` },
  { caption: 'Coordinates', col: c.teal, icon: `<circle cx="32" cy="32" r="12" fill="none" stroke="#ffffff" stroke-width="2.5"/><ellipse cx="32" cy="32" rx="5" ry="12" fill="none" stroke="#ffffff" stroke-width="2"/><path d="M20 32 H44" stroke="#ffffff" stroke-width="2"/>` },
];
const SWITCH_ON = '#237a3b';
const SWITCH_ON_EDGE = '#16552a';
function toggleSvg(group, on) {
  const sw = { x: 314, y: 14, w: 76, h: 36 };
  const knobX = on ? sw.x + sw.w - 18 : sw.x + 18;
  const card = on ? '#ffffff' : '#f3f5f7';
  const caption = on ? c.ink : '#5d6975';
  const track = on ? SWITCH_ON : '#c9d1d9';
  const word = on ? '#ffffff' : '#4a5562';
  requireContrast(`toggle ${group.caption} caption`, caption, card, 21);
  requireContrast(`toggle ${group.caption} ${on ? 'ON' : 'OFF'}`, word, track, 14);
  return `${svgOpen(TOGGLE.w, TOGGLE.h)}
<defs>${shadowFilter('s', 1.5, 2, 0.25)}</defs>
<g filter="url(#s)"><rect x="2" y="2" width="396" height="58" rx="18" fill="${card}" stroke="${on ? group.col : c.grey}" stroke-width="2.5"/></g>
<g opacity="${on ? 1 : 0.45}">
  <circle cx="32" cy="31" r="21" fill="${on ? group.col : c.greyDark}"/>
  <g transform="translate(0 -1)">${group.icon}</g>
</g>
${text(64, 39, 21, caption, group.caption, { anchor: 'start' })}
<rect x="${sw.x}" y="${sw.y}" width="${sw.w}" height="${sw.h}" rx="18" fill="${track}" stroke="${on ? SWITCH_ON_EDGE : c.greyDark}" stroke-width="2"/>
${text(on ? sw.x + 24 : sw.x + sw.w - 26, 38, 14, word, on ? 'ON' : 'OFF')}
<circle cx="${knobX}" cy="${sw.y + sw.h / 2}" r="14" fill="#ffffff" stroke="${on ? c.greenDark : c.greyDark}" stroke-width="1.5"/>
</svg>`;
}
TOGGLE_GROUPS.forEach((g, i) => {
  put(toggleSvg(g, true), ui('toggles', String(i + 1), '001'), TOGGLE.w, TOGGLE.h);
  put(toggleSvg(g, false), ui('toggles', String(i + 1), '002'), TOGGLE.w, TOGGLE.h);
});

console.log('ui: buttons, marks, star bursts, bubble, letters, displays, menu button, Olympics, emblems, medals, toggles');

// The landmark drawings in the game's illustrated style, one for every landmark: every row
// of landmark_photos.tsv says `drawing`, so all 70 landmark pictures are these, in one
// look. The look-alikes (the three
// waterfalls, the lone peaks, the domed mosques, and the pairs from different countries:
// India Gate and the Arc de Triomphe, the Parthenon and the Lincoln Memorial, the Capitol
// and St. Peter's, the CN Tower and the Space Needle, Neuschwanstein and Chambord) are drawn
// to be told apart at a glance, each by its setting as much as by its shape.
// Each fills the postcard's 220x160 window. The style: light from the upper left, every
// form in a lit and a shaded tone with a fine darker line round it, a graded sky with a
// low haze, soft ground shadows, and the details a visitor's eye goes to first (the
// Capitol's Statue of Freedom, the Burj Khalifa's spire, the Opera House's tiled shells).
let uid = 0;
const id = (p) => `${p}${++uid}`;
const n = (v) => (Math.round(v * 100) / 100).toString();

// ---- the kit ----------------------------------------------------------------------------
// A vertical gradient as a <defs> piece; returns [defs, url].
function vgrad(stops) {
  const g = id('g');
  const s = stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${a}"/>`).join('');
  return [`<defs><linearGradient id="${g}" x1="0" y1="0" x2="0" y2="1">${s}</linearGradient></defs>`, `url(#${g})`];
}
function hgrad(stops) {
  const g = id('g');
  const s = stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${a}"/>`).join('');
  return [`<defs><linearGradient id="${g}" x1="0" y1="0" x2="1" y2="0">${s}</linearGradient></defs>`, `url(#${g})`];
}
// The sky: a gradient, a glow low on the horizon and, where given, the sun.
function sky(top, bottom, glow = '#ffffff', sun = null) {
  const [d, u] = vgrad([[0, top], [1, bottom]]);
  const h = id('h');
  let out = `${d}<rect width="220" height="160" fill="${u}"/>`;
  out += `<defs><radialGradient id="${h}" cx="0.5" cy="1" r="0.8"><stop offset="0" stop-color="${glow}" stop-opacity="0.55"/><stop offset="1" stop-color="${glow}" stop-opacity="0"/></radialGradient></defs><rect width="220" height="160" fill="url(#${h})"/>`;
  if (sun) {
    const s = id('s');
    out += `<defs><radialGradient id="${s}"><stop offset="0.35" stop-color="#fff6d8"/><stop offset="0.5" stop-color="#fff0c0" stop-opacity="0.6"/><stop offset="1" stop-color="#fff0c0" stop-opacity="0"/></radialGradient></defs><circle cx="${sun[0]}" cy="${sun[1]}" r="${sun[2] * 2.6}" fill="url(#${s})"/>`;
  }
  return out;
}
const DAY = ['#4f9fe6', '#cfe9fb'];
const cloud = (x, y, s = 1, o = 0.95) =>
  `<g transform="translate(${x} ${y}) scale(${s})" opacity="${o}"><path d="M0 14 Q-1 6 8 6 Q11 -2 20 1 Q27 -4 33 4 Q42 3 42 11 Q46 13 43 17 H3 Q-1 17 0 14 Z" fill="#ffffff"/><path d="M3 17 H43 Q45 15 43 13 Q30 17 2 15 Z" fill="#d9e6f2"/></g>`;
// A shape with a fill and the style's fine line.
const ink = (c = '#2b3340', w = 0.6, o = 0.55) => `stroke="${c}" stroke-width="${w}" stroke-opacity="${o}" stroke-linejoin="round"`;
const P = (d, fill, line = ink()) => `<path d="${d}" fill="${fill}" ${line}/>`;
const R = (x, y, w, h, fill, line = ink()) => `<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" fill="${fill}" ${line}/>`;
const C = (x, y, r, fill, line = ink()) => `<circle cx="${n(x)}" cy="${n(y)}" r="${n(r)}" fill="${fill}" ${line}/>`;
const E = (x, y, rx, ry, fill, line = ink()) => `<ellipse cx="${n(x)}" cy="${n(y)}" rx="${n(rx)}" ry="${n(ry)}" fill="${fill}" ${line}/>`;
const L = (x1, y1, x2, y2, c, w = 0.6, o = 1) => `<line x1="${n(x1)}" y1="${n(y1)}" x2="${n(x2)}" y2="${n(y2)}" stroke="${c}" stroke-width="${w}" stroke-opacity="${o}" stroke-linecap="round"/>`;
const none = 'stroke="none"';
const range = (k) => Array.from({ length: k }, (_, i) => i);
// A soft shadow on the ground under a form: an ellipse, blurred by its gradient.
function groundShadow(x, y, rx, ry, o = 0.3) {
  const g = id('sh');
  return `<defs><radialGradient id="${g}"><stop offset="0" stop-color="#1b2430" stop-opacity="${o}"/><stop offset="1" stop-color="#1b2430" stop-opacity="0"/></radialGradient></defs><ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="url(#${g})"/>`;
}
// Water from y down: a gradient, and light ripples.
function water(y, top = '#5aa6dc', bottom = '#2b6fa8', ripples = 7) {
  const [d, u] = vgrad([[0, top], [1, bottom]]);
  return `${d}<rect x="0" y="${y}" width="220" height="${160 - y}" fill="${u}"/>` +
    range(ripples).map((k) => {
      const yy = y + 4 + ((k * 37) % (160 - y - 6));
      const xx = (k * 71) % 200;
      return L(xx, yy, xx + 10 + (k % 3) * 6, yy, '#ffffff', 0.8, 0.35);
    }).join('');
}
// Rolling ground from y down.
function land(y, light = '#8fcf6a', dark = '#5ea84c') {
  const [d, u] = vgrad([[0, light], [1, dark]]);
  return `${d}<path d="M0 ${y} Q55 ${y - 3} 110 ${y} T220 ${y} V160 H0 Z" fill="${u}"/>`;
}
const tree = (x, y, s = 1, c1 = '#4f9a3f', c2 = '#3a7a30') =>
  `<g transform="translate(${x} ${y}) scale(${s})">${R(-0.8, -4, 1.6, 5, '#6b4a2b', none)}${C(0, -8, 5.5, c2, none)}${C(-1.5, -9.5, 4, c1, none)}</g>`;
const cypress = (x, y, h = 22, c1 = '#3f7f3a', c2 = '#2c5f2a') =>
  P(`M${x} ${y - h} Q${x + 4.5} ${y - h * 0.45} ${x + 2.6} ${y} H${x - 2.6} Q${x - 4.5} ${y - h * 0.45} ${x} ${y - h} Z`, c2, none) +
  P(`M${x} ${y - h} Q${x - 4.5} ${y - h * 0.45} ${x - 2.6} ${y} H${x} Z`, c1, none);
// A row of k arched openings from x every step at base y, w wide and h tall.
const arches = (x, y, k, step, w, h, fill) =>
  range(k).map((i) => P(`M${n(x + i * step)} ${y} V${n(y - h + w / 2)} A${w / 2} ${w / 2} 0 0 1 ${n(x + i * step + w)} ${n(y - h + w / 2)} V${y} Z`, fill, none)).join('');
const windowRow = (x, y, k, step, w, h, fill) => range(k).map((i) => R(x + i * step, y, w, h, fill, none)).join('');

// An onion dome of width w and height h, base centre at x, y, lit from the left.
function onion(x, y, w, h, lit, shade) {
  const d = `M${x - w / 2} ${y} C${x - w * 0.78} ${y - h * 0.42} ${x - w * 0.2} ${y - h * 0.72} ${x} ${y - h} C${x + w * 0.2} ${y - h * 0.72} ${x + w * 0.78} ${y - h * 0.42} ${x + w / 2} ${y} Z`;
  const [g, u] = hgrad([[0, lit], [0.55, lit], [1, shade]]);
  return g + P(d, u);
}
// A dome (half ellipse) of radius rx, height ry, on base y.
function dome(x, y, rx, ry, lit, shade, line = ink()) {
  const [g, u] = hgrad([[0, lit], [0.45, lit], [1, shade]]);
  return g + P(`M${n(x - rx)} ${y} A${rx} ${ry} 0 0 1 ${n(x + rx)} ${y} Z`, u, line);
}
// A slender minaret: shaft w wide from base up h, balconies at the given fractions, a
// pencil cone on top.
function minaret(x, base, h, w, col, shade, cone, balconies = [0.55, 0.78]) {
  const top = base - h;
  let out = R(x - w / 2, top, w, h, col) + R(x + w * 0.1, top, w * 0.4, h, shade, none);
  for (const f of balconies) out += R(x - w / 2 - 1.2, base - h * f, w + 2.4, 1.8, col);
  out += P(`M${n(x - w / 2 - 0.4)} ${n(top)} L${n(x)} ${n(top - h * 0.28)} L${n(x + w / 2 + 0.4)} ${n(top)} Z`, cone);
  return out + L(x, top - h * 0.28, x, top - h * 0.28 - 3, '#c9a227', 0.6);
}

// Spray and mist: soft white blobs, blurred.
function mist(blobs, o = 0.85, blur = 3) {
  const f = id('blur');
  return `<defs><filter id="${f}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${blur}"/></filter></defs><g filter="url(#${f})" opacity="${o}">${blobs
    .map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#ffffff"/>`)
    .join('')}</g>`;
}
// Falling water between two edges: a column from x0-x1 at the top (y0) to x2-x3 at the
// bottom (y1), white streaked with the river's colour.
function fall(x0, x1, y0, x2, x3, y1, tint, streaks = 8) {
  const [g, u] = vgrad([[0, tint], [0.25, '#eef7f7'], [1, '#ffffff']]);
  let o = g + P(`M${n(x0)} ${n(y0)} L${n(x1)} ${n(y0)} L${n(x3)} ${n(y1)} L${n(x2)} ${n(y1)} Z`, u, none);
  for (let k = 0; k < streaks; ++k) {
    const t = (k + 0.5) / streaks;
    const xa = x0 + (x1 - x0) * t;
    const xb = x2 + (x3 - x2) * t;
    o += L(xa, y0 + 1, xb, y1 - 2, tint, 0.7, 0.45);
  }
  return o;
}

// ---- the drawings, by landmark name -----------------------------------------------------
export const DRAWINGS = {
  // White marble: the bulbous dome on its drum, four kiosks round it, the great arched
  // portal, four minarets at the plinth's corners, the long pool with its cypresses.
  'Taj Mahal': () => {
    const marble = '#f4f1ea';
    const marbleShade = '#d6d2c8';
    const minar = (x) => {
      const h = 72;
      let o = R(x - 3.2, 112 - h, 6.4, h, marble) + R(x + 0.8, 112 - h, 2.4, h, marbleShade, none);
      for (const f of [0.35, 0.66, 0.95]) o += R(x - 4.5, 112 - h * f - 1.5, 9, 2, '#e6e1d6');
      o += R(x - 3.5, 112 - h - 5, 7, 5, marble) + dome(x, 112 - h - 5, 4.2, 4.5, marble, marbleShade);
      return o + L(x, 112 - h - 9.5, x, 112 - h - 12, '#c9a227', 0.6);
    };
    const kiosk = (x, y, s) => R(x - 5 * s, y - 8 * s, 10 * s, 8 * s, marble) + arches(x - 3.5 * s, y, 2, 4 * s, 3 * s, 6 * s, '#b9b4aa') + onion(x, y - 8 * s, 11 * s, 9 * s, marble, marbleShade) + L(x, y - 17 * s, x, y - 20 * s, '#c9a227', 0.6);
    const [gd, gu] = vgrad([[0, '#a5c9e0'], [1, '#6f9fc4']]);
    return sky('#7fb6e3', '#fbe6cf', '#ffe2c0') +
      cloud(14, 20, 0.7, 0.7) + cloud(170, 14, 0.6, 0.6) +
      // the red sandstone wall and the garden
      R(0, 108, 220, 6, '#b8664a') + land(113, '#9ccb74', '#6da553') +
      // the plinth
      R(24, 104, 172, 9, '#ebe6dc') + R(24, 111, 172, 2, '#cfc9bd', none) +
      minar(30) + minar(190) + minar(52) + minar(168) +
      // the building: a block with chamfered corners
      R(66, 72, 88, 33, marble) + R(66, 72, 14, 33, '#e7e3da') + R(140, 72, 14, 33, marbleShade) +
      arches(69, 86, 2, 6, 4, 11, '#c2bdb2') + arches(69, 103, 2, 6, 4, 12, '#c2bdb2') +
      arches(142, 86, 2, 6, 4, 11, '#b3ada2') + arches(142, 103, 2, 6, 4, 12, '#b3ada2') +
      // the great portal
      R(93, 66, 34, 39, marble) + P('M99 105 V82 Q110 66 121 82 V105 Z', '#bdb7ab') + P('M102 105 V84 Q110 71 118 84 V105 Z', '#9c968b', none) +
      R(93, 66, 34, 3, '#e4dfd5') +
      // kiosks and the drum
      kiosk(78, 72, 1) + kiosk(142, 72, 1) +
      R(92, 58, 36, 9, marble) + R(118, 58, 10, 9, marbleShade, none) +
      onion(110, 58, 40, 40, marble, marbleShade) + R(109.3, 14, 1.4, 6, '#c9a227', none) + C(110, 13, 1.3, '#d9b43a', none) +
      // the pool, its reflection and the cypress rows
      gd + P('M100 160 L106 114 H114 L120 160 Z', gu, none) +
      `<g opacity="0.3">${P('M104 118 H116 L117 130 H103 Z', marble, none)}</g>` +
      [0, 1, 2, 3].map((k) => cypress(93 - k * 7, 122 + k * 11, 13 + k * 4) + cypress(127 + k * 7, 122 + k * 11, 13 + k * 4)).join('');
  },

  // The statue with its arms spread, on the summit rock of Corcovado, above the bay.
  'Christ the Redeemer': () => {
    const stone = '#ebe5d8';
    const stoneShade = '#c7bfae';
    const [rg, ru] = vgrad([[0, '#5e7d4f'], [1, '#2f4b2c']]);
    return sky('#3f8fdc', '#d6ecfb', '#ffffff') +
      cloud(10, 104, 1.3, 0.8) + cloud(150, 112, 1.4, 0.75) +
      // the bay and the far hills
      P('M0 126 Q40 116 70 124 T130 120 T220 126 V160 H0 Z', '#86a7b8', none) +
      rg + P('M40 160 L74 134 Q90 121 104 122 L116 122 Q132 125 152 142 L184 160 Z', ru) +
      P('M80 132 Q92 124 104 124 L106 160 H70 Z', '#3f5f38', none) +
      // the pedestal
      R(101, 114, 18, 9, '#d9d2c2') + R(113, 114, 6, 9, stoneShade, none) +
      // the robe: a column widening to its hem, as tall as the arms are wide
      P('M101 114 L103.5 42 Q110 38 116.5 42 L119 114 Z', stone) +
      P('M110 40 L116.5 42 L119 114 L110 114 Z', stoneShade, none) +
      L(106, 50, 104.5, 112, '#b5ad9c', 0.7) + L(114, 50, 115.5, 112, '#a9a190', 0.7) + L(110, 70, 110, 112, '#b5ad9c', 0.5) +
      P('M103.5 64 Q110 67 116.5 64', 'none', 'stroke="#b5ad9c" stroke-width="0.8"') +
      // the arms, straight out, the sleeves hanging below them, the hands open
      P('M72 41 Q73 38.6 78 38.8 L104 39 L104 47 Q92 49 84 45 L78 44 Q73 44 72 43 Z', stone) +
      P('M148 41 Q147 38.6 142 38.8 L116 39 L116 47 Q128 49 136 45 L142 44 Q147 44 148 43 Z', stone) +
      P('M116 43 L142 42 Q147 42.5 148 43 Q147 44 142 44 L136 45 Q128 49 116 47 Z', stoneShade, none) +
      // the head with its hair
      E(110, 32, 3.8, 5, stone) + P('M106.3 30.5 Q110 25.5 113.7 30.5 Q110 28.5 106.3 30.5 Z', '#b5ad9c', none) +
      // the shoulders
      P('M103.5 39 Q110 35.5 116.5 39 L116 45 L104 45 Z', stone);
  },

  // The tiled shells rising from the granite podium on Bennelong Point, the harbour round it.
  'Sydney Opera House': () => {
    const shell = (x, base, w, h, lean, lit, shade) => {
      // a sail: the outer curve from its foot to its tip, and the straight cut of its face
      const tipX = x + lean;
      const tipY = base - h;
      const out = `M${n(x - w / 2)} ${base} Q${n(x - w * 0.55)} ${n(base - h * 0.75)} ${n(tipX)} ${n(tipY)} L${n(x + w / 2)} ${base} Z`;
      const face = `M${n(tipX)} ${n(tipY)} L${n(x + w / 2)} ${base} L${n(x + w * 0.1)} ${base} Z`;
      const ribs = range(4).map((k) => {
        const t = (k + 1) / 5;
        return L(x - w / 2 + (tipX - x + w / 2) * t * 0.9, base - h * t * 0.95, x + w / 2 - w * 0.1 * t, base, '#c9c6bd', 0.5, 0.8);
      }).join('');
      return P(out, lit) + ribs + P(face, shade);
    };
    const white = '#fbfaf6';
    const shade = '#d8d5cc';
    return sky('#3d8ad6', '#d9eefc', '#ffffff') +
      cloud(150, 18, 0.9, 0.85) + cloud(20, 30, 0.6, 0.6) +
      // the far shore and the bridge's arch, small, behind
      P('M150 104 Q185 100 220 102 V110 H150 Z', '#8aa08a', none) +
      P('M168 104 Q190 84 212 104', 'none', `stroke="#5f6b78" stroke-width="1.6"`) +
      L(168, 100, 212, 100, '#5f6b78', 1.2) +
      water(108, '#4e9bd6', '#215f99', 8) +
      // the podium
      P('M18 120 L40 106 H186 L200 120 Z', '#c9a98a') + R(18, 120, 182, 8, '#b38f70') +
      windowRow(24, 122, 22, 8, 5, 3, '#6d5443') +
      // the shells: the concert hall's row and the smaller theatre's row
      shell(70, 108, 34, 46, 16, white, shade) + shell(92, 108, 32, 56, 14, white, shade) + shell(112, 108, 28, 42, 12, white, shade) +
      shell(140, 108, 26, 34, 12, white, shade) + shell(158, 108, 24, 40, 10, white, shade) + shell(174, 108, 18, 26, 8, white, shade) +
      // glass walls under the shells
      R(54, 100, 30, 6, '#7c8f9c', none) + R(132, 100, 24, 6, '#7c8f9c', none) +
      `<g opacity="0.25">${P('M40 130 H190 L186 140 H44 Z', '#ffffff', none)}</g>`;
  },

  // The white marble bell tower of Pisa, leaning south, with its six open galleries, and the
  // end of the cathedral beside it on the lawn of the Piazza dei Miracoli.
  'Leaning Tower of Pisa': () => {
    const white = '#f3efe4';
    const shade = '#d3ccbb';
    const storey = (y, h, k) =>
      R(-17, y, 34, h, white) + R(8, y, 9, h, shade, none) +
      arches(-15.5, y + h - 1, 6, 5.4, 3.6, h - 3, '#a79f8d') + R(-18, y - 1.5, 36, 2, '#e4ded0');
    const tower =
      R(-17, -12, 34, 14, white) + R(8, -12, 9, 14, shade, none) + arches(-15, 0, 5, 6.6, 4, 10, '#b8b09e') +
      range(6).map((k) => storey(-24 - k * 13, 12, k)).join('') +
      // the belfry, narrower
      R(-11, -100, 22, 10, white) + R(5, -100, 6, 10, shade, none) + arches(-9.5, -91, 4, 5.2, 3.4, 7, '#a79f8d') + R(-12, -101.5, 24, 2, '#e4ded0');
    return sky('#4b9be3', '#e0f0fb', '#ffffff') +
      cloud(16, 20, 0.8, 0.85) + cloud(160, 30, 0.7, 0.7) +
      // the cathedral's apse and transept end, left
      R(0, 84, 60, 50, '#efe8da') + R(46, 84, 14, 50, '#d3cab7', none) +
      range(6).map((k) => L(2 + k * 9.5, 86, 2 + k * 9.5, 132, '#cfc6b3', 0.8)).join('') +
      arches(3, 108, 6, 9.5, 5, 14, '#b9ae98') + P('M0 84 L30 70 L60 84 Z', '#e6dfcf') + dome(30, 70, 12, 9, '#e0d6c0', '#b9ae98') +
      land(132, '#7fc45e', '#4f9a3f') +
      groundShadow(140, 137, 34, 4, 0.35) +
      `<g transform="translate(132 134) rotate(5)">${tower}</g>`;
  },
  // The Doric temple on the Acropolis rock, seen from the north-west: a roofless ruin, eight
  // columns across the front under a broken entablature and what is left of the pediment,
  // gaps in the long side's colonnade, high on the sheer rock over the city's white houses.
  Parthenon: () => {
    const marble = '#eadcc0';
    const shade = '#c7b38f';
    const column = (x, base, h, w, lit) =>
      R(x - w / 2, base - h, w, h, lit ? marble : '#dccaa6') + R(x + w * 0.12, base - h, w * 0.38, h, shade, none) +
      L(x - w * 0.2, base - h + 1, x - w * 0.2, base - 1, '#cdb993', 0.5) + R(x - w / 2 - 0.8, base - h - 2, w + 1.6, 2, '#e2d2b2');
    const [rg, ru] = vgrad([[0, '#c9b08a'], [1, '#8f7656']]);
    // the white houses of the city at the rock's foot
    const houses = range(22).map((k) => R(k * 10 + (k % 3), 140 + (k * 7) % 9, 8, 20, ['#f4efe4', '#e9dfcc', '#f7f2ea'][k % 3], ink('#8a7a5a', 0.3, 0.4)) + R(k * 10 + (k % 3) + 2, 143 + (k * 7) % 9, 2, 2.4, '#7a8a9a', none)).join('');
    // the temple as the centuries left it: no roof, the sky through the colonnades, columns
    // missing from the side and the entablature broken
    const temple =
      // the stylobate
      P('M34 108 L44 102 H196 L196 108 Z', '#d8c6a1') + R(34, 104, 110, 4, '#e4d4b4') +
      // the side colonnade running back to the right, with its gaps
      [0, 1, 3, 4, 7, 8].map((k) => column(150 + k * 5.4, 102 - k * 0.4, 38 - k * 0.3, 3.4, false)).join('') +
      P('M140 62 L162 61.2 V67.2 L140 68 Z', '#d2bf98') + P('M184 60.4 L196 60 V66 L184 66.4 Z', '#d2bf98') +
      // the front: eight columns, the entablature over them broken in the middle
      range(8).map((k) => column(42 + k * 14.2, 104, 40, 8.2, true)).join('') +
      R(36, 58, 58, 7, '#e4d4b4') + R(36, 58, 58, 2.5, '#cdb993', none) + windowRow(38, 60.5, 9, 6.2, 3, 3.5, '#bda57c') +
      P('M94 58 L100 58 L97 65 L94 65 Z', '#e4d4b4') + R(110, 58, 38, 7, '#e4d4b4') + R(110, 58, 38, 2.5, '#cdb993', none) + windowRow(112, 60.5, 6, 6.2, 3, 3.5, '#bda57c') +
      // what is left of the pediment
      P('M52 58 L72 50 L76 54 L86 58 Z', '#e6d7b8') + P('M120 58 L126 53 L134 55 L148 58 Z', '#e6d7b8') +
      // blocks fallen on the platform
      R(96, 101, 7, 3, '#d8c6a1') + R(104, 102, 4, 2, '#cdb993');
    return sky('#3f8ed9', '#e4f1fb', '#fff2dc') + cloud(170, 18, 0.8, 0.8) +
      // the rock of the Acropolis: sheer limestone cliffs under the walls, the city below
      rg + P('M0 160 L8 132 L22 124 L28 112 H198 L206 122 L214 130 L220 160 Z', ru) +
      P('M28 112 L22 124 L30 130 L26 142 L40 150 L38 132 Z', '#7f6a4c', none) + P('M198 112 L206 122 L200 136 L210 148 L194 140 Z', '#7f6a4c', none) +
      R(24, 106, 178, 7, '#bfa57e') + range(8).map((k) => L(40 + k * 22, 116, 44 + k * 22, 128, '#a68d68', 0.6)).join('') +
      houses + range(6).map((k) => tree(14 + k * 40, 146, 0.9, '#7d9a5a', '#5f7c43')).join('') +
      `<g transform="translate(12 13) scale(0.86)">${temple}</g>`;
  },

  // The world's tallest building, finished: the Y-shaped tower stepping back in a spiral
  // of setbacks up to its long spire, over the low towers of Downtown Dubai.
  'Burj Khalifa': () => {
    const glass = '#c9d6e2';
    const glassShade = '#8ea3b8';
    const cx = 110;
    // setbacks: [half width, top y] for each of the three wings' steps, from the base up
    const steps = [[22, 150], [19, 128], [16.5, 108], [14, 90], [11.5, 74], [9.5, 60], [7.5, 48], [5.5, 38], [4, 30]];
    let tower = '';
    steps.forEach(([hw, top], k) => {
      const bottom = k === 0 ? 160 : steps[k - 1][1] + 2;
      const left = cx - hw - (k % 2 ? 2 : 0);
      const right = cx + hw + (k % 2 ? 0 : 2);
      tower += R(left, top, right - left, bottom - top, glass, ink('#39485a', 0.5, 0.6)) + R(cx + 1, top, right - cx - 1, bottom - top, glassShade, none);
      tower += range(Math.max(1, Math.round((bottom - top) / 4))).map((r) => L(left + 1, top + 2 + r * 4, right - 1, top + 2 + r * 4, '#6f8499', 0.35, 0.6)).join('');
    });
    tower += P(`M${cx - 3} 30 L${cx - 1.4} 6 L${cx} -2 L${cx + 1.4} 6 L${cx + 3} 30 Z`, '#b9c7d4', ink('#39485a', 0.5, 0.6)) + L(cx, 28, cx, 0, '#eef3f7', 0.5);
    const low = (x, w, h, c) => R(x, 160 - h, w, h, c, ink('#39485a', 0.4, 0.4)) + windowRow(x + 2, 160 - h + 4, Math.floor((w - 3) / 4), 4, 2, h - 8, '#9fb3c7');
    return sky('#5ea6e2', '#f4e4c8', '#ffe7c4') +
      `<rect y="112" width="220" height="48" fill="#e9d5b4" opacity="0.6"/>` +
      low(4, 18, 30, '#b7c1cb') + low(26, 14, 44, '#aab6c2') + low(44, 20, 24, '#c2cad2') + low(68, 12, 36, '#a4b0bc') +
      low(142, 16, 40, '#aab6c2') + low(162, 22, 26, '#b7c1cb') + low(188, 12, 48, '#a4b0bc') + low(202, 18, 22, '#c2cad2') +
      tower;
  },

  // The Art Deco tower of Midtown: setbacks above the five-storey base, the shaft of
  // silver piers, the stepped crown and the mast, among Manhattan's towers.
  'Empire State Building': () => {
    const stone = '#d9d2c4';
    const shade = '#a9a293';
    const cx = 108;
    const block = (hw, top, bottom) =>
      R(cx - hw, top, hw * 2, bottom - top, stone, ink('#3a3f48', 0.5, 0.6)) + R(cx + hw * 0.35, top, hw * 0.65, bottom - top, shade, none) +
      range(Math.floor(hw / 2.2)).map((k) => L(cx - hw + 1.6 + k * 4.4, top + 1, cx - hw + 1.6 + k * 4.4, bottom - 1, '#8d8779', 0.6, 0.8)).join('');
    const tower =
      block(32, 140, 160) + block(26, 120, 141) + block(20, 58, 121) + block(15, 46, 59) + block(11, 38, 47) + block(8, 31, 39) +
      R(cx - 4.5, 18, 9, 14, stone, ink('#3a3f48', 0.5, 0.6)) + R(cx + 1, 18, 3.5, 14, shade, none) +
      P(`M${cx - 3} 18 L${cx - 1.5} 6 H${cx + 1.5} L${cx + 3} 18 Z`, '#c9c2b4', ink('#3a3f48', 0.5, 0.6)) + L(cx, 6, cx, -4, '#6d6a64', 1);
    const far = (x, w, h, c) => R(x, 160 - h, w, h, c, ink('#3a3f48', 0.4, 0.35)) + range(Math.floor(h / 6)).map((r) => windowRow(x + 2, 160 - h + 3 + r * 6, Math.floor((w - 2) / 4), 4, 2, 3, '#f0e6c8')).join('');
    return sky('#2d5ea8', '#f3c58f', '#ffd9a0') +
      far(0, 22, 62, '#6f7785') + far(24, 16, 84, '#7b8391') + far(44, 20, 50, '#687080') + far(150, 18, 76, '#7b8391') + far(170, 24, 56, '#6f7785') + far(196, 24, 90, '#687080') +
      tower + far(60, 16, 40, '#5d6573') + far(136, 14, 34, '#5d6573');
  },

  // I. M. Pei's glass pyramid, whole, in the Cour Napoléon between the Louvre's wings, with
  // its pools and two of the little pyramids.
  'Louvre Pyramid': () => {
    const facade = '#e8dcc2';
    const fshade = '#cbbd9f';
    const roof = '#6d7a86';
    const wing = (x, w, y) =>
      R(x, y, w, 100 - y, facade) + R(x, y - 8, w, 8, roof) + windowRow(x + 3, y + 6, Math.floor((w - 4) / 7), 7, 3, 8, '#8d8472') +
      windowRow(x + 3, y + 20, Math.floor((w - 4) / 7), 7, 3, 8, '#8d8472') + range(Math.floor(w / 14)).map((k) => R(x + 2 + k * 14, y - 13, 4, 5, facade, ink('#3a3f48', 0.4, 0.4))).join('');
    // the pyramid: glass in a diamond lattice
    const apex = [110, 52];
    const left = [62, 108];
    const right = [158, 108];
    const mid = [118, 108];
    const lattice = range(9).map((k) => {
      const t = (k + 1) / 10;
      const a = [apex[0] + (left[0] - apex[0]) * t, apex[1] + (left[1] - apex[1]) * t];
      const b = [apex[0] + (mid[0] - apex[0]) * t, apex[1] + (mid[1] - apex[1]) * t];
      const c = [apex[0] + (right[0] - apex[0]) * t, apex[1] + (right[1] - apex[1]) * t];
      const l1 = [left[0] + (mid[0] - left[0]) * t, 108];
      const r1 = [mid[0] + (right[0] - mid[0]) * t, 108];
      return L(a[0], a[1], b[0], b[1], '#dde8ef', 0.4, 0.8) + L(b[0], b[1], c[0], c[1], '#dde8ef', 0.4, 0.8) +
        L(a[0], a[1], l1[0] + (mid[0] - l1[0]) * 0, 108, '#dde8ef', 0, 0) +
        L(apex[0] + (l1[0] - apex[0]) * 0, apex[1], l1[0], 108, '#dde8ef', 0.35, 0.7) + L(apex[0], apex[1], r1[0], 108, '#dde8ef', 0.35, 0.7);
    }).join('');
    const [pg, pu] = hgrad([[0, '#9fc0d6'], [0.55, '#7ea4bf'], [1, '#56788f']]);
    return sky('#5aa2e0', '#e6f2fb', '#ffffff') + cloud(16, 14, 0.8, 0.8) + cloud(166, 22, 0.7, 0.7) +
      wing(0, 56, 62) + wing(164, 56, 62) + R(56, 70, 108, 30, facade) + R(56, 63, 108, 7, roof) + windowRow(60, 78, 15, 7, 3, 8, '#8d8472') +
      R(0, 100, 220, 60, '#d8d0c0', none) +
      // pools
      P('M0 112 H50 L40 126 H0 Z', '#5f99c4') + P('M170 112 H220 V126 H180 Z', '#5f99c4') + P('M60 118 H160 L170 130 H50 Z', '#6aa5cf') +
      groundShadow(112, 109, 52, 3, 0.3) +
      pg + P(`M${left} L${apex} L${mid} Z`, pu, ink('#2f3f4d', 0.6, 0.7)) + P(`M${mid} L${apex} L${right} Z`, '#5b7d94', ink('#2f3f4d', 0.6, 0.7)) + lattice +
      P('M18 112 L26 102 L34 112 Z', '#7ea4bf', ink('#2f3f4d', 0.5, 0.6)) + P('M186 112 L194 102 L202 112 Z', '#7ea4bf', ink('#2f3f4d', 0.5, 0.6)) +
      `<g opacity="0.25">${P('M64 120 L112 138 L156 120 Z', '#ffffff', none)}</g>`;
  },
  // Rastrelli's baroque palace on Palace Square: the long mint-green front with its white
  // columns in two tiers, the statues and urns along the roof, and the Alexander Column.
  'Winter Palace': () => {
    const green = '#7fbf9a';
    const greenShade = '#5f9c7a';
    const white = '#f4f1e8';
    const bay = (x, w, top) => {
      let o = R(x, top, w, 112 - top, green) + R(x, top, w, 3, white);
      const cols = Math.floor(w / 6);
      o += range(cols).map((k) => R(x + 2 + k * 6, top + 4, 1.6, 52, white, none)).join('');
      o += range(cols - 1).map((k) => P(`M${n(x + 4.4 + k * 6)} ${top + 28} V${top + 20} Q${n(x + 5.9 + k * 6)} ${top + 17} ${n(x + 7.4 + k * 6)} ${top + 20} V${top + 28} Z`, '#e9e2cf', none) +
        R(x + 4.6 + k * 6, top + 36, 2.6, 10, '#e9e2cf', none)).join('');
      o += R(x, top + 31, w, 2, white, none) + R(x, top + 56, w, 2, white, none);
      return o + range(Math.floor(w / 6)).map((k) => R(x + 2.2 + k * 6, top - 5, 1.4, 5, '#eae2cc', none) + C(x + 2.9 + k * 6, top - 6, 1.2, '#eae2cc', none)).join('');
    };
    return sky('#6aa8de', '#eef5fa', '#ffffff') + cloud(12, 12, 0.7, 0.8) +
      bay(0, 44, 58) + bay(44, 38, 52) + bay(82, 56, 48) + bay(138, 38, 52) + bay(176, 44, 58) +
      R(0, 112, 220, 4, '#d6d2c8', none) + R(86, 84, 48, 28, greenShade, none) + arches(90, 112, 3, 14, 10, 22, '#3d5f4c') +
      // the square and the column with its angel
      R(0, 116, 220, 44, '#b9b2a4', none) + range(7).map((k) => L(0, 122 + k * 6, 220, 122 + k * 6, '#a59e90', 0.5)).join('') +
      groundShadow(40, 150, 14, 3, 0.4) + R(32, 138, 16, 12, '#9a8f80') + R(36, 60, 8, 78, '#b07a68') + R(41, 60, 3, 78, '#8a5a4a', none) +
      R(34, 56, 12, 4, '#7c6a5a') + P('M40 56 L38 46 Q40 42 42 46 Z', '#6a6a6a') + P('M38 49 L33 46 M42 49 L47 46', 'none', 'stroke="#6a6a6a" stroke-width="1.2"') +
      L(40, 42, 40, 38, '#6a6a6a', 1);
  },

  // The Capitol on its hill: the cast-iron dome on its ring of columns, crowned by the
  // Statue of Freedom, the central portico and the two wings of the Senate and the House.
  'United States Capitol': () => {
    const white = '#f6f4ee';
    const shade = '#d2cfc5';
    const portico = (x, w, base, h) =>
      R(x, base - h, w, h, white) + range(Math.floor(w / 4.2)).map((k) => R(x + 1.5 + k * 4.2, base - h + 6, 1.8, h - 7, '#e2dfd6', none) + L(x + 3.7 + k * 4.2, base - h + 6, x + 3.7 + k * 4.2, base - 1, '#b8b4a9', 0.5)).join('') +
      P(`M${x - 1} ${base - h} L${x + w / 2} ${base - h - 9} L${x + w + 1} ${base - h} Z`, white) + R(x - 1, base - h, w + 2, 3, '#e6e3da');
    const wing = (x, w) => R(x, 92, w, 24, white) + windowRow(x + 3, 96, Math.floor((w - 4) / 6), 6, 2.6, 5, '#9aa1a8') + windowRow(x + 3, 106, Math.floor((w - 4) / 6), 6, 2.6, 6, '#9aa1a8') + R(x, 90, w, 2.5, '#e6e3da');
    return sky('#3f86d4', '#e2f0fb', '#ffffff') + cloud(14, 18, 0.8, 0.85) + cloud(170, 26, 0.7, 0.75) +
      wing(4, 62) + wing(154, 62) + portico(18, 30, 116, 22) + portico(172, 30, 116, 22) +
      R(64, 84, 92, 32, white) + windowRow(68, 90, 14, 6.2, 2.6, 6, '#9aa1a8') + portico(92, 36, 116, 26) +
      // the drum, the colonnade round it and the dome
      R(80, 74, 60, 10, white) + R(84, 56, 52, 18, white) +
      range(13).map((k) => R(85.6 + k * 3.9, 58, 1.6, 15, '#dcd9cf', none) + L(87.6 + k * 3.9, 58, 87.6 + k * 3.9, 73, '#aaa69b', 0.4)).join('') +
      R(83, 54, 54, 3, '#e6e3da') + R(88, 47, 44, 7, white) + windowRow(91, 49, 10, 4.2, 1.8, 3.5, '#9aa1a8') +
      dome(110, 47, 22, 24, white, shade) + range(5).map((k) => P(`M${92 + k * 9} 47 Q${101 + k * 4.5} 30 110 23`, 'none', 'stroke="#b8b4a9" stroke-width="0.6"')).join('') +
      R(105, 14, 10, 9, white) + range(4).map((k) => R(106 + k * 2.4, 15, 1, 7, '#b8b4a9', none)).join('') + dome(110, 14, 5.5, 4, white, shade) +
      // the Statue of Freedom
      P('M108.8 10.2 L109.2 3.4 Q110 1.8 110.8 3.4 L111.2 10.2 Z', '#5a5a58', none) + C(110, 2.4, 1, '#5a5a58', none) +
      // the lawn and the west front terrace
      R(0, 116, 220, 8, '#e0dcd0') + land(124, '#86c764', '#4f9a3f') + tree(10, 140, 1.4) + tree(206, 140, 1.4) + tree(30, 150, 1.1) + tree(190, 150, 1.1);
  },

  // The war memorial arch at the end of the Kartavya Path: the tall single arch of
  // red and buff sandstone, its stepped attic with a plain carved panel on the frieze (no
  // inscription: the picture must not name the country a question may ask for) and the
  // shallow bowl on top, in the wide lawns with their canals and the empty canopy behind.
  'India Gate': () => {
    const buff = '#dcae82';
    const buffShade = '#b98a5e';
    const red = '#b8664a';
    // the empty sandstone canopy behind the arch: four pillars under a domed roof
    const canopy = (x, y) => R(x - 8, y - 2, 16, 2, buff) + R(x - 7, y - 16, 2.4, 14, buff) + R(x + 4.6, y - 16, 2.4, 14, buffShade) + R(x - 1.2, y - 16, 2.4, 14, buff) +
      R(x - 9, y - 19, 18, 3, buff) + P(`M${x - 7} ${y - 19} Q${x} ${y - 30} ${x + 7} ${y - 19} Z`, buff) + R(x - 0.6, y - 33, 1.2, 4, buffShade, none);
    return sky('#5f9fd8', '#f6e3c7', '#ffe6c2') + cloud(20, 16, 0.7, 0.7) +
      // the wide lawns, the canals along the avenue and the path
      land(118, '#8cc76a', '#5ea84c') + P('M0 140 L70 124 H76 L10 160 H0 Z', '#6fb0d8', none) + P('M220 140 L150 124 H144 L210 160 H220 Z', '#6fb0d8', none) +
      P('M88 160 L102 124 H118 L132 160 Z', '#d8ccb6', none) +
      range(5).map((k) => tree(8 + k * 13, 120 - (k % 2), 0.9) + tree(212 - k * 13, 120 - (k % 2), 0.9)).join('') +
      canopy(178, 120) +
      groundShadow(110, 129, 46, 4, 0.35) +
      // the arch: two piers, the vault and the attic in three steps
      R(74, 40, 72, 88, buff) + R(128, 40, 18, 88, buffShade, none) + R(74, 112, 72, 16, red) + R(74, 76, 72, 4, red, none) +
      P('M92 128 V66 Q110 46 128 66 V128 Z', '#6d7f99') + P('M96 128 V68 Q110 52 124 68 V128 Z', '#8ea3ba', none) +
      R(74, 92, 18, 3, '#c79a6c', none) + R(128, 92, 18, 3, '#a57a50', none) + R(78, 98, 10, 12, '#c79a6c', none) + R(132, 98, 10, 12, '#a57a50', none) +
      R(70, 32, 80, 8, buff) + R(70, 32, 80, 2, '#f0dcb6', none) +
      R(90, 34.5, 40, 3.6, '#d3b481', ink('#8a6a40', 0.4, 0.5)) +
      R(78, 24, 64, 8, buff) + R(130, 24, 12, 8, buffShade, none) + R(88, 18, 44, 6, buff) + R(124, 18, 8, 6, buffShade, none) +
      // the bowl meant for burning oil on anniversaries
      P('M96 18 Q110 8 124 18 Z', buff) + R(106, 8, 8, 3, buffShade);
  },
  // The Horseshoe Falls from the Canadian shore: the emerald river bending into the deep
  // curve of the crest, the mist rising out of the middle of the horseshoe, the tour boat
  // in its blue ponchos below, and the towers of the town with the Skylon on the far bank.
  'Niagara Falls': () => {
    const green = '#3f9f8c';
    const town = (x, w, h, c) => R(x, 56 - h, w, h, c, ink('#3a3f48', 0.4, 0.4)) + windowRow(x + 1.5, 58 - h, Math.floor((w - 2) / 3), 3, 1.4, h - 4, '#e9e3cf');
    return sky('#5b9fdc', '#e3f1fa', '#ffffff') +
      // the far bank: trees and the towers of the town, the Skylon's pod on its mast
      R(0, 46, 220, 14, '#4f8a42', none) + range(16).map((k) => C(6 + k * 14, 48, 7, k % 2 ? '#467c3a' : '#5b9a4b', none)).join('') +
      town(120, 10, 22, '#c9c2b4') + town(132, 8, 30, '#b7b0a2') + town(144, 12, 18, '#d3ccbe') + town(160, 9, 26, '#c2bbad') +
      R(185, 20, 2.4, 36, '#b8b2a6') + E(186.2, 20, 5.5, 3.2, '#e0b446') + E(186.2, 18.2, 4.2, 1.6, '#c9c2b4') +
      // the river above the falls, and the horseshoe crest
      P('M0 60 H220 V66 Q170 66 140 72 Q110 84 80 72 Q50 66 0 66 Z', green) +
      // the curtain: the sides straight down, the horseshoe bending back
      fall(0, 80, 66, 0, 82, 118, green, 10) + fall(140, 220, 66, 138, 220, 118, green, 10) +
      fall(80, 140, 72, 84, 136, 104, green, 8) +
      // the green water curling over the crest, deepest in the horseshoe
      P('M0 66 Q50 66 80 72 Q110 84 140 72 Q170 66 220 66 V70 Q170 70 140 77 Q110 90 80 77 Q50 70 0 70 Z', '#2f8c79', none) +
      L(0, 68, 80, 74, '#bfe8df', 0.6, 0.7) + L(140, 74, 220, 68, '#bfe8df', 0.6, 0.7) +
      mist([[110, 100, 26], [86, 92, 16], [134, 90, 18], [110, 74, 14], [112, 56, 12], [120, 40, 10]], 0.92, 4) +
      // the gorge's river, the boat and its passengers in blue
      water(116, '#3f8f8a', '#1f5f6a', 7) + mist([[110, 118, 34]], 0.7, 6) +
      P('M84 140 H136 L129 149 H91 Z', '#1c4f86') + R(92, 131, 36, 9, '#f4f4f0') + R(96, 126, 28, 5, '#2a6fc0') +
      range(7).map((k) => C(95 + k * 5, 130, 1.7, '#3d7fe0', none)).join('') +
      // the rock wall of the near shore, left
      P('M0 100 Q14 106 18 160 H0 Z', '#6d5a44') + P('M0 112 Q8 118 10 160 H0 Z', '#584836', none);
  },

  // The Smoke that Thunders, seen from the rim across the chasm: the whole width of the
  // Zambezi dropping in one straight, unbroken curtain into a narrow, deep basalt gorge, the
  // spray towering far above the lip with a rainbow in it, and the dry bush of the plateau
  // on both rims (flat-topped acacias above, scrub and rock in front).
  'Victoria Falls': () => {
    const basalt = '#4a3d33';
    const acacia = (x, y, s = 1) =>
      `<g transform="translate(${x} ${y}) scale(${s})">${P('M0 0 L-0.6 -7 M0 -4 L2.6 -8', 'none', 'stroke="#5a4632" stroke-width="1" stroke-linecap="round"')}${E(0, -8.5, 7, 2.2, '#6f7a3a', none)}${E(-1, -9.3, 5, 1.4, '#86904a', none)}</g>`;
    const [cg, cu] = vgrad([[0, '#c9d6d2'], [0.18, '#eef5f4'], [1, '#ffffff']]);
    let out = sky('#5f9dd6', '#efe4c8', '#fff0d0') +
      // the plateau above the falls: dry grass, the acacias, the river running to the lip
      P('M0 38 Q110 34 220 38 V54 H0 Z', '#c8b37a', none) + P('M0 44 Q110 41 220 44 V54 H0 Z', '#b59e62', none) +
      [8, 26, 44, 70, 96, 128, 150, 176, 198, 214].map((x, k) => acacia(x, 41 + (k % 3), 0.8 + (k % 2) * 0.2)).join('') +
      R(0, 49, 220, 5, '#7ea0ab', none) + L(0, 51, 220, 51, '#d8e8ea', 0.5, 0.6) +
      // the lip: one straight line across the whole picture
      R(0, 53.5, 220, 1.6, '#3b3128', none) +
      // the curtain, the full width, into the gorge
      cg + R(0, 55, 220, 63, cu, none) +
      range(44).map((k) => L(2 + k * 5, 56, 2 + k * 5 + (k % 3) - 1, 116, '#8aa3a6', 0.8, 0.55)).join('') +
      // dark basalt showing where the dry-season curtain thins, never a break in the line
      [[30, 6], [92, 4], [166, 5]].map(([x, w]) => P(`M${x} 56 Q${x + w / 2} 66 ${x + 1} 74 Q${x + w} 68 ${x + w} 56 Z`, basalt, none)).join('') +
      // the narrow gorge: the near wall's black basalt, a sliver of river far below
      P('M0 118 H220 V126 H0 Z', '#2f4a52', none) + P('M0 121 Q110 119 220 121 V123 Q110 121 0 123 Z', '#5d8c94', none) +
      // the spray: a column rising out of the gorge far above the lip
      mist([[20, 112, 18], [56, 108, 22], [100, 104, 24], [146, 108, 22], [194, 112, 18], [70, 84, 20], [96, 70, 24], [140, 76, 20], [112, 50, 24], [96, 34, 20], [128, 28, 22], [112, 12, 18], [140, 8, 14], [84, 14, 12]], 0.95, 4) +
      // the rainbow standing in the spray over the gorge
      ['#ff5d5d', '#ffa347', '#ffe04d', '#6fd36f', '#5aa9ff', '#9a7dff'].map((c, k) => `<path d="M${18 + k * 2} 126 A${92 - k * 2} ${78 - k * 2} 0 0 1 ${202 - k * 2} 126" fill="none" stroke="${c}" stroke-width="2" stroke-opacity="0.62"/>`).join('') +
      // the near rim: dry scrub, red-brown rock and a sheer drop
      P('M0 126 H220 V160 H0 Z', '#b49a64', none) + P('M0 126 Q40 123 80 127 T160 126 T220 128 V132 Q160 130 110 133 T0 131 Z', '#7a5a3a', none) +
      P('M0 140 Q50 134 110 140 T220 138 V160 H0 Z', '#a58a52', none);
    out += [[12, 142, 8], [38, 148, 6], [186, 144, 9], [208, 150, 7], [150, 152, 5], [66, 154, 5]].map(([x, y, r]) => E(x, y, r, r * 0.6, '#7f8444', none) + E(x - r * 0.3, y - r * 0.25, r * 0.6, r * 0.35, '#989c56', none)).join('');
    out += acacia(24, 138, 1.6) + acacia(196, 136, 1.4);
    return out;
  },

  // The falls of the Iguazu seen from the walkway over the river: a wide horseshoe of many
  // separate falls of brown water, each parted from the next by a wooded island, the
  // Devil's Throat lost in its own spray at the back of the horseshoe, rainforest all round,
  // and the walkway with its visitors running out to the Throat's edge.
  'Iguazu Falls': () => {
    const river = '#a67a4c';
    // the horseshoe's rim: an arc from the near left round the back to the near right
    const at = (t, dy = 0) => [110 - 106 * Math.cos(t), 78 - 42 * Math.sin(t) + dy];
    // a fall nearer the viewer (at the horseshoe's arms) drops further down the picture
    const drop = (t) => 28 + 34 * (1 - Math.sin(t));
    const clump = (x, y, r) => C(x, y, r, '#2f7a34', none) + C(x - r * 0.5, y - r * 0.4, r * 0.7, '#3f8f3c', none) + C(x + r * 0.6, y - r * 0.2, r * 0.6, '#4fa044', none);
    const curve = (t0, t1, dy, k = 8) => range(k + 1).map((i) => at(t0 + ((t1 - t0) * i) / k, dy(t0 + ((t1 - t0) * i) / k)));
    const pts = (a) => a.map(([x, y]) => `${n(x)} ${n(y)}`).join(' L');
    let out = sky('#5a9fd8', '#e8f3f6', '#ffffff') + cloud(160, 6, 0.6, 0.8) +
      // the rainforest beyond the river
      P('M0 20 Q110 12 220 20 V60 H0 Z', '#3a7a36', none) + range(16).map((k) => clump(k * 14 + 4, 22 + (k % 3) * 2, 7)).join('');
    // the brown river above the falls, filling the horseshoe's top
    out += P(`M0 ${n(at(0)[1] - 30)} Q110 20 220 ${n(at(Math.PI)[1] - 30)} V${n(at(Math.PI)[1])} L${pts(curve(Math.PI, 0, () => 0, 24))} Z`, river, none);
    // the basin the falls drop into, brown and churning
    const [bd, bu] = vgrad([[0, '#8a6a46'], [1, '#5e4630']]);
    out += bd + P(`M0 ${n(at(0, drop(0))[1])} L${pts(curve(0, Math.PI, drop, 24))} L220 160 H0 Z`, bu, none) +
      range(10).map((k) => {
        const x = k < 5 ? 44 + k * 11 : 126 + (k - 5) * 11;
        const y = 90 + ((k * 7) % 5) * 4;
        return L(x, y, x + 7, y, '#e6d6c0', 0.7, 0.45);
      }).join('');
    // the falls, each its own curtain, and the wooded islands between them
    const spans = [[0.02, 0.2], [0.26, 0.42], [0.48, 0.62], [0.68, 0.86], [0.92, 1.16], [1.2, 1.94], [1.98, 2.2], [2.26, 2.44], [2.5, 2.68], [2.74, 2.92], [2.98, 3.12]];
    const [fg, fu] = vgrad([[0, '#c9a47a'], [0.3, '#f4efe6'], [1, '#ffffff']]);
    out += fg;
    for (const [a, b] of spans) {
      const top = curve(a, b, () => 0, 6);
      const bottom = curve(b, a, drop, 6);
      out += P(`M${pts(top)} L${pts(bottom)} Z`, fu, none);
      for (let s = 1; s < 4; ++s) {
        const t = a + ((b - a) * s) / 4;
        const [x0, y0] = at(t);
        const [x1, y1] = at(t, drop(t));
        out += L(x0, y0 + 1, x1, y1 - 1, '#b8a084', 0.6, 0.5);
      }
    }
    for (const [a] of spans.slice(1)) {
      const t = a - 0.03;
      const [x, y] = at(t);
      const r = 4 + 4 * (1 - Math.sin(t));
      out += clump(x, y + 2, r) + clump(x, y + drop(t) * 0.55, r * 0.9);
    }
    // the Devil's Throat: the deepest fall at the back, lost in spray
    out += mist([[110, 50, 14], [98, 58, 12], [122, 58, 12], [110, 68, 16], [110, 34, 9], [118, 24, 7]], 0.9, 4) +
      mist(range(11).map((k) => [...at(0.2 + k * 0.27, drop(0.2 + k * 0.27) + 2), 9]), 0.75, 4);
    // the wooded islands of the lower river, and the near rainforest
    out += P('M0 116 Q50 106 96 114 V128 Q50 122 0 130 Z', '#2f6f30', none) + P('M124 114 Q170 106 220 116 V130 Q170 122 124 128 Z', '#2f6f30', none) +
      range(7).map((k) => clump(8 + k * 13, 112 - (k % 2) * 2, 6) + clump(212 - k * 13, 112 - (k % 2) * 2, 6)).join('') +
      clump(8, 128, 16) + clump(26, 146, 14) + clump(4, 156, 12) + clump(212, 128, 16) + clump(194, 146, 14) + clump(216, 156, 12);
    // the walkway on its stilts across the river, out to the Throat, and its visitors
    out += P('M101 160 L108 92 H112 L119 160 Z', '#8e959c', none) + P('M103 160 L108.8 92 H111.2 L117 160 Z', '#b9bfc4', none) +
      range(6).map((k) => {
        const y = 152 - k * 11;
        const half = 8.5 - k * 1.1;
        return L(110 - half, y, 110 - half, y + 4, '#6f767d', 0.7) + L(110 + half, y, 110 + half, y + 4, '#6f767d', 0.7);
      }).join('') +
      [[107, 150, 1.8, '#e85a4a'], [113, 138, 1.6, '#f2c14e'], [108.5, 126, 1.4, '#4aa3e8'], [111.5, 114, 1.2, '#e85a4a'], [109.5, 103, 1, '#f2c14e']]
        .map(([x, y, r, c]) => C(x, y - r * 2.2, r * 0.8, '#7a5238', none) + R(x - r * 0.8, y - r * 1.6, r * 1.6, r * 2.6, c, none)).join('');
    return out;
  },

  // The perfect cone with its snow streaming down the gullies, seen past the five-storeyed
  // Chureito Pagoda among cherry blossom.
  'Mount Fuji': () => {
    const [mg, mu] = hgrad([[0, '#5d79a8'], [0.5, '#4a6694'], [1, '#2f4a78']]);
    const snow = 'M86 56 L102 32 Q110 28 118 32 L134 56 L128 52 L124 60 L119 53 L114 62 L110 54 L105 63 L101 53 L96 61 L92 52 Z';
    const blossom = (x, y, r) => C(x, y, r, '#f7c6d4', none) + C(x - r * 0.5, y - r * 0.3, r * 0.6, '#fbdbe4', none) + C(x + r * 0.5, y + r * 0.2, r * 0.5, '#eeaec2', none);
    const roof = (y, w) => P(`M${n(42 - w / 2 - 3)} ${y} Q${n(42)} ${y - 5} ${n(42 + w / 2 + 3)} ${y} L${n(42 + w / 2)} ${y + 2} H${n(42 - w / 2)} Z`, '#5a2f2a');
    let pagoda = '';
    range(5).forEach((k) => {
      const w = 24 - k * 3;
      const y = 132 - k * 11;
      pagoda += R(42 - w / 2 + 2, y - 9, w - 4, 9, '#d2452f') + roof(y - 9, w);
    });
    pagoda += L(42, 76, 42, 66, '#3a2a22', 1);
    return sky('#6fa8e0', '#fbe2d2', '#ffe3cf') +
      mg + P('M10 118 Q60 96 86 56 L102 32 Q110 28 118 32 L134 56 Q160 96 210 118 Z', mu) + P(snow, '#f6f8fb', ink('#8fa3bf', 0.5, 0.6)) +
      P('M110 30 L118 32 L134 56 L128 52 L124 60 L119 53 L114 62 L110 54 Z', '#d8e0ec', none) +
      // the wooded foothills, the town and the blossom
      P('M0 116 Q40 106 80 114 T160 112 T220 116 V160 H0 Z', '#4f7f4a', none) + P('M0 128 Q50 120 110 126 T220 124 V160 H0 Z', '#3f6b3c', none) +
      windowRow(120, 128, 10, 9, 6, 4, '#e8e2d6') +
      pagoda + blossom(14, 124, 14) + blossom(32, 146, 14) + blossom(70, 142, 16) + blossom(12, 98, 11) + blossom(196, 146, 16) + blossom(172, 152, 12);
  },

  // The dark summit pyramid of the Himalayas, the jet stream tearing a plume of snow off
  // its top, Nuptse's ridge before it, and prayer flags strung over the Khumbu glacier.
  'Mount Everest': () => {
    const peakClip = id('peak');
    const [rg, ru] = hgrad([[0, '#6b7689'], [0.45, '#4a5568'], [1, '#2c3444']]);
    return sky('#1f4f9a', '#bcd8f0', '#e6f0fa') +
      // the plume
      mist(range(18).map((k) => [128 + k * 5, 32 + k * 0.9 + Math.sin(k) * 1.2, 4 + k * 0.35]), 0.8, 2.6) +
      // Everest's summit pyramid, snow on its ledges
      rg + P('M60 110 L104 44 L124 30 L140 40 L176 110 Z', ru) +
      P('M124 30 L132 36 L126 40 L118 38 Z', '#f4f7fb', none) + P('M104 44 L112 52 L106 60 L98 56 Z', '#eef2f8', none) +
      P('M120 46 L130 54 L122 62 L116 56 Z', '#e9eef5', none) + P('M136 56 L150 70 L142 76 L134 66 Z', '#e4eaf2', none) +
      P('M90 74 L100 80 L92 88 L84 86 Z', '#e4eaf2', none) +
      // the rock of the pyramid: the pale Yellow Band slanting across below the summit, the
      // darker strata, the snow in the couloirs of the face and the lit south-east ridge
      `<clipPath id="${peakClip}"><path d="M60 110 L104 44 L124 30 L140 40 L176 110 Z"/></clipPath>` +
      `<g clip-path="url(#${peakClip})">` +
      P('M60 58 L176 44 L176 52 L60 68 Z', '#b6a27a', none) +
      range(7).map((k) => L(50, 74 + k * 7, 186, 62 + k * 7, '#3a4354', 0.6, 0.35)).join('') +
      range(5).map((k) => {
        // a snow couloir down the face, wide at its top and thinning below
        const [x, y, len] = [96 + k * 11, 70 + (k % 2) * 8, 16 + (k % 3) * 6];
        return P(`M${x - 2.4} ${y} L${x + 2.4} ${y} L${x - 2 + k * 0.8} ${y + len} Z`, '#e9eef5', 'stroke="none" fill-opacity="0.8"');
      }).join('') +
      '</g>' +
      P('M124 30 L140 40 L176 110', 'none', 'stroke="#8d98ab" stroke-width="1.2" stroke-linejoin="round"') +
      // Lhotse right, Nuptse's long ridge in front, in snow
      P('M150 110 L186 62 L200 70 L220 96 V110 Z', '#7b879a') + P('M186 62 L200 70 L194 74 L184 68 Z', '#f4f7fb', none) +
      P('M0 118 L34 84 L58 92 L84 70 L112 96 L140 88 L170 104 L220 100 V124 H0 Z', '#eef2f7', ink('#6f7c90', 0.6, 0.6)) +
      P('M34 84 L44 100 L58 92 L72 106 L84 70 L92 98 L112 96', 'none', 'stroke="#b9c5d4" stroke-width="0.8"') +
      // the glacier and the moraine of base camp
      P('M0 124 H220 V160 H0 Z', '#c9d1da', none) + P('M0 134 Q60 128 110 136 T220 132 V160 H0 Z', '#9a9184', none) +
      E(170, 146, 8, 3, '#e8a33a') + E(186, 150, 7, 2.6, '#e8563a') +
      // the prayer flags
      P('M0 118 Q60 140 130 122', 'none', 'stroke="#6b5a4a" stroke-width="0.5"') +
      range(16).map((k) => {
        const t = k / 16;
        const x = t * 130;
        const y = 118 + 44 * t * (1 - t) * 1.1 + (t > 0.8 ? -4 * (t - 0.8) * 10 : 0) * 0;
        return R(x, y + 0.5, 5, 5, ['#2f6fd0', '#ffffff', '#d23b32', '#2f9e4a', '#f2c230'][k % 5], none);
      }).join('');
  },

  // The Matterhorn alone above Zermatt: the steep pyramid with its summit hooked over to
  // the east, its north and east faces lit by the morning, snow on its ledges.
  Matterhorn: () => {
    const hornClip = id('horn');
    const chalet = (x, y, s) =>
      `<g transform="translate(${x} ${y}) scale(${s})">${R(-8, -8, 16, 8, '#f1ece2')}${R(-8, -14, 16, 6, '#7a4a2a')}${P('M-10 -14 L0 -21 L10 -14 Z', '#4a3326')}${windowRow(-6, -12.5, 3, 4.6, 2.6, 3, '#f4e2b0')}${windowRow(-6, -6, 3, 4.6, 2.6, 3, '#5b6a78')}</g>`;
    return sky('#2f6fc4', '#d7e9f8', '#fff1dc') + cloud(20, 70, 0.8, 0.7) +
      // the far ridges
      P('M0 100 L30 80 L52 92 L72 78 L90 98 H0 Z', '#a9b7c8', none) + P('M150 100 L176 76 L196 88 L220 74 V100 Z', '#a9b7c8', none) +
      // the horn: the lit east face and the shaded north face
      P('M70 112 L104 50 L110 26 Q116 18 122 22 L118 34 L150 112 Z', '#b38b69', ink('#3a2e28', 0.6, 0.6)) +
      P('M118 34 L122 22 L150 112 H124 Z', '#6f5a4c', none) +
      P('M110 26 Q116 18 122 22 L119 30 Q114 28 112 34 Z', '#fbfbf8', none) + P('M100 60 L110 56 L106 68 L96 70 Z', '#f4f6f8', none) +
      P('M116 50 L124 54 L120 64 L112 62 Z', '#eef2f6', none) + P('M88 84 L100 86 L94 96 L82 96 Z', '#eef2f6', none) + P('M126 76 L136 86 L128 92 Z', '#dfe6ee', none) +
      // the rock: bands of strata across both faces, snow lying in the gullies and on the
      // ledges, and the Hörnli ridge catching the light between the faces
      `<clipPath id="${hornClip}"><path d="M70 112 L104 50 L110 26 Q116 18 122 22 L118 34 L150 112 Z"/></clipPath>` +
      `<g clip-path="url(#${hornClip})">` +
      range(9).map((k) => L(60, 44 + k * 8.4, 160, 36 + k * 8.4 + (k % 2) * 2, k % 2 ? '#6a5446' : '#927257', 0.7, 0.45)).join('') +
      range(6).map((k) => {
        // a snow couloir: wide where it starts under a ledge, thinning to a point below
        const [x, y, len] = [94 + k * 8, 58 + (k % 3) * 7, 14 + (k % 3) * 5];
        return P(`M${x - 2} ${y} L${x + 2} ${y} L${x - 3 - k * 0.5} ${y + len} Z`, '#f1f4f8', 'stroke="none" fill-opacity="0.85"');
      }).join('') +
      range(5).map((k) => P(`M${121 + k * 5} ${46 + k * 12} l5 2 l-2 3 Z`, '#eef2f6', none)).join('') +
      '</g>' +
      P('M118 34 L150 112', 'none', 'stroke="#e2b486" stroke-width="1.4" stroke-linecap="round"') +
      // the meadow, the larches and the village
      P('M0 108 Q60 100 110 110 T220 106 V160 H0 Z', '#7fba5a', none) + P('M0 126 Q60 118 110 126 T220 122 V160 H0 Z', '#5f9f48', none) +
      range(7).map((k) => `<g transform="translate(${12 + k * 30} ${118 + (k % 2) * 6})">${P('M0 -16 L5 0 H-5 Z', '#2f6a3a', none)}</g>`).join('') +
      chalet(40, 148, 1.1) + chalet(70, 152, 1.3) + chalet(150, 150, 1.2) + chalet(182, 148, 1);
  },

  // The long flat top of Table Mountain above Cape Town, its tablecloth of cloud pouring
  // over the edge, Devil's Peak to the left and the sharp cone of Lion's Head to the right.
  'Table Mountain': () => {
    const [mg, mu] = vgrad([[0, '#8a8f7a'], [1, '#5f6a52']]);
    return sky('#3f8ed6', '#e2f0fa', '#ffffff') +
      mg + P('M0 104 L14 74 L26 60 L40 50 L58 46 H164 L172 52 L180 76 L190 90 L200 64 L208 58 L214 66 L220 80 V110 H0 Z', mu) +
      // the cliffs of the front face
      range(14).map((k) => L(62 + k * 7.4, 48, 60 + k * 7.6, 84 + (k % 3) * 4, '#4f5a44', 0.6, 0.6)).join('') +
      // the tablecloth
      mist([...range(22).map((k) => [60 + k * 5, 44 + Math.sin(k * 1.7) * 1.2, 5]), [80, 52, 5], [100, 54, 5], [124, 53, 5], [146, 55, 5]], 0.75, 3.2) +
      P('M56 47 Q110 41 166 47 Q150 50 130 49 Q110 52 90 49 Q70 50 56 47 Z', '#ffffff', none) +
      // the city at its foot and the harbour
      P('M0 104 H220 V124 H0 Z', '#cdbfa6', none) +
      range(26).map((k) => R(2 + k * 8.4, 110 - (k * 7) % 12, 6, 14 + (k * 7) % 12, ['#f2ede2', '#e2d8c6', '#d4c8b2'][k % 3], ink('#3a3f48', 0.3, 0.4))).join('') +
      R(120, 92, 6, 32, '#e2d8c6', ink('#3a3f48', 0.4, 0.4)) + R(150, 96, 7, 28, '#f2ede2', ink('#3a3f48', 0.4, 0.4)) +
      water(124, '#3f8fcf', '#1f5f99', 8) + P('M150 140 L176 140 L172 144 H154 Z', '#f4f4f0') + L(163, 140, 163, 128, '#6b6b6b', 0.6) + P('M163 128 L170 138 H163 Z', '#ffffff');
  },

  // The granite dome rising straight out of Guanabara Bay beside the smaller Urca hill,
  // the cable car on its wires between them, and the Botafogo shore with its boats.
  'Sugarloaf Mountain': () => {
    const [rg, ru] = hgrad([[0, '#8b8f83'], [0.5, '#6f7466'], [1, '#4a5046']]);
    return sky('#3f8ed6', '#e6f2fb', '#ffe9d2') + cloud(20, 24, 0.8, 0.8) +
      // the far mountains across the bay
      P('M0 110 Q30 96 60 104 T120 100 T220 104 V116 H0 Z', '#9fb3a6', none) +
      // Urca hill, green
      P('M60 118 Q70 88 96 84 Q118 86 128 118 Z', '#5f8a4a') +
      // the Sugarloaf: bare rock with a little forest on its flank
      rg + P('M130 118 Q132 70 148 44 Q160 28 172 36 Q186 52 190 118 Z', ru) +
      P('M134 118 Q136 96 146 86 Q150 100 160 104 Q170 110 176 118 Z', '#4f7a40', none) +
      L(150, 50, 146, 110, '#5a5f55', 0.5, 0.6) + L(162, 40, 164, 108, '#5a5f55', 0.5, 0.6) +
      // the cable car's wires and car
      L(96, 84, 160, 36, '#3a3a3a', 0.6) + L(96, 86, 160, 38, '#3a3a3a', 0.6) +
      R(122, 63, 8, 6, '#d9d4c8', ink('#3a3a3a', 0.5, 0.8)) + L(126, 63, 126, 64.5 - 4, '#3a3a3a', 0.6) +
      R(124, 65, 4, 2, '#7aa6c9', none) +
      // the bay and its boats
      water(116, '#3f8fcf', '#1f5f99', 9) +
      range(5).map((k) => `<g transform="translate(${20 + k * 22} ${132 + (k % 2) * 8})">${P('M0 0 H12 L10 3 H2 Z', '#ffffff')}${L(6, 0, 6, -10, '#6b6b6b', 0.5)}${P('M6 -10 L11 -1 H6 Z', '#ffffff', none)}</g>`).join('') +
      P('M0 150 Q60 144 110 152 T220 150 V160 H0 Z', '#e6d6b0', none);
  },
  // Hagia Sophia: the great shallow dome on its ring of forty windows, the half-domes and
  // massive buttresses of the church in its pink-ochre plaster, and the four minarets of
  // different builders, thicker at the east than at the west.
  'Hagia Sophia': () => {
    const wall = '#d99a7a';
    const wallShade = '#b8785c';
    const lead = '#8a97a3';
    const leadShade = '#65727e';
    return sky('#4f95d8', '#f0e6da', '#ffe6cf') + cloud(170, 12, 0.7, 0.8) +
      // the minarets: two slender at the west, one thick and one fluted at the east
      minaret(22, 124, 84, 4.4, '#ece6da', '#cfc8ba', '#7d8a96', [0.6, 0.8]) + minaret(198, 124, 84, 4.4, '#ece6da', '#cfc8ba', '#7d8a96', [0.6, 0.8]) +
      minaret(46, 124, 72, 6.4, '#e3c9a8', '#c4a684', '#7d8a96', [0.7]) + minaret(174, 124, 72, 6.4, '#d8c0a0', '#b99f80', '#7d8a96', [0.7]) +
      // the buttresses and the body
      R(52, 84, 116, 40, wall) + R(140, 84, 28, 40, wallShade, none) +
      R(56, 70, 14, 54, wall) + R(150, 70, 14, 54, wallShade) + R(80, 76, 10, 48, wall) + R(130, 76, 10, 48, wallShade) +
      arches(94, 120, 5, 7, 4, 10, '#8a5a44') + arches(60, 104, 2, 6, 3, 8, '#8a5a44') + arches(152, 104, 2, 6, 3, 8, '#6f4a38') +
      // the half-domes and the main dome on its drum of windows
      dome(80, 84, 16, 10, lead, leadShade) + dome(140, 84, 16, 10, lead, leadShade) +
      R(84, 62, 52, 14, wall) + R(120, 62, 16, 14, wallShade, none) + windowRow(86, 66, 13, 3.9, 2, 6, '#6f4a38') +
      dome(110, 62, 30, 19, lead, leadShade) + range(7).map((k) => P(`M${84 + k * 8.6} 62 Q${97 + k * 4.3} 48 110 43`, 'none', 'stroke="#5f6b76" stroke-width="0.5" stroke-opacity="0.6"')).join('') +
      L(110, 43, 110, 35, '#c9a227', 0.9) + P('M108 36 Q110 31 112 36', 'none', 'stroke="#c9a227" stroke-width="0.8"') +
      // the garden in front
      R(0, 124, 220, 6, '#cfc2ad', none) + land(130, '#8cc76a', '#5ea84c') + range(7).map((k) => tree(12 + k * 33, 146 + (k % 2) * 5, 1.3)).join('');
  },

  // The Sultan Ahmed Mosque: the cascade of grey domes and half-domes stepping up to the
  // central dome, and the six slender minarets with their balconies, over the courtyard.
  'Blue Mosque': () => {
    const stone = '#c9ced6';
    const stoneShade = '#9aa2ae';
    const leadLit = '#aab8c8';
    const leadShade = '#6f7f92';
    return sky('#5a8fd0', '#f2d9c4', '#ffd9b8') +
      // six minarets: four at the mosque's corners, two at the courtyard's far corners
      minaret(14, 126, 78, 3.6, '#eef0f2', '#ccd1d8', '#6f7f92', [0.56, 0.72, 0.88]) + minaret(206, 126, 78, 3.6, '#eef0f2', '#ccd1d8', '#6f7f92', [0.56, 0.72, 0.88]) +
      minaret(44, 126, 88, 3.8, '#eef0f2', '#ccd1d8', '#6f7f92', [0.56, 0.72, 0.88]) + minaret(176, 126, 88, 3.8, '#eef0f2', '#ccd1d8', '#6f7f92', [0.56, 0.72, 0.88]) +
      minaret(60, 126, 82, 3.6, '#eef0f2', '#ccd1d8', '#6f7f92', [0.6, 0.8]) + minaret(160, 126, 82, 3.6, '#eef0f2', '#ccd1d8', '#6f7f92', [0.6, 0.8]) +
      // the courtyard arcade and its little domes
      R(20, 108, 180, 18, stone) + arches(24, 126, 22, 8, 5, 12, '#6f7a86') +
      range(14).map((k) => dome(28 + k * 12, 108, 5, 4, leadLit, leadShade, ink('#3a4450', 0.4, 0.5))).join('') +
      // the prayer hall: small domes, the four half-domes, the central dome
      R(66, 86, 88, 22, stone) + R(130, 86, 24, 22, stoneShade, none) + windowRow(70, 92, 11, 8, 3, 6, '#6f7a86') +
      dome(72, 86, 8, 7, leadLit, leadShade) + dome(148, 86, 8, 7, leadLit, leadShade) +
      dome(86, 80, 12, 9, leadLit, leadShade) + dome(134, 80, 12, 9, leadLit, leadShade) + R(82, 78, 56, 8, stone) +
      dome(110, 76, 22, 12, leadLit, leadShade) + R(90, 62, 40, 14, stone) + windowRow(92, 66, 10, 3.9, 2, 6, '#6f7a86') +
      dome(110, 62, 22, 16, leadLit, leadShade) + L(110, 46, 110, 38, '#c9a227', 0.9) + P('M108 39 Q110 34 112 39', 'none', 'stroke="#c9a227" stroke-width="0.8"') +
      // the square with its tulips
      R(0, 126, 220, 34, '#d8cfc0', none) + R(0, 140, 220, 20, '#7fb85e', none) +
      range(30).map((k) => C(4 + k * 7.3, 146 + (k % 3) * 4, 1.6, ['#e8453c', '#f2c230', '#e86aa0'][k % 3], none)).join('');
  },
  // The Golden Gate in International Orange: the two Art Deco towers, the main cables
  // sweeping from the anchorages over the towers, the suspenders hanging from the cables
  // to the deck, over the strait with the Marin Headlands behind.
  'Golden Gate Bridge': () => {
    const orange = '#c0442c';
    const orangeShade = '#8f2e1e';
    const deck = 104;
    const towers = [64, 156];
    const top = 34;
    // the main cable: a parabola between the tower tops, and half-parabolas to the shores
    const cableY = (x) => {
      if (x < towers[0]) return top + ((towers[0] - x) / (towers[0] + 20)) * (deck - 4 - top);
      if (x > towers[1]) return top + ((x - towers[1]) / (240 - towers[1])) * (deck - 4 - top);
      const t = (x - (towers[0] + towers[1]) / 2) / ((towers[1] - towers[0]) / 2);
      return deck - 10 - (deck - 10 - top) * t * t;
    };
    let cable = '';
    for (let x = -10; x <= 230; x += 2) cable += `${x === -10 ? 'M' : 'L'}${x} ${n(cableY(x))}`;
    const suspenders = range(60).map((k) => {
      const x = -4 + k * 4;
      if (Math.abs(x - towers[0]) < 3 || Math.abs(x - towers[1]) < 3) return '';
      const y = cableY(x);
      return y < deck - 1 ? L(x, y, x, deck, orange, 0.45, 0.9) : '';
    }).join('');
    const tower = (x) =>
      R(x - 7, top - 2, 4.5, deck + 30 - top, orange) + R(x + 2.5, top - 2, 4.5, deck + 30 - top, orangeShade) +
      [top + 4, top + 22, top + 42, top + 62].map((y) => R(x - 7, y, 14, 3.4, orange)).join('') +
      range(3).map((k) => R(x - 6, top + 8 + k * 20, 2, 10, '#d96a4a', none)).join('') + R(x - 8, top - 4, 16, 3, '#cf5638');
    return sky('#7fb6e0', '#f4e3d0', '#ffffff') +
      // the headlands and the fog drifting over them
      P('M0 88 Q30 70 70 82 T140 76 T220 84 V112 H0 Z', '#8a9a6a', none) + P('M120 84 Q160 66 220 74 V112 H120 Z', '#768a5a', none) +
      mist([[150, 74, 10], [170, 70, 12], [192, 74, 10], [210, 78, 9]], 0.7, 3) +
      water(108, '#4a8fc0', '#1f5a8a', 9) +
      tower(towers[0]) + tower(towers[1]) +
      `<path d="${cable}" fill="none" stroke="${orangeShade}" stroke-width="1.6"/>` + suspenders +
      R(-2, deck, 224, 4, orange) + R(-2, deck + 4, 224, 2.4, orangeShade, none) + range(28).map((k) => L(k * 8, deck + 4, k * 8 + 4, deck + 6.4, orange, 0.6)).join('');
  },

  // Toronto's concrete needle: the tripod of flared legs, the tall tapering shaft, the main
  // pod with its window band and glass-floor ring, the SkyPod above and the long antenna,
  // beside the white dome of the stadium on the lakefront.
  'CN Tower': () => {
    const concrete = '#d8d4cc';
    const shade = '#aaa59b';
    const low = (x, w, h, c) => R(x, 128 - h, w, h, c, ink('#3a3f48', 0.4, 0.4)) + range(Math.floor(h / 5)).map((r) => windowRow(x + 1.5, 130 - h + r * 5, Math.floor((w - 2) / 3.4), 3.4, 1.6, 2.4, '#a9c4dc')).join('');
    return sky('#3f8ed6', '#e4f1fa', '#ffffff') + cloud(150, 22, 0.8, 0.8) +
      low(0, 18, 44, '#7f8fa3') + low(20, 14, 60, '#9aa8b8') + low(36, 16, 36, '#6f7f93') + low(150, 14, 52, '#8a99aa') + low(166, 20, 38, '#6f7f93') + low(188, 16, 64, '#9aa8b8') + low(206, 14, 30, '#7f8fa3') +
      // the stadium's dome
      dome(140, 128, 22, 12, '#f2f2ee', '#c9cbc8') +
      // the shaft: the concrete tripod, three fluted legs flaring out to the ground and
      // merging into one tapering column
      P('M84 128 Q98 112 104 72 H107 L100 128 Z', concrete) + P('M136 128 Q122 112 116 72 H113 L120 128 Z', shade) +
      P('M100 128 L105 66 H115 L120 128 Z', concrete) + P('M110 66 H115 L120 128 H111 Z', shade, none) +
      L(107.5, 70, 106, 126, '#b9b5ad', 0.6) + L(112.5, 70, 114, 126, '#8f8a80', 0.6) +
      P('M105.5 66 L107 40 H113 L114.5 66 Z', concrete) +
      // the main pod: the white rings, the dark band of the restaurant's windows and, under
      // them, the glass floor's ring
      E(110, 67, 16, 4.5, '#c9c5bd') + R(94, 60, 32, 7, '#3f5468', ink()) + R(94, 60, 32, 2.2, '#a9c4dc', none) +
      E(110, 60, 16, 3.4, '#e8e4dc') + R(96, 53, 28, 7, '#7f95aa', ink()) + R(98, 55, 24, 2.6, '#c2d6e6', none) + E(110, 53, 14, 2.8, '#e2ded6') +
      R(106.5, 36, 7, 5, '#c9c5bd') + E(110, 36, 4, 1.5, '#e2ded6') +
      // the antenna
      P('M108.6 36 L109.4 4 H110.6 L111.4 36 Z', '#b9b5ad', ink('#3a3f48', 0.4, 0.5)) + range(6).map((k) => L(108.8, 30 - k * 4, 111.2, 30 - k * 4, '#8a857c', 0.4)).join('') +
      // Lake Ontario in front
      water(128, '#4a8fc0', '#215f99', 7);
  },

  // Seattle's Space Needle: the flying saucer of its halo and restaurant on three waisted
  // pairs of legs, with Mount Rainier white on the horizon.
  'Space Needle': () => {
    const white = '#f4f4f0';
    const shade = '#c9cbc8';
    return sky('#4f96d8', '#f4e2cc', '#ffe6cc') +
      // Mount Rainier
      P('M120 104 L168 66 Q176 60 184 66 L220 96 V104 Z', '#8fa1bd') + P('M160 72 L168 66 Q176 60 184 66 L194 74 L186 72 L180 78 L174 72 L168 78 Z', '#f6f8fb', none) +
      P('M0 104 Q60 96 120 104 T220 102 V112 H0 Z', '#6f8f6a', none) +
      // the waisted legs, three pairs seen as two
      P('M84 132 Q96 96 104 68 L107 68 Q100 98 92 132 Z', white) + P('M136 132 Q124 96 116 68 L113 68 Q120 98 128 132 Z', shade) +
      P('M102 132 Q106 100 108 68 L112 68 Q114 100 118 132 Z', '#e2e2dc') +
      range(4).map((k) => L(90 + k * 2, 120 - k * 14, 130 - k * 2, 120 - k * 14, '#9fa1a0', 0.5)).join('') +
      // the halo, the restaurant and the roof
      P('M76 66 Q110 58 144 66 L138 70 Q110 64 82 70 Z', '#e8b84a', ink()) +
      P('M90 58 H130 L126 66 H94 Z', '#8fa8bf', ink()) + R(94, 59, 32, 3, '#c2d3e2', none) +
      P('M84 58 Q110 48 136 58 Z', white) + P('M104 50 L110 44 L116 50 Z', shade) + L(110, 44, 110, 28, '#8a8a8a', 0.8) +
      // the city's low buildings and trees
      range(10).map((k) => R(k * 22 + 2, 132 - (k * 5) % 14, 16, 28 + (k * 5) % 14, ['#b9c2cc', '#a4b0bc', '#c9d0d8'][k % 3], ink('#3a3f48', 0.4, 0.4))).join('') +
      tree(20, 156, 1.6) + tree(200, 156, 1.6) + R(0, 154, 220, 6, '#7fa65f', none);
  },

  // St. Peter's from the square: Michelangelo's ribbed dome with its lantern over Maderno's
  // façade, the statues along its top, the two arms of Bernini's colonnade sweeping round
  // the square towards the viewer, and the obelisk in its middle.
  "St. Peter's Basilica": () => {
    const stone = '#eadfc8';
    const shade = '#c8b994';
    // one arm of the colonnade, from the façade's corner sweeping out and forward round the
    // square towards the viewer (side -1 left, 1 right): columns growing taller as they near
    const arm = (side) => {
      const at = (t) => {
        const x = 110 + side * (50 + 76 * t - 18 * t * t);
        return { x, top: 94 - 16 * t * t, base: 112 + 34 * t * t, w: 1.6 + 2.4 * t };
      };
      const k = 16;
      const pts = range(k + 1).map((i) => at(i / k));
      const band = (f) => pts.map((q) => `${n(q.x)} ${n(f(q))}`);
      let o = P(`M${band((q) => q.top - 4).join(' L')} L${band((q) => q.base).reverse().join(' L')} Z`, '#b8a984', none);
      o += pts.map((q) => R(q.x - q.w / 2, q.top, q.w, q.base - q.top, '#f2e8d4', none) + L(q.x + (side * q.w) / 3, q.top, q.x + (side * q.w) / 3, q.base, '#c8b994', 0.4)).join('');
      o += P(`M${band((q) => q.top - 4).join(' L')} L${band((q) => q.top).reverse().join(' L')} Z`, '#e4d7bb', ink('#8a7a5a', 0.4, 0.5));
      o += pts.filter((_, i) => i % 2 === 0).map((q) => R(q.x - q.w * 0.3, q.top - 4 - q.w * 1.6, q.w * 0.6, q.w * 1.6, '#d8caa8', none)).join('');
      return o;
    };
    return sky('#4f96d8', '#f3e4cf', '#fff0dc') + cloud(16, 16, 0.7, 0.8) +
      // the dome on its drum, ribbed, with the lantern
      R(86, 52, 48, 16, stone) + range(8).map((k) => R(88 + k * 6, 54, 2, 12, '#d8caa8', none)).join('') +
      dome(110, 52, 24, 26, '#b9c4c8', '#7f8f99') + range(7).map((k) => P(`M${88 + k * 7.3} 52 Q${98 + k * 3.7} 34 110 26`, 'none', 'stroke="#e6ebee" stroke-width="0.6"')).join('') +
      R(106, 16, 8, 10, stone) + dome(110, 16, 4.5, 5, '#b9c4c8', '#7f8f99') + L(110, 11, 110, 6, '#8a7a5a', 0.8) + P('M108.4 7.6 H111.6 M110 6 V9', 'none', 'stroke="#8a7a5a" stroke-width="0.6"') +
      // the façade
      R(58, 68, 104, 46, stone) + R(138, 68, 24, 46, shade, none) +
      range(9).map((k) => R(60 + k * 12, 74, 4, 40, '#f2e8d4') + L(62 + k * 12, 74, 62 + k * 12, 114, '#c8b994', 0.4)).join('') +
      R(56, 66, 108, 6, '#e4d7bb') + R(88, 58, 44, 10, stone) + P('M92 58 L110 50 L128 58 Z', '#e4d7bb') +
      range(13).map((k) => R(59 + k * 8, 60, 2, 6, '#cfc2a4', none) + C(60 + k * 8, 59, 1.2, '#cfc2a4', none)).join('') +
      arches(66, 114, 5, 20, 8, 14, '#7a6a52') +
      // the square with its paving rays and obelisk, embraced by the colonnade's arms
      R(0, 114, 220, 46, '#d6ccba', none) + E(110, 136, 84, 16, 'none', ink('#b8ad96', 1, 0.8)) + range(6).map((k) => P(`M110 136 L${-40 + k * 60} 114`, 'none', 'stroke="#c2b8a4" stroke-width="0.8"')).join('') +
      arm(-1) + arm(1) +
      groundShadow(110, 150, 10, 2, 0.4) + P('M107 150 L108.6 112 L110 108 L111.4 112 L113 150 Z', '#d8cdb8', ink()) + R(105, 148, 10, 4, '#c8bda8');
  },

  // The Elizabeth Tower of the Palace of Westminster: the gilded Gothic belfry, the clock
  // dials with their black hands and gold rims, the spire, and the river front of the palace.
  'Big Ben': () => {
    const stone = '#dcc48e';
    const shade = '#b49c66';
    const tower = R(96, 40, 28, 96, stone) + R(114, 40, 10, 96, shade, none) +
      range(6).map((k) => L(100 + k * 4, 76, 100 + k * 4, 134, '#a88f5c', 0.5)).join('') + range(8).map((k) => R(97, 80 + k * 7, 26, 1, '#c9b078', none)).join('') +
      // the clock stage
      R(93, 44, 34, 32, '#e2cc98') + R(118, 44, 9, 32, shade, none) + C(109, 60, 12, '#f8f4e8', ink('#8a6a2a', 0.9, 0.9)) + C(109, 60, 10.2, 'none', ink('#3a3a3a', 0.4, 0.6)) +
      range(12).map((k) => { const a = (k * Math.PI) / 6; return L(109 + 9 * Math.cos(a), 60 + 9 * Math.sin(a), 109 + 10 * Math.cos(a), 60 + 10 * Math.sin(a), '#2a2a2a', 0.7); }).join('') +
      L(109, 60, 109, 52.5, '#1d1d1d', 1.1) + L(109, 60, 114, 62.5, '#1d1d1d', 1.1) +
      // the belfry, its gilded lantern and the spire
      R(95, 34, 30, 10, '#e2cc98') + arches(98, 44, 4, 6.6, 4, 9, '#6a5530') + R(93, 32, 34, 2, '#c9a24a') +
      P('M95 32 L110 10 L125 32 Z', '#5b6470') + P('M110 10 L125 32 H114 Z', '#454d58', none) + range(3).map((k) => R(102 + k * 6, 24 - k * 2, 3, 4, '#d9b44a', none)).join('') +
      R(107, 2, 6, 9, '#5b6470') + L(110, 2, 110, -4, '#d9b44a', 1) +
      [93, 127].map((x) => P(`M${x - 2} 34 L${x} 26 L${x + 2} 34 Z`, '#c9a24a', none)).join('');
    return sky('#6aa6dc', '#eef2f4', '#ffffff') + cloud(20, 20, 0.8, 0.8) + cloud(160, 12, 0.7, 0.7) +
      // the palace along the Thames
      R(0, 100, 220, 36, '#d3b97f') + windowRow(4, 106, 27, 8, 3, 10, '#8f7a4a') + windowRow(4, 120, 27, 8, 3, 10, '#8f7a4a') +
      range(28).map((k) => P(`M${2 + k * 8} 100 L${4 + k * 8} 92 L${6 + k * 8} 100 Z`, '#c2a76c', none)).join('') +
      tower + water(134, '#5a8db3', '#2c5f86', 7);
  },
  // Tower Bridge: the two Gothic towers of Portland stone with their turrets, the high
  // walkways between them, the raised bascules and the pale blue suspension chains.
  'Tower Bridge': () => {
    const stone = '#d9ccb2';
    const shade = '#b3a386';
    const blue = '#7fb2d8';
    const tower = (x) =>
      R(x - 15, 40, 30, 92, stone) + R(x + 5, 40, 10, 92, shade, none) +
      windowRow(x - 10, 50, 3, 7, 3, 10, '#5b5347') + windowRow(x - 10, 70, 3, 7, 3, 10, '#5b5347') + windowRow(x - 10, 90, 3, 7, 3, 8, '#5b5347') +
      P(`M${x - 7} 132 V112 Q${x} 102 ${x + 7} 112 V132 Z`, '#5b5347') +
      P(`M${x - 16} 40 L${x} 20 L${x + 16} 40 Z`, '#5d6873') + P(`M${x} 20 L${x + 16} 40 H${x + 6} Z`, '#4a545e', none) +
      [x - 15, x + 15].map((t) => R(t - 3.5, 26, 7, 14, stone) + P(`M${t - 4.5} 26 L${t} 14 L${t + 4.5} 26 Z`, '#5d6873') + L(t, 14, t, 10, '#c9a24a', 0.7)).join('') +
      L(x, 20, x, 14, '#c9a24a', 0.8);
    return sky('#6aa6dc', '#eef2f4', '#ffffff') + cloud(90, 12, 0.8, 0.8) +
      // the City behind
      range(9).map((k) => R(k * 26 - 4, 96 - (k * 13) % 24, 18, 40, ['#b9c2cc', '#a4b0bc', '#c9d0d8'][k % 3], ink('#3a3f48', 0.3, 0.4))).join('') +
      // the walkways
      R(70, 44, 80, 6, blue) + R(70, 56, 80, 6, blue) + range(10).map((k) => L(72 + k * 8, 50, 72 + k * 8, 56, '#5f8fb8', 0.6)).join('') +
      // the chains to the shores
      P('M-4 96 Q30 84 58 60', 'none', `stroke="${blue}" stroke-width="3"`) + P('M224 96 Q190 84 162 60', 'none', `stroke="${blue}" stroke-width="3"`) +
      R(-4, 96, 64, 5, blue) + R(160, 96, 64, 5, blue) +
      // the bascules, raised
      P('M70 104 L84 70 L88 72 L76 106 Z', '#8fa3b8') + P('M150 104 L136 70 L132 72 L144 106 Z', '#8fa3b8') +
      tower(58) + tower(162) + water(128, '#6a8fa6', '#34566e', 8);
  },

  // Saint Basil's on Red Square: the nine chapels, each under its own onion dome, striped
  // and chequered in red, green, blue and gold round the tall tented spire.
  "Saint Basil's Cathedral": () => {
    const brick = '#b8452f';
    const brickShade = '#8f3322';
    const drum = (x, base, w, h) => R(x - w / 2, base - h, w, h, brick) + R(x + w * 0.15, base - h, w * 0.35, h, brickShade, none) + arches(x - w / 2 + 1.5, base - 1, Math.max(1, Math.floor(w / 5)), 5, 3, Math.min(10, h - 3), '#f0e2c6');
    const striped = (x, base, w, h, a, b) => {
      const clip = id('c');
      const d = `M${x - w / 2} ${base} C${x - w * 0.78} ${base - h * 0.42} ${x - w * 0.2} ${base - h * 0.72} ${x} ${base - h} C${x + w * 0.2} ${base - h * 0.72} ${x + w * 0.78} ${base - h * 0.42} ${x + w / 2} ${base} Z`;
      return `<defs><clipPath id="${clip}"><path d="${d}"/></clipPath></defs>` + P(d, a) +
        `<g clip-path="url(#${clip})">${range(8).map((k) => P(`M${x - w + k * w * 0.32} ${base} Q${x - w * 0.3 + k * w * 0.2} ${base - h * 0.5} ${x} ${base - h}`, 'none', `stroke="${b}" stroke-width="${n(w * 0.1)}"`)).join('')}</g>` +
        P(d, 'none') + L(x, base - h, x, base - h - 4, '#d9b44a', 0.8);
    };
    return sky('#5d9ad8', '#eef3f7', '#ffffff') + cloud(16, 14, 0.7, 0.8) +
      R(20, 106, 180, 28, brick) + R(20, 106, 180, 3, '#f0e2c6', none) + arches(26, 132, 14, 12.4, 6, 14, '#6a2a1c') +
      // the tented spire in the middle
      drum(110, 106, 20, 34) + P('M100 72 L110 28 L120 72 Z', '#e8d8b4') + P('M110 28 L120 72 H110 Z', '#cbb88e', none) + range(5).map((k) => L(102 + k * 1.5, 70 - k * 8, 118 - k * 1.5, 70 - k * 8, '#4f8a5a', 1)).join('') +
      onion(110, 30, 8, 10, '#e0b23c', '#b38a1f') + L(110, 20, 110, 14, '#d9b44a', 0.8) +
      // the chapels round it
      drum(60, 106, 16, 30) + striped(60, 76, 20, 24, '#3f8f4a', '#f2c230') +
      drum(160, 106, 16, 30) + striped(160, 76, 20, 24, '#2f6fb8', '#f2f2ea') +
      drum(84, 106, 14, 20) + striped(84, 86, 18, 20, '#d2452f', '#2f8f5a') +
      drum(136, 106, 14, 20) + striped(136, 86, 18, 20, '#e0b23c', '#3f8f4a') +
      drum(36, 106, 12, 16) + striped(36, 90, 14, 16, '#2f8f5a', '#e8d8b4') +
      drum(184, 106, 12, 16) + striped(184, 90, 14, 16, '#d2452f', '#f2f2ea') +
      R(0, 134, 220, 26, '#9a8f86', none) + range(5).map((k) => L(0, 138 + k * 5, 220, 138 + k * 5, '#8a7f76', 0.5)).join('');
  },

  // Red Square: the red brick Kremlin wall with its swallow-tail battlements, the Spasskaya
  // Tower with its clock and its ruby star, Lenin's Mausoleum at the foot of the wall, and
  // the cobbles of the square.
  'Red Square': () => {
    const brick = '#b23a2a';
    const brickShade = '#8a2a1e';
    const merlons = (x0, x1, y) => range(Math.floor((x1 - x0) / 6)).map((k) => P(`M${x0 + k * 6} ${y} V${y - 5} L${x0 + k * 6 + 1.5} ${y - 3.5} L${x0 + k * 6 + 3} ${y - 5} V${y} Z`, brick, none)).join('');
    return sky('#5d9ad8', '#eef3f7', '#ffffff') + cloud(160, 20, 0.8, 0.8) +
      // the wall and its merlons
      R(0, 90, 220, 36, brick) + R(0, 90, 220, 3, brickShade, none) + merlons(0, 220, 90) +
      // the Spasskaya Tower: base, clock stage, tiers and the tent with its star
      R(90, 60, 40, 66, brick) + R(116, 60, 14, 66, brickShade, none) + P('M104 126 V106 Q110 98 116 106 V126 Z', '#4a1a12') +
      R(94, 44, 32, 16, '#f0e2c6') + R(118, 44, 8, 16, '#d6c6a6', none) + C(110, 52, 6.5, '#1d2a3a', ink('#c9a24a', 1, 1)) +
      L(110, 52, 110, 47.5, '#e0c060', 0.9) + L(110, 52, 113.5, 53.5, '#e0c060', 0.9) +
      R(98, 32, 24, 12, brick) + arches(100, 44, 3, 7.6, 4, 9, '#4a1a12') + R(96, 30, 28, 2.6, '#f0e2c6', none) +
      P('M100 30 L110 12 L120 30 Z', '#4f8a5a') + P('M110 12 L120 30 H110 Z', '#3a6a44', none) +
      P('M110 3 L111.3 6.6 L115 6.6 L112 8.9 L113.1 12.5 L110 10.3 L106.9 12.5 L108 8.9 L105 6.6 L108.7 6.6 Z', '#d0202a', ink('#7a0a10', 0.4, 0.8)) +
      // Lenin's Mausoleum
      R(150, 112, 44, 14, '#5a2a2a') + R(158, 104, 28, 8, '#4a2222') + R(166, 98, 12, 6, '#3f1c1c') + R(150, 112, 44, 2, '#7a3a3a', none) +
      tree(20, 92, 1.4, '#4f8a42', '#3a6a30') + tree(40, 92, 1.2, '#4f8a42', '#3a6a30') +
      // the cobbles
      R(0, 126, 220, 34, '#8d8276', none) + range(6).map((k) => L(0, 130 + k * 5.5, 220, 130 + k * 5.5, '#7a7064', 0.6)).join('') +
      range(24).map((k) => L(k * 10 + (k % 2) * 3, 126, k * 10 - 20, 160, '#7a7064', 0.4)).join('');
  },

  // The Arc de Triomphe in the middle of its roundabout: the pale stone arch with its
  // sculpture groups on the piers, the frieze and the flat attic, the traffic circling it and
  // the mansard-roofed houses of the square (no flag under the vault: it would name the
  // country a question may ask for).
  'Arc de Triomphe': () => {
    const stone = '#e6dcc6';
    const shade = '#c4b699';
    const relief = (x, y) => P(`M${x} ${y + 22} Q${x + 2} ${y + 6} ${x + 7} ${y + 2} Q${x + 12} ${y + 6} ${x + 14} ${y + 22} Z`, '#cdbf9f', ink('#8a7a5a', 0.4, 0.5)) + C(x + 7, y + 2, 2.2, '#cdbf9f', none);
    // the cream stone fronts of the square's houses with their grey slate mansards
    const house = (x, w) => R(x, 84, w, 44, '#efe4cc', ink('#6a604e', 0.4, 0.5)) + P(`M${x - 1} 84 L${x + 3} 74 H${x + w - 3} L${x + w + 1} 84 Z`, '#7d8794') +
      range(3).map((r) => windowRow(x + 2.5, 89 + r * 11, Math.floor((w - 3) / 5), 5, 2.4, 6, '#8a96a4')).join('') + R(x, 98, w, 1.2, '#2f3640', none);
    const car = (x, y, c, s = 1) => R(x - 3 * s, y - 2 * s, 6 * s, 2.4 * s, c, none) + R(x - 1.8 * s, y - 3.4 * s, 3.6 * s, 1.6 * s, c, none) + R(x - 1.4 * s, y - 3.2 * s, 2.8 * s, 1.1 * s, '#cfe0ee', none);
    return sky('#6aa6dc', '#f2e6d8', '#ffe9d0') + cloud(20, 18, 0.7, 0.8) + cloud(170, 12, 0.7, 0.7) +
      house(0, 26) + house(28, 24) + house(170, 24) + house(196, 24) +
      // the place: a ring of cobbles round the arch, the avenues running off it
      P('M0 118 H220 V160 H0 Z', '#9d968a', none) +
      E(110, 134, 118, 20, '#b4ada0', none) + E(110, 130, 70, 9, '#c9c2b4', ink('#6a604e', 0.4, 0.5)) +
      range(5).map((k) => L(44 + k * 33, 126 - (k % 2) * 2, 40 + k * 35, 156, '#f2f2ea', 0.7, 0.5)).join('') +
      groundShadow(110, 128, 56, 4, 0.35) +
      R(60, 30, 100, 98, stone) + R(136, 30, 24, 98, shade, none) +
      P('M92 128 V70 Q110 48 128 70 V128 Z', '#7b8da3') + P('M95 128 V72 Q110 54 125 72 V128 Z', '#93a4b8', none) +
      relief(66, 88) + relief(140, 88) + R(64, 84, 28, 2, '#d6c9ab', none) + R(128, 84, 28, 2, '#d6c9ab', none) +
      R(58, 46, 104, 5, '#eee5d2') + R(58, 32, 104, 14, stone) + range(12).map((k) => R(62 + k * 8.2, 35, 5, 8, '#d6c9ab', none)).join('') +
      R(56, 24, 108, 8, '#eee5d2') + R(138, 24, 26, 8, shade, none) + R(60, 20, 100, 4, '#d6c9ab') +
      // the traffic going round the arch
      [[20, 140, '#e8453c'], [46, 148, '#2f6fd0'], [80, 152, '#f2c14e'], [126, 153, '#ffffff'], [162, 149, '#3a3f48'], [194, 141, '#e8453c'], [40, 128, '#4aa35a'], [186, 127, '#2f6fd0']]
        .map(([x, y, c]) => car(x, y, c, y > 135 ? 1.5 : 1.1)).join('');
  },

  // The Petronas Twin Towers: two steel-clad towers of stacked setbacks, their star-shaped
  // plan catching the light in vertical bands, the skybridge between them and the pinnacles.
  'Petronas Towers': () => {
    const steel = '#d7dee6';
    const shade = '#8f9cab';
    const tower = (x) => {
      let o = '';
      const tiers = [[13, 150, 80], [12, 80, 60], [10.5, 60, 46], [9, 46, 36], [7, 36, 28], [5, 28, 22]];
      for (const [hw, bottom, top] of tiers) {
        o += R(x - hw, top, hw * 2, bottom - top, steel, ink('#3a4450', 0.5, 0.6)) + R(x + hw * 0.2, top, hw * 0.8, bottom - top, shade, none);
        o += range(Math.round(hw / 1.6)).map((k) => L(x - hw + 1 + k * 3.2, top + 1, x - hw + 1 + k * 3.2, bottom - 1, '#9fb0c2', 0.5, 0.8)).join('');
        o += range(Math.floor((bottom - top) / 5)).map((r) => L(x - hw, top + 3 + r * 5, x + hw, top + 3 + r * 5, '#a9b5c2', 0.35, 0.7)).join('');
      }
      return o + P(`M${x - 3} 22 L${x - 1} 8 L${x} 0 L${x + 1} 8 L${x + 3} 22 Z`, '#c9d2dc', ink('#3a4450', 0.5, 0.6)) + range(3).map((k) => E(x, 18 - k * 4, 2.4 - k * 0.5, 0.8, '#aab6c2', none)).join('');
    };
    return sky('#1f3a78', '#c98f8f', '#ffb98a') +
      range(40).map((k) => C((k * 53) % 220, (k * 29) % 60, 0.5, '#ffffff', none)).join('') +
      range(8).map((k) => R(k * 28 - 4, 130 - (k * 11) % 20, 22, 40, '#3a4660', ink('#1d2433', 0.3, 0.5)) + windowRow(k * 28, 134 - (k * 11) % 20, 4, 4.5, 2, 2, '#ffd98a')).join('') +
      tower(84) + tower(136) +
      // the skybridge with its legs
      R(97, 82, 26, 4, '#b9c4cf', ink('#3a4450', 0.5, 0.6)) + L(98, 86, 104, 104, '#9fb0c2', 1) + L(122, 86, 116, 104, '#9fb0c2', 1) +
      R(0, 150, 220, 10, '#2a3248', none);
  },
  // Marina Bay Sands: three leaning hotel towers carrying the long SkyPark like a ship's hull
  // across their tops, over the bay, with the lotus of the ArtScience Museum beside it.
  'Marina Bay Sands': () => {
    const glass = '#c9d4de';
    const shade = '#8796a6';
    const tower = (x) =>
      P(`M${x - 9} 132 L${x - 7} 52 H${x + 1} L${x + 1} 132 Z`, glass) + P(`M${x + 1} 132 V52 H${x + 7} L${x + 11} 132 Z`, shade) +
      range(14).map((k) => L(x - 8, 60 + k * 5, x + 9.5, 60 + k * 5, '#a9b6c3', 0.35, 0.8)).join('');
    return sky('#3f7fc8', '#f6cfa8', '#ffd6a8') +
      range(6).map((k) => R(150 + k * 12, 112 - (k * 9) % 20, 10, 24, '#7f8fa3', ink('#3a3f48', 0.3, 0.4))).join('') +
      tower(66) + tower(110) + tower(154) +
      // the SkyPark
      P('M38 48 H196 Q206 48 210 44 L204 54 H40 Z', '#e8ecef', ink()) + R(44, 44, 150, 4, '#6f9f6a', none) + range(10).map((k) => C(50 + k * 15, 44, 2.2, '#4f8a4a', none)).join('') +
      // the ArtScience Museum
      range(5).map((k) => P(`M${18 + k * 6} 132 Q${14 + k * 6} 112 ${22 + k * 7} ${104 + Math.abs(k - 2) * 4} Q${26 + k * 6} 118 ${24 + k * 6} 132 Z`, '#f2f0ea', ink('#3a3f48', 0.4, 0.5))).join('') +
      water(132, '#4d7fb0', '#1f4a78', 8) + `<g opacity="0.25">${R(56, 134, 110, 18, '#f6cfa8', none)}</g>`;
  },

  // The Alhambra on its hill above Granada: the red fortress walls and square towers of the
  // Alcazaba, cypresses, and the snow of the Sierra Nevada behind.
  Alhambra: () => {
    const wall = '#c97a52';
    const shade = '#a05e3c';
    const towerB = (x, w, top) => R(x, top, w, 108 - top, wall) + R(x + w * 0.6, top, w * 0.4, 108 - top, shade, none) + range(Math.floor(w / 4)).map((k) => R(x + k * 4, top - 3, 2.4, 3, wall, none)).join('') + windowRow(x + 3, top + 6, Math.max(1, Math.floor((w - 4) / 6)), 6, 2, 4, '#5a3020');
    return sky('#4f8fd0', '#f2e3cf', '#ffe2c4') +
      P('M0 84 L30 60 L60 72 L90 54 L120 68 L150 50 L184 66 L220 56 V100 H0 Z', '#a9b8cc') + P('M30 60 L38 66 L30 68 L22 66 Z M90 54 L100 62 L88 64 Z M150 50 L160 58 L148 60 Z', '#f6f8fb', none) +
      // the hill and the woods
      P('M0 100 Q60 92 110 98 T220 96 V160 H0 Z', '#6f9a4a', none) + range(14).map((k) => C(6 + k * 16, 140 + (k % 3) * 4, 10, k % 2 ? '#4f7f3a' : '#5f8f42', none)).join('') +
      // the walls and towers
      R(10, 92, 200, 16, wall) + range(50).map((k) => R(10 + k * 4, 89, 2.4, 3, wall, none)).join('') +
      towerB(14, 24, 62) + towerB(52, 16, 76) + towerB(80, 14, 80) + towerB(120, 30, 70) + towerB(166, 20, 74) + towerB(192, 14, 82) +
      range(6).map((k) => cypress(40 + k * 24, 118, 22)).join('') +
      P('M0 118 Q60 112 110 118 T220 116 V124 H0 Z', '#7fa652', none);
  },

  // The Trevi Fountain: the palace front with Ocean in his niche over the shell chariot, the
  // sea horses and the rocks, and the wide turquoise basin in front.
  'Trevi Fountain': () => {
    const stone = '#eee4cc';
    const shade = '#cbbd9c';
    return sky('#6aa6dc', '#f2e6d6', '#ffffff') +
      R(10, 18, 200, 96, stone) + R(10, 18, 200, 8, '#e2d6ba') + windowRow(16, 30, 4, 12, 6, 10, '#8a7a5a') + windowRow(164, 30, 4, 12, 6, 10, '#8a7a5a') +
      windowRow(16, 54, 4, 12, 6, 12, '#8a7a5a') + windowRow(164, 54, 4, 12, 6, 12, '#8a7a5a') +
      range(6).map((k) => R(66 + k * 18, 30, 4, 74, '#f6eedc', ink('#8a7a5a', 0.4, 0.5))).join('') +
      // the niche and Ocean
      P('M92 104 V52 Q110 34 128 52 V104 Z', '#d8cbad') + P('M96 104 V56 Q110 42 124 56 V104 Z', '#c2b493', none) +
      P('M106 84 Q104 64 110 58 Q116 64 114 84 Z', '#f8f2e4', ink()) + C(110, 56, 3.2, '#f8f2e4', ink()) +
      R(36, 12, 148, 6, '#e2d6ba') + P('M84 12 H136 L130 4 H90 Z', '#e2d6ba') +
      // the rocks, the horses and the water falling into the basin
      P('M30 114 Q50 96 70 108 Q90 94 110 104 Q130 94 150 108 Q170 96 190 114 Z', '#d9ccb0', ink('#8a7a5a', 0.5, 0.5)) +
      P('M66 104 Q72 94 80 98 L84 106 Z', '#f2ead8', ink()) + P('M154 104 Q148 94 140 98 L136 106 Z', '#f2ead8', ink()) +
      fall(100, 120, 100, 96, 124, 116, '#5fc4c8', 5) +
      P('M0 114 H220 V126 H0 Z', '#d9ccb0', none) + water(126, '#5fcfcf', '#2f9fa8', 8) +
      P('M0 150 H220 V160 H0 Z', '#cfc3a6', none);
  },

  // Buckingham Palace: the pale Portland stone east front with its central portico, the
  // gilded gates, and the Victoria Memorial in front (no flag on the roof: a flag would
  // name the country a question may ask for).
  'Buckingham Palace': () => {
    const stone = '#ebe4d4';
    const shade = '#c8c0ad';
    return sky('#7fb0dc', '#eef2f4', '#ffffff') + cloud(150, 14, 0.8, 0.8) +
      R(6, 52, 208, 58, stone) + R(6, 52, 208, 5, '#ddd5c2') + windowRow(12, 62, 25, 8.1, 3.4, 9, '#7d8792') + windowRow(12, 78, 25, 8.1, 3.4, 9, '#7d8792') + windowRow(12, 94, 25, 8.1, 3.4, 9, '#7d8792') +
      range(8).map((k) => R(82 + k * 8, 58, 3, 44, '#f6f1e6', ink('#8a8474', 0.4, 0.5))).join('') +
      P('M78 52 L110 40 L142 52 Z', '#e2dac8', ink()) + C(110, 47, 3, '#c9a24a', none) +
      // the forecourt railings and gates
      R(0, 110, 220, 14, '#d2cbbb', none) + range(56).map((k) => L(k * 4, 112, k * 4, 124, '#2a2a2a', 0.6)).join('') + L(0, 113, 220, 113, '#c9a24a', 0.8) +
      R(98, 108, 24, 16, 'none', ink('#c9a24a', 1, 1)) +
      // the Victoria Memorial
      land(128, '#8cc76a', '#5ea84c') + groundShadow(110, 150, 30, 3, 0.3) + R(92, 134, 36, 16, '#f2ede2') + R(104, 110, 12, 24, '#f2ede2') + P('M106 110 L110 96 L114 110 Z', '#e0b84a') + C(110, 95, 2.2, '#e0b84a', none);
  },

  // The Reichstag: the heavy neo-Renaissance front with its six-columned portico and corner
  // towers, the plain frieze over the door and Foster's glass dome; no inscription and no
  // flags, which would name the country a question may ask for.
  'Reichstag Building': () => {
    const stone = '#d8cdb6';
    const shade = '#b3a68b';
    const corner = (x) => R(x, 42, 34, 78, stone) + R(x + 22, 42, 12, 78, shade, none) + windowRow(x + 4, 56, 3, 10, 5, 12, '#6f6a5e') + windowRow(x + 4, 80, 3, 10, 5, 12, '#6f6a5e') + windowRow(x + 4, 102, 3, 10, 5, 10, '#6f6a5e') + R(x - 1, 40, 36, 4, '#e6ddc8');
    return sky('#6aa0d8', '#eef2f4', '#ffffff') + cloud(20, 16, 0.7, 0.8) +
      R(34, 56, 152, 64, stone) + windowRow(40, 64, 4, 11, 5, 12, '#6f6a5e') + windowRow(134, 64, 4, 11, 5, 12, '#6f6a5e') + windowRow(40, 90, 4, 11, 5, 12, '#6f6a5e') + windowRow(134, 90, 4, 11, 5, 12, '#6f6a5e') +
      corner(6) + corner(180) +
      // the portico
      R(80, 56, 60, 64, '#e4dac4') + range(6).map((k) => R(83 + k * 10, 64, 4, 52, '#f2ead8', ink('#8a7a5a', 0.4, 0.5))).join('') +
      P('M76 56 L110 42 L144 56 Z', '#e6ddc8', ink()) + R(80, 56, 60, 6, '#d2c6ac') +
      R(88, 57.6, 44, 2.6, '#c4b79a', none) +
      // the glass dome
      dome(110, 42, 22, 22, '#cfe0ea', '#8fa8bb') + range(7).map((k) => P(`M${90 + k * 6.7} 42 Q${100 + k * 1.7} 28 110 20`, 'none', 'stroke="#6f8598" stroke-width="0.5"')).join('') +
      range(4).map((k) => P(`M${88 + k * 0.5} ${38 - k * 5} Q110 ${34 - k * 5} ${132 - k * 0.5} ${38 - k * 5}`, 'none', 'stroke="#6f8598" stroke-width="0.5"')).join('') +
      land(120, '#8cc76a', '#5ea84c');
  },

  // Kinkaku-ji: the Golden Pavilion's gilded upper storeys and the phoenix on its roof,
  // reflected in the Mirror Pond among pines.
  'Kinkaku-ji': () => {
    const gold = '#e0b43c';
    const goldShade = '#b38a1f';
    const roof = (x, y, w) => P(`M${x - w / 2 - 6} ${y} Q${x} ${y - 4} ${x + w / 2 + 6} ${y} L${x + w / 2 - 2} ${y - 8} H${x - w / 2 + 2} Z`, '#3a3530', ink());
    const pavilion =
      R(80, 84, 60, 18, '#f2ead8') + R(80, 84, 60, 18, 'none') + windowRow(84, 86, 8, 7, 4, 14, '#6a4a2a') +
      roof(110, 84, 64) + R(86, 64, 48, 14, gold) + R(120, 64, 14, 14, goldShade, none) + windowRow(90, 66, 6, 7, 3, 10, '#8a6a1a') +
      roof(110, 64, 52) + R(94, 48, 32, 12, gold) + R(116, 48, 10, 12, goldShade, none) + windowRow(97, 50, 4, 7, 3, 8, '#8a6a1a') +
      P('M84 48 Q110 36 136 48 L122 34 H98 Z', '#3a3530', ink()) + P('M108 34 L110 26 L112 34 Z', gold) + P('M106 28 Q110 24 114 28', 'none', `stroke="${gold}" stroke-width="1"`);
    const pine = (x, y, s) => `<g transform="translate(${x} ${y}) scale(${s})">${R(-1, -10, 2, 10, '#5a3a22', none)}${E(0, -12, 10, 4, '#2f5f32', none)}${E(-3, -17, 8, 3.5, '#3a7a3c', none)}${E(2, -21, 6, 3, '#2f5f32', none)}</g>`;
    return sky('#6aa6dc', '#eaf2ea', '#ffffff') +
      P('M0 80 Q50 64 110 74 T220 70 V104 H0 Z', '#4f7f4a', none) + pine(20, 100, 1.4) + pine(52, 98, 1.1) + pine(176, 100, 1.3) + pine(204, 98, 1.1) +
      pavilion + R(0, 102, 220, 4, '#6f8f5a', none) +
      water(106, '#4f8aa8', '#2a5a78', 6) +
      `<g transform="translate(0 208) scale(1 -1)" opacity="0.35">${pavilion}</g>` +
      E(40, 128, 14, 4, '#6a7a5a', none) + pine(40, 128, 0.9) + E(170, 140, 16, 4, '#6a7a5a', none);
  },
  // Angkor Wat at sunrise: the five lotus-bud towers of the temple mountain over its long
  // galleries, palms at either side, all mirrored in the pond in front.
  'Angkor Wat': () => {
    const stone = '#9a8f7c';
    const shade = '#6f6656';
    const bud = (x, base, w, h) =>
      P(`M${x - w / 2} ${base} V${base - h * 0.4} Q${x - w / 2} ${base - h * 0.82} ${x} ${base - h} Q${x + w / 2} ${base - h * 0.82} ${x + w / 2} ${base - h * 0.4} V${base} Z`, stone) +
      P(`M${x} ${base - h} Q${x + w / 2} ${base - h * 0.82} ${x + w / 2} ${base - h * 0.4} V${base} H${x} Z`, shade, none) +
      range(6).map((k) => L(x - w / 2 + 1, base - h * 0.3 - k * h * 0.09, x + w / 2 - 1, base - h * 0.3 - k * h * 0.09, '#5a5244', 0.6, 0.8)).join('');
    const temple = R(8, 84, 204, 16, stone) + R(8, 84, 204, 2, '#b3a892', none) + arches(12, 100, 25, 8, 4, 10, '#4a4336') +
      R(40, 74, 140, 10, stone) + arches(44, 84, 17, 8, 4, 8, '#4a4336') +
      bud(40, 86, 18, 38) + bud(180, 86, 18, 38) + bud(72, 76, 20, 48) + bud(148, 76, 20, 48) + bud(110, 76, 28, 66);
    const palm = (x, y, h) =>
      P(`M${x} ${y} Q${x + 3} ${y - h / 2} ${x + 1} ${y - h}`, 'none', 'stroke="#4a3a2a" stroke-width="2.4"') +
      [[-14, 4], [-10, -5], [0, -8], [11, -4], [14, 5]].map(([dx, dy]) => P(`M${x + 1} ${y - h} Q${x + dx * 0.6} ${y - h + dy - 6} ${x + dx} ${y - h + dy + 4}`, 'none', 'stroke="#2f4a2a" stroke-width="3" stroke-linecap="round"')).join('');
    return sky('#f4a07a', '#ffe2b0', '#fff0c8', [160, 46, 12]) +
      temple + palm(14, 102, 44) + palm(206, 102, 40) + palm(194, 102, 30) +
      R(0, 100, 220, 6, '#5f7a42', none) + water(106, '#c99a7a', '#8a6a5a', 6) +
      `<g transform="translate(0 212) scale(1 -1)" opacity="0.35">${temple}</g>`;
  },

  // The Sagrada Família: the Nativity façade's four perforated spires, the taller towers
  // rising behind, each a slender parabola tapering to its coloured finial, the cross on the
  // tallest, the crane of the unfinished basilica.
  'Sagrada Família': () => {
    const stone = '#cdb08a';
    const shade = '#9c8160';
    // A spire: a tall parabola tapering to a point, the spiral of openings up its middle,
    // the coloured finial on its tip.
    const spire = (x, base, h, w) => {
      const tip = base - h;
      const shoulder = base - h * 0.55;
      return P(`M${n(x - w / 2)} ${base} L${n(x - w * 0.36)} ${n(shoulder)} Q${n(x - w * 0.14)} ${n(tip + h * 0.1)} ${n(x)} ${n(tip)} Q${n(x + w * 0.14)} ${n(tip + h * 0.1)} ${n(x + w * 0.36)} ${n(shoulder)} L${n(x + w / 2)} ${base} Z`, stone) +
        P(`M${n(x)} ${n(tip)} Q${n(x + w * 0.14)} ${n(tip + h * 0.1)} ${n(x + w * 0.36)} ${n(shoulder)} L${n(x + w / 2)} ${base} H${n(x + w * 0.1)} Z`, shade, none) +
        range(8).map((k) => R(x - 1.6 + ((k % 2) - 0.5) * w * 0.16, base - h * 0.14 - k * h * 0.065, 3.2, 2.2, '#5a4228', none)).join('') +
        C(x, tip + 2.4, 2.4, '#e8c04a', ink('#8a6a1a', 0.4, 0.7)) + C(x, tip + 2.4, 1, '#d8453a', none);
    };
    return sky('#4f96d8', '#eef4f8', '#ffffff') + cloud(10, 16, 0.8, 0.8) +
      // the cranes
      L(178, 128, 178, 10, '#e8b43a', 1.4) + L(150, 14, 206, 14, '#e8b43a', 1.4) + L(178, 10, 196, 14, '#e8b43a', 0.6) + L(160, 14, 160, 40, '#6a6a6a', 0.4) +
      // the towers behind: the Evangelists, Mary and Jesus
      spire(110, 104, 96, 18) + spire(86, 104, 78, 12) + spire(134, 104, 78, 12) + spire(98, 104, 84, 12) + spire(122, 104, 84, 12) +
      P('M107.6 4.4 H112.4 M110 2 V8', 'none', 'stroke="#e8c04a" stroke-width="1.4"') +
      // the Nativity façade's four spires and its portals
      spire(56, 130, 82, 13) + spire(74, 130, 92, 14) + spire(146, 130, 92, 14) + spire(164, 130, 82, 13) +
      R(44, 100, 132, 30, stone) + R(150, 100, 26, 30, shade, none) +
      P('M82 130 V112 Q96 96 110 112 V130 Z M112 130 V114 Q126 100 140 114 V130 Z', '#5a4228') +
      range(16).map((k) => C(50 + k * 8, 100 + (k % 2) * 2, 3, '#b8956a', none)).join('') +
      tree(18, 142, 1.5) + tree(204, 142, 1.4) + land(130, '#9cc97a', '#6aa653');
  },

  // Stonehenge on Salisbury Plain: the sarsen circle with its lintels, the great trilithons
  // inside, fallen stones in the grass and a wide sky.
  Stonehenge: () => {
    const stone = '#a9a497';
    const shade = '#7f7b70';
    const tri = (x, y, s) =>
      `<g transform="translate(${x} ${y}) scale(${s})">${R(-12, -30, 9, 30, stone)}${R(-6, -30, 3, 30, shade, none)}${R(3, -30, 9, 30, stone)}${R(9, -30, 3, 30, shade, none)}${R(-14, -37, 28, 7, '#b8b3a6')}${R(-14, -32, 28, 2, shade, none)}</g>`;
    return sky('#7fa9cf', '#e8eef2', '#ffffff') + cloud(10, 20, 1.1, 0.9) + cloud(130, 30, 1.3, 0.85) + cloud(80, 8, 0.8, 0.7) +
      land(104, '#8cbf66', '#5f9a48') +
      groundShadow(110, 124, 90, 8, 0.3) +
      tri(30, 116, 0.8) + tri(62, 110, 0.75) + tri(96, 108, 0.72) + tri(130, 108, 0.72) + tri(162, 110, 0.75) + tri(192, 116, 0.8) +
      tri(80, 132, 1.2) + tri(140, 132, 1.2) + tri(110, 128, 1.35) +
      P('M40 136 L70 132 L72 138 L42 142 Z', stone) + P('M160 140 L184 138 L186 144 L160 146 Z', stone) + P('M18 128 L30 126 L30 130 L18 132 Z', shade);
  },

  // The Grand Canyon from the South Rim: the far rim flat on the horizon in its haze, rows of
  // flat-topped, stepped buttes growing redder and sharper as they come near, their strata in
  // light and dark bands, the dark inner gorge with the Colorado winding at its foot, and the
  // near rim with its pines.
  'Grand Canyon': () => {
    const strata = (d, fill, bands, y0, y1) => {
      const c = id('strata');
      return `<clipPath id="${c}"><path d="${d}"/></clipPath>` + P(d, fill, ink('#6a3422', 0.5, 0.45)) +
        `<g clip-path="url(#${c})">` + range(bands).map((k) => {
          const y = y0 + ((y1 - y0) * (k + 0.5)) / bands;
          return R(0, y, 220, 1.6, k % 2 ? '#f2c8a0' : '#8a3a24', none).replace('/>', ` opacity="${k % 2 ? 0.5 : 0.3}"/>`);
        }).join('') + '</g>';
    };
    return sky('#4f8fd0', '#f6dcc0', '#ffe0bc') + cloud(30, 16, 0.7, 0.7) + cloud(160, 22, 0.8, 0.7) +
      // the far rim and the farthest buttes, pale in the haze
      R(0, 62, 220, 98, '#8a4028', none) + R(0, 54, 220, 16, '#d8b4a8', none) + L(0, 54.5, 220, 54.5, '#b8948a', 1) +
      P('M0 66 L14 66 L18 60 L30 60 L34 64 L52 64 L56 58 L72 58 L76 63 L96 63 L100 66 L120 66 L124 59 L140 59 L146 64 L168 64 L172 60 L188 60 L192 65 L220 65 V90 H0 Z', '#d6a08c', none) +
      // the middle buttes, stepped like temples
      strata('M0 86 L8 80 L20 80 L24 73 L40 73 L44 79 L58 81 L66 88 L84 88 L88 78 L94 78 L98 72 L112 72 L116 80 L124 86 L140 86 L146 79 L152 79 L156 72 L172 72 L176 79 L190 81 L200 77 L220 77 V120 H0 Z', '#d07a54', 6, 74, 118) +
      // the inner gorge, dark between the near cliffs, and the river at its foot
      P('M60 108 L160 108 L132 132 H92 Z', '#5a2a1c', none) +
      P('M92 131 Q100 126 108 129 T124 126 L128 131 Q112 134 96 134 Z', '#4aa6bc', ink('#2a6a7a', 0.4, 0.6)) +
      // the near cliffs on either side, stepping down into the gorge
      strata('M0 100 L16 98 L22 104 L44 104 L50 112 L66 114 L74 122 L86 124 L96 136 H0 Z', '#b8573a', 5, 100, 136) +
      strata('M220 96 L204 96 L196 102 L176 104 L168 112 L152 114 L144 122 L134 124 L124 136 H220 Z', '#b8573a', 5, 98, 136) +
      L(0, 100, 16, 98, '#e8a070', 1.2) + L(22, 104, 44, 104, '#e8a070', 1.2) + L(50, 112, 66, 114, '#e8a070', 1.2) +
      L(204, 96, 220, 96, '#e8a070', 1.2) + L(176, 104, 196, 102, '#e8a070', 1.2) + L(152, 114, 168, 112, '#e8a070', 1.2) +
      // the near rim with its pines
      P('M0 138 Q40 130 70 142 T140 146 T220 134 V160 H0 Z', '#8a6a4a', none) + P('M0 138 Q40 130 70 142 T140 146 T220 134', 'none', 'stroke="#b89a72" stroke-width="1.4"') +
      tree(12, 142, 1.4, '#4f7a3a', '#3a5f2c') + tree(200, 138, 1.5, '#4f7a3a', '#3a5f2c') + tree(30, 150, 1.1, '#4f7a3a', '#3a5f2c') + tree(184, 150, 1, '#4f7a3a', '#3a5f2c');
  },

  // The moai of Ahu Tongariki in daylight, seen from the side as they stand on their platform:
  // each head's flat crown, overhanging brow, long nose, pursed lips and jutting chin make
  // the silhouette, with a long ear on its flank; the sea behind, the grass in front.
  Moai: () => {
    const stone = '#857866';
    const lit = '#a29480';
    const shade = '#5e5446';
    // One moai facing left, its back at x, standing on base, h tall.
    const moai = (x, base, h) => {
      const w = h * 0.5;
      const X = (f) => n(x - w * f);
      const Y = (f) => n(base - h * f);
      const body = `M${X(0)} ${Y(0)} L${X(0.04)} ${Y(0.8)} Q${X(0.1)} ${Y(1)} ${X(0.34)} ${Y(1)} L${X(0.74)} ${Y(0.99)} ` +
        `L${X(0.86)} ${Y(0.84)} L${X(0.9)} ${Y(0.76)} L${X(0.78)} ${Y(0.72)} L${X(1.04)} ${Y(0.5)} L${X(0.84)} ${Y(0.45)} ` +
        `L${X(0.92)} ${Y(0.4)} L${X(0.84)} ${Y(0.36)} L${X(0.96)} ${Y(0.27)} L${X(0.76)} ${Y(0.2)} L${X(0.8)} ${Y(0)} Z`;
      return P(body, stone, ink('#2b2620', 0.7, 0.7)) +
        // the sunlit face and the shadowed back
        P(`M${X(0.74)} ${Y(0.99)} L${X(0.86)} ${Y(0.84)} L${X(0.9)} ${Y(0.76)} L${X(0.78)} ${Y(0.72)} L${X(1.04)} ${Y(0.5)} L${X(0.84)} ${Y(0.45)} L${X(0.92)} ${Y(0.4)} L${X(0.84)} ${Y(0.36)} L${X(0.96)} ${Y(0.27)} L${X(0.76)} ${Y(0.2)} L${X(0.8)} ${Y(0)} H${X(0.62)} L${X(0.6)} ${Y(0.96)} Z`, lit, none) +
        P(`M${X(0)} ${Y(0)} L${X(0.04)} ${Y(0.8)} Q${X(0.1)} ${Y(1)} ${X(0.3)} ${Y(1)} L${X(0.22)} ${Y(0)} Z`, shade, none) +
        // the deep eye socket under the brow
        P(`M${X(0.86)} ${Y(0.76)} L${X(0.66)} ${Y(0.74)} L${X(0.72)} ${Y(0.68)} L${X(0.8)} ${Y(0.7)} Z`, '#3a332a', none) +
        // the long ear on the flank and the arm along the body
        P(`M${X(0.42)} ${Y(0.8)} Q${X(0.5)} ${Y(0.8)} ${X(0.48)} ${Y(0.66)} L${X(0.46)} ${Y(0.46)} Q${X(0.4)} ${Y(0.44)} ${X(0.38)} ${Y(0.52)} Z`, shade, ink('#2b2620', 0.5, 0.5)) +
        P(`M${X(0.3)} ${Y(0.3)} Q${X(0.5)} ${Y(0.12)} ${X(0.66)} ${Y(0.08)}`, 'none', ink('#3a332a', 0.7, 0.6));
    };
    return sky(...DAY, '#ffffff') + cloud(150, 14, 0.8) + cloud(24, 26, 0.6, 0.85) +
      water(84, '#4f9fd6', '#2f6fa8', 5) +
      P('M0 110 Q60 104 110 108 T220 106 V160 H0 Z', '#7fb356', none) + P('M0 128 Q60 120 110 126 T220 124 V160 H0 Z', '#659a44', none) +
      R(8, 106, 204, 9, '#948a7a') + R(8, 106, 204, 2, '#aaa090', none) +
      [[30, 46], [56, 52], [82, 48], [108, 56], [134, 50], [160, 54], [186, 47], [210, 43]].map(([x, h]) => moai(x, 107, h)).join('');
  },

  // Uluru alone on the red plain at sunset: the great sandstone monolith glowing red, its
  // flanks furrowed, desert oaks and spinifex in front.
  Uluru: () => {
    const [rg, ru] = vgrad([[0, '#e0602f'], [1, '#a8401f']]);
    const rock = 'M18 112 Q24 86 44 78 Q80 66 120 68 Q170 68 192 84 Q204 94 206 112 Z';
    const clip = id('rock');
    return sky('#3a5f9f', '#f6b47a', '#ffc890') +
      rg + P(rock, ru) + `<defs><clipPath id="${clip}"><path d="${rock}"/></clipPath></defs><g clip-path="url(#${clip})">` +
      range(12).map((k) => P(`M${34 + k * 14} ${76 - (k > 5 ? (11 - k) : k) * 0.6} Q${36 + k * 14} 94 ${34 + k * 14.4} 112`, 'none', 'stroke="#8a3418" stroke-width="0.8" stroke-opacity="0.7"')).join('') + '</g>' +
      P('M18 112 Q24 86 44 78 Q60 72 80 70 Q60 80 50 112 Z', '#f07a44', none) +
      // the plain
      P('M0 110 H220 V160 H0 Z', '#c2622e', none) + P('M0 120 Q60 114 110 122 T220 118 V160 H0 Z', '#a84f24', none) +
      range(14).map((k) => E(8 + k * 16, 132 + (k % 3) * 8, 7, 2.6, '#8a8a4a', none)).join('') +
      [[20, 130], [60, 140], [176, 128], [204, 146]].map(([x, y]) => L(x, y, x, y - 18, '#3a2a1a', 1.2) + E(x, y - 20, 7, 4, '#4f6a32', none)).join('');
  },
  // The Rialto Bridge over the Grand Canal: the single stone arch with its two rows of
  // shops under the central portico, palazzi on both banks and a gondola below.
  'Rialto Bridge': () => {
    const stone = '#eee6d2';
    const shade = '#c9bea4';
    const palazzo = (x, w, h, c) => R(x, 112 - h, w, h, c, ink('#3a3f48', 0.4, 0.5)) + range(Math.floor(h / 12)).map((r) => arches(x + 2, 112 - h + 12 + r * 12, Math.floor((w - 2) / 6), 6, 3.4, 8, '#6a5a4a')).join('');
    return sky('#6aa6dc', '#f6e6d2', '#ffe8cc') + cloud(160, 12, 0.7, 0.8) +
      palazzo(0, 30, 60, '#e8b89a') + palazzo(30, 20, 48, '#d9a07a') + palazzo(172, 22, 54, '#e8c8a0') + palazzo(194, 26, 62, '#d88a6a') +
      water(108, '#4f9a9a', '#2a6a72', 9) +
      // the arch and its deck
      P('M36 112 Q110 46 184 112 L172 112 Q110 62 48 112 Z', stone) + P('M48 112 Q110 62 172 112 Z', '#3a6a72', none) +
      P('M36 112 Q110 46 184 112 L184 104 Q110 38 36 104 Z', stone) + P('M150 78 Q170 92 184 104 V112 Q172 98 150 86 Z', shade, none) +
      range(16).map((k) => { const t = (k + 1) / 17; const x = 40 + t * 140; const y = 104 - 62 * 4 * t * (1 - t) * 0.98; return R(x - 1, y - 5, 2, 5, '#d9cdb0', none); }).join('') +
      // the shops and the central portico
      P('M70 72 L110 58 L150 72 V84 Q110 68 70 84 Z', stone) + arches(76, 82, 6, 12, 6, 9, '#7a6a52') +
      R(96, 48, 28, 16, stone) + arches(100, 64, 2, 12, 8, 12, '#7a6a52') + P('M94 48 L110 40 L126 48 Z', '#e2d6ba') +
      // the gondola
      P('M70 140 Q100 146 140 136 L144 132 Q110 142 72 136 Z', '#1d1d1d') + L(136, 134, 134, 118, '#3a2a1a', 0.8) + C(134, 116, 1.6, '#3a2a1a', none);
  },

  // The Giant's Causeway: tens of thousands of hexagonal basalt columns stepping down into
  // the sea like stepping stones, the cliffs of the Antrim coast behind.
  "Giant's Causeway": () => {
    const hex = (x, y, r, top, side) => {
      const pts = range(6).map((k) => [x + r * Math.cos((k * Math.PI) / 3), y + r * 0.5 * Math.sin((k * Math.PI) / 3)]);
      const d = 'M' + pts.map((p) => `${n(p[0])} ${n(p[1])}`).join('L') + 'Z';
      return P(`M${n(x - r)} ${n(y)} V${n(y + 40)} H${n(x + r)} V${n(y)} Z`, side, ink('#1d2024', 0.4, 0.6)) + P(d, top, ink('#1d2024', 0.4, 0.7));
    };
    let cols = '';
    const rows = [[100, 5.5, 18], [108, 6, 17], [116, 6.5, 16], [125, 7, 15], [134, 7.5, 14]];
    rows.forEach(([y, r, count], k) => {
      for (let i = 0; i < count; ++i) {
        const x = 40 + i * r * 1.75 + (k % 2) * r * 0.88 - k * 6;
        const dy = Math.sin(i * 1.7 + k) * 4;
        cols += hex(x, y + dy, r, ['#6f6a62', '#5f5a52', '#7a746a'][(i + k) % 3], '#3f3b36');
      }
    });
    return sky('#8fb0cc', '#e4ecf0', '#ffffff') + cloud(20, 16, 1.1, 0.85) + cloud(140, 26, 1.2, 0.8) +
      water(82, '#4f7fa0', '#2a5270', 8) +
      P('M0 40 Q30 34 60 44 L90 60 Q70 72 40 76 L0 82 Z', '#4f7a3a', none) + P('M0 54 Q30 50 60 58 L84 66 Q60 76 30 80 L0 84 Z', '#5f5a52', none) +
      range(12).map((k) => L(4 + k * 6, 60 + k * 0.6, 4 + k * 6, 82, '#3f3b36', 0.6)).join('') +
      cols;
  },

  // Florence's Ponte Vecchio: the three arches over the Arno, the jewellers' shops hanging
  // off its sides in ochre and orange, the Vasari Corridor on top.
  'Ponte Vecchio': () => {
    const ochre = '#e0a050';
    const shops = range(12).map((k) => {
      const x = 14 + k * 16;
      const h = 18 + (k * 7) % 10;
      const c = ['#e8a860', '#d9884a', '#f0c080', '#c97a3a'][k % 4];
      return R(x, 84 - h, 16, h, c, ink('#3a2a1a', 0.4, 0.5)) + R(x + 3, 84 - h + 5, 4, 6, '#5a3a22', none) + R(x + 9, 84 - h + 5, 4, 6, '#5a3a22', none) + P(`M${x - 1} ${84 - h} H${x + 17} L${x + 14} ${84 - h - 4} H${x + 2} Z`, '#a84a2a', none);
    }).join('');
    return sky('#6aa6dc', '#f6e2c6', '#ffe4c0') + cloud(20, 12, 0.7, 0.8) +
      P('M0 70 Q60 62 110 66 T220 64 V96 H0 Z', '#9fb08a', none) +
      water(96, '#6f9a6a', '#3f6a4a', 8) +
      shops + R(10, 56, 200, 8, '#e6c48a', ink('#3a2a1a', 0.4, 0.5)) + windowRow(16, 58, 24, 8, 3, 4, '#5a3a22') +
      R(6, 84, 208, 10, ochre) +
      P('M6 94 H214 V124 H186 Q166 98 146 124 H128 Q110 96 92 124 H74 Q54 98 34 124 H6 Z', ochre, ink('#6a4a22', 0.5, 0.6)) +
      P('M34 124 Q54 98 74 124 Z M92 124 Q110 96 128 124 Z M146 124 Q166 98 186 124 Z', '#2f4a3a', none) +
      `<g opacity="0.3">${P('M6 124 H214 V140 H6 Z', ochre, none)}</g>`;
  },

  // Fushimi Inari-taisha: the tunnel of thousands of vermilion torii gates climbing the
  // mountain path, their black feet and lintels, lanterns and the green of the forest.
  'Fushimi Inari-taisha': () => {
    const red = '#e0452a';
    const redShade = '#a8301c';
    const gate = (s, o = 1) => {
      const w = 120 * s;
      const h = 130 * s;
      const x = 110 - w / 2;
      const y = 150 - h;
      const post = w * 0.09;
      return `<g opacity="${o}">` +
        R(x + w * 0.08, y + h * 0.12, post, h * 0.88, red, ink('#3a1a10', 0.5 * s + 0.2, 0.6)) + R(x + w * 0.92 - post, y + h * 0.12, post, h * 0.88, redShade, ink('#3a1a10', 0.5 * s + 0.2, 0.6)) +
        R(x + w * 0.08, y + h * 0.93, post, h * 0.07, '#1d1d1d', none) + R(x + w * 0.92 - post, y + h * 0.93, post, h * 0.07, '#1d1d1d', none) +
        R(x + w * 0.04, y + h * 0.2, w * 0.92, h * 0.05, red, none) +
        P(`M${x - w * 0.04} ${y + h * 0.04} Q${x + w / 2} ${y + h * 0.1} ${x + w * 1.04} ${y + h * 0.04} L${x + w} ${y + h * 0.11} H${x} Z`, '#1d1d1d', none) +
        R(x, y + h * 0.1, w, h * 0.04, red, none) + '</g>';
    };
    let gates = '';
    for (let k = 9; k >= 0; --k) gates += gate(0.35 + k * 0 + (1 - k / 10) * 0.9, 1);
    return sky('#8fbf7a', '#d8ecc8', '#ffffff') +
      R(0, 0, 220, 160, '#3f7a3a', none) + range(30).map((k) => C((k * 37) % 220, (k * 23) % 120, 14, k % 2 ? '#4f8a42' : '#35692f', none)).join('') +
      P('M90 160 L104 40 H116 L130 160 Z', '#b9a78a', none) +
      gates +
      // a stone fox and a lantern by the path
      R(18, 128, 12, 22, '#9a9a92') + P('M18 128 L24 118 L30 128 Z', '#7f7f78') + R(190, 130, 10, 20, '#9a9a92') + C(195, 126, 5, '#9a9a92');
  },

  // The Great Barrier Reef under water: sunlight slanting down through the turquoise shallows
  // onto branching staghorn coral, a brain coral, pink sea fans and an anemone with its
  // clownfish, a green sea turtle gliding over and a shoal of small blue fish.
  'Great Barrier Reef': () => {
    const [wg, wu] = vgrad([[0, '#5fd0e0'], [0.55, '#1f8fc0'], [1, '#14608f']]);
    const rays = range(5).map((k) => P(`M${30 + k * 42} 0 L${44 + k * 42} 0 L${20 + k * 46} 160 L${4 + k * 46} 160 Z`, '#ffffff', 'stroke="none" fill-opacity="0.08"')).join('');
    // a staghorn coral: branches forking upward from its foot
    const staghorn = (x, y, s, col) => {
      const branch = (x0, y0, a, len, depth) => {
        const x1 = x0 + Math.sin(a) * len, y1 = y0 - Math.cos(a) * len;
        const here = L(x0, y0, x1, y1, col, 3.2 * s * (0.6 + depth * 0.2), 1);
        return depth === 0 ? here + C(x1, y1, 1.5 * s, col, none) : here + branch(x1, y1, a - 0.45, len * 0.72, depth - 1) + branch(x1, y1, a + 0.45, len * 0.72, depth - 1);
      };
      return branch(x, y, -0.15, 16 * s, 2) + branch(x, y, 0.5, 13 * s, 2);
    };
    const brain = (x, y, r) => E(x, y, r, r * 0.7, '#d9a35a', ink('#8a5a2a', 0.5, 0.6)) +
      range(4).map((k) => P(`M${x - r * 0.8} ${y - r * 0.4 + k * r * 0.3} q${r * 0.2} ${-r * 0.2} ${r * 0.4} 0 t${r * 0.4} 0 t${r * 0.4} 0 t${r * 0.4} 0`, 'none', 'stroke="#a8742f" stroke-width="0.8"')).join('');
    const fan = (x, y, r) => `<g fill="none" stroke="#e86a9a" stroke-width="1.1" stroke-linecap="round">${range(7).map((k) => { const a = -1.2 + k * 0.4; return `<path d="M${x} ${y} Q${(x + Math.sin(a) * r * 0.5).toFixed(1)} ${(y - r * 0.6).toFixed(1)} ${(x + Math.sin(a) * r).toFixed(1)} ${(y - Math.cos(a) * r).toFixed(1)}"/>`; }).join('')}</g>`;
    const anemone = (x, y) => range(9).map((k) => { const a = -1.3 + k * 0.32; return P(`M${x} ${y} q${(Math.sin(a) * 6).toFixed(1)} -6 ${(Math.sin(a) * 10).toFixed(1)} ${(-Math.cos(a) * 12).toFixed(1)}`, 'none', 'stroke="#f2c6e0" stroke-width="2.2" stroke-linecap="round"'); }).join('');
    const clownfish = (x, y, dir) => `<g transform="translate(${x} ${y}) scale(${dir} 1)">` +
      E(0, 0, 7, 4, '#ff7a1a', ink('#3a1a08', 0.5, 0.8)) + P('M6 0 L11 -4 L11 4 Z', '#ff7a1a', ink('#3a1a08', 0.5, 0.8)) +
      R(-4, -3.6, 1.8, 7.2, '#ffffff', none) + R(1.5, -3.8, 1.8, 7.6, '#ffffff', none) + C(-4.8, -1, 0.9, '#1a1a1a', none) + '</g>';
    const turtle = (x, y) => `<g transform="translate(${x} ${y}) rotate(-12)">` +
      E(-14, -6, 6, 2.4, '#6f9a5a', ink('#2f4a2a', 0.5, 0.7)) + E(-12, 8, 5, 2, '#6f9a5a', ink('#2f4a2a', 0.5, 0.7)) +
      E(10, -7, 5, 2.2, '#6f9a5a', ink('#2f4a2a', 0.5, 0.7)) + E(9, 8, 4, 1.8, '#6f9a5a', ink('#2f4a2a', 0.5, 0.7)) +
      E(0, 0, 14, 9, '#7a6a3a', ink('#3a2e18', 0.6, 0.8)) + P('M-8 0 L-3 -5 L4 -5 L9 0 L4 5 L-3 5 Z', '#8f7f48', ink('#3a2e18', 0.4, 0.6)) +
      E(17, -1, 5, 3.4, '#7fa866', ink('#2f4a2a', 0.5, 0.7)) + C(19, -2, 0.8, '#1a1a1a', none) + '</g>';
    const fish = (x, y) => E(x, y, 3.2, 1.4, '#3f7fe0', none) + P(`M${x + 3} ${y} l2.4 -1.6 v3.2 Z`, '#3f7fe0', none);
    return wg + R(0, 0, 220, 160, wu, none) + rays +
      // the sandy floor
      P('M0 138 Q60 128 120 136 T220 132 V160 H0 Z', '#e6d29a', none) +
      range(7).map((k) => fish(120 + (k % 4) * 9 + (k > 3 ? 4 : 0), 40 + Math.floor(k / 4) * 7 + (k % 2) * 2)).join('') +
      turtle(70, 50) +
      staghorn(30, 142, 1.2, '#c97ab0') + staghorn(196, 140, 1.1, '#8fb0e0') + fan(150, 140, 26) +
      brain(96, 140, 14) + anemone(128, 146) + clownfish(124, 126, 1) + clownfish(140, 118, -1) +
      staghorn(66, 146, 0.8, '#f0a060');
  },

  // Park Güell from its great terrace: the long serpentine bench of broken tiles in blue,
  // green, yellow and orange winding across the front, the gingerbread gatehouse with its
  // wavy chequered roof and toadstool cap, the chequered tower with its four-armed cross,
  // and the city spread down to the sea behind.
  'Park Güell': () => {
    const stone = '#d9a86a';
    const tiles = ['#2f7fd0', '#4fb06a', '#f2c230', '#e8763a', '#3fb0c8', '#9ad05a', '#fdf8ee'];
    // broken-tile mosaic: irregular chips of colour, clipped to the shape they cover
    const trencadis = (clip, x0, y0, w, h, palette, seed, chip = 4) =>
      `<g clip-path="url(#${clip})">` + range(Math.ceil(w / chip) * Math.ceil(h / chip)).map((k) => {
        const cols = Math.ceil(w / chip);
        const x = x0 + (k % cols) * chip + ((k * 13 + seed) % 3) * 0.4;
        const y = y0 + Math.floor(k / cols) * chip + ((k * 7 + seed) % 3) * 0.4;
        const c = chip * 0.9;
        return P(`M${n(x)} ${n(y)} l${n(c)} 0.4 l-0.3 ${n(c * 0.95)} l-${n(c * 0.95)} -0.2 Z`, palette[(k * 5 + seed + Math.floor(k / cols)) % palette.length], 'stroke="#fdf8ee" stroke-width="0.5"');
      }).join('') + '</g>';
    const clipOf = (d) => {
      const c = id('clip');
      return [`<clipPath id="${c}"><path d="${d}"/></clipPath>`, c];
    };
    const roof = 'M20 58 Q26 44 34 50 Q40 36 50 46 Q58 34 66 46 Q74 40 82 58 Z';
    const [roofDefs, roofClip] = clipOf(roof);
    const bench = 'M-4 118 Q14 100 34 112 Q52 124 72 108 Q92 94 112 110 Q132 126 152 108 Q172 92 192 110 Q208 122 224 106 V134 H-4 Z';
    const [benchDefs, benchClip] = clipOf(bench);
    const towerClip = id('tower');
    return sky(...DAY, '#ffffff') + cloud(160, 12, 0.7, 0.85) + cloud(92, 24, 0.5, 0.8) +
      // the sea on the horizon and the city below the park
      R(0, 62, 220, 10, '#7fb4dc', none) + R(0, 72, 220, 30, '#d6cfc4', none) +
      range(22).map((k) => R(k * 10 + ((k * 7) % 4), 70 + ((k * 5) % 9), 8, 30, ['#e6dfd2', '#cfc5b6', '#ddd2c0'][k % 3], none) + windowRow(k * 10 + ((k * 7) % 4) + 1.5, 74 + ((k * 5) % 9), 3, 2, 1, 1.4, '#9a9080')).join('') +
      // the gatehouse: walls, the wavy roof of brown and cream tiles, the toadstool cap
      R(26, 54, 52, 50, stone) + windowRow(32, 66, 3, 14, 8, 12, '#5a3a22') + windowRow(34, 84, 3, 14, 4, 8, '#5a3a22') +
      roofDefs + P(roof, '#8a5a3a') + trencadis(roofClip, 18, 32, 66, 28, ['#fdf8ee', '#8a5a3a', '#fdf8ee', '#6a4028'], 1) + P(roof, 'none', ink('#5a3a22', 0.7, 0.8)) +
      R(47, 30, 8, 12, '#fdf8ee', ink('#8a7a60', 0.5, 0.7)) + P('M38 32 Q51 12 64 32 Z', '#d8453a', ink('#7a2a22', 0.6, 0.8)) +
      [[44, 26], [51, 20], [58, 26], [47, 30], [55, 30]].map(([x, y]) => C(x, y, 1.6, '#fdf8ee', none)).join('') +
      // the tower, chequered blue and white, its cap and four-armed cross
      `<clipPath id="${towerClip}"><rect x="150" y="26" width="16" height="78"/></clipPath>` + R(150, 26, 16, 78, stone) +
      `<g clip-path="url(#${towerClip})">` + range(40).map((k) => R(150 + (k % 4) * 4, 34 + Math.floor(k / 4) * 4, 4, 4, (k + Math.floor(k / 4)) % 2 ? '#2f7fd0' : '#fdf8ee', none)).join('') + '</g>' +
      P('M146 28 Q158 10 170 28 Z', '#d8453a') + range(6).map((k) => C(148 + k * 4.4, 24, 1.4, '#fdf8ee', none)).join('') +
      L(158, 16, 158, 4, '#5a5a5a', 1.4) + L(153, 9, 163, 9, '#5a5a5a', 1.4) +
      // the terrace and the serpentine bench winding across it
      R(0, 104, 220, 56, '#e8d6aa', none) + groundShadow(110, 136, 110, 6, 0.25) +
      benchDefs + P(bench, '#4fb06a') + trencadis(benchClip, -4, 90, 230, 46, tiles, 3, 5) +
      P('M-4 118 Q14 100 34 112 Q52 124 72 108 Q92 94 112 110 Q132 126 152 108 Q172 92 192 110 Q208 122 224 106', 'none', 'stroke="#fdf8ee" stroke-width="2.4" stroke-linecap="round"') +
      P(bench, 'none', ink('#2a4a6a', 0.8, 0.8)) +
      R(0, 134, 220, 26, '#e2cf9e', none) + range(6).map((k) => E(20 + k * 36, 146 + (k % 2) * 6, 10, 1.4, '#cdb888', none)).join('');
  },

  // The Eiffel Tower from the Champ de Mars: the four splayed legs on their great arch, the
  // two platforms, the lattice of wrought iron narrowing to the top, the lawns and trees.
  'Eiffel Tower': () => {
    const iron = '#7a5a44';
    const ironLit = '#9a7658';
    const cx = 110;
    // the outline: half widths at heights, from the ground up
    const at = [[0, 146, 44], [1, 112, 26], [2, 82, 15], [3, 40, 6], [4, 14, 2.4]];
    let lattice = '';
    // the legs up to the first platform, with the arch between them
    lattice += P(`M${cx - 44} 146 L${cx - 26} 112 H${cx - 16} L${cx - 30} 146 Z`, ironLit) + P(`M${cx + 44} 146 L${cx + 26} 112 H${cx + 16} L${cx + 30} 146 Z`, iron);
    lattice += P(`M${cx - 30} 146 Q${cx} 112 ${cx + 30} 146 L${cx + 26} 146 Q${cx} 118 ${cx - 26} 146 Z`, iron, none);
    // the crossed bracing of the legs
    for (let k = 0; k < 4; ++k) {
      const y0 = 146 - k * 8.5;
      const y1 = y0 - 8.5;
      const xl0 = cx - 44 + k * 4.5, xl1 = cx - 44 + (k + 1) * 4.5;
      lattice += L(xl0, y0, xl1 + 10, y1, '#5a4030', 0.5) + L(xl0 + 14, y0, xl1, y1, '#5a4030', 0.5);
      lattice += L(2 * cx - xl0, y0, 2 * cx - xl1 - 10, y1, '#5a4030', 0.5) + L(2 * cx - xl0 - 14, y0, 2 * cx - xl1, y1, '#5a4030', 0.5);
    }
    // first platform, the middle section, second platform, the top mast
    lattice += R(cx - 30, 108, 60, 5, ironLit) + windowRow(cx - 28, 109.5, 14, 4.2, 2, 2, '#5a4030');
    lattice += P(`M${cx - 24} 108 L${cx - 13} 82 H${cx + 13} L${cx + 24} 108 Z`, ironLit) + P(`M${cx} 108 V82 H${cx + 13} L${cx + 24} 108 Z`, iron, none);
    lattice += P(`M${cx - 16} 108 Q${cx} 90 ${cx + 16} 108 Z`, '#bcd8ee', none);
    lattice += range(5).map((k) => L(cx - 22 + k * 2.2, 104 - k * 5, cx + 22 - k * 2.2, 104 - k * 5, '#5a4030', 0.5)).join('');
    lattice += R(cx - 16, 78, 32, 4, ironLit);
    lattice += P(`M${cx - 12} 78 L${cx - 3} 20 H${cx + 3} L${cx + 12} 78 Z`, ironLit) + P(`M${cx} 78 V20 H${cx + 3} L${cx + 12} 78 Z`, iron, none);
    lattice += range(10).map((k) => { const y = 74 - k * 5.6; const hw = 11 - k * 0.85; return L(cx - hw, y, cx + hw, y - 5, '#5a4030', 0.4) + L(cx + hw, y, cx - hw, y - 5, '#5a4030', 0.4); }).join('');
    lattice += R(cx - 4, 16, 8, 4, ironLit) + P(`M${cx - 2} 16 L${cx - 0.6} 4 H${cx + 0.6} L${cx + 2} 16 Z`, iron) + L(cx, 4, cx, -2, '#5a4030', 0.6);
    return sky('#5a9fe0', '#eaf3fa', '#ffffff') + cloud(18, 20, 0.8, 0.85) + cloud(160, 34, 0.9, 0.8) +
      // the city's roofs far off
      range(12).map((k) => R(k * 19, 128 - (k * 7) % 8, 17, 20, ['#d8d2c4', '#cfc8b8', '#e2dccf'][k % 3], ink('#3a3f48', 0.3, 0.35)) + R(k * 19, 126 - (k * 7) % 8, 17, 3, '#7d8a96', none)).join('') +
      groundShadow(110, 148, 60, 4, 0.35) + lattice +
      // the Champ de Mars
      land(146, '#8cc76a', '#5ea84c') + range(6).map((k) => tree(8 + k * 12, 152, 1.5) + tree(212 - k * 12, 152, 1.5)).join('') +
      P('M96 160 L104 146 H116 L124 160 Z', '#d8ccb6', none);
  },

  // The Great Pyramid of Khufu at Giza: the stepped courses of its limestone core lit on one
  // face, the smaller pyramids behind, the desert and a camel train.
  'Great Pyramid of Giza': () => {
    const lit = '#e2c48e';
    const shade = '#b8955e';
    const courses = (x0, y0, apexX, apexY, x1, k) => range(k).map((i) => {
      const t = (i + 1) / (k + 1);
      return L(x0 + (apexX - x0) * t, y0 + (apexY - y0) * t, x1 + (apexX - x1) * t, y0 + (apexY - y0) * t, '#a88a5a', 0.45, 0.7);
    }).join('');
    const camel = (x, y) => `<g transform="translate(${x} ${y})">${P('M0 0 Q2 -6 6 -6 Q8 -10 10 -6 Q13 -7 14 -4 L16 -8 L18 -8 L17 -2 L15 0 Z', '#5a4030', none)}${L(2, 0, 2, 4, '#5a4030', 0.8)}${L(13, 0, 13, 4, '#5a4030', 0.8)}</g>`;
    return sky('#3f8ed6', '#f4e2c2', '#ffe6bc', [40, 30, 9]) +
      // the pyramids of Khafre and Menkaure behind
      P('M150 116 L184 76 L220 116 Z', '#d8b880') + P('M184 76 L220 116 H196 Z', '#b49260', none) +
      P('M196 118 L210 100 L224 118 Z', '#d2b07a') +
      // Khufu's pyramid
      P('M20 124 L100 38 L170 124 Z', lit, ink('#6a4a2a', 0.6, 0.5)) + P('M100 38 L170 124 H118 Z', shade, ink('#6a4a2a', 0.6, 0.5)) +
      courses(20, 124, 100, 38, 118, 22) + courses(118, 124, 100, 38, 170, 22) +
      // the sand
      P('M0 120 Q60 114 110 122 T220 116 V160 H0 Z', '#e8cf9c', none) + P('M0 138 Q70 128 130 138 T220 134 V160 H0 Z', '#dcbf88', none) +
      camel(40, 146) + camel(62, 148) + camel(84, 146);
  },

  // The Colosseum: the curved wall of the amphitheatre with its three storeys of arches and
  // the attic above, the broken outer ring on the left showing the tiers inside.
  Colosseum: () => {
    const stone = '#d8b98a';
    const shade = '#b08c5c';
    const ring = (y0, y1, x0, x1, k, fill) => {
      let o = '';
      for (let i = 0; i < k; ++i) {
        const t = (i + 0.5) / k;
        const x = x0 + (x1 - x0) * t;
        const w = ((x1 - x0) / k) * 0.62 * (0.6 + 0.4 * Math.sin(Math.PI * t));
        o += P(`M${n(x - w / 2)} ${y1} V${n(y0 + w / 2 + 2)} A${n(w / 2)} ${n(w / 2)} 0 0 1 ${n(x + w / 2)} ${n(y0 + w / 2 + 2)} V${y1} Z`, fill, none);
      }
      return o;
    };
    return sky('#4f96d8', '#eef3f6', '#ffffff') + cloud(150, 14, 0.9, 0.85) +
      // the wall: the intact outer ring on the right, broken down on the left
      P('M14 124 L14 70 Q20 58 40 52 L60 44 Q110 30 170 38 L206 44 V124 Z', stone, ink('#6a4a2a', 0.6, 0.5)) +
      P('M14 70 Q20 58 40 52 L60 44 L60 124 H14 Z', '#c8a678', none) + P('M170 38 L206 44 V124 H170 Z', shade, none) +
      range(4).map((k) => L(14, 124 - k * 20, 206, 124 - k * 20 - (k === 3 ? 2 : 0), '#a8885a', 0.8)).join('') +
      ring(104, 124, 60, 206, 13, '#5a4030') + ring(84, 104, 60, 206, 13, '#5a4030') + ring(64, 84, 60, 206, 13, '#6a4a30') +
      ring(104, 124, 14, 60, 4, '#8a6a44') + ring(84, 104, 18, 60, 4, '#8a6a44') +
      windowRow(66, 50, 12, 11.5, 3, 6, '#6a4a30') +
      // the inner tiers seen through the break
      P('M16 66 Q30 56 58 48 L58 54 Q30 62 18 72 Z', '#a8885a', none) +
      // the street and a few umbrella pines
      R(0, 124, 220, 36, '#b8b0a0', none) + R(0, 132, 220, 4, '#a8a090', none) +
      `<g>${P('M198 126 L200 100', 'none', 'stroke="#5a3a22" stroke-width="2"')}${E(200, 98, 16, 6, '#3f6a32', none)}</g>` +
      `<g>${P('M8 126 L10 104', 'none', 'stroke="#5a3a22" stroke-width="2"')}${E(10, 102, 14, 5, '#3f6a32', none)}</g>`;
  },

  // The Statue of Liberty on Liberty Island: the copper-green figure with her torch raised
  // and her crown of rays, the tablet in her left arm, on the granite pedestal and the star fort.
  'Statue of Liberty': () => {
    const green = '#7fb8a0';
    const greenShade = '#4f8a74';
    const granite = '#c9bfae';
    const graniteShade = '#a39886';
    const crown = range(7).map((k) => { const a = (-150 + k * 20) * (Math.PI / 180); return L(110 + 4 * Math.cos(a), 34 + 4 * Math.sin(a), 110 + 10 * Math.cos(a), 34 + 10 * Math.sin(a), greenShade, 1.1); }).join('');
    return sky('#5a9fe0', '#eaf3fa', '#ffffff') + cloud(20, 24, 0.8, 0.8) + cloud(160, 40, 0.9, 0.8) +
      water(126, '#4f8fc0', '#215f99', 8) +
      // the star fort and the pedestal
      P('M60 136 L80 126 H140 L160 136 L150 142 H70 Z', '#b9ae9a', ink()) +
      R(92, 100, 36, 28, granite) + R(118, 100, 10, 28, graniteShade, none) + R(88, 96, 44, 5, granite) + windowRow(96, 108, 4, 8, 4, 8, '#8a8070') +
      R(98, 86, 24, 10, granite) + R(116, 86, 6, 10, graniteShade, none) +
      // the figure: the robe falling to the base, the raised right arm and the torch
      P('M100 86 Q98 64 104 48 Q110 42 116 48 Q122 62 122 86 Z', green) + P('M110 44 Q118 46 120 60 Q122 72 122 86 H112 Q114 66 110 44 Z', greenShade, none) +
      L(104, 60, 108, 84, '#5f9a84', 0.7) + L(114, 56, 117, 84, '#4f8a74', 0.7) +
      P('M114 48 L119 20 L123 21 L119 50 Z', green) +
      P('M118 20 L124 20 L123 14 L119 14 Z', '#d9b44a', ink()) + P('M121 14 Q118 8 121 4 Q124 8 121 14 Z', '#f2c230', none) +
      // the tablet in the left arm
      P('M98 54 L104 50 L106 64 L100 66 Z', '#9fcab6', ink()) +
      // the head and the crown
      E(110, 38, 4, 5, green) + crown;
  },

  // The Great Wall climbing the green ridges north of Beijing: the crenellated wall with its
  // square watchtowers running over the hills into the haze.
  'Great Wall of China': () => {
    const stone = '#b9a88a';
    const shade = '#8f7f64';
    const pathD = 'M-4 142 Q30 128 52 110 T96 84 Q120 70 142 78 T188 58 T226 44';
    const crenels = range(46).map((k) => {
      const t = k / 45;
      const x = -4 + t * 230;
      const y = 142 - 98 * t + Math.sin(t * 9) * 6;
      return R(x - 1, y - 10, 2.4, 3, stone, none);
    }).join('');
    const tower = (x, y, s) => `<g transform="translate(${x} ${y}) scale(${s})">${R(-6, -14, 12, 14, stone, ink('#4a3f30', 0.6, 0.6))}${R(2, -14, 4, 14, shade, none)}${R(-7, -16, 14, 2.4, '#a89878')}${P('M-2 0 V-5 Q0 -8 2 -5 V0 Z', '#4a3f30', none)}${range(4).map((k) => R(-6 + k * 3.6, -18.5, 2, 2.6, stone, none)).join('')}</g>`;
    return sky('#6aa6dc', '#e6eef0', '#ffffff') + cloud(30, 14, 0.8, 0.8) + cloud(150, 22, 0.7, 0.7) +
      P('M0 70 Q40 50 80 62 T160 48 T220 54 V100 H0 Z', '#9fb8a0', none) + P('M0 90 Q50 70 100 86 T220 70 V120 H0 Z', '#7fa07a', none) +
      P('M0 112 Q40 92 90 100 T160 80 T220 76 V160 H0 Z', '#5a8a4a', none) + P('M0 140 Q60 120 120 132 T220 112 V160 H0 Z', '#4a7a3c', none) +
      `<path d="${pathD}" fill="none" stroke="${shade}" stroke-width="9" stroke-linecap="round"/>` +
      `<path d="${pathD}" fill="none" stroke="${stone}" stroke-width="6.5" stroke-linecap="round"/>` +
      `<path d="${pathD}" fill="none" stroke="#d2c4a6" stroke-width="2" stroke-linecap="round" transform="translate(0 -2)"/>` +
      tower(52, 110, 1.3) + tower(142, 78, 1.0) + tower(200, 54, 0.8) +
      range(12).map((k) => C((k * 41) % 220, 150 - (k * 13) % 20, 7, k % 2 ? '#3f6a32' : '#4f7f3c', none)).join('');
  },

  // Machu Picchu: the green peak of Huayna Picchu rising behind the ruined Inca city on its
  // saddle, the grey stone houses and the stepped terraces, clouds on the mountains.
  'Machu Picchu': () => {
    const [pg, pu] = hgrad([[0, '#5f8a4a'], [0.6, '#4a7438'], [1, '#34542a']]);
    const house = (x, y, w) => R(x, y - 5, w, 5, '#a9a294', ink('#4a4a40', 0.4, 0.6)) + P(`M${x - 0.5} ${y - 5} L${x + w / 2} ${y - 8} L${x + w + 0.5} ${y - 5}`, 'none', 'stroke="#8a8274" stroke-width="0.6"');
    return sky('#7fa9cf', '#e6ecef', '#ffffff') +
      P('M0 80 L30 52 L60 70 L90 40 L120 60 L150 36 L190 56 L220 44 V110 H0 Z', '#8fa6a8', none) +
      mist([[40, 62, 14], [64, 66, 12], [180, 52, 14], [204, 58, 12]], 0.55, 6) +
      // Huayna Picchu
      pg + P('M96 110 Q104 76 116 52 Q122 40 128 44 Q136 56 146 80 Q156 98 176 110 Z', pu) + P('M116 52 Q122 40 128 44 Q124 60 126 78 Q116 90 104 104 Z', '#6f9a56', none) +
      // the saddle with the city and the terraces
      P('M0 160 V118 Q40 104 80 108 Q110 110 140 106 Q180 102 220 112 V160 Z', '#7fa05a', none) +
      range(7).map((k) => P(`M${10 + k * 6} ${122 + k * 5} Q${60 + k * 4} ${116 + k * 5} ${110 - k * 2} ${120 + k * 5}`, 'none', 'stroke="#5f7f44" stroke-width="1.1"')).join('') +
      house(70, 112, 8) + house(82, 110, 10) + house(96, 111, 8) + house(108, 109, 12) + house(124, 110, 9) + house(138, 109, 10) + house(152, 111, 8) +
      house(88, 118, 9) + house(104, 117, 10) + house(120, 118, 8) + house(134, 117, 9) +
      R(98, 112, 30, 4, '#9aa88a', none) +
      P('M0 160 V136 Q30 128 60 140 L80 160 Z', '#4f7a3a', none) + P('M220 160 V128 Q190 130 170 146 L160 160 Z', '#4f7a3a', none);
  },

  // Petra's Treasury, Al-Khazneh: the temple front carved into the rose-red cliff at the end
  // of the Siq, its columns, the broken pediment and the round tholos on the upper storey.
  Petra: () => {
    const rose = '#d99a74';
    const roseShade = '#b0704c';
    const deep = '#8a5238';
    const column = (x, y0, y1, w) => R(x - w / 2, y0, w, y1 - y0, '#e4ac84', ink('#6a3a22', 0.4, 0.5)) + R(x + w * 0.1, y0, w * 0.4, y1 - y0, roseShade, none) + R(x - w / 2 - 1, y0 - 2, w + 2, 2, '#c98a62');
    return R(0, 0, 220, 160, deep, none) +
      // the cliff walls of the Siq framing the view
      P('M0 0 H44 Q38 40 42 80 Q36 120 40 160 H0 Z', '#a8643e', none) + P('M220 0 H176 Q184 40 178 80 Q186 120 180 160 H220 Z', '#8f5432', none) +
      P('M44 0 H176 V160 H44 Z', '#c98862', none) +
      // the upper storey: the tholos between two half pediments
      R(62, 20, 96, 40, rose) + column(70, 26, 58, 5) + column(86, 26, 58, 5) + column(134, 26, 58, 5) + column(150, 26, 58, 5) +
      P('M60 26 L78 16 L96 26 Z', '#e4ac84', ink('#6a3a22', 0.4, 0.5)) + P('M124 26 L142 16 L160 26 Z', '#e4ac84', ink('#6a3a22', 0.4, 0.5)) +
      R(100, 24, 20, 34, '#e4ac84', ink('#6a3a22', 0.4, 0.5)) + P('M98 24 Q110 14 122 24 Z', '#d99a74', ink()) + P('M108 14 H112 L111 8 H109 Z', '#c98a62', none) +
      R(60, 58, 100, 6, '#c98a62') +
      // the lower storey: six columns and the pediment
      R(60, 64, 100, 84, rose) + range(6).map((k) => column(68 + k * 16.8, 76, 146, 6)).join('') +
      P('M56 76 L110 60 L164 76 Z', '#e4ac84', ink('#6a3a22', 0.5, 0.6)) + R(56, 74, 108, 4, '#c98a62') +
      P('M102 146 V108 H118 V146 Z', '#3f2418') +
      // the sand and a camel resting
      P('M40 146 H180 V160 H40 Z', '#e0b48a', none) + P('M150 150 Q154 144 160 145 Q164 140 168 144 L172 142 L174 146 L170 152 H150 Z', '#7a5238', none);
  },
  // El Castillo at Chichen Itza: the stepped pyramid of nine terraces, the staircase up the
  // middle of each face with its serpent heads at the foot, the temple on top.
  'Chichen Itza': () => {
    const lit = '#cfc6b0';
    const shade = '#a59c86';
    let terr = '';
    for (let k = 0; k < 9; ++k) {
      const y = 128 - k * 8.4;
      const hw = 84 - k * 7.2;
      terr += P(`M${110 - hw} ${y} L${110 - hw + 3} ${y - 8.4} H${110 + hw * 0.55 - 3} L${110 + hw * 0.55} ${y} Z`, lit, ink('#5a5444', 0.5, 0.6));
      terr += P(`M${110 + hw * 0.55} ${y} L${110 + hw * 0.55 - 3} ${y - 8.4} L${110 + hw * 0.55 + (hw * 0.45) - 3} ${y - 8.4 + 2} L${110 + hw} ${y + 2} Z`, shade, ink('#5a5444', 0.5, 0.6));
      terr += L(110 - hw + 2, y - 3, 110 + hw * 0.55 - 2, y - 3, '#b3aa94', 0.5);
    }
    const stairs = P('M80 130 L96 52 H112 L120 130 Z', '#dcd4c0', ink('#5a5444', 0.5, 0.6)) + range(26).map((k) => L(80 + k * 0.62, 130 - k * 3, 120 - k * 0.31, 130 - k * 3, '#a59c86', 0.5)).join('') +
      P('M78 130 L82 124 L88 130 Z', '#6a6252', none) + P('M114 130 L118 124 L122 130 Z', '#6a6252', none);
    return sky('#3f8ed6', '#e8f2f8', '#ffffff') + cloud(20, 20, 1.0, 0.9) + cloud(150, 12, 1.2, 0.9) +
      groundShadow(120, 132, 90, 5, 0.3) + terr + stairs +
      // the temple on top
      R(90, 36, 34, 16, lit, ink('#5a5444', 0.5, 0.6)) + R(114, 36, 10, 16, shade, none) + R(88, 34, 38, 3, '#b3aa94') +
      P('M98 52 V42 H104 V52 Z M108 52 V42 H114 V52 Z', '#4a4436', none) +
      // the grass and the jungle's edge
      land(128, '#8cc76a', '#5ea84c') + range(10).map((k) => C(k * 24, 124, 9, k % 2 ? '#3f7a36' : '#4f8a3c', none)).join('').replace(/<circle/g, '<circle opacity="0.9"');
  },

  // The Brandenburg Gate at dusk: the twelve Doric columns in six pairs, the entablature and
  // attic, and the Quadriga, the four-horse chariot of Victory, on top.
  'Brandenburg Gate': () => {
    const copper = '#5c8a72';
    const stone = '#e8c88a';
    const shade = '#b8955a';
    const column = (x) => R(x - 3, 64, 6, 62, stone, ink('#5a4020', 0.5, 0.6)) + R(x + 0.6, 64, 2.4, 62, shade, none) + R(x - 4, 62, 8, 2.4, '#d8b474', none) + R(x - 4, 124, 8, 2.4, '#d8b474', none);
    return sky('#2a4a8a', '#f0a868', '#ffc07a') +
      range(6).map((k) => column(44 + k * 26.4) + column(52 + k * 26.4)).join('') +
      R(34, 48, 152, 14, stone, ink('#5a4020', 0.5, 0.6)) + R(34, 58, 152, 4, '#d8b474', none) + windowRow(38, 51, 18, 8.3, 4, 5, '#c9a464') +
      R(72, 36, 76, 12, stone, ink('#5a4020', 0.5, 0.6)) + R(132, 36, 16, 12, shade, none) +
      // the Quadriga in green copper: Victory standing in her chariot with her staff and
      // wreath and her wings spread, the four horses abreast before her, the outer two
      // turning their heads outward
      P('M100 36 V28 H120 V36 Z', copper, ink('#1d2a22', 0.5, 0.7)) +
      P('M102 16 Q96 12 94 18 Q98 18 104 21 Z M118 16 Q124 12 126 18 Q122 18 116 21 Z', copper, ink('#1d2a22', 0.4, 0.7)) +
      P('M106 29 L110 12 L114 29 Z', copper, ink('#1d2a22', 0.5, 0.7)) + C(110, 10.4, 2, copper, ink('#1d2a22', 0.4, 0.7)) +
      L(114, 26, 117, 2, '#2f4a3c', 0.9) + C(117.2, 2.6, 1.8, 'none', 'stroke="#2f4a3c" stroke-width="0.8"') +
      [[96, -1], [104, -0.4], [116, 0.4], [124, 1]].map(([x, turn]) =>
        // legs, the body seen from the front, the arched neck and the head
        L(x - 1.6, 36, x - 1.6, 31, '#2f4a3c', 1.1) + L(x + 1.6, 36, x + 1.6 + turn, 30.5, '#2f4a3c', 1.1) +
        E(x, 28, 3.4, 4.2, copper, ink('#1d2a22', 0.4, 0.7)) +
        P(`M${x - 1.8} 25 Q${x - 2 + turn * 2} 19 ${x + turn * 2.5} 16.5 Q${x + 2.6 + turn * 3} 16 ${x + 2.4 + turn * 3.2} 19.5 Q${x + 1 + turn} 21 ${x + 1.8} 25 Z`, copper, ink('#1d2a22', 0.4, 0.7)) +
        L(x + turn * 2.5 - 0.6, 16.6, x + turn * 2.5 - 1, 14.8, '#2f4a3c', 0.7)).join('') +
      // the lit gaps and the square
      R(0, 126, 220, 34, '#6a6070', none) + range(5).map((k) => L(0, 130 + k * 6, 220, 130 + k * 6, '#5a5060', 0.6)).join('') +
      range(9).map((k) => R(20 + k * 22, 118 + (k % 3) * 2, 2, 8, '#2a2430', none) + C(21, 117, 1.4, '#2a2430', none).replace('cx="21"', `cx="${21 + k * 22}"`).replace('cy="117"', `cy="${117 + (k % 3) * 2}"`)).join('');
  },

  // Mount Rushmore: the four presidents' heads carved in the granite of the Black Hills, each
  // his own: Washington broad and forward with his hair tied back, Jefferson set back and
  // turned up beside him, Roosevelt deep in the cleft with his spectacles and moustache, and
  // Lincoln at the right with his beard and hollow cheeks; the talus and the pines below.
  'Mount Rushmore': () => {
    const granite = '#d3cec4';
    const shade = '#a39d92';
    const dark = '#5a554c';
    const line = (d, w = 1.3) => P(d, 'none', `stroke="${dark}" stroke-width="${w}" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.85"`);
    const eyes = (y, gap) => E(-gap, y, 2.3, 1.5, '#6f6a60', none) + E(gap, y, 2.3, 1.5, '#6f6a60', none);
    // A head drawn about its own origin (the nose's root), with a face outline, a shaded side
    // and the features that tell it apart.
    const head = (x, y, s, face, side, features) => `<g transform="translate(${x} ${y}) scale(${s})">` +
      P(face, granite, ink(dark, 0.6, 0.6)) + P(side, shade, none) + features + '</g>';
    const washington = head(60, 92, 1.15,
      'M-16 -20 Q-16 -38 0 -38 Q16 -38 15 -22 L14 -2 Q12 14 0 18 Q-12 14 -14 -2 Z',
      'M8 -37 Q16 -34 15 -22 L14 -2 Q12 14 4 17 Q10 2 8 -37 Z',
      // the hair tied back at the left, the strong brow, the firm mouth and chin
      P('M-16 -22 Q-22 -26 -24 -16 Q-22 -6 -15 -6 Z', shade, ink(dark, 0.5, 0.5)) + line('M-10 -15 Q-5 -19 -1 -15 M2 -15 Q7 -19 11 -15', 1.6) + eyes(-11, 6) +
        P('M0 -13 L-2.5 1 H2.5 Z', '#b7b1a6', none) + line('M-5 7 Q0 9 5 7') + line('M-4 13 Q0 16 4 13', 1));
    const jefferson = head(96, 80, 0.95,
      'M-13 -22 Q-12 -38 2 -38 Q15 -37 14 -22 L12 -4 Q9 11 1 14 Q-9 11 -11 -4 Z',
      'M7 -37 Q15 -35 14 -22 L12 -4 Q9 11 3 13 Q8 0 7 -37 Z',
      // the wavy hair, the face turned a little up and right
      line('M-12 -30 Q-8 -36 -3 -32 Q2 -38 7 -33 Q11 -37 13 -30', 1.4) + line('M-8 -16 Q-4 -19 0 -16 M3 -17 Q7 -20 10 -17', 1.4) + eyes(-13, 5) +
        P('M1 -14 L-1 -1 H3 Z', '#b7b1a6', none) + line('M-3 5 Q1 7 5 4'));
    const roosevelt = head(128, 94, 0.82,
      'M-12 -20 Q-12 -34 0 -34 Q12 -34 12 -20 L11 -4 Q9 10 0 13 Q-9 10 -11 -4 Z',
      'M6 -33 Q12 -31 12 -20 L11 -4 Q9 10 3 12 Q8 -2 6 -33 Z',
      // deep in the rock: the spectacles and the moustache
      `<circle cx="-5" cy="-11" r="4" fill="none" stroke="${dark}" stroke-width="1.3"/><circle cx="5" cy="-11" r="4" fill="none" stroke="${dark}" stroke-width="1.3"/>` +
        line('M-1 -11 H1', 1.2) + P('M0 -9 L-2 0 H2 Z', '#b7b1a6', none) + P('M-7 3 Q0 -1 7 3 Q3 6 0 4 Q-3 6 -7 3 Z', '#7d776c', none));
    const lincoln = head(166, 90, 1.1,
      'M-14 -22 Q-14 -38 0 -38 Q14 -38 14 -22 L13 -6 Q14 8 8 16 Q0 22 -8 16 Q-14 8 -13 -6 Z',
      'M7 -37 Q14 -34 14 -22 L13 -6 Q14 8 8 16 Q4 19 2 18 Q9 4 7 -37 Z',
      // the heavy brow, the hollow cheeks and the beard along the jaw, no moustache
      line('M-10 -16 Q-5 -20 -1 -16 M2 -16 Q7 -20 11 -16', 1.8) + eyes(-12, 6) + P('M0 -14 L-2.5 -1 H2.5 Z', '#b7b1a6', none) +
        line('M-9 -6 Q-8 0 -9 4 M9 -6 Q8 0 9 4', 1) + line('M-4 5 H4', 1.1) +
        P('M-13 -2 Q-12 12 -6 17 Q0 22 6 17 Q12 12 13 -2 Q10 10 4 12 Q0 14 -4 12 Q-10 10 -13 -2 Z', '#8f897e', none));
    return sky('#3f86d4', '#dcecf8', '#ffffff') +
      // the mountain, with the cleft behind Roosevelt in shadow
      P('M0 160 V96 Q20 70 40 62 Q70 40 110 38 Q150 36 180 56 Q204 70 220 92 V160 Z', '#b9b3a8', ink(dark, 0.5, 0.4)) +
      P('M150 40 Q190 56 220 92 V160 H160 Z', '#9f998e', none) + P('M114 64 Q130 56 146 64 Q151 90 144 112 Q128 117 112 110 Q107 86 114 64 Z', '#989287', none) +
      jefferson + washington + roosevelt + lincoln +
      // the talus and the pines
      P('M0 130 Q60 118 110 128 T220 122 V160 H0 Z', '#bdb6aa', none) +
      range(14).map((k) => `<g transform="translate(${6 + k * 16} ${156 - (k % 3) * 4})">${P('M0 -20 L6 0 H-6 Z', k % 2 ? '#2f5a32' : '#3a6a3a', none)}</g>`).join('');
  },

  // Neuschwanstein: the white limestone castle on its wooded crag among the forested slopes
  // of the Alps, the slender towers with their grey-blue spires, the snowy peaks behind.
  'Neuschwanstein Castle': () => {
    const white = '#f2efe8';
    const shade = '#cfcabd';
    const roof = '#5f7688';
    const towerS = (x, base, h, w) => R(x - w / 2, base - h, w, h, white) + R(x + w * 0.1, base - h, w * 0.4, h, shade, none) + windowRow(x - w / 2 + 1.2, base - h + 5, Math.max(1, Math.floor(w / 3.2)), 3.2, 1.4, 3, '#4a5260') + P(`M${x - w / 2 - 1} ${base - h} L${x} ${base - h - w * 2.2} L${x + w / 2 + 1} ${base - h} Z`, roof);
    return sky('#4f96d8', '#e6eef4', '#ffffff') +
      P('M0 90 L40 50 L70 70 L110 34 L150 64 L190 40 L220 60 V110 H0 Z', '#9fb0c4', none) + P('M40 50 L50 58 L40 60 L32 58 Z M110 34 L122 44 L108 46 Z M190 40 L200 48 L188 50 Z', '#f6f8fb', none) +
      // the forested slopes of the Alps
      P('M0 96 L30 72 L56 84 L84 66 L112 82 L150 74 L186 62 L220 80 V130 H0 Z', '#3f6a3a', none) + P('M0 108 L40 90 L76 100 L120 92 L170 98 L220 90 V130 H0 Z', '#4f7d44', none) +
      range(22).map((k) => P(`M${k * 10 + 3} ${92 + (k * 7) % 12} l3 8 h-6 Z`, '#2f5a32', none)).join('') +
      // the crag, wooded up to the walls
      P('M40 160 L60 110 Q90 100 130 102 L170 110 L190 160 Z', '#8a8478', none) + P('M60 110 L66 130 L58 160 H40 Z M170 110 L176 132 L190 160 H172 Z', '#6f6a60', none) +
      // the palace
      R(70, 70, 56, 36, white) + R(108, 70, 18, 36, shade, none) + windowRow(74, 76, 7, 7, 3, 6, '#4a5260') + windowRow(74, 90, 7, 7, 3, 6, '#4a5260') +
      P('M68 70 L98 52 L128 70 Z', roof) + towerS(70, 106, 50, 6) + towerS(124, 92, 36, 6) + towerS(100, 70, 24, 4) +
      R(126, 80, 30, 26, white) + R(146, 80, 10, 26, shade, none) + P('M124 80 L141 68 L158 80 Z', roof) + windowRow(130, 86, 3, 8, 3, 6, '#4a5260') +
      towerS(160, 106, 66, 8) + towerS(150, 80, 20, 3.5) +
      range(16).map((k) => C(k * 15, 132 + (k % 3) * 5, 13, k % 2 ? '#2f5a32' : '#3f6a3a', none)).join('') +
      range(10).map((k) => `<g transform="translate(${8 + k * 22} ${160})">${P('M0 -26 L8 0 H-8 Z', '#24502a', none)}</g>`).join('');
  },

  // Mont-Saint-Michel: the abbey church and its spire with the archangel crowning the rocky
  // island, the village climbing its flanks inside the walls, the tidal flats all round.
  'Mont-Saint-Michel': () => {
    const stone = '#a49a88';
    const shade = '#7f7666';
    return sky('#8fb0cc', '#eef0ee', '#ffffff') + cloud(16, 20, 1.1, 0.85) + cloud(150, 14, 1.2, 0.85) +
      // the island and its village
      P('M40 120 Q70 104 90 84 Q104 74 118 76 Q140 84 160 104 Q176 114 190 120 Z', '#7f7a6a', none) +
      range(12).map((k) => R(60 + k * 10, 108 - Math.abs(k - 5.5) * 3 - (k % 2) * 3, 8, 10, ['#c9c0ae', '#b8ae9a', '#d4ccba'][k % 3], ink('#4a4436', 0.4, 0.5)) + P(`M${59 + k * 10} ${108 - Math.abs(k - 5.5) * 3 - (k % 2) * 3} l5 -4 l5 4`, '#5a5a60', none)).join('') +
      R(44, 112, 142, 8, stone, ink('#4a4436', 0.5, 0.5)) + range(24).map((k) => R(44 + k * 6, 110, 3, 2.4, stone, none)).join('') +
      // the abbey and the spire
      R(86, 60, 44, 26, stone, ink('#4a4436', 0.5, 0.6)) + R(114, 60, 16, 26, shade, none) + arches(90, 84, 5, 8, 4, 12, '#4a4436') +
      P('M84 60 L108 48 L132 60 Z', '#5f6670') +
      R(104, 34, 8, 14, stone, ink('#4a4436', 0.5, 0.6)) + P('M103 34 L108 10 L113 34 Z', '#5f6670') + L(108, 10, 108, 4, '#d9b44a', 0.8) + C(108, 4, 1, '#d9b44a', none) +
      // the flats and the channels of the tide
      P('M0 118 H220 V160 H0 Z', '#b8b09a', none) + P('M0 126 Q60 122 110 130 T220 126 V134 Q160 130 110 138 T0 132 Z', '#8fb0c4', none) +
      P('M0 146 Q70 140 120 148 T220 144 V150 Q160 148 120 154 T0 152 Z', '#9fbccc', none);
  },

  // The Lincoln Memorial: the Doric temple of white marble with thirty-six columns, the
  // attic with its frieze, the wide stairs, and the long Reflecting Pool running towards the
  // viewer between its elms with the temple mirrored in it.
  'Lincoln Memorial': () => {
    const marble = '#f2efe6';
    const shade = '#cfcabd';
    const temple = R(30, 52, 160, 10, marble, ink('#5a5a50', 0.5, 0.6)) + R(36, 44, 148, 8, '#e6e2d6', ink('#5a5a50', 0.5, 0.6)) + windowRow(40, 46, 18, 8, 4, 3, '#cfcabd') +
      range(12).map((k) => R(36 + k * 12.8, 62, 6, 40, marble, ink('#5a5a50', 0.4, 0.5)) + L(39 + k * 12.8, 63, 39 + k * 12.8, 101, '#cfcabd', 0.6)).join('') +
      R(30, 62, 160, 40, '#8a8478', none).replace('<rect', '<rect opacity="0.35"') +
      R(98, 70, 24, 30, '#6f6a60', none) + P('M106 98 V86 Q110 80 114 86 V98 Z', '#e6e2d6', none) +
      R(24, 102, 172, 6, '#e6e2d6', ink('#5a5a50', 0.5, 0.6)) + range(5).map((k) => R(24 - k * 4, 108 + k * 3, 172 + k * 8, 3, k % 2 ? '#dcd8cc' : '#e6e2d6', none)).join('');
    return sky('#3f86d4', '#e2eff8', '#ffffff') + cloud(16, 16, 0.8, 0.85) + cloud(170, 24, 0.8, 0.8) +
      temple + land(122, '#8cc76a', '#5ea84c') +
      // the long reflecting pool running towards the viewer, the temple upside down in it
      `<defs><clipPath id="lincolnpool"><path d="M84 124 H136 L176 160 H44 Z"/></clipPath></defs>` +
      P('M84 124 H136 L176 160 H44 Z', '#5f93c4', ink('#dcd8cc', 1.2, 1)) +
      `<g clip-path="url(#lincolnpool)"><g transform="translate(0 247) scale(1 -1)" opacity="0.45">${temple}</g></g>` +
      range(5).map((k) => L(60 + k * 22, 134 + k * 5, 74 + k * 22, 134 + k * 5, '#ffffff', 0.6, 0.4)).join('') +
      // the rows of elms along the pool
      range(6).map((k) => tree(66 - k * 11, 128 + k * 6, 1 + k * 0.16) + tree(154 + k * 11, 128 + k * 6, 1 + k * 0.16)).join('');
  },

  // The Gateway of India on the Mumbai waterfront: the basalt arch with its four turrets and
  // the Indo-Saracenic lattice, the harbour with its boats, the Taj hotel's dome behind.
  'Gateway of India': () => {
    const stone = '#d8b88a';
    const shade = '#b08e5e';
    const turret = (x) => R(x - 5, 24, 10, 16, stone, ink('#5a4020', 0.5, 0.6)) + dome(x, 24, 5, 6, '#e2c89a', shade) + L(x, 18, x, 15, '#8a6a3a', 0.7);
    return sky('#4f8fd0', '#f6dcc0', '#ffe0bc') +
      // the Taj Mahal Palace hotel behind, right
      R(160, 60, 60, 60, '#c98a5a', ink('#5a3a22', 0.4, 0.5)) + windowRow(164, 66, 7, 8, 4, 6, '#7a4a2a') + windowRow(164, 80, 7, 8, 4, 6, '#7a4a2a') + windowRow(164, 94, 7, 8, 4, 6, '#7a4a2a') + dome(190, 60, 12, 12, '#d86a4a', '#a84a32') +
      // the gateway
      R(50, 40, 110, 80, stone, ink('#5a4020', 0.6, 0.6)) + R(136, 40, 24, 80, shade, none) +
      P('M86 120 V74 Q105 50 124 74 V120 Z', '#5a4a3a') + P('M90 120 V76 Q105 56 120 76 V120 Z', '#7f9ab8', none) +
      arches(56, 112, 2, 14, 8, 24, '#6a5240') + arches(132, 112, 2, 14, 8, 24, '#6a5240') +
      range(10).map((k) => R(56 + k * 10, 44, 6, 8, '#c9a474', none)).join('') + R(48, 38, 114, 3, '#e6caa0', none) +
      turret(56) + turret(86) + turret(124) + turret(154) +
      // the harbour
      R(0, 120, 220, 6, '#b8a88a', none) + water(126, '#5a8fb8', '#2a5a88', 8) +
      [[20, 140], [150, 146], [186, 136]].map(([x, y]) => P(`M${x} ${y} H${x + 20} L${x + 16} ${y + 4} H${x + 4} Z`, '#f2f2ea', ink()) + R(x + 6, y - 5, 8, 5, '#d8453a', none)).join('');
  },
  // The Golden Temple, Harmandir Sahib, gilded on its square island in the Pool of Nectar,
  // the causeway to it, its fluted dome and kiosks, the white buildings round the pool.
  'Golden Temple': () => {
    const gold = '#e8b43a';
    const goldShade = '#b8861a';
    const temple = R(82, 74, 56, 28, gold, ink('#6a4a10', 0.5, 0.6)) + R(122, 74, 16, 28, goldShade, none) + arches(86, 100, 6, 8.6, 5, 14, '#8a5a10') +
      R(80, 70, 60, 4, '#f2c850', none) + R(92, 58, 36, 12, gold, ink('#6a4a10', 0.5, 0.6)) + arches(96, 70, 4, 8, 4, 8, '#8a5a10') +
      onion(110, 58, 26, 24, '#f6cc4a', goldShade) + range(5).map((k) => L(102 + k * 4, 56, 108 + k, 38, '#c9961a', 0.5)).join('') + L(110, 34, 110, 28, '#c9961a', 0.8) +
      [84, 136].map((x) => R(x - 3, 62, 6, 8, gold, none) + onion(x, 62, 8, 8, '#f6cc4a', goldShade)).join('');
    return sky('#8fb0cc', '#f2ece0', '#ffffff') +
      // the white buildings round the pool
      R(0, 80, 220, 22, '#f2efe8', ink('#5a5a50', 0.4, 0.4)) + windowRow(4, 86, 27, 8, 4, 8, '#9aa0a6') + [20, 60, 160, 200].map((x) => dome(x, 80, 6, 6, '#f2efe8', '#cfcabd')).join('') +
      water(102, '#7fa6c0', '#4f7f9f', 6) +
      // the causeway
      R(0, 100, 82, 4, '#f2efe8', ink('#5a5a50', 0.4, 0.5)) + range(10).map((k) => C(4 + k * 8, 99, 1, '#d9b44a', none)).join('') +
      temple + `<g transform="translate(0 206) scale(1 -1)" opacity="0.35">${temple}</g>` +
      R(0, 150, 220, 10, '#e6e2d6', none);
  },

  // The Hawa Mahal in Jaipur: the pink sandstone screen of five storeys rising to a peak,
  // hundreds of little latticed windows under their domed canopies, like a honeycomb.
  'Hawa Mahal': () => {
    const pink = '#e8906a';
    const pinkShade = '#c0704c';
    let front = '';
    const storeys = [[130, 200, 10], [112, 180, 9], [94, 150, 8], [76, 120, 6], [58, 80, 4]];
    for (const [y, w, k] of storeys) {
      const x0 = 110 - w / 2;
      front += R(x0, y - 18, w, 18, pink, ink('#6a3a22', 0.5, 0.6));
      const bay = w / k;
      for (let i = 0; i < k; ++i) {
        const bx = x0 + i * bay;
        front += R(bx + 1.5, y - 14, bay - 3, 11, '#f2b08a', ink('#6a3a22', 0.4, 0.5)) + windowRow(bx + 3, y - 11, Math.max(1, Math.floor((bay - 5) / 3.2)), 3.2, 1.8, 6, '#8a4a2a') +
          dome(bx + bay / 2, y - 14, bay / 2 - 1.5, 4, '#f2a47a', pinkShade, ink('#6a3a22', 0.4, 0.5));
      }
      front += R(x0 - 1, y - 1.5, w + 2, 1.5, '#f6c8a8', none);
    }
    return sky('#4f96d8', '#f6e6d6', '#ffe6cc') + R(0, 0, 220, 160, 'none', none) +
      front + range(5).map((k) => dome(90 + k * 10, 40, 3, 4, '#f2a47a', pinkShade)).join('') + R(106, 30, 8, 10, pink, ink()) + dome(110, 30, 4, 5, '#f2a47a', pinkShade) +
      R(0, 130, 220, 30, '#c9b8a0', none) + R(0, 136, 220, 3, '#b8a48a', none) +
      range(3).map((k) => R(20 + k * 70, 142, 16, 8, ['#d8453a', '#3f8fd0', '#e8b43a'][k], ink()) + C(23 + k * 70, 151, 2, '#2a2a2a', none) + C(33 + k * 70, 151, 2, '#2a2a2a', none)).join('');
  },

  // The Qutb Minar in Delhi: the tall tapering minaret of red and buff sandstone in five
  // storeys, each fluted and banded with inscriptions under a jutting balcony, seen through
  // the ruined arch of the mosque beside it.
  'Qutb Minar': () => {
    const red = '#b8684a';
    const redShade = '#8a4a32';
    const buff = '#e2c49a';
    let tower = '';
    const storeys = [[150, 106, 13, 10.5, red], [106, 72, 10.5, 8.6, red], [72, 46, 8.6, 7, red], [46, 30, 7, 5.6, buff], [30, 18, 5.6, 4.6, buff]];
    for (const [y0, y1, w0, w1, c] of storeys) {
      tower += P(`M${110 - w0} ${y0} L${110 - w1} ${y1} H${110 + w1} L${110 + w0} ${y0} Z`, c, ink('#4a2418', 0.5, 0.6));
      tower += P(`M110 ${y1} H${110 + w1} L${110 + w0} ${y0} H110 Z`, redShade, none).replace(redShade, c === buff ? '#c0a070' : redShade);
      tower += range(5).map((k) => L(110 - w0 + (k + 0.5) * (2 * w0) / 5, y0, 110 - w1 + (k + 0.5) * (2 * w1) / 5, y1, '#6a3424', 0.5, 0.6)).join('');
      tower += R(110 - w0 + 0.5, y0 - (y0 - y1) * 0.3, 2 * w0 - 1, 2, '#e8d0a8', none) + R(110 - w1 - 2.6, y1 - 2, 2 * w1 + 5.2, 2.6, '#d8b890', ink('#4a2418', 0.4, 0.5));
    }
    tower += P('M106 18 Q110 10 114 18 Z', buff, ink()) + L(110, 10, 110, 6, '#8a6a3a', 0.8);
    return sky('#4f96d8', '#eef3f6', '#ffffff') + cloud(150, 30, 0.8, 0.8) +
      tower + land(148, '#8cc76a', '#5ea84c') +
      // the ruined arch in front, framing the tower
      `<path d="M0 0 H220 V160 H0 Z M40 160 V70 Q40 20 80 8 Q110 2 140 8 Q180 20 180 70 V160 Z" fill="#c9a47a" fill-rule="evenodd" ${ink('#5a3a22', 0.6, 0.6)}/>` +
      P('M40 70 Q40 20 80 8 Q110 2 140 8 Q180 20 180 70 V160 H172 V72 Q172 28 138 16 Q110 10 82 16 Q48 28 48 72 V160 H40 Z', '#a8845a', none) +
      range(8).map((k) => L(0, 20 + k * 18, 40, 20 + k * 18, '#a8845a', 0.8) + L(180, 24 + k * 18, 220, 24 + k * 18, '#a8845a', 0.8)).join('');
  },

  // The Château de Chambord: the long Renaissance front on flat ground before the forest,
  // the round corner towers, its roofline crowded with chimneys, turrets and lanterns round
  // the central lantern over the double staircase, and the moat that mirrors it.
  'Château de Chambord': () => {
    const stone = '#eee8da';
    const shade = '#cfc6b2';
    const slate = '#4f5a66';
    const tower = (x, w) => R(x - w / 2, 74, w, 40, stone, ink('#5a5444', 0.5, 0.6)) + R(x + w * 0.15, 74, w * 0.35, 40, shade, none) + windowRow(x - w / 2 + 3, 80, 3, w / 3.4, 3, 8, '#5a6470') + windowRow(x - w / 2 + 3, 96, 3, w / 3.4, 3, 8, '#5a6470') +
      P(`M${x - w / 2 - 1} 74 Q${x} 58 ${x + w / 2 + 1} 74 Z`, slate) + R(x - 2, 52, 4, 10, stone, ink('#5a5444', 0.4, 0.5)) + P(`M${x - 3} 52 L${x} 46 L${x + 3} 52 Z`, slate);
    const skyline = range(16).map((k) => {
      const x = 60 + k * 6.4;
      const h = 8 + ((k * 7) % 5) * 3;
      return R(x - 1.5, 64 - h, 3, h, stone, ink('#5a5444', 0.3, 0.5)) + P(`M${x - 2.2} ${64 - h} L${x} ${60 - h} L${x + 2.2} ${64 - h} Z`, slate, none);
    }).join('');
    const chateau = R(40, 80, 140, 34, stone, ink('#5a5444', 0.5, 0.6)) + windowRow(46, 86, 16, 8.4, 3.4, 8, '#5a6470') + windowRow(46, 100, 16, 8.4, 3.4, 8, '#5a6470') +
      P('M56 80 L62 64 H158 L164 80 Z', slate) + skyline +
      R(104, 36, 12, 28, stone, ink('#5a5444', 0.5, 0.6)) + P('M102 36 Q110 26 118 36 Z', slate) + R(108, 20, 4, 8, stone, ink()) + P('M106 20 L110 12 L114 20 Z', slate) + L(110, 12, 110, 6, '#8a8a8a', 0.6) +
      tower(34, 26) + tower(186, 26);
    return sky('#4f96d8', '#eef3f6', '#ffffff') + cloud(20, 14, 0.9, 0.85) + cloud(150, 20, 1.0, 0.85) +
      // the flat forest of the Sologne on the horizon
      range(24).map((k) => C(k * 9.6 + 2, 104 + (k % 3), 7, k % 2 ? '#4f8a42' : '#5b9a4b', none)).join('') +
      chateau +
      // the lawn, then the moat with the château mirrored in it
      R(0, 114, 220, 8, '#7fb85a', none) + R(0, 121, 220, 2, '#bfb49c', none) +
      `<defs><clipPath id="chambordmoat"><rect x="0" y="123" width="220" height="17"/></clipPath></defs>` +
      `<g clip-path="url(#chambordmoat)">${water(123, '#6a9fcc', '#2f6fa8', 0)}<g transform="translate(0 246) scale(1 -1)" opacity="0.35">${chateau}</g></g>` +
      range(5).map((k) => L(20 + k * 42, 127 + (k % 3) * 4, 38 + k * 42, 127 + (k % 3) * 4, '#ffffff', 0.7, 0.45)).join('') +
      // the near lawn
      land(140, '#8cc76a', '#5ea84c');
  },

  // The Château de Chenonceau spanning the Cher: the gallery of arches across the river, the
  // turreted main house at its end with its slate roofs and dormers, the water below.
  'Château de Chenonceau': () => {
    const stone = '#f0ebdf';
    const shade = '#cfc7b4';
    const slate = '#4f5a66';
    return sky('#5a9fe0', '#eef3f6', '#ffffff') + cloud(120, 16, 1.0, 0.85) +
      P('M0 90 Q40 80 80 88 V110 H0 Z', '#4f7f3a', none) + range(6).map((k) => C(k * 14, 88, 9, k % 2 ? '#3f6a32' : '#4f7f3c', none)).join('') +
      water(104, '#6f9ab0', '#3f6a80', 8) +
      // the gallery over the arches
      R(70, 74, 120, 22, stone, ink('#5a5444', 0.5, 0.6)) + windowRow(74, 78, 12, 9.8, 4, 8, '#5a6470') + P('M68 74 L74 66 H186 L192 74 Z', slate) + windowRow(78, 67, 6, 18, 4, 4, '#e6e0d0') +
      R(70, 96, 120, 10, stone, ink('#5a5444', 0.5, 0.6)) + arches(74, 118, 5, 24, 14, 18, '#2f4a5a') +
      // the main house and its turrets
      R(36, 56, 40, 50, stone, ink('#5a5444', 0.5, 0.6)) + R(62, 56, 14, 50, shade, none) + windowRow(40, 64, 3, 11, 5, 9, '#5a6470') + windowRow(40, 82, 3, 11, 5, 9, '#5a6470') +
      P('M34 56 L40 36 H72 L78 56 Z', slate) + [44, 56, 68].map((x) => R(x - 2.5, 42, 5, 8, stone, ink('#5a5444', 0.4, 0.5)) + P(`M${x - 3.5} 42 L${x} 37 L${x + 3.5} 42 Z`, slate)).join('') +
      [36, 76].map((x) => R(x - 5, 50, 10, 56, stone, ink('#5a5444', 0.5, 0.6)) + P(`M${x - 6} 50 L${x} 34 L${x + 6} 50 Z`, slate)).join('') +
      R(30, 106, 52, 10, '#d8d2c0', ink('#5a5444', 0.5, 0.5)) +
      `<g transform="translate(0 236) scale(1 -1)" opacity="0.25">${R(70, 74, 120, 22, stone, none)}${R(36, 56, 40, 50, stone, none)}</g>`;
  },

  // The Palais des Papes in Avignon: the great Gothic fortress-palace of the popes, its
  // sheer walls with tall pointed blind arches, the square towers with machicolations.
  'Palais des Papes': () => {
    const stone = '#d8ccb0';
    const shade = '#b0a286';
    const tower = (x, w, top) => R(x, top, w, 130 - top, stone, ink('#4a4436', 0.5, 0.6)) + R(x + w * 0.65, top, w * 0.35, 130 - top, shade, none) +
      range(Math.floor(w / 4)).map((k) => R(x + k * 4, top - 3, 2.6, 3, stone, none)).join('') + R(x - 1, top + 2, w + 2, 2, '#c2b494', none) + windowRow(x + 3, top + 10, Math.max(1, Math.floor((w - 4) / 7)), 7, 2, 6, '#4a4436');
    const blind = (x, w, top) => P(`M${x} 126 V${top + 10} Q${x + w / 2} ${top - 4} ${x + w} ${top + 10} V126 Z`, '#c2b494', ink('#4a4436', 0.4, 0.5));
    return sky('#4f96d8', '#eef3f6', '#ffffff') + cloud(160, 14, 0.9, 0.85) +
      R(10, 50, 200, 80, stone, ink('#4a4436', 0.5, 0.6)) + range(50).map((k) => R(10 + k * 4, 47, 2.6, 3, stone, none)).join('') +
      blind(20, 16, 62) + blind(42, 16, 62) + blind(128, 18, 60) + blind(152, 18, 60) + blind(176, 18, 60) +
      tower(64, 28, 36) + tower(98, 22, 24) + tower(184, 24, 40) +
      // the gate with its two turrets
      P('M104 130 V104 Q112 94 120 104 V130 Z', '#4a3a2a') + [98, 126].map((x) => R(x - 4, 86, 8, 44, stone, ink('#4a4436', 0.5, 0.6)) + P(`M${x - 5} 86 L${x} 74 L${x + 5} 86 Z`, '#8a8274')).join('') +
      // the square and people
      R(0, 130, 220, 30, '#c9bfaa', none) + range(10).map((k) => R(16 + k * 20, 138 + (k % 3) * 5, 2, 6, '#4a4a5a', none)).join('');
  },

  // The Charminar in Hyderabad: the square monument with its four great arches, each corner
  // carrying a tall fluted minaret with balconies and a bulb on top, the mosque's upper
  // arcade between them.
  Charminar: () => {
    const stone = '#e8dcc4';
    const shade = '#c4b494';
    const minar = (x, w) => {
      let o = R(x - w / 2, 24, w, 112, stone, ink('#5a5040', 0.5, 0.6)) + R(x + w * 0.1, 24, w * 0.4, 112, shade, none);
      for (const y of [40, 62, 84, 102]) o += R(x - w / 2 - 2, y, w + 4, 3, '#d8c8a8', ink('#5a5040', 0.4, 0.5)) + range(3).map((k) => R(x - w / 2 + 0.8 + k * (w / 3), y - 6, w / 3 - 1.6, 5, '#b8a888', none)).join('');
      return o + onion(x, 24, w + 2, 12, stone, shade) + L(x, 12, x, 8, '#8a7a5a', 0.7);
    };
    return sky('#5a9fe0', '#f2ece0', '#ffffff') + minar(62, 9) + minar(158, 9) +
      R(34, 62, 152, 74, stone, ink('#5a5040', 0.6, 0.6)) + R(150, 62, 36, 74, shade, none) +
      P('M62 136 V96 Q86 66 110 96 V136 Z', '#6a5a44') + P('M66 136 V98 Q86 72 106 98 V136 Z', '#8fa8c0', none) +
      P('M114 136 V96 Q138 66 162 96 V136 Z', '#5a4a38') + P('M118 136 V98 Q138 72 158 98 V136 Z', '#7f98b0', none) +
      R(34, 62, 152, 6, '#d8c8a8', none) + arches(40, 60, 14, 10.6, 6, 10, '#7a6a52') + R(32, 48, 156, 4, '#d8c8a8', ink('#5a5040', 0.4, 0.5)) +
      minar(34, 12) + minar(186, 12) +
      R(0, 136, 220, 24, '#b8ad98', none) + range(8).map((k) => R(10 + k * 26, 140 + (k % 2) * 6, 12, 7, ['#e8b43a', '#3f8fd0', '#d8453a', '#4fb06a'][k % 4], ink()) + C(13 + k * 26, 148 + (k % 2) * 6, 1.6, '#2a2a2a', none)).join('');
  },
};

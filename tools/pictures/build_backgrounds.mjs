// Backgrounds 1-8 (480x800 layout, the whole screen), the same eight for the 800x480
// landscape screen (backgrounds/wide), and the app icon. Each background
// is a soft two-colour sky with a faint globe turned to a different part of the world
// (Natural Earth 1:110m land from world-atlas, drawn with d3-geo) and a few decorations
// of its theme, kept quiet so that buttons and texts read on top. Every sky stays light: the
// texts drawn straight on a background are dark and need at least 4.5:1 on every pixel.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadTopo } from './geo.mjs';
import { ensureDir, importNpm, magick, pad3, picturesDir, rasterisePair, rasteriseTo } from './lib.mjs';
import { ICON_SIZES, MASKABLE_SIZES } from './pieces.mjs';
import { palette as c, shade, svgOpen } from './style.mjs';

const d3 = await importNpm('d3-geo');
const land = loadTopo('land-110m.json', 'land');
// The portrait sky the decorations are drawn for; a sky of another shape spreads their
// positions over itself and keeps their sizes.
const W = 480;
const H = 800;
function frame(width, height) {
  const fx = width / W;
  const fy = height / H;
  const same = fx === 1 && fy === 1;
  const at = (v) => +v.toFixed(1);
  // An absolute path's points (M, Q, T, L pairs; H an x; V a y).
  const path = (d) => {
    let command = '';
    let k = 0;
    return d.replace(/[A-Za-z]|-?\d+(?:\.\d+)?/g, (token) => {
      if (/[A-Za-z]/.test(token)) {
        command = token;
        k = 0;
        return token;
      }
      const v = Number(token);
      const isX = command === 'H' || (command !== 'V' && k++ % 2 === 0);
      return String(at(isX ? v * fx : v * fy));
    });
  };
  return same
    ? { W, H, x: (v) => v, y: (v) => v, path: (d) => d, r: (v) => v }
    : { W: width, H: height, x: (v) => at(v * fx), y: (v) => at(v * fy), path, r: (v) => at(v * Math.sqrt(fx * fy)) };
}

// A deterministic pseudo-random sequence, so every build draws the same decorations.
function seeded(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

function globe(rotate, cx, cy, r) {
  const projection = d3.geoOrthographic().rotate(rotate).translate([cx, cy]).scale(r).clipAngle(90).precision(0.3);
  const path = d3.geoPath(projection);
  return {
    sphere: path({ type: 'Sphere' }),
    land: path(land),
    graticule: path(d3.geoGraticule().step([20, 20])()),
  };
}

const cloud = (m, x, y, s, o = 0.7) =>
  `<path transform="translate(${m.x(x)} ${m.y(y)}) scale(${s})" d="M0 20 Q0 6 14 8 Q20 -4 36 2 Q50 -4 56 10 Q70 10 68 22 Q68 30 58 30 H8 Q0 30 0 20 Z" fill="#ffffff" fill-opacity="${o}"/>`;
const twinkle = (x, y, r, o) =>
  `<path d="M${x} ${y - r} L${x + r * 0.25} ${y - r * 0.25} L${x + r} ${y} L${x + r * 0.25} ${y + r * 0.25} L${x} ${y + r} L${x - r * 0.25} ${y + r * 0.25} L${x - r} ${y} L${x - r * 0.25} ${y - r * 0.25} Z" fill="#ffffff" fill-opacity="${o}"/>`;

const THEMES = [
  { name: 'morning sky', top: '#6ec3ff', bottom: '#dff3ff', rotate: [-10, -20], deco: (rnd, m) => [cloud(m, 30, 90, 1.3), cloud(m, 330, 60, 1.0, 0.6), cloud(m, 360, 640, 1.6, 0.5), cloud(m, 40, 700, 1.1, 0.45)].join('') },
  { name: 'lagoon', top: '#8fe3da', bottom: '#58bccb', rotate: [75, -10], deco: (rnd, m) => Array.from({ length: 9 }, (_, k) => { const y = 120 + k * 80 + rnd() * 20; return `<path d="${m.path(`M-20 ${y} Q40 ${y - 14} 100 ${y} T220 ${y} T340 ${y} T460 ${y} T580 ${y}`)}" fill="none" stroke="#ffffff" stroke-opacity="0.10" stroke-width="5"/>`; }).join('') },
  { name: 'sunset', top: '#ff8a5c', bottom: '#ffd66e', rotate: [-100, -25], deco: (rnd, m) => `<circle cx="${m.x(370)}" cy="${m.y(150)}" r="70" fill="#fff2b0" fill-opacity="0.55"/><circle cx="${m.x(370)}" cy="${m.y(150)}" r="100" fill="#fff2b0" fill-opacity="0.18"/>${cloud(m, 30, 230, 1.2, 0.35)}${cloud(m, 260, 620, 1.5, 0.3)}` },
  { name: 'starry dusk', top: '#8c9ae8', bottom: '#b3a6ee', rotate: [170, 10], deco: (rnd, m) => Array.from({ length: 60 }, () => { const r = 0.8 + rnd() * 2.2; return `<circle cx="${(rnd() * m.W).toFixed(1)}" cy="${(rnd() * m.H).toFixed(1)}" r="${r.toFixed(2)}" fill="#ffffff" fill-opacity="${(0.35 + rnd() * 0.5).toFixed(2)}"/>`; }).join('') + twinkle(m.x(80), m.y(120), 10, 0.8) + twinkle(m.x(400), m.y(260), 8, 0.7) + twinkle(m.x(60), m.y(640), 9, 0.6) },
  { name: 'meadow', top: '#bdf0a0', bottom: '#57b85a', rotate: [-20, -5], deco: (rnd, m) => `<path d="${m.path('M0 640 Q120 580 240 630 T480 610 V800 H0 Z')}" fill="#ffffff" fill-opacity="0.12"/><path d="${m.path('M0 700 Q160 650 300 700 T480 690 V800 H0 Z')}" fill="#2a7f41" fill-opacity="0.18"/>${cloud(m, 40, 80, 1.1, 0.55)}${cloud(m, 320, 140, 0.9, 0.5)}` },
  { name: 'desert', top: '#ffe3a8', bottom: '#ee9f52', rotate: [-45, -25], deco: (rnd, m) => `<circle cx="${m.x(100)}" cy="${m.y(130)}" r="46" fill="#ffffff" fill-opacity="0.35"/><path d="${m.path('M0 620 Q140 560 260 620 T480 600 V800 H0 Z')}" fill="#ffffff" fill-opacity="0.14"/><path d="${m.path('M0 690 Q200 640 340 700 T480 680 V800 H0 Z')}" fill="#b56a25" fill-opacity="0.18"/>` },
  { name: 'polar', top: '#d9efff', bottom: '#9ccdf0', rotate: [0, -80], deco: (rnd, m) => Array.from({ length: 26 }, () => { const x = rnd() * m.W; const y = rnd() * m.H; const r = 3 + rnd() * 6; return `<g stroke="#ffffff" stroke-opacity="0.7" stroke-width="${(r / 4).toFixed(2)}" stroke-linecap="round">${[0, 60, 120].map((a) => `<line x1="${x.toFixed(1)}" y1="${(y - r).toFixed(1)}" x2="${x.toFixed(1)}" y2="${(y + r).toFixed(1)}" transform="rotate(${a} ${x.toFixed(1)} ${y.toFixed(1)})"/>`).join('')}</g>`; }).join('') + `<path d="${m.path('M0 660 Q120 620 240 660 T480 650 V800 H0 Z')}" fill="#ffffff" fill-opacity="0.55"/>` },
  { name: 'twilight', top: '#a27cf6', bottom: '#ff9bb8', rotate: [-140, 30], deco: (rnd, m) => Array.from({ length: 14 }, () => twinkle(+(rnd() * m.W).toFixed(1), +(rnd() * m.H).toFixed(1), 3 + rnd() * 6, (0.25 + rnd() * 0.4).toFixed(2))).join('') },
];

// Each sky at its shape: the portrait one in backgrounds/, the landscape one in
// backgrounds/wide/.
function sky(t, i, m) {
  const rnd = seeded(1000 + i);
  const [cx, cy] = [m.x(240), m.y(420)];
  const g = globe(t.rotate, cx, cy, m.r(290));
  return `${svgOpen(m.W, m.H)}
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${t.top}"/><stop offset="1" stop-color="${t.bottom}"/></linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.16"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
</defs>
<rect width="${m.W}" height="${m.H}" fill="url(#sky)"/>
<circle cx="${cx}" cy="${cy}" r="${m.r(360)}" fill="url(#glow)"/>
<path d="${g.sphere}" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>
<path d="${g.graticule}" fill="none" stroke="#ffffff" stroke-opacity="0.16" stroke-width="1"/>
<path d="${g.land}" fill="#ffffff" fill-opacity="0.22"/>
${t.deco(rnd, m)}
</svg>`;
}
const SHAPES = [
  { dir: 'backgrounds', m: frame(W, H) },
  { dir: 'backgrounds/wide', m: frame(H, W) },
];
for (const { dir, m } of SHAPES) {
  const out = ensureDir(join(picturesDir, dir));
  THEMES.forEach((t, i) => rasterisePair(sky(t, i, m), join(out, pad3(i + 1)), m.W, m.H));
}

// The app icon: a globe with a question bubble on a blue tile. The globe is as large as the
// tile's margins allow, so that at 48 px it still reads as a globe with a bubble rather than
// a small ball. The tile fills the square to
// its corners with no transparency, since stores and home screens cut their own rounded
// shape; the maskable versions shrink the drawing into the central circle (radius 40 % of
// the side) that every mask shape keeps.
const ICON = 256;
const gi = globe([-15, -25], 116, 150, 100);
// The icon's graticule stops short of the poles (every 30 degrees, meridians between 60 S
// and 60 N), so no knot of converging lines sits on the visible north pole; sizes of 64
// and less leave it out and draw the coast in a lighter, thinner line that does not fill
// the small land shapes.
const iconGraticule = d3.geoPath(d3.geoOrthographic().rotate([-15, -25]).translate([116, 150]).scale(100).clipAngle(90).precision(0.3))(
  d3.geoGraticule().stepMinor([30, 30]).extentMinor([[-180, -60.001], [180, 60.001]]).stepMajor([360, 360])(),
);
const iconSvg = (contentScale, small = false) => `${svgOpen(ICON, ICON)}
<defs>
  <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${shade(c.blue, 0.25)}"/><stop offset="1" stop-color="${c.blueDark}"/></linearGradient>
  <radialGradient id="sea" cx="0.38" cy="0.32" r="0.8"><stop offset="0" stop-color="#8fd3ff"/><stop offset="1" stop-color="${c.oceanDark}"/></radialGradient>
</defs>
<rect width="${ICON}" height="${ICON}" fill="url(#tile)"/>
<g transform="translate(128 128) scale(${contentScale}) translate(-128 -128)">
<circle cx="116" cy="157" r="100" fill="#000000" fill-opacity="0.18"/>
<path d="${gi.sphere}" fill="url(#sea)" stroke="#ffffff" stroke-width="${small ? 8 : 5}"/>
${small ? '' : `<path d="${iconGraticule}" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="1.2"/>`}
<path d="${gi.land}" fill="${c.land}" stroke="${small ? shade(c.landDark, 0.45) : c.landDark}" stroke-width="${small ? 0.8 : 1}"/>
<path d="M150 30 H222 A18 18 0 0 1 240 48 V98 A18 18 0 0 1 222 116 H196 L178 136 L180 116 H168 A18 18 0 0 1 150 98 V48 A18 18 0 0 1 168 30 Z" fill="${c.yellow}" stroke="#ffffff" stroke-width="${small ? 7 : 5}" stroke-linejoin="round"/>
<text x="195" y="100" font-family="'Noto Sans', sans-serif" font-weight="700" font-size="70" fill="${c.ink}" text-anchor="middle">?</text>
</g>
</svg>`;
const iconDir = ensureDir(join(picturesDir, 'icon'));
// The picture set's pair (256 and 512), then the store icon and the sizes a desktop entry
// and a web app manifest ask for. The drawing spans about 225 of 256 units; 0.9 leaves a
// margin at every edge, 0.62 fits it inside the maskable safe circle.
// Every icon file is written without an alpha channel.
const opaque = (file) => magick([file, '-alpha', 'off', '-strip', '-define', 'png:exclude-chunks=date,time', file]);
// The drawing itself is kept too: desktops install it as the scalable icon.
writeFileSync(join(iconDir, 'appicon.svg'), `${iconSvg(0.9)}\n`);
rasterisePair(iconSvg(0.9), join(iconDir, 'appicon'), ICON, ICON);
['appicon.png', 'appicon@2x.png'].forEach((f) => opaque(join(iconDir, f)));
const icon = (scale, file, size) => {
  rasteriseTo(iconSvg(scale, size <= 64), file, size, size);
  opaque(file);
};
for (const size of ICON_SIZES) icon(0.9, join(iconDir, `appicon-${size}.png`), size);
for (const size of MASKABLE_SIZES) icon(0.62, join(iconDir, `appicon-maskable-${size}.png`), size);
// The scalable drawing, for packagers that want the icon at a size of their own, its
// coordinates to a tenth of a unit (a 256-unit drawing needs no finer) to keep it small.
writeFileSync(join(iconDir, 'appicon.svg'), iconSvg(0.9).replace(/(\d+\.\d)\d+/g, '$1'));
console.log(`backgrounds: ${THEMES.length} pictures in ${SHAPES.length} shapes; app icon in ${ICON_SIZES.length + MASKABLE_SIZES.length + 2} sizes and as SVG`);

// Country outlines 1-40, in the row order of the shape table: Natural Earth 1:50m country
// polygons (world-atlas), reduced to the country's main landmass and the islands near it,
// drawn in an equal-area projection centred on the country and framed to fill the picture.
// Natural Earth's countries cover their lakes; the outline cuts out every Natural Earth
// 1:50m lake that would show at the picture's size (the IJsselmeer in the Netherlands, the
// Great Lakes along Canada's border, Titicaca in Peru), with the outline's edge along the
// shore. The outline lies on a plain light card that fills the picture.
import { join } from 'node:path';
import { arcDegrees, azimuthalEqualArea, loadLakes, loadTopo, pathData, polygonArea, polygonsOf, ringCentroid } from './geo.mjs';
import { ensureDir, pad3, picturesDir, rasterisePair, readTsv, requireNpm } from './lib.mjs';
import { palette, shadowFilter, svgOpen, vGradient } from './style.mjs';

const isoCodes = requireNpm('i18n-iso-countries');

export const SHAPE_SIZE = 252;
const MARGIN = 22;

// Which islands belong to the picture. A polygon is kept when its area is at least
// `minFrac` of the largest polygon's and its centre lies within `maxArc` degrees of the
// largest polygon's centre. The defaults keep coastal islands and drop overseas lands
// (French Guiana, Svalbard, Easter Island, the Prince Edward Islands).
const DEFAULTS = { minFrac: 0.002, maxArc: 12 };
const OVERRIDES = {
  au: { maxArc: 25 }, // Tasmania lies 20 degrees from the mainland's centre
  ca: { maxArc: 40 }, // the Arctic islands are part of the outline players know
  cl: { maxArc: 25 }, // Tierra del Fuego, 20 degrees south of the centre
  id: { maxArc: 30, minFrac: 0.001 }, // from Sumatra to New Guinea
  nz: { minFrac: 0.01 }, // North, South and Stewart Island; not the Chatham Islands
  ph: { minFrac: 0.001 },
  jp: { minFrac: 0.001 },
  gr: { minFrac: 0.001 },
};

const countries = loadTopo('countries-50m.json', 'countries').features;
const allLakes = loadLakes();
// A lake is cut out when it covers at least this many square pixels of the 1x picture.
const MIN_LAKE_PX = 8;

function landmass(code) {
  const numeric = isoCodes.alpha2ToNumeric(code.toUpperCase());
  // Several features can share a numeric code (Australia and Ashmore and Cartier Is.);
  // the country is the one with the largest area.
  const features = countries.filter((f) => f.id === numeric);
  if (!features.length) throw new Error(`no Natural Earth country for ${code}`);
  const byArea = (f) => polygonsOf(f.geometry).reduce((s, p) => s + polygonArea(p), 0);
  const feature = features.sort((a, b) => byArea(b) - byArea(a))[0];
  const polys = polygonsOf(feature.geometry).map((p) => ({ rings: p, area: polygonArea(p), centre: ringCentroid(p[0]) }));
  polys.sort((a, b) => b.area - a.area);
  const { minFrac, maxArc } = { ...DEFAULTS, ...OVERRIDES[code] };
  const main = polys[0];
  const kept = polys.filter((p) => p.area >= minFrac * main.area && arcDegrees(p.centre, main.centre) <= maxArc);
  return { name: feature.properties.name, kept, dropped: polys.length - kept.length };
}

function outlineSvg(kept) {
  // Centre the projection on the middle of the kept polygons' lon/lat box.
  const pts = kept.flatMap((p) => p.rings[0]);
  const lons = pts.map((p) => p[0]);
  const lats = pts.map((p) => p[1]);
  const lon0 = (Math.min(...lons) + Math.max(...lons)) / 2;
  const lat0 = (Math.min(...lats) + Math.max(...lats)) / 2;
  const project = azimuthalEqualArea(lon0, lat0);
  const projected = kept.flatMap((p) => p.rings.map((r) => r.map(project)));
  const xs = projected.flat().map((p) => p[0]);
  const ys = projected.flat().map((p) => p[1]);
  const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
  const inner = SHAPE_SIZE - 2 * MARGIN;
  const scale = inner / Math.max(x1 - x0, y1 - y0);
  const ox = (SHAPE_SIZE - (x1 - x0) * scale) / 2;
  const oy = (SHAPE_SIZE - (y1 - y0) * scale) / 2 - 2; // a little room below for the shadow
  const toPicture = (p) => [ox + (p[0] - x0) * scale, oy + (y1 - p[1]) * scale];
  const d = pathData(projected.map((r) => r.map(toPicture)));
  // Lakes whose box meets the country's; each is cut only where it lies over the country.
  const [lon0b, lon1b, lat0b, lat1b] = [Math.min(...lons), Math.max(...lons), Math.min(...lats), Math.max(...lats)];
  const lakes = allLakes
    .filter((l) => {
      const ls = l.rings[0].map((p) => p[0]);
      const ps = l.rings[0].map((p) => p[1]);
      return Math.max(...ls) >= lon0b && Math.min(...ls) <= lon1b && Math.max(...ps) >= lat0b && Math.min(...ps) <= lat1b;
    })
    .map((l) => l.rings.map((r) => r.map(project).map(toPicture)))
    .filter((rings) => Math.abs(planeArea(rings[0])) >= MIN_LAKE_PX);
  // The plain card the outline lies on, as the flags lie on theirs: light and a little
  // translucent, so it sits on any background without the background's globe showing
  // through the country's shape.
  const card = `<rect x="2" y="2" width="${SHAPE_SIZE - 4}" height="${SHAPE_SIZE - 5}" rx="16" fill="#ffffff" fill-opacity="0.82"/>`;
  const body = `<g filter="url(#shadow)">
  <path d="${d}" fill="url(#fill)" fill-rule="evenodd" stroke="${palette.greenDark}" stroke-width="1.6" stroke-linejoin="round"/>
</g>`;
  if (!lakes.length) {
    return { lakes: 0, svg: `${svgOpen(SHAPE_SIZE, SHAPE_SIZE)}
<defs>${shadowFilter('shadow', 2.2, 2.5, 0.35)}${vGradient('fill', '#7fd88f', palette.green)}</defs>
${card}
${body}
</svg>` };
  }
  // The mask takes the lakes out of the land and its shadow; the shore line is the coast's
  // stroke, drawn over the land only (clipped to the country, the lake half then masked).
  const lakeD = pathData(lakes.flat());
  return { lakes: lakes.length, svg: `${svgOpen(SHAPE_SIZE, SHAPE_SIZE)}
<defs>${shadowFilter('shadow', 2.2, 2.5, 0.35)}${vGradient('fill', '#7fd88f', palette.green)}
  <clipPath id="country"><path d="${d}" clip-rule="evenodd"/></clipPath>
  <mask id="lakes" maskUnits="userSpaceOnUse" x="0" y="0" width="${SHAPE_SIZE}" height="${SHAPE_SIZE}">
    <rect width="${SHAPE_SIZE}" height="${SHAPE_SIZE}" fill="#fff"/>
    <path d="${lakeD}" fill="#000" fill-rule="evenodd"/>
  </mask>
</defs>
${card}
<g mask="url(#lakes)">
${body}
  <path d="${lakeD}" clip-path="url(#country)" fill="none" stroke="${palette.greenDark}" stroke-width="1.6" stroke-linejoin="round"/>
</g>
</svg>` };
}

// Signed area of a ring in picture units.
function planeArea(ring) {
  let a = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) a += ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
  return a / 2;
}

const rows = readTsv('shapes.tsv');
const out = ensureDir(join(picturesDir, 'shapes'));
rows.forEach((row, i) => {
  const { name, kept, dropped } = landmass(row.code);
  const { svg, lakes } = outlineSvg(kept);
  rasterisePair(svg, join(out, pad3(i + 1)), SHAPE_SIZE, SHAPE_SIZE);
  if (process.env.VERBOSE) console.log(`${pad3(i + 1)} ${row.shapename} (${name}): ${kept.length} polygons, ${dropped} dropped, ${lakes} lakes`);
});
console.log(`shapes: ${rows.length} pictures`);

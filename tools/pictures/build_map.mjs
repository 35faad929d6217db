// The world map of the coordinate questions and its three markers.
//
// The map is drawn in the game's own plate carrée, the projection that the layout file
// (assets/layout/screens.json, "world_map") gives and the game's questions are built with:
// a point at latitude lat and longitude lon (degrees, north and east positive) lies at
// x = prime_meridian_x + lon * longitude units, y = equator_y - lat * latitude units, in
// layout units, so the whole world spans the screen's middle with equal margins (with the
// layout's 1.25 and 1.22 units per degree, x 15 to 465 and y 118.2 to 337.8). The picture
// covers the rectangle of the game screen's
// worldmap piece; the markers are drawn at the sizes of their pieces, each with its anchor
// (the centre of the dot, the middle row or column of a line) on its drawn pixels. Land is
// Natural Earth 1:50m (world-atlas land-50m); d3-geo cuts the rings that cross the
// antimeridian and closes Antarctica along the bottom edge. The large lakes (Natural Earth
// 1:50m lakes, those of MAP_LAKE_AREA or more: the Great Lakes, Victoria, Baikal, Ladoga,
// Titicaca and some thirty more) are drawn as water over the land, and the borders between
// countries (Natural Earth 1:50m countries, world-atlas countries-50m) as thin light lines.
//
// Output, in assets/pictures/map/: worldmap.png (+@2x), mapdot, latitudeline and
// longitudeline.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadBorders, loadLakes, loadTopo, pathData } from './geo.mjs';
import { assetsDir, ensureDir, importNpm, picturesDir, rasterisePair } from './lib.mjs';
import { palette, svgOpen } from './style.mjs';

const screens = JSON.parse(readFileSync(join(assetsDir, 'layout', 'screens.json'), 'utf8'));
const gamePiece = (name) => {
  const piece = screens.screens.game.pieces.find((p) => p.name === name);
  if (!piece) throw new Error(`assets/layout/screens.json: the game screen has no piece ${name}`);
  return piece;
};
const W = screens.world_map;
export const PROJECTION = {
  equator_y: W.equator_y,
  meridian_x: W.prime_meridian_x,
  units_per_degree_lat: W.latitude_units_per_100_degrees / 100,
  units_per_degree_lon: W.longitude_units_per_100_degrees / 100,
};
const P = PROJECTION;
const MAP = {
  left: P.meridian_x - 180 * P.units_per_degree_lon,
  right: P.meridian_x + 180 * P.units_per_degree_lon,
  top: P.equator_y - 90 * P.units_per_degree_lat,
  bottom: P.equator_y + 90 * P.units_per_degree_lat,
};
// The picture: whole layout units around the map, with room for its frame.
const [cropX, cropY, cropWidth, cropHeight] = gamePiece('worldmap').rect;
export const CROP = { x: cropX, y: cropY, width: cropWidth, height: cropHeight };

const d3 = await importNpm('d3-geo');
const land = loadTopo('land-50m.json', 'land');
// In square degrees at the equator's scale (geo.mjs ringArea): Titicaca, at 0.65, is the
// smallest lake kept; smaller ones would be specks of a pixel or less at 1x.
export const MAP_LAKE_AREA = 0.6;
const lakes = loadLakes().filter((l) => l.area >= MAP_LAKE_AREA);
const out = ensureDir(join(picturesDir, 'map'));

// d3's plate carrée with scale 180/pi draws in degrees (x = lon, y = -lat); the SVG
// transform then applies the game's two scales and its origin, relative to the crop.
const degrees = d3.geoEquirectangular().scale(180 / Math.PI).translate([0, 0]).precision(0.05);
const path = d3.geoPath(degrees);
const landPath = path(land);
const borderPath = path(loadBorders('countries-50m.json', 'countries'));
// Lakes lie far from the antimeridian, so plain degrees (x = lon, y = -lat) serve. Each is
// drawn a quarter of a degree wider all round, as small-scale maps widen narrow water, so
// that Titicaca and Baikal read as water and not as a dark smudge of shoreline; a thin
// dark shore stays outside the water.
const lakePath = pathData(lakes.flatMap((l) => l.rings.map((r) => r.map(([lon, lat]) => [lon, -lat]))), 3);
const graticule = path(d3.geoGraticule().step([30, 30]).extent([[-180, -90], [180, 90]])());
const toCrop = `matrix(${P.units_per_degree_lon} 0 0 ${P.units_per_degree_lat} ${P.meridian_x - CROP.x} ${P.equator_y - CROP.y})`;

const box = { x: MAP.left - CROP.x, y: MAP.top - CROP.y, w: MAP.right - MAP.left, h: MAP.bottom - MAP.top };
const mapSvg = `${svgOpen(CROP.width, CROP.height)}
<defs>
  <clipPath id="world"><rect x="${box.x}" y="${box.y}" width="${box.w}" height="${box.h}" rx="3"/></clipPath>
  <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6cb8ee"/><stop offset="0.5" stop-color="${palette.ocean}"/><stop offset="1" stop-color="#6cb8ee"/>
  </linearGradient>
</defs>
<rect x="${box.x - 1}" y="${box.y - 1}" width="${box.w + 2}" height="${box.h + 2}" rx="4" fill="${palette.oceanDark}"/>
<g clip-path="url(#world)">
  <rect x="${box.x}" y="${box.y}" width="${box.w}" height="${box.h}" fill="url(#sea)"/>
  <g transform="${toCrop}">
    <path d="${graticule}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="0.5"/>
    <path d="${landPath}" fill="${palette.land}" stroke="${palette.landDark}" stroke-width="0.45" stroke-linejoin="round"/>
    <path d="${borderPath}" fill="none" stroke="${palette.landDark}" stroke-opacity="0.8" stroke-width="0.5" stroke-linejoin="round"/>
    <path d="${lakePath}" fill="none" stroke="${palette.landDark}" stroke-width="0.95" stroke-linejoin="round"/>
    <path d="${lakePath}" fill="${palette.ocean}" fill-rule="evenodd" stroke="${palette.ocean}" stroke-width="0.55" stroke-linejoin="round"/>
  </g>
</g>
<rect x="${box.x - 0.5}" y="${box.y - 0.5}" width="${box.w + 1}" height="${box.h + 1}" rx="3.5" fill="none" stroke="${palette.ink}" stroke-opacity="0.55" stroke-width="1"/>
</svg>`;
rasterisePair(mapSvg, join(out, 'worldmap'), CROP.width, CROP.height);

// The dot: a coral pin head with a white ring; its centre marks the spot.
const DOT = gamePiece('mapdotx').rect[2];
const dotSvg = `${svgOpen(DOT, DOT)}
<circle cx="${DOT / 2}" cy="${DOT / 2}" r="6.2" fill="#ffffff"/>
<circle cx="${DOT / 2}" cy="${DOT / 2}" r="4.6" fill="${palette.coral}" stroke="${palette.coralDark}" stroke-width="0.8"/>
<circle cx="5.8" cy="5.6" r="1.3" fill="#ffffff" fill-opacity="0.7"/>
</svg>`;
rasterisePair(dotSvg, join(out, 'mapdot'), DOT, DOT);

// The two lines span the map box; a white casing keeps them visible on land and sea.
const T = gamePiece('latitudelinex').rect[3];
const line = (x1, y1, x2, y2, w, h) => `${svgOpen(w, h)}
<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2.6" stroke-linecap="round"/>
<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="${palette.coralDark}" stroke-width="1.2" stroke-linecap="round"/>
</svg>`;
rasterisePair(line(box.x + 0.8, T / 2, box.x + box.w - 0.8, T / 2, CROP.width, T), join(out, 'latitudeline'), CROP.width, T);
rasterisePair(line(T / 2, box.y + 0.8, T / 2, box.y + box.h - 0.8, T, CROP.height), join(out, 'longitudeline'), T, CROP.height);

console.log(`map: worldmap with ${lakes.length} lakes, mapdot, latitudeline, longitudeline`);

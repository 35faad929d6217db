// Builds the country-keyed content tables of Globe Quiz from open data.
//
//   cd tools/content && npm ci && node build_country_tables.mjs
//
// Inputs: the pinned npm packages world-countries (ODbL 1.0; names, capitals,
// currencies, ISO codes), countries-list (MIT; cross-check of capitals and
// currencies) and flag-icons (MIT; the flag pictures must exist for every row),
// the reviewed fixes in overrides/*.tsv, and the curated choices below.
//
// Outputs (rewritten every run, byte for byte the same for the same inputs):
//   tools/content/country_names.tsv   cca3, name of every sovereign state
//   assets/content/flags.tsv          170 rows
//   assets/content/shapes.tsv         40 rows
//   assets/content/capitals.tsv       179 rows
//   assets/content/currencies.tsv     129 rows
//   assets/content/alliances.tsv      74 rows
//
// Every check below stops the build with a message naming the table and the
// fault; nothing is written unless all tables pass.

import { readFileSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const HERE = dirname(fileURLToPath(import.meta.url));
const REPO = join(HERE, '..', '..');
const OUT = join(REPO, 'assets', 'content');

const worldCountries = require('world-countries');
const { countries: countriesList } = require('countries-list');
const FLAG_DIR = join(dirname(require.resolve('flag-icons/package.json')), 'flags', '4x3');

// ---------------------------------------------------------------- helpers

class BuildError extends Error {}
function fail(where, msg) {
  throw new BuildError(`${where}: ${msg}`);
}
function check(cond, where, msg) {
  if (!cond) fail(where, msg);
}

// Sort key: case and accents ignored, then plain code-unit order, so that the
// order never depends on the ICU build of the node binary.
function sortKey(s) {
  return s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}
function byKey(a, b) {
  const ka = sortKey(a), kb = sortKey(b);
  if (ka !== kb) return ka < kb ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}
const chars = (s) => [...s].length;

// Reads a reviewed override file: header line, then rows with exactly the
// header's columns, the last one being a non-empty reason.
function readOverrides(file, columns) {
  const path = join(HERE, 'overrides', file);
  const lines = readFileSync(path, 'utf8').split('\n');
  check(lines.at(-1) === '', `overrides/${file}`, 'must end with one line feed');
  lines.pop();
  check(lines[0] === columns.join('\t'), `overrides/${file}:1`, `header must be "${columns.join('\\t')}"`);
  const rows = new Map();
  lines.slice(1).forEach((line, i) => {
    const where = `overrides/${file}:${i + 2}`;
    const cells = line.split('\t');
    check(cells.length === columns.length, where, `expected ${columns.length} cells, found ${cells.length}`);
    check(cells.every((c) => c !== '' && c.trim() === c), where, 'empty cell or stray spaces');
    check(!rows.has(cells[0]), where, `${cells[0]} is overridden twice`);
    rows.set(cells[0], Object.fromEntries(columns.map((c, k) => [c, cells[k]])));
  });
  return rows;
}

// Writes a table file after checking the form every content file must have.
function writeTable(relPath, header, rows, expectedRows) {
  check(rows.length === expectedRows, relPath, `has ${rows.length} rows, expected ${expectedRows}`);
  rows.forEach((r, i) => {
    const where = `${relPath}:${i + 2}`;
    check(r.length === header.length, where, `expected ${header.length} cells`);
    for (const v of r) {
      check(typeof v === 'string' && v !== '', where, 'empty cell');
      check(!/[\t\n\r]/.test(v), where, `control character in "${v}"`);
      check(v.trim() === v && !/\s\s/.test(v), where, `stray spaces in "${v}"`);
      check(v === v.normalize('NFC'), where, `"${v}" is not in NFC form`);
    }
  });
  const text = [header, ...rows].map((r) => r.join('\t')).join('\n') + '\n';
  const path = join(REPO, relPath);
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, text, 'utf8');
}

function distinct(values, where, what) {
  const seen = new Set();
  for (const v of values) {
    check(!seen.has(v), where, `${what} "${v}" appears twice`);
    seen.add(v);
  }
}

// ---------------------------------------------------------------- countries

// The sovereign states: the 193 UN members, plus Vatican City, Palestine,
// Kosovo and Taiwan (which other tables may use). world-countries marks
// Vatican City as a UN member (it is an observer state); it is listed here
// by code so that the set does not depend on that flag.
const EXTRA_STATES = ['VAT', 'PSE', 'UNK', 'TWN'];
// States of disputed recognition: kept in the name list for the other tables,
// never used in the tables built here.
const PARTLY_RECOGNISED = new Set(['PSE', 'UNK', 'TWN']);

const wcBy = new Map(worldCountries.map((c) => [c.cca3, c]));
const nameOverrides = readOverrides('country_names.tsv', ['cca3', 'name', 'reason']);

const states = worldCountries
  .filter((c) => (c.unMember && c.cca3 !== 'VAT') || EXTRA_STATES.includes(c.cca3))
  .map((c) => ({ cca3: c.cca3, cca2: c.cca2, name: nameOverrides.get(c.cca3)?.name ?? c.name.common, wc: c }));
{
  const un = states.filter((s) => !EXTRA_STATES.includes(s.cca3)).length;
  check(un === 193, 'world-countries', `found ${un} UN members, expected 193`);
  for (const [cca3, o] of nameOverrides) {
    check(wcBy.has(cca3), 'overrides/country_names.tsv', `unknown code ${cca3}`);
    check(wcBy.get(cca3).name.common !== o.name, 'overrides/country_names.tsv', `${cca3}: override equals the source name; remove it`);
  }
}
states.sort((a, b) => byKey(a.name, b.name));
distinct(states.map((s) => s.name), 'country_names.tsv', 'name');
for (const s of states) check(chars(s.name) <= 32, 'country_names.tsv', `"${s.name}" is longer than 32 characters`);

const stateBy = new Map(states.map((s) => [s.cca3, s]));
const nameOf = (cca3) => {
  const s = stateBy.get(cca3);
  if (!s) fail('selection', `${cca3} is not a sovereign state of the name list`);
  return s.name;
};
// The states the tables here may use.
const usable = states.filter((s) => !PARTLY_RECOGNISED.has(s.cca3));

// ---------------------------------------------------------------- flags

// 170 flags. Every state whose name fits the flag buttons (4 to 17
// characters) is in, except these, whose flags players are least likely to
// know (Chad's flag is also all but identical to Romania's).
const FLAGS_LEFT_OUT = ['COM', 'DMA', 'FSM', 'GNB', 'GNQ', 'KIR', 'MHL', 'NRU', 'PLW', 'SLB', 'TCD', 'TON', 'TUV', 'VUT'];

function buildFlags() {
  for (const c of FLAGS_LEFT_OUT) nameOf(c);
  const rows = usable
    .filter((s) => chars(s.name) >= 4 && chars(s.name) <= 17 && !FLAGS_LEFT_OUT.includes(s.cca3))
    .map((s) => {
      const code = s.cca2.toLowerCase();
      check(/^[a-z]{2}$/.test(code), 'flags', `${s.name}: bad ISO code "${code}"`);
      check(existsSync(join(FLAG_DIR, `${code}.svg`)), 'flags', `flag-icons has no picture ${code}.svg for ${s.name}`);
      return [s.name, code];
    });
  distinct(rows.map((r) => r[0]), 'flags', 'name');
  distinct(rows.map((r) => r[1]), 'flags', 'code');
  return rows;
}

// ---------------------------------------------------------------- shapes

// 40 outlines that players recognise and that no disputed land border
// decides. Left out on purpose (among others): India, Pakistan, China,
// Afghanistan, Nepal, Bhutan (Himalayan and Durand Line disputes), Morocco
// (Western Sahara), Israel, Syria (Golan), Turkey (Hatay), Georgia, Ukraine,
// Russia (Crimea, Kurils), Cyprus, Serbia, Sudan, South Sudan, Somalia,
// Ethiopia, Kenya (Ilemi), Egypt (Halaib triangle), Armenia, Azerbaijan,
// Moldova, Argentina (Falklands), Venezuela and Guyana (Essequibo), Thailand
// and Cambodia (border clashes), Croatia and Slovenia, Malaysia (Sabah),
// the two Koreas, Laos (undemarcated stretches with its neighbours).
const SHAPES = [
  'AUS', 'AUT', 'BGD', 'BRA', 'CAN', 'CHL', 'CUB', 'CZE', 'DNK', 'FIN',
  'FRA', 'DEU', 'GRC', 'HUN', 'ISL', 'IDN', 'IRL', 'ITA', 'JAM', 'JPN',
  'KAZ', 'MDG', 'NLD', 'MEX', 'MNG', 'NZL', 'NGA', 'NOR', 'PAN', 'PER',
  'PHL', 'POL', 'SAU', 'ZAF', 'LKA', 'SWE', 'CHE', 'TUN', 'GBR', 'VNM',
];

function buildShapes() {
  const rows = SHAPES.map((c) => {
    const name = nameOf(c);
    check(chars(name) >= 4 && chars(name) <= 14, 'shapes', `"${name}" is not 4 to 14 characters`);
    return [name, stateBy.get(c).cca2.toLowerCase()];
  }).sort((a, b) => byKey(a[0], b[0]));
  distinct(rows.map((r) => r[0]), 'shapes', 'name');
  return rows;
}

// ---------------------------------------------------------------- capitals

const MOVED_CAPITALS = {
  KAZ: 'Astana', MMR: 'Naypyidaw', NGA: 'Abuja', TZA: 'Dodoma', BLZ: 'Belmopan', PAK: 'Islamabad',
  BRA: 'Brasília', UKR: 'Kyiv', EGY: 'Cairo', KOR: 'Seoul', GEO: 'Tbilisi', MWI: 'Lilongwe',
};

const capitalOverrides = readOverrides('capitals.tsv', ['cca3', 'capital', 'reason']);
const capitalReport = [];

function buildCapitals() {
  for (const c of capitalOverrides.keys()) nameOf(c);
  const rows = [];
  for (const s of usable) {
    const wcCaps = s.wc.capital ?? [];
    const clCap = countriesList[s.cca2]?.capital ?? '';
    const o = capitalOverrides.get(s.cca3);
    const agree = wcCaps.length === 1 && wcCaps[0] === clCap;
    if (!agree) {
      capitalReport.push(`${s.name}: world-countries "${wcCaps.join(' / ')}", countries-list "${clCap}" -> ${o ? (o.capital === '-' ? 'left out' : `"${o.capital}"`) + ` (${o.reason})` : 'NO DECISION'}`);
      check(o, 'capitals', `${s.name}: the two sources disagree and overrides/capitals.tsv has no decision`);
    }
    if (o) {
      if (o.capital === '-') continue;
      check(!(wcCaps.length === 1 && wcCaps[0] === o.capital), 'overrides/capitals.tsv', `${s.cca3}: override equals the source; remove it`);
      rows.push([s.name, o.capital]);
    } else {
      check(wcCaps.length === 1, 'capitals', `${s.name}: ${wcCaps.length} capitals in world-countries and no override`);
      rows.push([s.name, wcCaps[0]]);
    }
  }
  for (const [country, cap] of rows) {
    check(chars(cap) >= 2 && chars(cap) <= 19, 'capitals', `${country}: capital "${cap}" is longer than 19 characters`);
    check(chars(country) <= 32, 'capitals', `"${country}" is longer than 32 characters`);
  }
  distinct(rows.map((r) => r[0]), 'capitals', 'country');
  distinct(rows.map((r) => r[1]), 'capitals', 'capital');
  // Capitals that moved or were renamed in living memory: a newer package
  // that still gives the old city stops the build.
  for (const [c, cap] of Object.entries(MOVED_CAPITALS)) {
    const row = rows.find((r) => r[0] === nameOf(c));
    check(row && row[1] === cap, 'capitals', `${nameOf(c)} must have "${cap}", found ${row ? `"${row[1]}"` : 'no row'}`);
  }
  return rows;
}

// ---------------------------------------------------------------- currencies

// 128 countries. Left out of the currency table on purpose: countries where a
// second currency that this table names is also legal tender or in everyday
// use (Bhutan, Cambodia, Eswatini, Haiti, Namibia, Panama, Zimbabwe), euro
// users outside the euro area (Andorra, Monaco, Montenegro, San Marino,
// Vatican City), currencies whose English name varies or is being changed
// (Iceland's króna beside Sweden's krona, Mongolia, Uzbekistan, Samoa, Tonga,
// Iran's redenomination), Yemen and Syria (split or reissued notes), and the
// smaller states that do not fit in 128 rows.
const CURRENCY_COUNTRIES = [
  // euro area (21, Bulgaria since 1 January 2026)
  'AUT', 'BEL', 'BGR', 'HRV', 'CYP', 'EST', 'FIN', 'FRA', 'DEU', 'GRC', 'IRL',
  'ITA', 'LVA', 'LTU', 'LUX', 'MLT', 'NLD', 'PRT', 'SVK', 'SVN', 'ESP',
  // rest of Europe and the Caucasus
  'GBR', 'CHE', 'NOR', 'DNK', 'SWE', 'CZE', 'HUN', 'POL', 'ROU', 'MDA', 'SRB',
  'MKD', 'ALB', 'BIH', 'RUS', 'BLR', 'UKR', 'GEO', 'ARM', 'AZE', 'TUR',
  // Asia
  'JPN', 'CHN', 'KOR', 'IND', 'PAK', 'NPL', 'LKA', 'BGD', 'AFG', 'IRQ', 'KWT',
  'SAU', 'QAT', 'ARE', 'OMN', 'BHR', 'JOR', 'LBN', 'ISR', 'THA', 'IDN', 'MYS',
  'PHL', 'VNM', 'MMR', 'LAO', 'SGP', 'BRN', 'KAZ', 'KGZ',
  // Africa
  'EGY', 'LBY', 'TUN', 'DZA', 'MAR', 'SDN', 'ETH', 'KEN', 'UGA', 'TZA', 'RWA',
  'COD', 'NGA', 'GHA', 'GMB', 'SLE', 'SEN', 'CMR', 'CIV', 'AGO', 'ZMB', 'MWI',
  'MOZ', 'MDG', 'MUS', 'BWA', 'ZAF', 'LSO', 'MRT', 'CPV', 'STP',
  // the Americas
  'USA', 'CAN', 'MEX', 'GTM', 'HND', 'NIC', 'CRI', 'SLV', 'CUB', 'JAM', 'DOM',
  'COL', 'VEN', 'ECU', 'PER', 'BOL', 'CHL', 'ARG', 'URY', 'PRY', 'BRA',
  // Oceania
  'AUS', 'NZL', 'FJI', 'PNG',
];
// The one country that fills two neighbouring rows: both currencies are legal
// tender in Lesotho and both are in everyday use there.
const TWO_CURRENCIES = { LSO: ['LSL', 'ZAR'] };

const currencyOverrides = readOverrides('currencies.tsv', ['cca3', 'code', 'currency', 'reason']);
const currencyReport = [];

// "Afghan afghani" -> "afghani", "West African CFA franc" -> "franc".
function plainNoun(name) {
  return name.trim().split(/\s+/).at(-1).toLowerCase().normalize('NFC');
}

function buildCurrencies() {
  for (const c of currencyOverrides.keys()) check(CURRENCY_COUNTRIES.includes(c), 'overrides/currencies.tsv', `${c} is not in the currency table`);
  distinct(CURRENCY_COUNTRIES, 'currencies', 'country code');
  const rows = [];
  const nounOfCode = new Map();
  for (const c of CURRENCY_COUNTRIES) {
    const s = stateBy.get(c) ?? fail('currencies', `${c} is not a sovereign state`);
    const wcCur = s.wc.currencies ?? {};
    const clCur = countriesList[s.cca2]?.currency ?? [];
    const o = currencyOverrides.get(c);
    const codes = TWO_CURRENCIES[c] ?? [o ? o.code : Object.keys(wcCur)[0]];
    for (const code of codes) {
      let noun;
      if (o && o.code === code) {
        noun = o.currency;
        if (wcCur[code]) check(plainNoun(wcCur[code].name) !== noun || Object.keys(wcCur)[0] !== code, 'overrides/currencies.tsv', `${c}: override equals the source; remove it`);
      } else {
        check(wcCur[code], 'currencies', `${s.name}: world-countries has no currency ${code}`);
        noun = plainNoun(wcCur[code].name);
      }
      const wcCodes = Object.keys(wcCur).join(',');
      if (!clCur.includes(code) || Object.keys(wcCur)[0] !== code) {
        currencyReport.push(`${s.name}: world-countries ${wcCodes || '-'}, countries-list ${clCur.join(',') || '-'} -> ${code} "${noun}"${o ? ` (${o.reason})` : ''}`);
        check(clCur.includes(code) || o, 'currencies', `${s.name}: countries-list does not list ${code} and no override decides it`);
      }
      if (nounOfCode.has(code)) check(nounOfCode.get(code) === noun, 'currencies', `${code} is named both "${nounOfCode.get(code)}" and "${noun}"`);
      nounOfCode.set(code, noun);
      rows.push([s.name, noun]);
    }
  }
  // Alphabetical by country; the two rows of one country stay together in
  // the order given above.
  const order = rows.map((r, i) => [r, i]).sort((a, b) => byKey(a[0][0], b[0][0]) || a[1] - b[1]).map((x) => x[0]);
  for (const [country, cur] of order) {
    check(chars(country) <= 32, 'currencies', `"${country}" is longer than 32 characters`);
    check(chars(cur) >= 3 && chars(cur) <= 11, 'currencies', `${country}: "${cur}" is not 3 to 11 characters`);
    check(cur === cur.toLowerCase() && /^\p{Ll}+$/u.test(cur), 'currencies', `${country}: "${cur}" is not one lower-case word`);
  }
  // Exactly one country in two rows, neighbouring, with two different names.
  const count = new Map();
  for (const [country] of order) count.set(country, (count.get(country) ?? 0) + 1);
  const doubled = [...count].filter(([, n]) => n > 1);
  check(doubled.length === 1 && doubled[0][1] === 2, 'currencies', `expected exactly one country in two rows, found ${JSON.stringify(doubled)}`);
  const k = order.findIndex((r) => r[0] === doubled[0][0]);
  check(order[k + 1][0] === doubled[0][0], 'currencies', 'the two rows of one country must be neighbours');
  check(order[k][1] !== order[k + 1][1], 'currencies', `${doubled[0][0]} has the same currency twice`);
  return { rows: order, doubled: doubled[0][0], pair: [order[k][1], order[k + 1][1]] };
}

// ---------------------------------------------------------------- alliances

// Membership as of December 2026, curated by hand (the packages carry no
// alliance data); sources are listed in SOURCES-countries.md.
const ALLIANCES = {
  allyopec: ['DZA', 'COG', 'GNQ', 'GAB', 'IRN', 'IRQ', 'KWT', 'LBY', 'NGA', 'SAU', 'ARE', 'VEN'],
  allynato: ['ALB', 'BEL', 'BGR', 'CAN', 'HRV', 'CZE', 'DNK', 'EST', 'FIN', 'FRA', 'DEU', 'GRC', 'HUN', 'ISL', 'ITA', 'LVA',
    'LTU', 'LUX', 'MNE', 'NLD', 'MKD', 'NOR', 'POL', 'PRT', 'ROU', 'SVK', 'SVN', 'ESP', 'SWE', 'TUR', 'GBR', 'USA'],
  allyperun: ['CHN', 'FRA', 'RUS', 'GBR', 'USA'],
  allyeu: ['AUT', 'BEL', 'BGR', 'HRV', 'CYP', 'CZE', 'DNK', 'EST', 'FIN', 'FRA', 'DEU', 'GRC', 'HUN', 'IRL', 'ITA', 'LVA',
    'LTU', 'LUX', 'MLT', 'NLD', 'POL', 'PRT', 'ROU', 'SVK', 'SVN', 'ESP', 'SWE'],
  allyarab: ['DZA', 'BHR', 'COM', 'DJI', 'EGY', 'IRQ', 'JOR', 'KWT', 'LBN', 'LBY', 'MRT', 'MAR', 'OMN', 'PSE', 'QAT', 'SAU',
    'SOM', 'SDN', 'SYR', 'TUN', 'ARE', 'YEM'],
  allyasean: ['BRN', 'KHM', 'IDN', 'LAO', 'MYS', 'MMR', 'PHL', 'SGP', 'THA', 'TLS', 'VNM'],
  // The G7 (Group of Seven). Russia, a member of the G8 from 1997, was
  // suspended in 2014 and left in 2017; the column keeps its old name.
  allygoe: ['CAN', 'FRA', 'DEU', 'ITA', 'JPN', 'GBR', 'USA'],
};
const ALLIANCE_SIZES = { allyopec: 12, allynato: 32, allyperun: 5, allyeu: 27, allyarab: 22, allyasean: 11, allygoe: 7 };
// Rows of the table: every member of every alliance but four Arab League
// members, plus Russia and China through the Security Council and Japan through the G7.
const ALLY_LEFT_OUT = ['COM', 'DJI', 'SOM', 'PSE'];
// The questions renew an alliance's asked list once more marks than the
// limit are set: a member question needs limit + 1 members, a non-member
// question limit + 1 non-members, and either needs three of the other value
// for its wrong answers. The limits are read from the game's own table.
const RENEWAL_LIMITS = Object.fromEntries(
  [...readFileSync(join(HERE, '../../src/catalogue/alliances.h'), 'utf8')
    .matchAll(/\{"(ally\w+)", &Catalogue::\w+, &Catalogue::\w+, (\d+), (\d+)\}/g)]
    .map((m) => [m[1], [Number(m[2]), Number(m[3])]]),
);
const ALLY_COLUMNS = Object.keys(ALLIANCES);

function buildAlliances() {
  const codes = new Set();
  for (const col of ALLY_COLUMNS) {
    distinct(ALLIANCES[col], 'alliances', `${col} member`);
    check(ALLIANCES[col].length === ALLIANCE_SIZES[col], 'alliances', `${col} lists ${ALLIANCES[col].length} members, expected ${ALLIANCE_SIZES[col]}`);
    for (const c of ALLIANCES[col]) {
      if (col === 'allyarab' && c === 'PSE') continue; // member, but not a row
      nameOf(c);
      if (!ALLY_LEFT_OUT.includes(c)) codes.add(c);
    }
  }
  const rows = [...codes]
    .map((c) => [nameOf(c), ...ALLY_COLUMNS.map((col) => (ALLIANCES[col].includes(c) ? 'Y' : 'N'))])
    .sort((a, b) => byKey(a[0], b[0]));
  distinct(rows.map((r) => r[0]), 'alliances', 'name');
  rows.forEach((r) => check(r.slice(1).includes('Y'), 'alliances', `${r[0]} is a member of no alliance`));
  const sums = {};
  ALLY_COLUMNS.forEach((col, i) => {
    const yes = rows.filter((r) => r[i + 1] === 'Y').length;
    const no = rows.length - yes;
    check(RENEWAL_LIMITS[col], 'alliances', `${col} has no renewal limits in src/catalogue/alliances.h`);
    const [lim13, lim14] = RENEWAL_LIMITS[col];
    check(yes >= Math.max(lim13 + 1, 3), 'alliances', `${col}: ${yes} members, need at least ${Math.max(lim13 + 1, 3)}`);
    check(no >= Math.max(lim14 + 1, 3), 'alliances', `${col}: ${no} non-members, need at least ${Math.max(lim14 + 1, 3)}`);
    sums[col] = [yes, no];
  });
  return { rows, sums };
}

// ---------------------------------------------------------------- main

function main() {
  const flags = buildFlags();
  const shapes = buildShapes();
  const capitals = buildCapitals();
  const currencies = buildCurrencies();
  const alliances = buildAlliances();

  // Every country name of every table is a canonical name.
  const canonical = new Set(states.map((s) => s.name));
  const used = [
    ['flags', flags.map((r) => r[0])],
    ['shapes', shapes.map((r) => r[0])],
    ['capitals', capitals.map((r) => r[0])],
    ['currencies', currencies.rows.map((r) => r[0])],
    ['alliances', alliances.rows.map((r) => r[0])],
  ];
  for (const [table, names] of used) for (const n of names) check(canonical.has(n), table, `"${n}" is not a name of country_names.tsv`);
  for (const [name] of flags) check(chars(name) >= 4 && chars(name) <= 17, 'flags', `"${name}" is not 4 to 17 characters`);

  writeTable('tools/content/country_names.tsv', ['cca3', 'name'], states.map((s) => [s.cca3, s.name]), 197);
  writeTable('assets/content/flags.tsv', ['flagname', 'code'], flags, 170);
  writeTable('assets/content/shapes.tsv', ['shapename', 'code'], shapes, 40);
  writeTable('assets/content/capitals.tsv', ['capitalscountry', 'capitalsname'], capitals, 179);
  writeTable('assets/content/currencies.tsv', ['currencycountry', 'currency'], currencies.rows, 129);
  writeTable('assets/content/alliances.tsv', ['allyname', ...ALLY_COLUMNS], alliances.rows, 74);

  const nouns = new Map();
  for (const [, cur] of currencies.rows) nouns.set(cur, (nouns.get(cur) ?? 0) + 1);
  const top = [...nouns].sort((a, b) => b[1] - a[1] || byKey(a[0], b[0])).slice(0, 6).map(([n, k]) => `${n} ${k}`).join(', ');
  const out = [
    `country_names.tsv: ${states.length} states (${usable.length} used here; ${nameOverrides.size} names overridden)`,
    `flags.tsv: ${flags.length} rows, names and codes distinct, 4-17 characters, every flag picture present in flag-icons`,
    `shapes.tsv: ${shapes.length} rows, names distinct, 4-14 characters`,
    `capitals.tsv: ${capitals.length} rows, ${new Set(capitals.map((r) => r[0])).size} distinct countries, ${new Set(capitals.map((r) => r[1])).size} distinct capitals, left out: ${[...capitalOverrides.values()].filter((o) => o.capital === '-').length}`,
    `currencies.tsv: ${currencies.rows.length} rows, ${new Set(currencies.rows.map((r) => r[0])).size} distinct countries, ${nouns.size} distinct currencies (${top}); two rows: ${currencies.doubled} (${currencies.pair.join(', ')})`,
    `alliances.tsv: ${alliances.rows.length} rows, members/non-members: ${ALLY_COLUMNS.map((c) => `${c} ${alliances.sums[c].join('/')}`).join(', ')}`,
    'every country name of every table is in country_names.tsv',
    '',
    'capitals where world-countries and countries-list disagree:',
    ...capitalReport.map((l) => `  ${l}`),
    'currency rows whose code is not the first of world-countries or missing from countries-list:',
    ...currencyReport.map((l) => `  ${l}`),
  ];
  console.log(out.join('\n'));
}

try {
  main();
} catch (e) {
  if (e instanceof BuildError) {
    console.error(`build_country_tables: ${e.message}`);
    process.exit(1);
  }
  throw e;
}

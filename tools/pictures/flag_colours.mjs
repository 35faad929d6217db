// Official colours for flags whose drawing uses web primaries (#f00, #ff0, "red" and the
// like) or an older shade. Each entry maps a colour of the flag's SVG, written as six-digit
// lower-case hex, to the flag's own colour from its published specification (or, where no
// specification gives shades, a flag colour in place of a web primary), and names its source
// for SOURCES-pictures.md. The build fails when a listed colour is no longer in the SVG, so a
// new version of the flag drawings cannot leave a stale entry unnoticed.
export const FLAG_COLOURS = {
  al: {
    map: { '#ff0000': '#e41e20' },
    source: 'Albania: the flag law names red and black without shades; drawn in red #E41E20 in place of a web red',
  },
  be: {
    map: { '#ed2939': '#ef3340', '#fae042': '#fdda24' },
    source: 'Belgium: black, yellow Pantone 115 C (#FDDA24) and red 032 C (#EF3340), the colours the federal protocol service gives for the flag',
  },
  ee: {
    map: { '#4891d9': '#0072ce' },
    source: 'Estonia: blue Pantone 285 C, sRGB #0072CE, as the Estonian flag law fixes it; black and white',
  },
  ge: {
    map: { '#ff0000': '#e8112d' },
    source: 'Georgia: the flag law names white and red without shades; drawn in red Pantone 032 C (#E8112D) in place of a web red',
  },
  hr: {
    map: { '#ff0000': '#da291c' },
    source: 'Croatia: the flag law names red, white and blue without shades; the red drawn in Pantone 485 C (#DA291C) in place of a web red, the blue #171796 as drawn',
  },
  kg: {
    map: { '#ff0000': '#e8112d', '#ffff00': '#ffcd00' },
    source: 'Kyrgyzstan: the flag law names red and gold without shades; drawn in red Pantone 032 C (#E8112D) and gold 116 C (#FFCD00) in place of web primaries',
  },
  pt: {
    map: { '#006600': '#046a38', '#ff0000': '#da291c', '#ffff00': '#ffe900', '#003399': '#002d72' },
    source: 'Portugal: no law fixes the shades; the recommended Pantone 349 C green (#046A38), 485 C red (#DA291C), 803 C yellow (#FFE900) and 288 C blue (#002D72)',
  },
  tz: {
    map: { '#1eb53a': '#43b02a', '#fcd116': '#ffcd00', '#00a3dd': '#00a3e0' },
    source: 'Tanzania: green Pantone 361 C (#43B02A), yellow 116 C (#FFCD00), blue 299 C (#00A3E0) and black, as the National Flag page of the Government Portal gives them',
  },
  ua: {
    map: { '#005bbb': '#0057b8', '#ffd500': '#ffd700' },
    source: 'Ukraine: blue #0057B8 and yellow #FFD700, the screen colours of the national standard DSTU 4512:2006',
  },
  vn: {
    map: { '#ffff00': '#ffcd00' },
    source: 'Vietnam: red Pantone 1788 (#DA251D) and yellow 116 (#FFCD00), the shades published for the flag',
  },
};

// Flags whose drawing still holds a pure web primary that is kept: the colour fills a small
// detail of an emblem that the flag's specification paints in that spectral colour.
export const FLAG_COLOURS_KEPT = {
  ni: 'Nicaragua: the rainbow over the five volcanoes of the coat of arms is drawn in spectral colours, a few pixels of the picture',
};

// SVG colour keywords that flag drawings use, as hex.
const KEYWORDS = {
  red: '#ff0000',
  gold: '#ffd700',
  gray: '#808080',
  grey: '#808080',
  purple: '#800080',
  white: '#ffffff',
  black: '#000000',
  blue: '#0000ff',
  green: '#008000',
  yellow: '#ffff00',
};

// Writes every fill, stroke and stop colour of an SVG as six-digit lower-case hex, so that
// one table entry catches "#f00", "#FF0000" and "red" alike.
export function normaliseColours(svg) {
  return svg.replace(/\b(fill|stroke|stop-color)(="|:\s*)(#[0-9a-fA-F]{3,6}\b|[a-zA-Z]+\b)/g, (all, attr, sep, value) => {
    const v = value.toLowerCase();
    let hex;
    if (KEYWORDS[v]) hex = KEYWORDS[v];
    else if (/^#[0-9a-f]{3}$/.test(v)) hex = '#' + [...v.slice(1)].map((ch) => ch + ch).join('');
    else if (/^#[0-9a-f]{6}$/.test(v)) hex = v;
    else return all; // none, url(...), currentColor
    return `${attr}${sep}${hex}`;
  });
}

// The flag's SVG with its official colours, and the number of replacements per colour.
export function applyOfficialColours(code, svg) {
  const entry = FLAG_COLOURS[code];
  if (!entry) return svg;
  let out = normaliseColours(svg);
  for (const [from, to] of Object.entries(entry.map)) {
    const pattern = new RegExp(`\\b(fill|stroke|stop-color)(="|:\\s*)${from}\\b`, 'g');
    let n = 0;
    out = out.replace(pattern, (all, attr, sep) => {
      ++n;
      return `${attr}${sep}${to}`;
    });
    if (n === 0) throw new Error(`flag ${code}: colour ${from} of the colour table is not in the flag's SVG`);
  }
  return out;
}

// The official proportions of every flag of the flag table, as height:width, and where each is
// published. build_flags.mjs draws every flag at this ratio and refuses a drawing whose own
// box has another; the manifest carries the ratio of each row, and the picture tests check
// each flag's opaque box against it. Nepal's flag is not a rectangle: its entry is the
// height of the box around its two pennants for a width of 1.
export const NEPAL_HEIGHT = 1.219010337;

export const FLAG_RATIOS = {
  af: '2:3', // Afghanistan
  al: '5:7', // Albania
  dz: '2:3', // Algeria
  ad: '7:10', // Andorra
  ao: '2:3', // Angola
  ar: '5:8', // Argentina
  am: '1:2', // Armenia
  au: '1:2', // Australia
  at: '2:3', // Austria
  az: '1:2', // Azerbaijan
  bs: '1:2', // Bahamas
  bh: '3:5', // Bahrain
  bd: '3:5', // Bangladesh
  bb: '2:3', // Barbados
  by: '1:2', // Belarus
  be: '13:15', // Belgium
  bz: '3:5', // Belize
  bj: '2:3', // Benin
  bt: '2:3', // Bhutan
  bo: '15:22', // Bolivia
  bw: '2:3', // Botswana
  br: '7:10', // Brazil
  bn: '1:2', // Brunei
  bg: '3:5', // Bulgaria
  bf: '2:3', // Burkina Faso
  bi: '3:5', // Burundi
  kh: '16:25', // Cambodia
  cm: '2:3', // Cameroon
  ca: '1:2', // Canada
  cv: '10:17', // Cape Verde
  cl: '2:3', // Chile
  cn: '2:3', // China
  co: '2:3', // Colombia
  cr: '3:5', // Costa Rica
  hr: '1:2', // Croatia
  cu: '1:2', // Cuba
  cy: '2:3', // Cyprus
  cz: '2:3', // Czech Republic
  dk: '28:37', // Denmark
  dj: '2:3', // Djibouti
  cd: '3:4', // DR Congo
  ec: '2:3', // Ecuador
  eg: '2:3', // Egypt
  sv: '189:335', // El Salvador
  er: '1:2', // Eritrea
  ee: '7:11', // Estonia
  sz: '2:3', // Eswatini
  et: '1:2', // Ethiopia
  fj: '1:2', // Fiji
  fi: '11:18', // Finland
  fr: '2:3', // France
  ga: '3:4', // Gabon
  gm: '2:3', // Gambia
  ge: '2:3', // Georgia
  de: '3:5', // Germany
  gh: '2:3', // Ghana
  gr: '2:3', // Greece
  gd: '3:5', // Grenada
  gt: '5:8', // Guatemala
  gn: '2:3', // Guinea
  gy: '3:5', // Guyana
  ht: '3:5', // Haiti
  hn: '1:2', // Honduras
  hu: '1:2', // Hungary
  is: '18:25', // Iceland
  in: '2:3', // India
  id: '2:3', // Indonesia
  ir: '4:7', // Iran
  iq: '2:3', // Iraq
  ie: '1:2', // Ireland
  il: '8:11', // Israel
  it: '2:3', // Italy
  ci: '2:3', // Ivory Coast
  jm: '1:2', // Jamaica
  jp: '2:3', // Japan
  jo: '1:2', // Jordan
  kz: '1:2', // Kazakhstan
  ke: '2:3', // Kenya
  kw: '1:2', // Kuwait
  kg: '3:5', // Kyrgyzstan
  la: '2:3', // Laos
  lv: '1:2', // Latvia
  lb: '2:3', // Lebanon
  ls: '2:3', // Lesotho
  lr: '10:19', // Liberia
  ly: '1:2', // Libya
  li: '3:5', // Liechtenstein
  lt: '3:5', // Lithuania
  lu: '3:5', // Luxembourg
  mg: '2:3', // Madagascar
  mw: '2:3', // Malawi
  my: '1:2', // Malaysia
  mv: '2:3', // Maldives
  ml: '2:3', // Mali
  mt: '2:3', // Malta
  mr: '2:3', // Mauritania
  mu: '2:3', // Mauritius
  mx: '4:7', // Mexico
  md: '1:2', // Moldova
  mc: '4:5', // Monaco
  mn: '1:2', // Mongolia
  me: '1:2', // Montenegro
  ma: '2:3', // Morocco
  mz: '2:3', // Mozambique
  mm: '2:3', // Myanmar
  na: '2:3', // Namibia
  np: 'nepal', // Nepal
  nl: '2:3', // Netherlands
  nz: '1:2', // New Zealand
  ni: '3:5', // Nicaragua
  ne: '6:7', // Niger
  ng: '1:2', // Nigeria
  kp: '1:2', // North Korea
  mk: '1:2', // North Macedonia
  no: '8:11', // Norway
  om: '1:2', // Oman
  pk: '2:3', // Pakistan
  pa: '2:3', // Panama
  pg: '3:4', // Papua New Guinea
  py: '11:20', // Paraguay
  pe: '2:3', // Peru
  ph: '1:2', // Philippines
  pl: '5:8', // Poland
  pt: '2:3', // Portugal
  qa: '11:28', // Qatar
  ro: '2:3', // Romania
  ru: '2:3', // Russia
  rw: '2:3', // Rwanda
  lc: '1:2', // Saint Lucia
  ws: '1:2', // Samoa
  sm: '3:4', // San Marino
  sa: '2:3', // Saudi Arabia
  sn: '2:3', // Senegal
  rs: '2:3', // Serbia
  sc: '1:2', // Seychelles
  sl: '2:3', // Sierra Leone
  sg: '2:3', // Singapore
  sk: '2:3', // Slovakia
  si: '1:2', // Slovenia
  so: '2:3', // Somalia
  za: '2:3', // South Africa
  kr: '2:3', // South Korea
  ss: '1:2', // South Sudan
  es: '2:3', // Spain
  lk: '1:2', // Sri Lanka
  sd: '1:2', // Sudan
  sr: '2:3', // Suriname
  se: '5:8', // Sweden
  ch: '1:1', // Switzerland
  sy: '2:3', // Syria
  tj: '1:2', // Tajikistan
  tz: '2:3', // Tanzania
  th: '2:3', // Thailand
  tl: '1:2', // Timor-Leste
  tg: '500:809', // Togo
  tn: '2:3', // Tunisia
  tr: '2:3', // Turkey
  tm: '2:3', // Turkmenistan
  ug: '2:3', // Uganda
  ua: '2:3', // Ukraine
  gb: '1:2', // United Kingdom
  us: '10:19', // United States
  uy: '2:3', // Uruguay
  uz: '1:2', // Uzbekistan
  va: '1:1', // Vatican City
  ve: '2:3', // Venezuela
  vn: '2:3', // Vietnam
  ye: '2:3', // Yemen
  zm: '2:3', // Zambia
  zw: '1:2', // Zimbabwe
};

// Where the proportions are published, flag by flag, where we could name the publication;
// every other flag's ratio is taken from its public-domain drawing alone, and the sources
// file says so for each of them.
export const RATIO_SOURCES = {
  us: 'Executive Order 10834 (1959), which sets the hoist to fly as 1.0 to 1.9',
  gb: "the proportions of the Union Flag flown on land that the UK Government's flag-flying guidance uses; no law fixes them",
  ch: 'the Federal Act on the Protection of the Swiss Coat of Arms and Other Public Signs (2013), which describes the national flag as square',
  va: 'the annex of the Fundamental Law of Vatican City State, which draws the flag square',
  np: "Schedule 1 of the Constitution of Nepal, which constructs the two pennants step by step; the drawing's box is 1 wide by 1.219 high",
  be: 'the proportions the Belgian federal protocol service gives for the national flag; the Constitution (article 193) names its colours only',
  de: "the Federal President's order on the German flags (1950), 3:5",
  ca: 'the Royal Proclamation of the National Flag of Canada (1965), 1:2',
  au: 'the Flags Act 1953 and its schedule, 1:2',
  nz: 'the Flags, Emblems, and Names Protection Act 1981, 1:2',
  in: 'the Flag Code of India (2002), 2:3',
  jp: 'the Act on National Flag and Anthem (1999), 2:3',
  br: 'Law 5,700 of 1971 on the national symbols, 7:10 (14 by 20 modules)',
  cn: "the Law of the People's Republic of China on the National Flag (1990), 2:3",
  ru: 'the Federal Constitutional Law on the State Flag of the Russian Federation (2000), 2:3',
  no: 'the Norwegian flag law of 1898, 16:22',
  se: 'the Swedish Flag Act (1982), 5:8 (10 by 16 parts)',
  fi: 'the Finnish Act on the Flag of Finland (1978), 11:18',
  is: 'the Icelandic Flag Act (1944), 18:25',
  mx: 'the Law on the National Coat of Arms, Flag and Anthem (1984), 4:7',
  fr: 'the proportions in use since 1853; the Constitution (article 2) names the colours and no law fixes the shape',
  dk: "the Danish state's construction of the Dannebrog, 28:37 (12+4+12 by 12+4+21 parts)",
  es: 'Law 39/1981 on the flag of Spain, whose length is one and a half times its width, 2:3',
  pl: 'the Act of 31 January 1980 on the coat of arms, colours and anthem of the Republic of Poland, 5:8',
  tr: 'the Turkish Flag Law (Law No. 2893, 1983) and its regulation, 2:3',
  kr: 'the National Flag of the Republic of Korea Act (2007) and its decree, 2:3',
  ph: 'Republic Act No. 8491, the Flag and Heraldic Code of the Philippines (1998), 1:2',
  pt: 'the decree of 19 June 1911 that adopted the national flag, 2:3',
  gr: 'Law 851/1978 on the national flag, 2:3',
  id: 'Law No. 24 of 2009 on the national flag, language, emblem and anthem, 2:3',
  ua: 'the resolution of the Verkhovna Rada of 28 January 1992 on the State Flag of Ukraine, 2:3',
  ee: 'the Estonian Flag Act (2005), 7:11',
  lv: 'the Latvian Flag Law (2009), 1:2',
  lt: 'the Law on the National Flag and Other Flags of Lithuania (2004), 3:5',
  cz: 'Act No. 3/1993 on the state symbols of the Czech Republic, 2:3',
  sk: 'Act No. 63/1993 on the state symbols of the Slovak Republic, 2:3',
  il: 'the Flag, Emblem and National Anthem Law (1949) and the flag it describes, 8:11',
  bd: "the People's Republic of Bangladesh Flag Rules (1972), 6:10, that is 3:5",
  th: 'the Flag Act B.E. 2522 (1979), 2:3',
  sg: 'the Singapore Arms and Flag and National Anthem Act and its rules, 2:3',
  ro: 'Law 75/1994 on the flag of Romania, 2:3',
  hr: 'the Law on the Coat of Arms, the Flag and the National Anthem of the Republic of Croatia (1990), 1:2',
  si: 'the Act on the Coat of Arms, Flag and Anthem of the Republic of Slovenia (1994), 1:2',
  kz: 'the Constitutional Law on the State Symbols of the Republic of Kazakhstan (2007), 1:2',
  by: 'the Law on the State Symbols of the Republic of Belarus (2004), 1:2',
  ge: 'the Law of Georgia on the State Flag (2004), 2:3',
  am: 'the Law on the National Flag of the Republic of Armenia (2006), 1:2',
  lk: 'the Second Schedule of the Constitution of Sri Lanka (1978), which draws the national flag, 1:2',
  ve: 'the Law on the National Flag, Coat of Arms and Anthem of Venezuela (2006), 2:3',
  lu: 'the Law of 23 June 1972 on the national emblems of Luxembourg, 3:5',
  vn: 'Article 13 of the Constitution of Vietnam (2013): a rectangle whose width is two-thirds of its length, 2:3',
  ie: "the Department of the Taoiseach's guidelines on the National Flag, whose length is twice its width (the Constitution, Article 7, names its colours), 1:2",
};

// The ratio's height over width, as a number.
export function ratioOf(code) {
  const r = FLAG_RATIOS[code];
  if (r === undefined) throw new Error(`flag_ratios.mjs has no ratio for ${code}`);
  if (r === 'nepal') return NEPAL_HEIGHT;
  const [h, w] = r.split(':').map(Number);
  return h / w;
}

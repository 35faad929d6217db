// Sizes (layout units, = 1x pixels) and text boxes of the screen pieces, shared by the
// script that draws them and the manifest that tells the front end how to place them.
import { palette as c } from './style.mjs';

// ---------------------------------------------------------------------------------------
// Button looks 1-9. 1 offered answer, 5 assessed answer, 6 correct answer, 9 the wrong
// answer the player tapped (red, so it reads as wrong at a glance); the others are the
// coloured looks of the menus. `label` is the colour the front end writes the label in.
// The face runs from `top` to `base` behind the label; every label colour keeps at least
// 4.5:1 contrast (WCAG 2.x, body text) with every pixel of its face's text box, because an
// answer label is shrunk to fit a long answer and can then be smaller than large text.
// Orange is bright, so its label is dark ink; the white labels sit on deep faces.
export const LABEL_MIN_CONTRAST = 4.5;
export const LOOKS = [
  { name: 'offered', top: '#ffffff', base: '#e9f1fa', lip: '#97b3d1', edge: '#6f92b8', label: c.ink },
  { name: 'blue', top: '#2170c0', base: '#1a5ea6', lip: '#124680', edge: '#0d3866', label: '#ffffff' },
  { name: 'purple', top: '#7150d2', base: '#5f40bd', lip: '#472c96', edge: '#37217a', label: '#ffffff' },
  { name: 'orange', top: '#ffa35f', base: '#ff8a3d', lip: '#d9621a', edge: '#b44d10', label: c.ink },
  { name: 'assessed', top: '#eef1f4', base: '#d9dee4', lip: '#aab3bd', edge: '#97a2ad', label: '#4a5562' },
  { name: 'correct', top: '#267a3f', base: '#1e6c34', lip: '#144f25', edge: '#0e3d1c', label: '#ffffff' },
  { name: 'gold', top: '#ffe58a', base: c.yellow, lip: c.yellowDark, edge: '#a87600', label: c.ink },
  { name: 'teal', top: '#0f7d75', base: '#0b6b64', lip: '#064d48', edge: '#043b37', label: '#ffffff' },
  { name: 'wrong', top: '#c8343c', base: '#b02a32', lip: '#861c23', edge: '#6a141a', label: '#ffffff' },
];

// The parts of a button face of w x h: corner radius, the lip under the face, a thin gloss
// strip along the top edge kept clear of the label, and the text box the label is written
// in (the face pixels the contrast rule holds for).
export function buttonFace(w, h) {
  const lip = 5;
  const gloss = { y: 3.5, height: 6 };
  const textTop = 11;
  return {
    r: Math.round(h * 0.34),
    lip,
    gloss,
    text: { x: 14, y: textTop, width: w - 28, height: h - lip - textTop - 6 },
  };
}

export const GLOW = 16;
export const BUTTON = { w: 400, h: 72 };
export const MENU_BUTTON = { w: 280, h: 60 };
BUTTON.text = buttonFace(BUTTON.w, BUTTON.h).text;
MENU_BUTTON.text = buttonFace(MENU_BUTTON.w, MENU_BUTTON.h).text;
export const MARK = 48;
export const BURST = 160;
export const BURST_FRAMES = 12;
export const BUBBLE = { w: 456, h: 108, text: { x: 20, y: 22, width: 416, height: 76 } };
// The bubble of a question with no picture, which takes the picture's room as well.
export const BUBBLE_ALONE = { w: 456, h: 300, text: { x: 24, y: 26, width: 408, height: 248 } };
export const LETTER = 44;
export const DISPLAY = { w: 128, h: 52, text: { x: 48, y: 8, width: 72, height: 36 } };
export const MENU_ICON = 52;
// The Olympic picture is drawn in OLYMPICS_ART's units and shown 1.47 times as large.
export const OLYMPICS_ART = { w: 220, h: 170 };
export const OLYMPICS = { w: 323, h: 250, text: { x: 91, y: 194, width: 141, height: 41 } };
export const EMBLEM = 120;
// The badges are drawn in EMBLEM units and shown (and rasterised) at EMBLEM_SHOWN.
export const EMBLEM_SHOWN = 252;
// The alliance badges, pictures 2-8 in the order of the alliance questions' kinds (picture 1
// is a blank badge). `names` are the names the group goes by in the questions, the badge's
// text first; the manifest carries them, and the picture tests check every alliance question
// against its badge's names. `flag` is the organisation's own flag in flag-icons where a
// freely licensed drawing exists; the others are plain name badges with no symbol.
// `ribbon` is the text on the ribbon under a flag or a name.
export const EMBLEMS = [
  { names: ['OPEC', 'Organisation of the Petroleum Exporting Countries'], colour: '#1f6e62' },
  { names: ['NATO', 'North Atlantic Treaty Organization'], colour: '#27508f' },
  { names: ['UN Security Council', 'United Nations Security Council'], flag: 'un', ribbon: 'SECURITY COUNCIL', colour: '#2a6fb0' },
  { names: ['European Union'], flag: 'eu', ribbon: 'EU', colour: '#1f3f99' },
  { names: ['Arab League'], flag: 'arab', ribbon: 'ARAB LEAGUE', colour: '#0f6b3a' },
  { names: ['ASEAN', 'Association of Southeast Asian Nations'], flag: 'asean', ribbon: 'ASEAN', colour: '#1f3f99' },
  { names: ['G7', 'Group of Seven'], ribbon: 'GROUP OF SEVEN', colour: '#e6a817' },
];
// Groups a badge must never name unless it is that group: the other badges' groups and the
// groups the game's ones are often confused with.
export const OTHER_GROUPS = ['G8', 'G20', 'GROUP OF EIGHT', 'GROUP OF TWENTY', 'BRICS', 'COMMONWEALTH', 'AFRICAN UNION', 'OPEC+'];
export const MEDAL = { w: 100, h: 124 };
export const TOGGLE = { w: 400, h: 64 };
export const POSTCARD = { w: 336, h: 252 };
// A tile of the splash screens, which shows a landmark or flag picture in its postcard frame.
export const SPLASH_TILE = { w: 160, h: 120 };
// The game's title over the splash tiles: a small globe and the name.
export const TITLE = { w: 400, h: 80, name: 'Globe Quiz' };
// The flag frame: every flag picture is this light card, with the flag at its own ratio as
// large as `room` allows. The card is not fully opaque, so the flag is the picture's only
// fully opaque box (the picture tests measure each flag's proportions by it).
export const FLAG = {
  w: 336,
  h: 252,
  card: { x: 3, y: 2, width: 330, height: 244, r: 16 },
  cardOpacity: 0.82,
  room: { x: 16, y: 14, width: 304, height: 220 },
};
// The app icon's pixel sizes: the store's 1024, a desktop's 16-512, a web app
// manifest's 192 and 512, and the web manifest's maskable pair.
export const ICON_SIZES = [16, 32, 48, 64, 128, 192, 256, 512, 1024];
export const MASKABLE_SIZES = [192, 512];

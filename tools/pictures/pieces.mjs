// Sizes (layout units, = 1x pixels) and text boxes of the screen pieces, shared by the
// script that draws them and the manifest that tells the front end how to place them.
import { palette as c, shade } from './style.mjs';

// ---------------------------------------------------------------------------------------
// Button looks 1-8. 1 offered answer, 5 assessed answer, 6 correct answer; the others are
// the coloured looks of the menus. `label` is the colour the front end writes the label in.
export const LOOKS = [
  { name: 'offered', top: '#ffffff', base: '#e9f1fa', lip: '#97b3d1', edge: '#6f92b8', label: c.ink },
  { name: 'blue', top: shade(c.blue, 0.35), base: c.blue, lip: c.blueDark, edge: shade(c.blueDark, -0.2), label: '#ffffff' },
  { name: 'purple', top: shade(c.purple, 0.35), base: c.purple, lip: c.purpleDark, edge: shade(c.purpleDark, -0.2), label: '#ffffff' },
  { name: 'orange', top: '#ffb36b', base: '#ff8a3d', lip: '#d9621a', edge: '#b44d10', label: '#ffffff' },
  { name: 'assessed', top: '#eef1f4', base: '#d9dee4', lip: '#aab3bd', edge: '#97a2ad', label: '#6b7785' },
  { name: 'correct', top: shade(c.green, 0.35), base: c.green, lip: c.greenDark, edge: shade(c.greenDark, -0.25), label: '#ffffff' },
  { name: 'gold', top: '#ffe58a', base: c.yellow, lip: c.yellowDark, edge: '#a87600', label: c.ink },
  { name: 'teal', top: shade(c.teal, 0.35), base: c.teal, lip: c.tealDark, edge: shade(c.tealDark, -0.25), label: '#ffffff' },
];

export const GLOW = 16;
export const BUTTON = { w: 400, h: 72 };
export const MENU_BUTTON = { w: 280, h: 60 };
export const MARK = 48;
export const BURST = 160;
export const BURST_FRAMES = 12;
export const BUBBLE = { w: 456, h: 150, text: { x: 20, y: 26, width: 416, height: 110 } };
export const LETTER = 44;
export const DISPLAY = { w: 128, h: 52, text: { x: 48, y: 8, width: 72, height: 36 } };
export const MENU_ICON = 52;
export const OLYMPICS = { w: 220, h: 170, text: { x: 62, y: 132, width: 96, height: 28 } };
export const EMBLEM = 120;
export const MEDAL = { w: 100, h: 124 };
export const TOGGLE = { w: 400, h: 64 };
export const POSTCARD = { w: 240, h: 180 };

// Browser test of the game as a player on a phone gets it, in Debian's Chromium with a
// phone's screen (390x844 CSS pixels at scale 3, touch, mobile), against the folder built by
// `tools/web/build.sh --test` served from 127.0.0.1. Every control is found by its role and
// name in the page's accessible mirror and tapped where it is drawn; the right answer's slot
// comes from the trace the test build exposes. It plays a whole game, reloads to find its
// records, hides the page in mid-question, reloads offline, holds a fresh phone's pictures
// back to see its first question wait for them, and prints the figures: download sizes,
// load to first frame and to the pictures in, cold and warm, memory after a game.
//
// GAME_DIR names the built folder (default: build-web/site-test in this tree).
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { PHONE, decode_png, download_sizes, launch_phone, mean_colour, median, pixel_variety, phone_session } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = path.resolve(process.env.GAME_DIR ?? path.join(here, '../../../build-web/site-test'));
const pictures = path.join(here, '../../../assets/pictures');
const pictures_manifest = JSON.parse(readFileSync(path.join(pictures, 'manifest.json'), 'utf8'));
const layout = JSON.parse(readFileSync(path.join(here, '../../../assets/layout/screens.json'), 'utf8'));
const WARM_RELOADS = 5;
// Questions answered right before the rest are answered wrong, which ends the game sooner
// (each wrong answer costs five seconds of the game clock).
const RIGHT_ANSWERS = 4;

let site;
let browser;
let page;
const { figures } = phone_session(folder, 'Browser game figures', 'tools/web/build.sh --test', (opened) => ({ site, browser, page } = opened));

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mib = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;

// --- Driving the page ---------------------------------------------------------------------

async function errors() {
  return page.evaluate(() => window.globequiz?.errors ?? ['no page state']);
}

// Waits for the first presented frame of a fresh load; returns its time from navigation.
async function first_frame() {
  await page.waitForFunction(() => window.globequiz && (window.globequiz.errors.length > 0 || window.globequiz.firstFrameMs !== null), null, {
    timeout: 30_000,
  });
  assert.deepEqual(await errors(), [], 'the page reported errors');
  return page.evaluate(() => window.globequiz.firstFrameMs);
}

// The body bytes (as sent, compressed or not) of the page and of every download that was in
// by the game's first frame.
async function bytes_by_first_frame() {
  return page.evaluate(() =>
    performance
      .getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .filter((e) => e.responseEnd <= window.globequiz.firstFrameMs)
      .reduce((n, e) => n + e.encodedBodySize, 0),
  );
}

// Waits for the pictures of `scale`, which come after the first frame; returns when they
// were in, from navigation.
async function pictures_in(scale = 2) {
  await page.waitForFunction((scale) => window.globequiz.errors.length > 0 || window.globequiz.pictures[scale] !== undefined, scale, {
    timeout: 30_000,
  });
  assert.deepEqual(await errors(), [], 'the page reported errors');
  return page.evaluate((scale) => window.globequiz.pictures[scale], scale);
}

async function on_screen(name, timeout = 20_000) {
  await page.waitForFunction((wanted) => window.globequiz?.mirror?.screen === wanted, name, { timeout });
}

function button(name) {
  return page.getByRole('button', { name, exact: true });
}

// A finger tap where the mirror button lies: the touch goes through the button to the canvas,
// where the game takes it like any touch.
async function tap(name) {
  const control = button(name);
  // The mirror may rebuild a button between finding it and tapping it (a screen's pieces
  // hidden and shown again as it changes): find it afresh then.
  for (let attempt = 1; ; attempt++) {
    await control.waitFor({ state: 'visible', timeout: 20_000 });
    try {
      await control.tap({ force: true, timeout: 5_000 });
      return;
    } catch (err) {
      if (attempt === 3) throw err;
    }
  }
}

function trace() {
  return page.evaluate(() => window.globequizTrace ?? []);
}

async function next_event(kind, after_count) {
  await page.waitForFunction(
    ([kind, count]) => (window.globequizTrace ?? []).filter((e) => e.e === kind).length > count,
    [kind, after_count],
    { timeout: 60_000 },
  );
  return (await trace()).filter((e) => e.e === kind)[after_count];
}

async function count(kind) {
  return (await trace()).filter((e) => e.e === kind).length;
}

async function mirror() {
  return page.evaluate(() => window.globequiz.mirror);
}

function text_of(screen, piece) {
  return screen.texts.concat(screen.live).find((t) => t.name === piece)?.text;
}

// The canvas as a picture, and a layout rectangle of it in device pixels.
// With SHOTS_DIR set, each is kept there as NAME.png.
async function canvas_shot(name) {
  const bytes = await page.locator('#canvas').screenshot();
  if (process.env.SHOTS_DIR) writeFileSync(path.join(process.env.SHOTS_DIR, `${name}.png`), bytes);
  return decode_png(bytes);
}

// A rectangle of a picture, in its own pixels.
function crop(png, [x, y, w, h]) {
  const [left, top, width, height] = [x, y, w, h].map(Math.round);
  const pixels = Buffer.alloc(width * height * png.channels);
  for (let row = 0; row < height; row++) {
    const from = ((top + row) * png.width + left) * png.channels;
    png.pixels.copy(pixels, row * width * png.channels, from, from + width * png.channels);
  }
  return { width, height, channels: png.channels, pixels };
}

// A rectangle of the canvas given in layout units: the game letterboxes 480 x 800 units
// into the canvas, centred.
function region(png, [x, y, w, h]) {
  const scale = Math.min(png.width / 480, png.height / 800);
  return crop(png, [(png.width - 480 * scale) / 2 + x * scale, (png.height - 800 * scale) / 2 + y * scale, w * scale, h * scale]);
}

// A screen has many colours (pictures, antialiased text); a flag may have only a few, flat.
function assert_not_blank(png, what, least_colours = 64) {
  const variety = pixel_variety(png);
  assert.ok(variety.colours >= least_colours && variety.deviation > 5, `${what} looks blank: ${JSON.stringify(variety)}`);
  return variety;
}

// The box [x, y, w, h] of a picture's (nearly) fully opaque pixels; the whole picture when
// it has no alpha.
function opaque_box(png) {
  if (png.channels !== 4) return [0, 0, png.width, png.height];
  let [x0, y0, x1, y1] = [png.width, png.height, -1, -1];
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) {
      if (png.pixels[(y * png.width + x) * 4 + 3] < 250) continue;
      x0 = Math.min(x0, x);
      y0 = Math.min(y0, y);
      x1 = Math.max(x1, x);
      y1 = Math.max(y1, y);
    }
  }
  return x1 < 0 ? [0, 0, png.width, png.height] : [x0, y0, x1 - x0 + 1, y1 - y0 + 1];
}

// A rectangle shrunk by `part` of its size on every side, clear of edges and frames.
function inset([x, y, w, h], part) {
  return [x + w * part, y + h * part, w * (1 - 2 * part), h * (1 - 2 * part)];
}

// --- The scenario -------------------------------------------------------------------------

// The pieces that show a question's subject picture.
const QUESTION_PICTURES = ['FlagsloadMov', 'LandmarksloadMov', 'Shapes', 'emblemsx', 'mapdotx', 'Olympics'];

// The picture packs of a scale, in the order the page fetches them.
const picture_packs = (scale) =>
  readdirSync(folder)
    .map((name) => [name, new RegExp(`^globequiz-pictures-${scale}x-(\\d+)\\.pack$`).exec(name)?.[1]])
    .filter(([, index]) => index !== undefined)
    .sort((a, b) => a[1] - b[1])
    .map(([name]) => name);

test('download: wasm and JavaScript, the assets packed apart', () => {
  const code = download_sizes(folder, ['globequiz.wasm', 'globequiz.js', 'page.js']);
  const [core, tables] = download_sizes(folder, ['globequiz-core.pack', 'globequiz-tables.pack']);
  const [first, ...later] = download_sizes(folder, picture_packs(2));
  for (const { name, raw, gzip } of [...code, core, first, tables]) figures[name] = `${kib(raw)} raw, ${kib(gzip)} gzip`;
  const sum = (list, key) => kib(list.reduce((n, s) => n + s[key], 0));
  figures['wasm + js'] = `${sum(code, 'raw')} raw, ${sum(code, 'gzip')} gzip`;
  figures['pictures at scale 2 after the first frame'] = `${later.length} packs, ${sum(later, 'raw')} raw, ${sum(later, 'gzip')} gzip`;
  // What a phone at scale 2 downloads before its first frame, and then for its pictures.
  const before = [...code, core, first, tables];
  figures['before the first frame'] = `${sum(before, 'raw')} raw, ${sum(before, 'gzip')} gzip`;
  const after_first = later.reduce((n, s) => n + s.raw, 0);
  assert.ok((core.raw + first.raw) * 4 < after_first, 'the first screen waits for no more than a small part of the pictures');
  // No pack is so large that a question waiting for one of its pictures waits long.
  const largest = later.reduce((a, b) => (a.raw > b.raw ? a : b));
  assert.ok(largest.raw < 400 * 1024, `${largest.name} holds ${kib(largest.raw)}`);
  const manifest = JSON.parse(readFileSync(path.join(folder, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Globe Quiz');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  for (const size of ['192x192', '512x512']) {
    for (const purpose of ['any', 'maskable']) {
      const icon = manifest.icons.find((i) => i.sizes === size && i.purpose === purpose);
      assert.ok(icon, `no ${purpose} icon of ${size}`);
      assert.ok(existsSync(path.join(folder, icon.src)), `${icon.src} is missing`);
    }
  }
});

test('first visit: the splash fills the phone at its pixel ratio, with no scroll or zoom', async () => {
  await page.goto(site.url);
  figures['cold load to first frame'] = `${(await first_frame()).toFixed(0)} ms`;
  figures['bytes before the first frame (as served)'] = kib(await bytes_by_first_frame());
  // The page's loading screen counted the whole module and core pack in, and gave way to
  // the game's first frame.
  const loading = await page.evaluate(() => ({
    hidden: document.getElementById('loading').hidden,
    progress: document.getElementById('progress').getAttribute('aria-valuenow'),
  }));
  assert.deepEqual(loading, { hidden: true, progress: '100' });
  figures['cold load to the pictures in'] = `${(await pictures_in()).toFixed(0)} ms`;
  await on_screen('splash');
  const screen = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {
      backing: [canvas.width, canvas.height],
      box: [box.width, box.height],
      scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      touchAction: getComputedStyle(document.body).touchAction,
      viewport: document.querySelector('meta[name=viewport]').content,
    };
  });
  assert.deepEqual(screen.box, [390, 844], 'the canvas covers the screen');
  assert.deepEqual(screen.backing, [1170, 2532], 'the canvas has a pixel per device pixel');
  assert.equal(screen.scrolls, false);
  assert.equal(screen.touchAction, 'none');
  // No zoom lock: double-tap zoom is kept off by touch-action, so zoom stays the player's.
  assert.doesNotMatch(screen.viewport, /user-scalable|maximum-scale/);
  assert_not_blank(await canvas_shot('splash'), 'the splash');
});

// Picture files at scale 2 of each kind the assets hold (by bit depth of their palette):
// every one of the rarer kinds and a spread of the common one, as the game opens them.
function pictures_of_every_kind() {
  const by_depth = new Map();
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (entry.name.endsWith('@2x.png')) {
        const depth = readFileSync(file)[24];
        if (!by_depth.has(depth)) by_depth.set(depth, []);
        by_depth.get(depth).push(`/assets/pictures/${path.relative(pictures, file)}`);
      }
    }
  };
  walk(pictures);
  return [...by_depth.values()].flatMap((files) => (files.length <= 12 ? files : files.filter((_, i) => i % Math.ceil(files.length / 12) === 0)));
}

test('the browser decodes the pictures off the game\'s screen, pixel for pixel as the game does', async () => {
  // The splash drew the pictures the browser decoded.
  const decoded = await page.evaluate(() => window.globequiz.decoded);
  assert.ok(decoded >= 10, `the splash drew ${decoded} pictures decoded by the browser`);
  figures['pictures the browser decoded for the splash'] = String(decoded);
  const files = pictures_of_every_kind();
  assert.ok(files.length >= 20);
  const differing = {};
  for (const file of files) {
    const differ = await page.evaluate(async (path) => {
      Module.globequizPictureState(path, true);
      for (let tries = 0; Module.globequizPictureState(path, false) === 1 && tries < 200; tries++) await new Promise((r) => setTimeout(r, 10));
      return Module.ccall('globequiz_compare_decoders', 'number', ['string'], [path]);
    }, file);
    if (differ !== 0) differing[file] = differ;
  }
  assert.deepEqual(differing, {}, 'bytes that differ by picture (-1: not compared)');
});

test('a first visit downloads each file once, and only the pictures of the scale it draws', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10_000 });
  figures['first visit in all (as served, with the offline copy made)'] = kib(site.totals.sent);
  // The icons are the browser's own business (its tab, its install prompt), fetched by it
  // for each use; every file of the game itself comes once.
  const times = {};
  for (const file of site.requests.filter((f) => !f.startsWith('/icons/'))) times[file] = (times[file] ?? 0) + 1;
  const twice = Object.entries(times).filter(([, n]) => n > 1);
  assert.deepEqual(twice, [], 'fetched more than once on a first visit');
  for (const name of picture_packs(2)) assert.equal(times[`/${name}`], 1, `a phone at scale 3 draws the 2x pictures: ${name}`);
  const one_x = Object.keys(times).filter((file) => file.startsWith('/globequiz-pictures-1x'));
  assert.deepEqual(one_x, [], 'a phone at scale 3 fetched the 1x pictures');
  // The offline copy holds the 2x pictures: they came from the HTTP cache, not the server.
  const kept = await page.evaluate(async () => {
    const names = [];
    for (const key of await caches.keys()) for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname);
    return names.sort();
  });
  for (const name of ['globequiz.wasm', ...picture_packs(2)]) assert.ok(kept.includes(`/${name}`), `${name} is not kept offline: ${kept}`);
  assert.ok(!kept.some((file) => file.startsWith('/globequiz-pictures-1x')), 'the offline copy holds the 1x pictures');
});

test('a tap is taken once, the keyboard moves through the controls in order', async () => {
  // The sound opens at the player's first touch, not while the page loads: the browser's
  // audio output is made then.
  await page.waitForFunction(() => window.globequiz.soundsMs !== null, null, { timeout: 30_000 });
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext), undefined, 'the sound opened before any touch');
  await tap('Press to start');
  await page.waitForFunction(() => window.Module.SDL2?.audioContext !== undefined, null, { timeout: 5_000 });
  await on_screen('main_menu');
  // A new screen is named by the page's title and heading, and the focus is on its first
  // control.
  assert.equal(await page.title(), 'Main menu - Globe Quiz');
  assert.equal(await page.locator('#mirror h1').textContent(), 'Main menu');
  await page.waitForFunction(() => document.activeElement?.textContent === 'New game', null, { timeout: 5_000 });
  const menu = await mirror();
  assert.deepEqual(
    menu.controls.map((c) => c.label),
    ['New game', 'Daily challenge', 'How to play', 'Achievements', 'About', 'Close app', 'Categories', 'Sound'],
  );
  // Focus moves through the buttons in their order, the page's focus with the game's.
  for (const label of ['New game', 'Daily challenge']) {
    await page.keyboard.press('Tab');
    await page.waitForFunction((label) => document.activeElement?.textContent === label, label, { timeout: 5_000 });
  }
  await tap('Categories');
  await on_screen('categories');
  const toggle = button('Currencies');
  assert.equal(await toggle.getAttribute('aria-pressed'), 'true');
  // A finger tap arrives as both a touch and a mouse event; taken twice, the toggle would
  // flip back.
  await toggle.tap({ force: true });
  await page.waitForFunction(() => window.globequiz.mirror.controls.find((c) => c.label === 'Currencies')?.pressed === false);
  await page.waitForTimeout(300);
  assert.equal(await toggle.getAttribute('aria-pressed'), 'false');
  // A screen reader activates a button without a touch: that is its tap too.
  await toggle.dispatchEvent('click');
  await page.waitForFunction(() => window.globequiz.mirror.controls.find((c) => c.label === 'Currencies')?.pressed === true);
  await tap('Main menu');
  await on_screen('main_menu');
});

let game_result;

test('a whole game played by tapping the answers, then game over and achievements', async () => {
  // The phone's vibrations, as the page asks for them.
  await page.evaluate(() => {
    window.globequizVibrations = [];
    navigator.vibrate = (pattern) => {
      window.globequizVibrations.push(pattern);
      return true;
    };
  });
  await tap('New game');
  let questions = 0;
  let assessed = 0;
  let pictured = false;
  let pictured_questions = 0;
  // The game ends when its clock runs out, which may be at any step below: while a question
  // comes, before it is on show, before its answer is tapped or taken.
  const game_over = page
    .waitForFunction(() => (window.globequizTrace ?? []).some((e) => e.e === 'gameover'), null, { timeout: 0 })
    .then(() => null);
  for (;;) {
    if ((await Promise.race([next_event('question', questions), game_over])) === null) break;
    const question = (await trace()).filter((e) => e.e === 'question')[questions++];
    const shown = page
      .waitForFunction((text) => window.globequiz.mirror.live.some((t) => t.text === text), question.text, { timeout: 10_000 })
      .catch(async () => assert.fail(`question ${JSON.stringify(question)} is not the live text of ${JSON.stringify(await mirror())}`));
    if ((await Promise.race([shown, game_over])) === null) break;
    // The result of the answer before goes as the question opens, as on the canvas.
    const fresh = page
      .waitForFunction(() => !window.globequiz.mirror.live.some((t) => t.name === 'displayxxx.displayit'), null, { timeout: 5_000 })
      .catch(async () => assert.fail(`a stale result is read with question ${questions}: ${JSON.stringify((await mirror()).live)}`));
    if ((await Promise.race([fresh, game_over])) === null) break;
    const live = await mirror();
    assert.equal(text_of(live, 'QuestionXX.questiontexx'), question.text, 'the question is the live text');
    // A question with a picture has it described, and the description gives no answer away.
    const painted_now = JSON.parse(await page.evaluate(() => Module.ccall('globequiz_painted', 'string', [], [])));
    const subject = painted_now.find((p) => QUESTION_PICTURES.includes(p.piece));
    if (subject) {
      pictured_questions++;
      assert.equal(live.pictures.length, 1, `question ${questions} shows ${subject.piece} with no description`);
      const right = question.answers[question.correct - 1];
      assert.ok(!live.pictures[0].label.toLowerCase().includes(right.toLowerCase()), `"${live.pictures[0].label}" names the answer ${right}`);
      assert.equal(await page.getByRole('img', { name: live.pictures[0].label, exact: true }).count(), 1, 'the picture is read by its description');
    }
    const slot = questions <= RIGHT_ANSWERS ? question.correct : (question.correct % 4) + 1;
    if (!pictured && [1, 2].includes(question.type)) {
      // A flag question: the flag it asks about is drawn above the question bubble, once
      // it has come in.
      pictured = true;
      await page.waitForTimeout(1_000);
      const shot = await canvas_shot('question');
      if (await count('gameover')) break;
      assert_not_blank(shot, 'the question screen');
      const painted = JSON.parse(await page.evaluate(() => Module.ccall('globequiz_painted', 'string', [], [])));
      const flag = painted.find((p) => p.piece === 'FlagsloadMov');
      assert.ok(flag, `no flag painted: ${JSON.stringify(painted.map((p) => p.piece))}`);
      const file = path.join(pictures, pictures_manifest.sets.FlagsloadMov.pattern.replace('{n}', String(flag.index).padStart(3, '0')).replace('.png', '@2x.png'));
      // The same part of both, clear of the edges: a flag's bands and emblems are not
      // spread evenly, so the whole file's mean would not be the inner part's. The flag is
      // the fully opaque box of its picture (the card around it lets the screen through).
      const png = decode_png(readFileSync(file));
      const box = opaque_box(png);
      const [fx, fy, fw, fh] = flag.rect;
      const drawn = mean_colour(region(shot, inset([fx + (box[0] * fw) / png.width, fy + (box[1] * fh) / png.height, (box[2] * fw) / png.width, (box[3] * fh) / png.height], 0.1)));
      const wanted = mean_colour(crop(png, inset(box, 0.1)));
      const off = Math.max(...drawn.map((v, i) => Math.abs(v - wanted[i])));
      assert.ok(off < 12, `the flag drawn (mean ${drawn.map(Math.round)}) is not ${path.basename(file)} (mean ${wanted.map(Math.round)})`);
      figures['question picture'] = `${path.basename(file)} drawn, mean colour within ${off.toFixed(1)} of the file`;
    }
    if ((await Promise.race([tap(question.answers[slot - 1]).then(() => true), game_over])) === null) break;
    const result = await Promise.race([next_event('assess', assessed++), game_over]);
    if (result === null) break;
    assert.equal(result.n, question.n);
    // The game clock ran out as the answer was tapped: the game is over.
    if (result.result === 'game_timeout') break;
    assert.equal(result.tapped, slot, 'the tapped button is the answer taken');
    assert.equal(result.result, slot === question.correct ? 'correct' : 'wrong');
    assert.ok(questions < 80, 'the game does not end');
  }
  game_result = (await trace()).find((e) => e.e === 'gameover');
  // A short pulse for each wrong answer; a medal's is a double one.
  const wrong = (await trace()).filter((e) => e.e === 'assess' && e.result === 'wrong').length;
  await page.waitForTimeout(1_500);  // a medal's pulse follows the game-over sound
  const vibrations = await page.evaluate(() => window.globequizVibrations);
  assert.equal(vibrations.filter((v) => typeof v === 'number').length, wrong, `vibrations ${JSON.stringify(vibrations)}`);
  assert.ok(vibrations.filter((v) => Array.isArray(v)).every((v) => v.length === 3), `vibrations ${JSON.stringify(vibrations)}`);
  assert.ok(game_result.totalscore > 0, 'the right answers scored');
  await on_screen('game_over');
  const over = await mirror();
  assert.match(text_of(over, 'line1'), new RegExp(`^Total score: ${game_result.totalscore} : `));
  // A screen reader heard every result once, in order, however alike two were, and then
  // the summary.
  const results = (await trace()).filter((e) => e.e === 'assess').map((e) => e.display);
  const announced = await page.evaluate(() => window.globequiz.announced);
  const result_texts = new Set(results);
  assert.deepEqual(announced.filter((t) => result_texts.has(t)), results, 'every result announced once');
  assert.ok(announced.includes(text_of(over, 'line1')), 'game over is announced');
  assert.equal(announced.filter((t) => t === text_of(over, 'line1')).length, 1, 'game over is announced once');
  figures['announced in the game'] = `${announced.length} texts, ${results.length} results (${result_texts.size} different)`;
  assert_not_blank(await canvas_shot('game_over'), 'the game-over summary');
  figures['questions in the game'] = `${questions} (${RIGHT_ANSWERS} right, ${pictured_questions} with a picture described), total score ${game_result.totalscore}`;

  const memory = await page.evaluate(() => ({
    js: performance.memory?.usedJSHeapSize ?? 0,
    wasm: HEAP8.buffer.byteLength,
  }));
  figures['memory after a game'] = `${mib(memory.js + memory.wasm)} (JavaScript heap ${mib(memory.js)}, wasm memory ${mib(memory.wasm)})`;

  // The review lists every question of the game as text, in the order the trace has them.
  await tap('Review');
  await on_screen('review');
  const asked = (await trace()).filter((e) => e.e === 'question' && e.game === game_result.game);
  const review = (await mirror()).review;
  assert.ok(review, 'the mirror has the review');
  assert.equal(review.entries.length, asked.length, 'one entry a question');
  asked.forEach((q, i) => assert.ok(review.entries[i].startsWith(`${q.n}. ${q.text}`), `entry ${i + 1}: ${review.entries[i]}`));
  assert.deepEqual(await page.locator('#mirror ol li').allTextContents(), review.entries, 'the page lists every entry');
  await tap('Back');
  await on_screen('game_over');

  await tap('Achievements');
  await on_screen('achievements');
  await tap('Score');
  await on_screen('medal_detail');
  const detail = await mirror();
  assert.equal(text_of(detail, 'medaltitle.medaltitletextx.medaltitletexty'), `Highest score : ${game_result.totalscore}`);
  // Each write of the records is synced to IndexedDB as it happens.
  await page.waitForFunction(() => window.globequiz.storage.syncs > 0 && !window.globequiz.storage.pending);
});

test('a reload finds the records of that game', async () => {
  assert.ok(game_result, 'needs the game');
  await page.reload();
  await first_frame();
  await tap('Press to start');
  await on_screen('main_menu');
  await tap('Achievements');
  await on_screen('achievements');
  await tap('Score');
  await on_screen('medal_detail');
  assert.equal(text_of(await mirror(), 'medaltitle.medaltitletextx.medaltitletexty'), `Highest score : ${game_result.totalscore}`);
  await tap('Main menu');
  await on_screen('main_menu');
});

test('the daily challenge: one game a day, its result shared to the clipboard, then shown on its button', async () => {
  await on_screen('main_menu');
  const today = await page.evaluate(() => {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
  });
  // A browser without the Web Share API: the text goes to the clipboard, kept here.
  await page.evaluate(() => {
    window.globequizCopied = [];
    Object.defineProperty(navigator, 'share', { value: undefined, configurable: true });
    navigator.clipboard.writeText = (text) => {
      window.globequizCopied.push(text);
      return Promise.resolve();
    };
  });
  const questions_before = await count('question');
  const assessed_before = await count('assess');
  const overs_before = await count('gameover');
  await tap('Daily challenge');
  // Every answer wrong at once, which ends the game soonest.
  const game_over = page
    .waitForFunction((n) => (window.globequizTrace ?? []).filter((e) => e.e === 'gameover').length > n, overs_before, { timeout: 0 })
    .then(() => null);
  for (let asked = questions_before; ; asked++) {
    const question = await Promise.race([next_event('question', asked), game_over]);
    if (question === null) break;
    const wrong = question.answers[question.correct % 4];
    if ((await Promise.race([tap(wrong).then(() => true), game_over])) === null) break;
    if ((await Promise.race([next_event('assess', asked - questions_before + assessed_before), game_over])) === null) break;
    assert.ok(asked - questions_before < 80, 'the daily game does not end');
  }
  await on_screen('game_over');
  const over = (await trace()).filter((e) => e.e === 'gameover')[overs_before];
  const asked = (await count('assess')) - assessed_before;
  await tap('Share');
  await page.waitForFunction(() => window.globequizCopied.length > 0, null, { timeout: 5_000 });
  const copied = await page.evaluate(() => window.globequizCopied);
  assert.equal(copied.length, 1);
  const [first, marks] = copied[0].split('\n');
  assert.equal(first, `Globe Quiz ${today}: ${over.totalscore} points, ${over.correct} of ${asked} right, 1 day in a row`);
  assert.match(marks, /^[+x-]+$/);
  assert.equal(marks.length, asked);
  await button('Copied').waitFor({ state: 'visible', timeout: 5_000 });
  figures['daily challenge'] = `${asked} questions, shared as ${JSON.stringify(copied[0])}`;

  // Back on the menu, today's try is used: the button shows its score and the run.
  await tap('Main menu');
  await on_screen('main_menu');
  await button(`Today: ${over.totalscore}, 1 day in a row`).waitFor({ state: 'visible', timeout: 5_000 });
  assert.equal(await button('Daily challenge').count(), 0);
});

test('the sound switch is kept after a reload', async () => {
  const sound = () => page.evaluate(() => window.globequiz.mirror.controls.find((c) => c.label === 'Sound')?.pressed);
  assert.equal(await sound(), true, 'sound is on at first');
  await tap('Sound');
  await page.waitForFunction(() => window.globequiz.mirror.controls.find((c) => c.label === 'Sound')?.pressed === false);
  await page.waitForFunction(() => window.globequiz.storage.syncs > 0 && !window.globequiz.storage.pending);
  await page.reload();
  await first_frame();
  await tap('Press to start');
  await on_screen('main_menu');
  assert.equal(await sound(), false, 'switched off before the reload');
  await tap('Sound');
  await page.waitForFunction(() => window.globequiz.mirror.controls.find((c) => c.label === 'Sound')?.pressed === true);
  await page.waitForFunction(() => window.globequiz.storage.syncs > 0 && !window.globequiz.storage.pending);
});

async function set_hidden(hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function question_clock() {
  return page.evaluate(() => Module._globequiz_question_clock());
}

async function clocks() {
  return page.evaluate(() => ({
    question: Module._globequiz_question_clock(),
    game: window.globequiz.mirror.texts.find((t) => t.name === 'TimerMovXB.timer')?.text,
  }));
}

test('hidden or cached in mid-question, both clocks stop; they go on when it shows again', async () => {
  const shown = await count('question');
  await tap('New game');
  await next_event('question', shown);
  await on_screen('game');
  await page.waitForTimeout(1_200);
  const syncs = await page.evaluate(() => window.globequiz.storage.syncs);
  await set_hidden(true);
  // The game takes the news at its next frame.
  await page.waitForTimeout(300);
  const hidden_at = await clocks();
  await page.waitForTimeout(2_500);
  const still = await clocks();
  assert.equal(still.question, hidden_at.question, 'the question clock stopped');
  assert.equal(still.game, hidden_at.game, 'the game clock stopped');
  assert.ok(hidden_at.question <= 30 && hidden_at.question > 20, `question clock ${hidden_at.question}`);
  // Hiding the page syncs the records too.
  await page.waitForFunction((before) => window.globequiz.storage.syncs > before, syncs);

  await set_hidden(false);
  await page.waitForTimeout(2_500);
  const moving = await clocks();
  assert.ok(moving.question < still.question - 1.5, `the question clock goes on: ${still.question} -> ${moving.question}`);
  assert.notEqual(moving.game, still.game, 'the game clock goes on');

  // Into the back-forward cache and back: the same.
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })));
  await page.waitForTimeout(300);
  const cached = await clocks();
  await page.waitForTimeout(2_000);
  assert.deepEqual(await clocks(), cached, 'both clocks stop while the page is in the cache');
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })));
  await page.waitForTimeout(2_000);
  const back = await clocks();
  assert.ok(back.question < cached.question - 1, `the question clock goes on after the cache: ${cached.question} -> ${back.question}`);
});

test('the in-game menu asks before leaving: the dialog holds the clocks, Resume goes on', async () => {
  // Leave the game the test before left running, then a fresh one.
  await on_screen('game');
  await tap('Menu');
  await tap('Main menu');
  await on_screen('main_menu');
  const shown = await count('question');
  await tap('New game');
  await next_event('question', shown);
  await page.waitForTimeout(1_200);

  await tap('Menu');
  await page.waitForFunction(() => window.globequiz.mirror.controls.some((c) => c.label === 'Resume'));
  const dialog = await mirror();
  assert.equal(dialog.screen, 'game');
  assert.deepEqual(
    dialog.controls.map((c) => c.label),
    ['Resume', 'Main menu'],
  );
  assert.deepEqual(
    dialog.texts.map((t) => t.text),
    ['Leave this game?'],
  );
  assert.deepEqual(dialog.live, [], 'the question beneath is not read over the dialog');
  assert.equal(dialog.focus, 'leavegame.resumex');
  assert.ok((await trace()).some((e) => e.e === 'overlay' && e.name === 'leave_game'), 'the trace names the dialog');
  const held = await question_clock();
  await page.waitForTimeout(2_000);
  assert.equal(await question_clock(), held, 'the question clock stands still under the dialog');

  await tap('Resume');
  await page.waitForFunction(() => window.globequiz.mirror.controls.some((c) => c.label === 'Menu'));
  assert.equal((await trace()).filter((e) => e.e === 'overlay').at(-1).name, 'none');
  await page.waitForTimeout(2_500);
  const moving = await question_clock();
  assert.ok(moving < held - 1.5, `the question clock goes on from where it stood: ${held} -> ${moving}`);
});

test('offline, a reload still starts the game; warm loads are quick', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Once the worker controls the page, every file comes from its cache.
  await page.reload();
  await first_frame();
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'a service worker controls the page');
  const warm = [];
  const warm_pictures = [];
  for (let i = 0; i < WARM_RELOADS; i++) {
    await page.reload();
    warm.push(await first_frame());
    warm_pictures.push(await pictures_in());
  }
  const spread = (times) => `median ${median(times).toFixed(0)} ms over ${times.length} reloads (${times.map((t) => t.toFixed(0)).join(', ')})`;
  figures['warm load to first frame'] = spread(warm);
  figures['warm load to the pictures in'] = spread(warm_pictures);

  // An installed copy on a network that hangs: a settings file that never comes in time
  // does not hold up the start, because the copy kept answers at once.
  site.hooks.before = (file) => (file.endsWith('/settings.json') ? new Promise((resolve) => setTimeout(resolve, 5_000)) : null);
  try {
    await page.reload();
    const stalled = await first_frame();
    figures['warm load to first frame, settings.json stalled 5 s'] = `${stalled.toFixed(0)} ms`;
    assert.ok(stalled < median(warm) + 300, `a stalled settings.json delayed the start to ${stalled.toFixed(0)} ms (warm median ${median(warm).toFixed(0)} ms)`);
  } finally {
    site.hooks.before = null;
  }

  await browser.context.setOffline(true);
  try {
    const before = site.requests.length;
    await page.reload();
    await first_frame();
    await tap('Press to start');
    await on_screen('main_menu');
    // The browser's own check for a newer worker script is made past the emulated offline
    // state (a real network that is down fails it, and the installed worker goes on); what
    // the page and its worker fetch must all come from the copy kept.
    const fetched = site.requests.slice(before).filter((file) => file !== '/sw.js');
    assert.deepEqual(fetched, [], 'nothing was fetched from the server');
  } finally {
    await browser.context.setOffline(false);
  }
});

test('closing the game in a browser: the page says it may be left and offers another game', async () => {
  await tap('Close app');
  await on_screen('close_app');
  assert.equal(await page.title(), 'Close app - Globe Quiz');
  await tap('Close app');
  await page.waitForFunction(() => window.globequiz.closed === true, null, { timeout: 10_000 });
  assert.equal(await page.locator('#mirror > *').count(), 0, 'a control of the closed game remains');
  assert.deepEqual(await page.getByRole('button').allTextContents(), ['Play again']);
  assert.match(await page.locator('#closed').textContent(), /You can leave this page now/);
  assert.equal(await page.title(), 'Closed - Globe Quiz');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'play-again');
  assert.deepEqual(await errors(), [], 'closing is not an error');
  await Promise.all([page.waitForEvent('load'), page.getByRole('button', { name: 'Play again' }).tap()]);
  await first_frame();
  await on_screen('splash');
});

test('a question waits for pictures still on their way, and goes on once they are in', async () => {
  // A fresh phone (no offline copy yet) whose pictures are held back until released.
  const phone = await launch_phone();
  const played = page;
  try {
    // The helpers above drive `page`: this phone's for this test.
    page = phone.context.pages()[0] ?? (await phone.context.newPage());
    let release;
    const gate = new Promise((resolve) => (release = resolve));
    // Every picture but the first screens' (which the first frame waits for), in the order
    // the page asks for them.
    const asked = [];
    await page.route(/globequiz-pictures-2x-[1-9][0-9]*\.pack$/, async (route) => {
      asked.push(path.basename(new URL(route.request().url()).pathname));
      await gate;
      await route.continue();
    });
    await page.goto(site.url);
    await first_frame();
    await tap('Press to start');
    await on_screen('main_menu');
    await tap('New game');
    const question = await next_event('question', 0);
    await on_screen('game');
    await page.waitForFunction(() => document.getElementById('status').textContent === 'Loading pictures…', null, { timeout: 10_000 });
    await canvas_shot('question_waiting');
    // Nothing to read or press meanwhile: the question is not read before its clock runs.
    const waiting = await mirror();
    assert.deepEqual([waiting.live, waiting.texts, waiting.controls], [[], [], []], 'the mirror shows the held question');
    const held = await question_clock();
    await page.waitForTimeout(1_500);
    assert.equal(await question_clock(), held, 'the question clock waits for the pictures');
    // A finger where answer A is drawn is not taken either.
    const box = await page.locator('#canvas').boundingBox();
    const scale = Math.min(box.width / 480, box.height / 800);
    const [x, y, w, h] = layout.screens.game.pieces.find((p) => p.name === 'ButtonA').rect;
    await page.touchscreen.tap(box.x + (box.width - 480 * scale) / 2 + (x + w / 2) * scale, box.y + (box.height - 800 * scale) / 2 + (y + h / 2) * scale);
    await page.waitForTimeout(300);
    assert.equal(await count('assess'), 0, 'an answer was taken before its pictures were in');

    // The packs holding what the held question lacks are the next the page asks for.
    const lacking = await page.evaluate(() => window.globequiz.wanted);
    assert.ok(lacking.length > 0, 'the page was not told what the question waits for');
    const pack_of = new Map();
    const core = readFileSync(path.join(folder, 'globequiz-core.pack'));
    const listing = JSON.parse(core.toString('utf8', 8, 8 + core.readUInt32LE(4))).pictures[2];
    listing.forEach((files, index) => files.forEach((file) => pack_of.set(file, `globequiz-pictures-2x-${index}.pack`)));
    const asked_before = asked.length;
    const needed = new Set(lacking.map((file) => pack_of.get(file)).filter((name) => !asked.includes(name)));
    release();
    await pictures_in();
    assert.deepEqual(new Set(asked.slice(asked_before, asked_before + needed.size)), needed, `asked in turn: ${asked.join(' ')}`);
    await page.waitForFunction(() => document.getElementById('status').textContent === '', null, { timeout: 5_000 });
    await page.waitForTimeout(1_500);
    const going = await question_clock();
    assert.ok(going < held - 1, `the question clock goes on: ${held} -> ${going}`);
    assert.equal(text_of(await mirror(), 'QuestionXX.questiontexx'), question.text, 'the question shows once its pictures are in');
    const painted = JSON.parse(await page.evaluate(() => Module.ccall('globequiz_painted', 'string', [], [])));
    for (const piece of ['ButtonA', 'ButtonD', 'questionbubble']) {
      assert.ok(painted.some((p) => p.piece === piece), `${piece} is not painted: ${JSON.stringify(painted.map((p) => p.piece))}`);
    }
    assert_not_blank(await canvas_shot('question_after_pictures'), 'the question once its pictures are in');
    await tap(question.answers[question.correct - 1]);
    assert.equal((await next_event('assess', 0)).result, 'correct');
  } finally {
    page = played;
    await phone.close();
  }
});

test('a settings file that is not JSON is told on the console by its line, and the game starts', async () => {
  // A host edits settings.json by hand; the browser build catches no exception, so the
  // settings are read without one.
  const phone = await launch_phone();
  try {
    const other = phone.context.pages()[0] ?? (await phone.context.newPage());
    const said = [];
    other.on('console', (message) => said.push(message.text()));
    await other.route(/\/settings\.json$/, (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{\n  "ad_application_id": "app-1",\n  oops\n}\n' }));
    await other.goto(site.url);
    await other.waitForFunction(() => window.globequiz.firstFrameMs !== null || window.globequiz.errors.length > 0, null, { timeout: 60_000 });
    assert.deepEqual(await other.evaluate(() => window.globequiz.errors), [], 'the game did not start');
    assert.ok(said.some((text) => text.includes('settings.json:3: not valid JSON')), `the console said: ${said.join(' | ')}`);
  } finally {
    await phone.close();
  }
});

test('a phone turned sideways draws the landscape screens, taps land on them, and the game plays on', async () => {
  const phone = await launch_phone();
  const played = page;
  try {
    page = phone.context.pages()[0] ?? (await phone.context.newPage());
    await page.goto(site.url);
    await first_frame();
    await tap('Press to start');
    await on_screen('main_menu');
    assert.deepEqual((await mirror()).units, [480, 800]);

    // Turned sideways: the canvas takes the new shape and every screen its landscape place.
    await page.setViewportSize({ width: PHONE.viewport.height, height: PHONE.viewport.width });
    await page.waitForFunction(() => window.globequiz.mirror?.units?.[0] === 800, null, { timeout: 10_000 });
    const box = await page.locator('#canvas').boundingBox();
    const scale = Math.min(box.width / 800, box.height / 480);
    const bars = 1 - (800 * scale * 480 * scale) / (box.width * box.height);
    assert.ok(bars <= 0.25, `the bars take ${(bars * 100).toFixed(1)} % of the turned phone`);
    figures['letterbox bars, phone turned sideways'] = `${(bars * 100).toFixed(1)} % of the canvas (${box.width} x ${box.height})`;
    const menu = await mirror();
    assert.deepEqual(menu.controls.find((c) => c.label === 'New game').rect, layout.screens.main_menu.landscape.startgamex);
    assert_not_blank(await canvas_shot('landscape_main_menu'), 'the landscape main menu');

    // A finger where the landscape answer is drawn answers it.
    await tap('New game');
    const question = await next_event('question', 0);
    await page.waitForFunction((text) => window.globequiz.mirror.live.some((t) => t.text === text), question.text, { timeout: 20_000 });
    const painted = JSON.parse(await page.evaluate(() => Module.ccall('globequiz_painted', 'string', [], [])));
    const right = ['ButtonA', 'ButtonB', 'ButtonC', 'ButtonD'][question.correct - 1];
    assert.deepEqual(painted.find((p) => p.piece === right)?.rect, layout.screens.game.landscape[right]);
    const canvas = await page.locator('#canvas').boundingBox();
    const [x, y, w, h] = layout.screens.game.landscape[right];
    await page.touchscreen.tap(canvas.x + (canvas.width - 800 * scale) / 2 + (x + w / 2) * scale, canvas.y + (canvas.height - 480 * scale) / 2 + (y + h / 2) * scale);
    const first = await next_event('assess', 0);
    assert.equal(first.tapped, question.correct);
    assert.equal(first.result, 'correct');

    // Upright again in mid-game: the next question is drawn and answered in portrait.
    await page.setViewportSize(PHONE.viewport);
    const next = await next_event('question', 1);
    await page.waitForFunction(() => window.globequiz.mirror?.units?.[0] === 480, null, { timeout: 10_000 });
    await page.waitForFunction((text) => window.globequiz.mirror.live.some((t) => t.text === text), next.text, { timeout: 20_000 });
    await tap(next.answers[next.correct - 1]);
    assert.equal((await next_event('assess', 1)).result, 'correct');
  } finally {
    page = played;
    await phone.close();
  }
});

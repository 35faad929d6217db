// How soon a finger on a control shows its pressed look, on a phone whose CPU is slowed four
// times: Debian's Chromium as a phone (390 x 844 at scale 3, touch), the test build served
// from this machine. On the main menu a finger goes down on each of its buttons in turn, stays
// until the game has presented a frame that draws a control held down, then slides off the
// control and lifts (so nothing is pressed and the menu stays). For each touch it takes:
//   to the pressed frame  from the touch event's time stamp to the end of the game's frame
//                         callback that presented the frame drawing it held down (the test
//                         build records when each frame was presented)
//   to the next paint     the browser's own measure of the touch (the Event Timing entry of
//                         its pointerdown): from the touch to the next frame painted on
//                         screen, which is the pressed frame's, compositing included (a
//                         touch painted within 16 ms has no entry and counts as 16 ms)
// and prints the median, the 90th percentile and the largest of each. A benchmark, not a
// test: it prints figures and checks nothing about them.
//
//   node tools/web/test/tap_bench.mjs [test site folder] [touches]
//        (default: build-web/site-test, built by tools/web/build.sh --test; 30 touches)
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch_phone, median } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const folder = path.resolve(process.argv[2] ?? path.join(root, 'build-web/site-test'));
const touches = Number(process.argv[3] ?? 30);
if (!existsSync(path.join(folder, 'index.html'))) {
  console.error(`tap_bench: ${folder} has no index.html; build it with tools/web/build.sh --test`);
  process.exit(2);
}
if (!Number.isInteger(touches) || touches < 1) {
  console.error(`tap_bench: the number of touches must be a whole number above 0, not ${process.argv[3]}`);
  process.exit(2);
}
const CPU_SLOWDOWN = 4;
// The shortest duration the browser's Event Timing reports.
const EVENT_TIMING_FLOOR = 16;

const site = await serve(folder, 0, { encodings: ['gzip'] });
const phone = await launch_phone();
try {
  const page = phone.context.pages()[0] ?? (await phone.context.newPage());
  // The browser's measure of each pointerdown, and the time stamp of each touch.
  await page.addInitScript(() => {
    window.benchTouches = [];
    window.benchEvents = [];
    addEventListener('touchstart', (e) => window.benchTouches.push(e.timeStamp), { capture: true, passive: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (entry.name === 'pointerdown') window.benchEvents.push(entry.duration);
    }).observe({ type: 'event', durationThreshold: 16, buffered: true });
  });
  const cdp = await phone.context.newCDPSession(page);
  await page.goto(site.url);
  await page.waitForFunction(() => window.globequiz?.firstFrameMs !== null && window.globequiz.pictures[2], null, { timeout: 60_000 });
  const start = page.getByRole('button', { name: 'Press to start', exact: true });
  await start.tap({ force: true });
  await page.waitForFunction(() => window.globequiz.mirror?.screen === 'main_menu', null, { timeout: 60_000 });
  await page.waitForTimeout(500);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });

  const buttons = (await page.evaluate(() => window.globequiz.mirror.controls.map((c) => c.label))).filter(Boolean);
  const to_frame = [];
  const to_paint = [];
  let under_floor = 0;
  for (let i = 0; i < touches; i++) {
    const name = buttons[i % buttons.length];
    const box = await page.getByRole('button', { name, exact: true }).boundingBox();
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const seen = await page.evaluate(() => [window.benchTouches.length, window.benchEvents.length]);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    const latency = await page.waitForFunction(
      (touched) => {
        const stamp = window.benchTouches[touched];
        if (stamp === undefined) return false;
        const frame = (window.globequizFrames ?? []).find(([t, pressed]) => t >= stamp && pressed);
        return frame ? frame[0] - stamp : false;
      },
      seen[0],
      { timeout: 10_000, polling: 'raf' },
    );
    to_frame.push(await latency.jsonValue());
    // Off the control, then up: nothing is pressed.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: 4, y: 4 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(250);
    // The browser reports no event that took less than 16 ms to its next paint: such a
    // touch counts as 16 ms, the most it can have taken.
    const event = await page.evaluate((n) => window.benchEvents[n] ?? null, seen[1]);
    to_paint.push(event ?? EVENT_TIMING_FLOOR);
    if (event === null) under_floor++;
    const screen = await page.evaluate(() => window.globequiz.mirror.screen);
    if (screen !== 'main_menu') throw new Error(`a touch slid off "${name}" opened ${screen}`);
  }
  const sorted = (list) => [...list].sort((a, b) => a - b);
  const p90 = (list) => sorted(list)[Math.min(list.length - 1, Math.ceil(list.length * 0.9) - 1)];
  const row = (what, list) =>
    list.length === 0 ? `| ${what} | - | - | - | 0 |` : `| ${what} | ${median(list).toFixed(0)} ms | ${p90(list).toFixed(0)} ms | ${Math.max(...list).toFixed(0)} ms | ${list.length} |`;
  console.log(`A finger on the main menu's buttons, CPU slowed ${CPU_SLOWDOWN} times, ${folder}:`);
  console.log('| from the touch | median | 90th percentile | largest | touches |');
  console.log('|---|---|---|---|---|');
  console.log(row('to the frame drawn pressed', to_frame));
  console.log(row('to the next paint (Event Timing)', to_paint));
  if (under_floor > 0) console.log(`(${under_floor} of the ${to_paint.length} touches painted within ${EVENT_TIMING_FLOOR} ms, which the browser does not report; counted as ${EVENT_TIMING_FLOOR} ms)`);
} finally {
  await phone.close();
  site.server.close();
}

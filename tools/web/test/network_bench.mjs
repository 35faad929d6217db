// How a first visit goes on a phone's network: Debian's Chromium as a phone (390 x 844 at
// scale 3, touch), the CPU slowed four times, and the network shaped like 3G (150 ms,
// 1.6 Mbps) or 4G (40 ms, 9 Mbps), served with gzip (as most hosts send) or with nothing.
// A player taps through at once: "Press to start" as soon as it can be pressed, then "New
// game". Prints, for each profile, when the loading screen and the game's first frame were
// painted, when the first question could be answered, when the pictures were in, and the
// bytes before the first frame and of the whole first visit. A benchmark, not a test: it
// prints figures and checks nothing about them.
//
//   node tools/web/test/network_bench.mjs [--timeline] [site folder]
//                                          (default: build-web/site, then build-web/site-test)
//
// --timeline: the 3G gzip visit alone, and where its time went: every request (bytes as
// sent, when it began and ended), every task that held the main thread 50 ms or more (the
// browser's long tasks), and the marks the page and the game set on the way, in order.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch_phone } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const args = process.argv.slice(2);
const timeline = args.includes('--timeline');
const folder = path.resolve(
  args.find((a) => !a.startsWith('--')) ?? [path.join(root, 'build-web/site'), path.join(root, 'build-web/site-test')].find((f) => existsSync(path.join(f, 'index.html'))) ?? 'build-web/site',
);
if (!existsSync(path.join(folder, 'index.html'))) {
  console.error(`network_bench: ${folder} has no index.html; build it with tools/web/build.sh`);
  process.exit(2);
}

const kbps = (n) => (n * 1000) / 8;
const PROFILES = [
  { name: '3G gzip', latency: 150, down: kbps(1600), up: kbps(750), encodings: ['gzip'] },
  { name: '4G gzip', latency: 40, down: kbps(9000), up: kbps(9000), encodings: ['gzip'] },
  { name: '3G plain', latency: 150, down: kbps(1600), up: kbps(750), compress: false },
];
const CPU_SLOWDOWN = 4;

async function first_visit(profile) {
  const site = await serve(folder, 0, { compress: profile.compress ?? true, encodings: profile.encodings });
  const phone = await launch_phone();
  try {
    const page = phone.context.pages()[0] ?? (await phone.context.newPage());
    const cdp = await phone.context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: profile.latency,
      downloadThroughput: profile.down,
      uploadThroughput: profile.up,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    // Long tasks are only reported to an observer that was there before they ran.
    await page.addInitScript(() => {
      window.benchLongTasks = [];
      new PerformanceObserver((list) => window.benchLongTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration]))).observe({ type: 'longtask', buffered: true });
    });
    await page.goto(site.url, { waitUntil: 'commit' });
    // A touch at the control's middle in the first frame that shows it. (Playwright's own
    // tap on the control first waits for it to stand still over two frames and more, which
    // with the processor slowed took the best part of a second each time.)
    const tap = async (name) => {
      const at = await page.waitForFunction(
        (label) => {
          const button = [...document.querySelectorAll('#mirror button')].find((b) => b.textContent === label);
          const box = button?.getBoundingClientRect();
          return box && box.width > 0 ? [box.x + box.width / 2, box.y + box.height / 2] : null;
        },
        name,
        { timeout: 120_000, polling: 'raf' },
      );
      const [x, y] = await at.jsonValue();
      await page.touchscreen.tap(x, y);
    };
    const mark = (name) => page.evaluate((n) => performance.mark(n), name);
    await tap('Press to start');
    await mark('bench: tapped Press to start');
    await page.waitForFunction(() => window.globequiz.mirror?.screen === 'main_menu', null, { timeout: 120_000 });
    await mark('bench: main menu');
    await tap('New game');
    await mark('bench: tapped New game');
    // Playable: the question is read out and its answers take a tap (the page's status line
    // is not asking to wait for pictures).
    await page.waitForFunction(
      () => {
        const m = window.globequiz.mirror;
        return m?.screen === 'game' && m.live.some((t) => t.name === 'QuestionXX.questiontexx') && m.controls.length >= 4 && document.getElementById('status').textContent === '';
      },
      null,
      { timeout: 120_000, polling: 50 },
    );
    const playable = await page.evaluate(() => performance.now());
    await page.waitForFunction(() => Object.keys(window.globequiz.pictures).length > 0, null, { timeout: 180_000 });
    const figures = await page.evaluate(() => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null;
      const first = window.globequiz.firstFrameMs;
      const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
      return {
        paint,
        first,
        pictures: Math.min(...Object.values(window.globequiz.pictures)),
        before_first: entries.filter((e) => e.responseEnd <= first).reduce((n, e) => n + e.encodedBodySize, 0),
      };
    });
    // The offline copy is made from what the page fetched; give it its time to finish.
    await page.evaluate(() => navigator.serviceWorker?.ready);
    await page.waitForTimeout(1_000);
    const detail = timeline
      ? await page.evaluate((end) => ({
          requests: performance
            .getEntriesByType('resource')
            .filter((e) => e.startTime <= end)
            .map((e) => [e.name.slice(e.name.lastIndexOf('/') + 1), e.encodedBodySize, e.startTime, e.responseEnd]),
          tasks: window.benchLongTasks.filter(([start]) => start <= end),
          marks: performance.getEntriesByType('mark').map((e) => [e.name, e.startTime]),
        }), playable)
      : null;
    return { ...figures, playable, total: site.totals.sent, detail };
  } finally {
    await phone.close();
    site.server.close();
  }
}

// Requests, long tasks and marks up to the first question playable, in the order they
// began, and how much of the time before the first frame and before the question the
// long tasks held the main thread.
function print_timeline(f) {
  const ms = (t) => `${Math.round(t)}`.padStart(6);
  const events = [
    ...f.detail.requests.map(([name, bytes, start, end]) => [start, `request ${ms(start)}-${ms(end)} ms  ${(bytes / 1024).toFixed(0).padStart(5)} KiB  ${name}`]),
    ...f.detail.tasks.map(([start, duration]) => [start, `task    ${ms(start)}-${ms(start + duration)} ms  ${ms(duration)} ms long`]),
    ...f.detail.marks.map(([name, at]) => [at, `mark    ${ms(at)} ms         ${name}`]),
    [f.first, `mark    ${ms(f.first)} ms         the game's first frame`],
    [f.playable, `mark    ${ms(f.playable)} ms         first question playable`],
  ].sort((a, b) => a[0] - b[0]);
  for (const [, line] of events) console.log(`  ${line}`);
  const held = (until) => f.detail.tasks.filter(([start]) => start < until).reduce((n, [start, d]) => n + Math.min(d, until - start), 0);
  console.log(`  long tasks: ${Math.round(held(f.first))} ms before the first frame, ${Math.round(held(f.playable))} ms before the question`);
}

const s = (ms) => (ms === null ? '-' : `${(ms / 1000).toFixed(1)} s`);
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
console.log(`First visit of ${folder}, CPU slowed ${CPU_SLOWDOWN} times, tapping through at once:`);
const rows = [];
for (const profile of timeline ? PROFILES.slice(0, 1) : PROFILES) {
  const f = await first_visit(profile);
  if (f.detail) print_timeline(f);
  rows.push([profile.name, s(f.paint), s(f.first), s(f.playable), s(f.pictures), mb(f.before_first), mb(f.total)]);
  console.log(`  ${profile.name}: done`);
}
const heading = ['profile', 'loading screen', 'first frame', 'question playable', 'pictures in', 'bytes before first frame', 'bytes in all'];
console.log(`| ${heading.join(' | ')} |`);
console.log(`|${heading.map(() => '---').join('|')}|`);
for (const row of rows) console.log(`| ${row.join(' | ')} |`);

// How a first visit goes on a phone's network: Debian's Chromium as a phone (390 x 844 at
// scale 3, touch), the CPU slowed four times, and the network shaped like 3G (150 ms,
// 1.6 Mbps) or 4G (40 ms, 9 Mbps), served with gzip (as most hosts send) or with nothing.
// A player taps through at once: "Press to start" as soon as it can be pressed, then "New
// game". Prints, for each profile, when the loading screen and the game's first frame were
// painted, when the first question could be answered, when the pictures were in, and the
// bytes before the first frame and of the whole first visit. A benchmark, not a test: it
// prints figures and checks nothing about them.
//
//   node tools/web/test/network_bench.mjs [site folder]   (default: build-web/site, then
//                                                          build-web/site-test)
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch_phone } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const folder = path.resolve(
  process.argv[2] ?? [path.join(root, 'build-web/site'), path.join(root, 'build-web/site-test')].find((f) => existsSync(path.join(f, 'index.html'))) ?? 'build-web/site',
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
    await page.goto(site.url, { waitUntil: 'commit' });
    const tap = async (name) => {
      const control = page.getByRole('button', { name, exact: true });
      await control.waitFor({ state: 'visible', timeout: 120_000 });
      await control.tap({ force: true, timeout: 30_000 });
    };
    await tap('Press to start');
    await page.waitForFunction(() => window.globequiz.mirror?.screen === 'main_menu', null, { timeout: 120_000 });
    await tap('New game');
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
    return { ...figures, playable, total: site.totals.sent };
  } finally {
    await phone.close();
    site.server.close();
  }
}

const s = (ms) => (ms === null ? '-' : `${(ms / 1000).toFixed(1)} s`);
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
console.log(`First visit of ${folder}, CPU slowed ${CPU_SLOWDOWN} times, tapping through at once:`);
const rows = [];
for (const profile of PROFILES) {
  const f = await first_visit(profile);
  rows.push([profile.name, s(f.paint), s(f.first), s(f.playable), s(f.pictures), mb(f.before_first), mb(f.total)]);
  console.log(`  ${profile.name}: done`);
}
const heading = ['profile', 'loading screen', 'first frame', 'question playable', 'pictures in', 'bytes before first frame', 'bytes in all'];
console.log(`| ${heading.join(' | ')} |`);
console.log(`|${heading.map(() => '---').join('|')}|`);
for (const row of rows) console.log(`| ${row.join(' | ')} |`);

// Lighthouse's mobile audit of the browser build, as a phone on a real host gets it: the
// folder served with gzip (serve.mjs, loopback only), Lighthouse's own mobile emulation and
// simulated slow network and CPU, Debian's Chromium. A benchmark, not a test: it prints the
// four scores and every audit that fell short, and checks nothing about them.
//
//   node tools/web/test/lighthouse.mjs [site folder]   (default: build-web/site)
//
// Lighthouse is pinned in package.json beside playwright-core (npm ci installs both).
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { CHROMIUM_ARGS, chromium_path } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = path.resolve(process.argv[2] ?? path.join(here, '../../../build-web/site'));
if (!existsSync(path.join(folder, 'index.html'))) {
  console.error(`lighthouse: ${folder} has no index.html; build it with tools/web/build.sh`);
  process.exit(2);
}

const site = await serve(folder, 0, { encodings: ['gzip'] });
// Chromium will not start as root without its sandbox off; a player's machine never runs
// this as root.
const args = CHROMIUM_ARGS.concat(process.getuid?.() === 0 ? ['--no-sandbox'] : []);
const chrome = await launch({ chromePath: chromium_path(), chromeFlags: args });
try {
  const result = await lighthouse(site.url, { port: chrome.port, output: 'json', logLevel: 'error', formFactor: 'mobile' });
  const report = result.lhr;
  console.log(`Lighthouse ${report.lighthouseVersion}, mobile, ${site.url} served with gzip:`);
  for (const category of Object.values(report.categories)) console.log(`  ${category.title}: ${Math.round(category.score * 100)}`);
  console.log('Audits that fell short:');
  for (const audit of Object.values(report.audits)) {
    if (audit.score === null || audit.score >= 1 || ['informative', 'notApplicable', 'manual'].includes(audit.scoreDisplayMode)) continue;
    console.log(`  ${audit.id}: ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
  }
  // What the two audits most often asked about are about: the largest paint's element, and
  // what the console said.
  const lcp = report.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
  if (lcp) console.log(`Largest contentful paint: ${lcp.selector} ${lcp.snippet}`);
  for (const item of report.audits['errors-in-console']?.details?.items ?? []) console.log(`Console: ${item.source}: ${item.description}`);
  for (const item of report.audits['long-tasks']?.details?.items ?? []) console.log(`Long task: ${Math.round(item.duration)} ms at ${Math.round(item.startTime)} ms, ${item.url}`);
} finally {
  await chrome.kill();
  site.server.close();
}

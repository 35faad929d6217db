// The site builder (tools/web/site/build_site.mjs) around a stand-in for the compiled game:
// the web app manifest a phone's install sheet reads, the notices every copy carries (the
// same list as THIRD-PARTY.md) and what the service worker keeps.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { copy_screenshots } from '../site/listing.mjs';
import { png_header } from '../site/pack_assets.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../../..');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'globequiz-site-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

function build_site() {
  const out = mkdtempSync(path.join(scratch, 'site-'));
  for (const file of ['globequiz.js', 'globequiz.wasm']) writeFileSync(path.join(out, file), 'stand-in');
  execFileSync('node', [path.join(repo, 'tools/web/site/build_site.mjs'), '--out', out, '--assets', path.join(repo, 'assets')], { stdio: 'pipe' });
  return out;
}

const site = build_site();
const manifest = JSON.parse(readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));

test('the manifest has a stable id, categories, a description and narrow and wide screenshots of their sizes', () => {
  assert.equal(manifest.id, '/io.github.globequiz.GlobeQuiz');
  assert.deepEqual(manifest.categories, ['games', 'education']);
  assert.ok(manifest.description.length > 40, manifest.description);
  for (const kind of ['narrow', 'wide']) {
    assert.ok(manifest.screenshots.some((s) => s.form_factor === kind), `no ${kind} screenshot`);
  }
  for (const shot of manifest.screenshots) {
    const { width, height } = png_header(readFileSync(path.join(site, shot.src)));
    assert.equal(shot.sizes, `${width}x${height}`, shot.src);
    assert.equal(shot.form_factor === 'wide', width > height, shot.src);
    // An install sheet takes screenshots from 320 to 3840 pixels a side, at most 2.3 to 1.
    assert.ok(Math.min(width, height) >= 320 && Math.max(width, height) <= 3840, shot.src);
    assert.ok(Math.max(width, height) / Math.min(width, height) <= 2.3, shot.src);
    assert.ok(shot.label.length > 0, shot.src);
  }
});

test('the site carries the licence, THIRD-PARTY.md and every licence text it names; the worker keeps no screenshot', () => {
  for (const file of ['LICENSE', 'THIRD-PARTY.md']) {
    assert.equal(readFileSync(path.join(site, file), 'utf8'), readFileSync(path.join(repo, file), 'utf8'));
  }
  const named = [...readFileSync(path.join(site, 'THIRD-PARTY.md'), 'utf8').matchAll(/^\|.*\| `(licenses\/[^`]+)`/gm)].map((m) => m[1]).sort();
  assert.ok(named.length >= 10);
  const shipped = execFileSync('find', ['licenses', '-type', 'f'], { cwd: site, encoding: 'utf8' }).trim().split('\n').sort();
  assert.deepEqual(shipped, named);
  const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
  assert.ok(worker.includes('"licenses/flag-icons.txt"'));
  assert.ok(!worker.includes('screenshots/'), 'the worker would fetch the screenshots at install');
});

test('a screenshot with no label, the wrong shape or no wide one stops the build, naming the file', () => {
  const shots = path.join(repo, 'packaging', 'screenshots');
  const cases = [
    ['an unlabelled screenshot', (dir) => cpSync(path.join(shots, 'narrow-1.png'), path.join(dir, 'narrow-9.png')), /narrow-9\.png: has no label/],
    ['a narrow picture named wide', (dir) => cpSync(path.join(shots, 'narrow-1.png'), path.join(dir, 'wide-1.png')), /wide-1\.png: is 960 x 1600, not wide/],
    ['no wide screenshot', (dir) => rmSync(path.join(dir, 'wide-1.png')), /holds no wide screenshot/],
  ];
  for (const [name, damage, error] of cases) {
    const dir = mkdtempSync(path.join(scratch, 'shots-'));
    cpSync(shots, dir, { recursive: true });
    damage(dir);
    assert.throws(() => copy_screenshots(mkdtempSync(path.join(scratch, 'out-')), dir), error, name);
  }
  assert.ok(existsSync(path.join(shots, 'wide-1.png')));
});

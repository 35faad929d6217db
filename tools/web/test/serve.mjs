// A small static file server for the web build, listening on 127.0.0.1 only.
//
//   node tools/web/test/serve.mjs <folder> [port] [--plain]   (port 0 or absent: any free port)
//
// It sends what a well-set-up static host sends: the right content types, a file's
// precompressed twin (NAME.br or NAME.gz, written by the site builder) when the browser
// accepts that encoding, and caching headers that keep the service worker fresh (see
// cache_control). --plain sends every file as it is, for comparison. (A test may also limit
// the encodings offered: `encodings: ['gzip']` is a host that has no Brotli.)
//
// Imported by the browser tests, which start it on a free port.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// WebAssembly.instantiateStreaming refuses anything but application/wasm.
export const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// Precompressed twins, best first: [encoding, file suffix].
export const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// The service worker must never be kept by the HTTP cache, or a new build would wait for
// that copy to expire; every other file is checked with the server on each request
// (If-None-Match), which costs a round trip and no bytes when it is unchanged. The game's
// files carry no version in their names, so none may be cached without that check.
export function cache_control(pathname) {
  return pathname.endsWith('/sw.js') ? 'no-store' : 'no-cache';
}

// The encodings a request's Accept-Encoding allows (q=0 refuses one).
export function accepted_encodings(header = '') {
  const out = new Set();
  for (const part of String(header).split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) out.add(name);
  }
  return out;
}

// Serves `root` on 127.0.0.1:`port`. Resolves to {server, url, requests, totals, hooks};
// `requests` lists every path asked for, so a test can tell what the page fetched,
// `totals.sent` counts the body bytes sent, and a test may set `hooks.before` to a function
// of the path whose promise the answer waits for (a network that stalls on one file).
export function serve(root, port = 0, { compress = true, encodings = ENCODINGS.map(([name]) => name) } = {}) {
  const base = path.resolve(root);
  const requests = [];
  const totals = { sent: 0 };
  const hooks = { before: null };
  const server = createServer(async (req, res) => {
    const { pathname } = new URL(req.url, 'http://127.0.0.1');
    requests.push(pathname);
    if (hooks.before) await hooks.before(pathname);
    let file = path.join(base, decodeURIComponent(pathname));
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end('outside the served folder\n');
      return;
    }
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await stat(file);
      }
      const headers = {
        'Content-Type': MIME_TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': cache_control(pathname),
        'X-Content-Type-Options': 'nosniff',
      };
      let body = file;
      let etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}`;
      if (compress) {
        headers.Vary = 'Accept-Encoding';
        const accepted = accepted_encodings(req.headers['accept-encoding']);
        for (const [encoding, suffix] of ENCODINGS) {
          if (!accepted.has(encoding) || !encodings.includes(encoding)) continue;
          const twin = await stat(file + suffix).catch(() => null);
          if (!twin) continue;
          body = file + suffix;
          info = twin;
          headers['Content-Encoding'] = encoding;
          etag += `-${encoding}`;
          break;
        }
      }
      etag += '"';
      headers.ETag = etag;
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = info.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      totals.sent += info.size;
      createReadStream(body).pipe(res);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end(`not found: ${pathname}\n`);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address();
      resolve({ server, url: `http://127.0.0.1:${bound}/`, requests, totals, hooks });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  const plain = args.includes('--plain');
  const [folder, port] = args.filter((a) => a !== '--plain');
  const unknown = args.find((a) => a.startsWith('--') && a !== '--plain');
  if (!folder || unknown) {
    console.error(`${unknown ? `unknown option ${unknown}; ` : ''}usage: node serve.mjs <folder> [port] [--plain]`);
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port ?? 0), { compress: !plain });
  console.log(`serving ${path.resolve(folder)} at ${url}${plain ? ' uncompressed' : ''} (Ctrl-C stops)`);
}

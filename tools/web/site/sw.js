// Keeps the game's files in the browser's cache, so that once the page has been visited it
// starts and reloads with no network. The build writes the version (a hash of every file)
// and the files with the SHA-256 of each into the two lines below; a new build is a new
// cache, and the old one is deleted once the new one is complete.
//
// What a device keeps is what it uses: the files every start needs and the picture packs of
// the scale this device draws at (the page names it when it registers the worker:
// sw.js?scale=2). The worker is registered once the page has fetched those, so its install
// takes them from the browser's HTTP cache instead of downloading them a second time; each
// is checked against its hash, and only a file that is not this build's is fetched anew.
// Anything else the page asks for later (the other scale's pictures, should the canvas come
// to want them) is kept as it arrives.
const VERSION = '@VERSION@';
const FILES = '@FILES@';
const CACHE = `globequiz-${VERSION}`;
// The files of a start, whatever the device.
const CORE = ['./', 'page.js', 'globequiz.js', 'globequiz.wasm', 'globequiz-core.pack', 'globequiz-tables.pack', 'globequiz-sounds.pack', 'manifest.webmanifest', 'settings.json'];

const scale = new URL(self.location.href).searchParams.get('scale');

function kept(file) {
  return CORE.includes(file) || (FILES[file]?.scale !== undefined && String(FILES[file].scale) === scale);
}

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file as this build has it: from the HTTP cache when it holds this build's copy, else
// from the server. The settings are the host's to change, so any copy of them will do.
async function this_build(file) {
  const wanted = FILES[file === './' ? 'index.html' : file]?.hash;
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(new Request(file, { cache: mode }));
    if (!response.ok) throw new Error(`${file}: the server answered ${response.status}`);
    const body = await response.arrayBuffer();
    if (file === 'settings.json' || (await sha256(body)) === wanted) {
      return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') ?? 'application/octet-stream' } });
    }
  }
  throw new Error(`${file}: the server has another build's copy`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => Promise.all(Object.keys(FILES).concat('./').filter(kept).map(async (file) => cache.put(file, await this_build(file)))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('globequiz-') && key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

// A file of this build, relative to the worker's folder ('' for the page itself).
function file_of(url) {
  const base = new URL('./', self.location.href);
  if (url.origin !== base.origin || !url.pathname.startsWith(base.pathname)) return null;
  const file = url.pathname.slice(base.pathname.length);
  return file === '' || file === 'index.html' ? './' : file;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const file = file_of(new URL(request.url));
  if (file === null || (file !== './' && !(file in FILES))) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const hit = await cache.match(file, { ignoreSearch: true });
      if (file === 'settings.json') {
        // The copy kept answers at once, so a network that hangs cannot hold up a start;
        // the host's latest copy is fetched meanwhile for the next start.
        const refresh = fetch(request)
          .then((response) => {
            if (response.ok) return cache.put(file, response.clone()).then(() => response);
            return response;
          })
          .catch(() => null);
        if (hit) {
          event.waitUntil(refresh);
          return hit;
        }
        return (await refresh) ?? Response.error();
      }
      if (hit) return hit;
      const response = await fetch(request);
      if (response.ok && response.status === 200) event.waitUntil(cache.put(file, response.clone()));
      return response;
    }),
  );
});

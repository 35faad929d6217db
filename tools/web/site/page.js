// The page around the game's WebAssembly module: it prepares the module's file system
// (the assets, the records folder kept in IndexedDB, the settings), brings the pictures the
// game asks for, keeps the records synced, mirrors what is on screen as real buttons and
// text for screen readers, and registers the service worker that lets the game start with
// no network.
//
// What the page reports lives in `window.globequiz` (read by the browser tests):
//   errors        messages of anything that failed
//   firstFrameMs  performance.now() when the game presented its first frame
//   pictures      {scale: performance.now() when that scale's pictures were in}
//   wanted        the picture files the game waits for now, in the order it draws them
//   storage       {syncs, failures, pending, lastError}: syncs of the records to IndexedDB
//   mirror        the latest description of the screen sent by the game
//   decoded       how many pictures the browser decoded for the game
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const mirror = document.getElementById('mirror');
  const status = document.getElementById('status');

  const page = (window.globequiz = {
    errors: [],
    firstFrameMs: null,
    pictures: {},
    soundsMs: null,
    wanted: [],
    storage: { syncs: 0, failures: 0, pending: false, lastError: null },
    mirror: null,
  });

  function fail(message) {
    page.errors.push(message);
    status.textContent = `Globe Quiz could not start: ${message}`;
    console.error(message);
  }
  window.addEventListener('error', (e) => fail(String(e.message)));

  // --- Assets -----------------------------------------------------------------------------
  // The build packs the assets (pack_assets.mjs): the core pack (layouts, fonts, texts),
  // the first screens' pictures at the scale this screen draws at and the tables are read
  // in before the game starts; the other pictures of a scale come in packs of about 100 KB
  // once the game asks for that scale, in the order the build gave them, except that a
  // pack holding a picture the game waits for goes first. A pack is "GQPK", a 32-bit
  // little-endian header length, the JSON header {files: [{path, size}]}, then the bytes;
  // the core pack's header also lists each picture pack's files ({pictures: {scale:
  // [[path, ...], ...]}}).
  const CORE_PACK = 'globequiz-core.pack';
  const SOUNDS_PACK = 'globequiz-sounds.pack';
  const TABLES_PACK = 'globequiz-tables.pack';
  const picturePack = (scale, index) => `globequiz-pictures-${scale}x-${index}.pack`;
  // Requests under way at once. Over the network, up to three, and a new one only while
  // fewer than two have less than a quarter in: the next is asked for a round trip before
  // the line would fall idle, and a pack the game comes to wait for is asked for within
  // about a quarter of a pack, sharing the line with the tails of the others. (Two at a
  // time, a waited-for pack waited behind both; one at a time left the line idle between
  // packs.) From the offline copy, where nothing waits on a line, eight.
  const OVER_THE_NETWORK = !navigator.serviceWorker?.controller;
  const PICTURE_FETCHES = OVER_THE_NETWORK ? 3 : 8;

  // The scale the game will draw at, as it decides it: 2 at 1.5 canvas pixels or more
  // for each unit of its 480 x 800 layout. Should the game decide otherwise, it asks for
  // its own scale, and only that costs more than one pack.
  const firstScale = Math.min((innerWidth * devicePixelRatio) / 480, (innerHeight * devicePixelRatio) / 800) >= 1.5 ? 2 : 1;

  // The loading screen's bar: the bytes of the module, the core pack and the first
  // screens' pictures that are in, of all of them (their sizes written in by the build):
  // what the game's first frame, which replaces the bar, waits for.
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const sizes = JSON.parse(progress.dataset.bytes || '{}');
  const loadBytes = ['globequiz.wasm', CORE_PACK, picturePack(firstScale, 0)].reduce((n, file) => n + (Number(sizes[file]) || 0), 0);
  let loadedBytes = 0;
  function loaded(bytes) {
    loadedBytes += bytes;
    const percent = loadBytes > 0 ? Math.min(100, Math.round((100 * loadedBytes) / loadBytes)) : 0;
    if (String(percent) === progress.getAttribute('aria-valuenow')) return;
    progress.setAttribute('aria-valuenow', String(percent));
    document.getElementById('progress-done').style.width = `${percent}%`;
  }

  // A response watched as its body streams in: with `count`, it counts towards the loading
  // bar; `nearlyIn`, if given, is called once when the share `nearly` of it is in (or when
  // it ends or fails before that). Its size is the build's, else the one the server sends
  // (as sent: a compressed body is then nearly in a little early). The next download is
  // asked for then: what is left of this one should take about a round trip.
  function watched(name, response, count, nearlyIn, nearly) {
    const near = () => {
      const call = nearlyIn;
      nearlyIn = null;
      call?.();
    };
    if (!response.ok || !response.body || typeof TransformStream !== 'function' || (!count && !nearlyIn)) {
      near();
      return response;
    }
    const size = Number(sizes[name]) || Number(response.headers.get('Content-Length')) || Infinity;
    let got = 0;
    const body = response.body.pipeThrough(
      new TransformStream({
        transform(chunk, controller) {
          if (count) loaded(chunk.byteLength);
          got += chunk.byteLength;
          if (got >= size * nearly) near();
          controller.enqueue(chunk);
        },
        flush: near,
      }),
    );
    return new Response(body, { status: response.status, headers: response.headers });
  }

  function fetchPack(name, count = false, nearlyIn = null, nearly = 0.9) {
    return fetch(name)
      .catch((err) => {
        nearlyIn?.();
        throw err;
      })
      .then((response) => {
        const body = watched(name, response, count, nearlyIn, nearly);
        if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
        return body.arrayBuffer();
      });
  }

  // Writes a pack's files into the module's file system; returns its header.
  function unpack(name, buffer) {
    const view = new DataView(buffer);
    const magic = String.fromCharCode(...new Uint8Array(buffer, 0, Math.min(4, buffer.byteLength)));
    if (buffer.byteLength < 8 || magic !== 'GQPK') throw new Error(`${name}: not an assets pack`);
    const length = view.getUint32(4, true);
    if (8 + length > buffer.byteLength) throw new Error(`${name}: its header is cut short`);
    const header = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 8, length)));
    let at = 8 + length;
    for (const file of header.files) {
      if (at + file.size > buffer.byteLength) throw new Error(`${name}: cut short in ${file.path}`);
      FS.mkdirTree(file.path.slice(0, file.path.lastIndexOf('/')));
      FS.writeFile(file.path, new Uint8Array(buffer, at, file.size), { canOwn: true });
      at += file.size;
    }
    return header;
  }

  // By scale: the picture packs' files, from the core pack, and what became of each pack.
  const picturePacks = {};
  // The pack of each picture file: {path: [scale, index]}.
  const packOf = new Map();
  // By scale: {wanted: whether the game asked for it, state: per pack 'waiting', 'asked'
  // or 'in'}.
  const scales = {};

  function readPictureIndex(header) {
    for (const [scale, packs] of Object.entries(header.pictures ?? {})) {
      picturePacks[scale] = packs;
      scales[scale] = { wanted: false, state: packs.map(() => 'waiting') };
      packs.forEach((files, index) => files.forEach((file) => packOf.set(file, [Number(scale), index])));
    }
  }

  // Over the network the first downloads come one after the other, each asked for as the
  // one before nears its end: the module, then the core pack, then the first screens'
  // pictures, then the tables. Shared, the line brought all at the end; in turn, the
  // module starts while the core pack comes, and the game reads its assets and opens its
  // window while the pictures and the tables come.
  // From the offline copy, where nothing waits on a line, all are asked for at once.
  function later() {
    let ask = null;
    const asked = new Promise((resolve) => {
      ask = resolve;
    });
    return { asked, ask };
  }
  const coreTurn = later();
  const picturesTurn = later();
  const tablesTurn = later();
  // (Nearly in by their sizes as read: the module is sent at two fifths of that, the core
  // pack at a third, the pictures as they are.)
  const corePack = coreTurn.asked.then(() => fetchPack(CORE_PACK, true, picturesTurn.ask, 0.75));
  const firstPictures = picturesTurn.asked.then(() => fetchPack(picturePack(firstScale, 0), true, tablesTurn.ask, 0.5));
  const tablesPack = tablesTurn.asked.then(() => fetchPack(TABLES_PACK));
  // The core pack is read in before the game starts; the game reads its assets and opens
  // its window while the first pictures and the tables come. It starts once the pictures
  // are in (firstPicturesIn), and its first frame waits for no more: it takes its first
  // tick, the first to read a table, once the tables are in too (tablesIn).
  let firstPicturesIn = false;
  let tablesIn = false;
  function loadCore() {
    addRunDependency('assets');
    corePack
      .then((core) => {
        readPictureIndex(unpack(CORE_PACK, core));
        removeRunDependency('assets');
        return firstPictures;
      })
      .then((first) => {
        const header = unpack(picturePack(firstScale, 0), first);
        if (scales[firstScale]) scales[firstScale].state[0] = 'in';
        // Decoded before the game starts, so that its first frame shows them and decodes
        // none itself.
        return Promise.all(header.files.map((file) => decodePicture(file.path)));
      })
      .then(() => {
        firstPicturesIn = true;
        return tablesPack;
      })
      .then((tables) => {
        unpack(TABLES_PACK, tables);
        tablesIn = true;
      })
      .catch((err) => fail(`the game's files could not be loaded: ${err.message}`));
  }

  // The sounds are fetched once the first frame is up, so that they take nothing from what
  // the first frame waits for; the game opens them at the player's first touch.
  function fetchSounds() {
    fetchPack(SOUNDS_PACK)
      .then((sounds) => {
        unpack(SOUNDS_PACK, sounds);
        page.soundsMs = performance.now();
        Module._globequiz_sounds_arrived();
      })
      .catch((err) => console.warn(`no sound: ${err.message}`));
  }

  // The packs the game waits for, first first: [[scale, index]].
  let urgent = [];
  // The picture files the game waits for now.
  let wanted = new Set();
  let fetching = 0;
  // Of those, the ones with less than a quarter in.
  let coming = 0;

  function nextPack() {
    for (const [scale, index] of urgent) if (scales[scale]?.state[index] === 'waiting') return [scale, index];
    for (const [scale, entry] of Object.entries(scales)) {
      if (!entry.wanted) continue;
      const index = entry.state.indexOf('waiting');
      if (index >= 0) return [Number(scale), index];
    }
    return null;
  }

  function pump() {
    while (fetching < PICTURE_FETCHES && !(OVER_THE_NETWORK && coming > 1)) {
      const next = nextPack();
      if (!next) return;
      const [scale, index] = next;
      const name = picturePack(scale, index);
      scales[scale].state[index] = 'asked';
      fetching++;
      coming++;
      let near = false;
      const nearlyIn = () => {
        if (near) return;
        near = true;
        coming--;
        pumpSoon();
      };
      fetchPack(name, false, nearlyIn, 0.25)
        .then((buffer) => {
          unpack(name, buffer);
          const entry = scales[scale];
          entry.state[index] = 'in';
          const all = entry.state.every((state) => state === 'in');
          if (all) page.pictures[scale] = performance.now();
          // The game paints afresh for pictures it waits for, and once they are all in;
          // a pack of none of those (most, while the player plays) costs it nothing.
          if (all || picturePacks[scale][index].some((file) => wanted.has(file))) Module._globequiz_pictures_arrived(scale, all ? 1 : 0);
          if (all) registerWorker(scale);
        })
        .catch((err) => {
          scales[scale].state[index] = 'waiting';
          fail(`the pictures could not be loaded (${err.message}); reload the page to try again`);
        })
        .finally(() => {
          fetching--;
          nearlyIn();
          pumpSoon();
        });
    }
  }

  // The next packs are asked for in the game's next frame, not in the callback of the
  // download that made room for them: the game's frames run from the start on, and a page
  // audit that replays the load on a slower network (Lighthouse) ties each request to the
  // task that made it. Asked for from a download's callback, which it ties to nothing but
  // the page's script, every pack looked as if the page had asked for it as soon as that
  // script ran, and the replay sent the 4 MB of pictures beside the module.
  let pumpDue = false;
  function pumpSoon() {
    if (page.errors.length === 0) pumpDue = true;
  }
  function frameBegun() {
    if (!pumpDue) return;
    pumpDue = false;
    pump();
  }

  // The game has started drawing at `scale`: its pictures come, pack after pack.
  function fetchPictures(scale) {
    const entry = scales[scale];
    if (!entry || entry.wanted) return;
    entry.wanted = true;
    pump();
  }

  // The game waits for these picture files (one path a line, in the order it draws them):
  // their packs go before the others.
  function wantPictures(lines) {
    urgent = [];
    page.wanted = lines.split('\n');
    wanted = new Set(page.wanted);
    for (const file of wanted) {
      const found = packOf.get(file);
      if (found && !urgent.some(([s, i]) => s === found[0] && i === found[1])) urgent.push(found);
    }
    pump();
  }

  // --- Pictures the browser decodes ---------------------------------------------------------
  // The browser decodes a picture away from the page's thread (createImageBitmap), where
  // the game's own decoder would hold a frame for it: tens of milliseconds for each tile of
  // the splash on a phone's processor. Off the game's screen the game asks for the
  // pictures a frame lacks, draws the rest, and is told when each is decoded; it copies
  // the picture into its texture through WebGL. Decoded from the file's own bytes, with no
  // colour conversion and no premultiplied alpha, a picture is pixel for pixel what the
  // game's decoder makes of it (the browser test compares the two).
  // By path: {state: 'decoding', 'ready' or 'failed', bitmap, width, height, opaque}.
  const decodes = new Map();
  const DECODE_STATES = { decoding: 1, ready: 2, failed: 3 };
  page.decoded = 0;

  // Whether a PNG file has no transparent pixel, by its chunks: a colour type with no alpha
  // channel, and no tRNS chunk.
  function opaquePng(bytes) {
    if (bytes.length < 33) return false;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const colour = bytes[25];
    if (colour === 4 || colour === 6) return false;
    for (let at = 8; at + 8 <= bytes.length; at += 12 + view.getUint32(at)) {
      const type = String.fromCharCode(bytes[at + 4], bytes[at + 5], bytes[at + 6], bytes[at + 7]);
      if (type === 'tRNS') return false;
      if (type === 'IDAT' || type === 'IEND') return true;
    }
    return false;
  }

  // Begins decoding the picture in `path`; the promise settles when it is ready or failed.
  function decodePicture(path) {
    const entry = { state: 'decoding', bitmap: null, width: 0, height: 0, opaque: false };
    decodes.set(path, entry);
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch {
      entry.state = 'failed';
      return Promise.resolve();
    }
    entry.opaque = opaquePng(bytes);
    return createImageBitmap(new Blob([bytes], { type: 'image/png' }), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
      .then(
        (bitmap) => {
          if (decodes.get(path) !== entry) return bitmap.close();
          Object.assign(entry, { state: 'ready', bitmap, width: bitmap.width, height: bitmap.height });
        },
        () => {
          // The game decodes it itself, and so tells what is wrong with it.
          if (decodes.get(path) === entry) entry.state = 'failed';
        },
      )
      .then(() => {
        if (decodes.get(path) === entry && Module._globequiz_picture_decoded) Module._globequiz_picture_decoded();
      });
  }

  function forgetPicture(path) {
    decodes.get(path)?.bitmap?.close();
    decodes.delete(path);
  }

  // --- Records folder -------------------------------------------------------------------
  // The encrypted records store writes ordinary files under /store; IDBFS keeps that
  // folder in IndexedDB. It is read in before the game starts, and every write of the game
  // is synced as it happens (the game calls globequizSync after each one), and again when
  // the page is hidden or left.
  const STORE = '/store';
  let syncing = false;
  let again = false;

  function sync() {
    if (!page.storageReady) return;
    page.storage.pending = true;
    if (syncing) {
      // A write came in while a sync runs: one more sync after it takes that write too.
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        page.storage.failures++;
        page.storage.lastError = String(err);
        console.warn(`records not saved to IndexedDB: ${err}`);
      } else {
        page.storage.syncs++;
      }
      if (again) {
        again = false;
        sync();
      } else {
        page.storage.pending = false;
      }
    });
  }

  function mountStore() {
    FS.mkdir(STORE);
    FS.mount(IDBFS, {}, STORE);
    addRunDependency('records');
    FS.syncfs(true, (err) => {
      // Only the game's own: the records store refuses a folder others could write to.
      FS.chmod(STORE, 0o700);
      if (err) {
        // The game still runs; its store starts empty and says so.
        page.storage.lastError = String(err);
        console.warn(`records could not be read from IndexedDB: ${err}`);
      }
      page.storageReady = true;
      removeRunDependency('records');
    });
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') sync();
  });

  // Leaving the page, or its going into the back-forward cache, is the app going to the
  // background; coming back from that cache brings it to the foreground. (Hiding and
  // showing the page reach the game through SDL as the window's own events.)
  function lifecycle(foreground) {
    if (typeof Module._globequiz_page_lifecycle === 'function') Module._globequiz_page_lifecycle(foreground ? 1 : 0);
  }
  window.addEventListener('pagehide', () => {
    lifecycle(false);
    sync();
  });
  window.addEventListener('pageshow', (event) => {
    if (event.persisted) lifecycle(true);
  });

  // --- Settings -------------------------------------------------------------------------
  // settings.json beside this page, and the same names as URL parameters (which win), are
  // handed to the game as two files; the game reads and checks them.
  const SETTING_NAMES = ['ad_application_id', 'ad_interstitial_id'];

  // Asked for with the first downloads (start below): asked for only once the module runs,
  // it held the game's start a round trip longer.
  let settingsText = null;
  function fetchSettings() {
    settingsText = fetch('settings.json', { cache: 'no-cache' })
      .then((response) => (response.ok ? response.text() : null))
      .catch(() => null);
  }

  function loadSettings() {
    addRunDependency('settings');
    const fromUrl = {};
    const params = new URLSearchParams(location.search);
    for (const name of SETTING_NAMES) if (params.has(name)) fromUrl[name] = params.get(name);
    FS.mkdir('/config');
    FS.writeFile('/config/url-settings.json', JSON.stringify(fromUrl));
    settingsText.then((text) => {
      if (text !== null) FS.writeFile('/config/settings.json', text);
      removeRunDependency('settings');
    });
  }

  // --- Accessible mirror ----------------------------------------------------------------
  // The game sends a description of the screen whenever it changes:
  //   {screen, heading, live: [{name, text, rect}], texts: [{name, text, rect}],
  //    pictures: [{name, label, rect}], controls: [{name, label, rect, pressed?}], focus,
  //    review?: {rect, entries: [text]}}
  // with rectangles in the 480 x 800 layout units. The heading opens the mirror and names
  // the page; each text is a paragraph, the question's picture an image labelled by its
  // description, and each control a <button>, placed over its drawn
  // rectangle, in reading order. A live text (the question, the result of an answer, the
  // game-over summary) is announced once each time it comes or changes, through a live
  // region of its own that always exists (a region made with its text in it is not read
  // out). Touches pass through the buttons to the canvas, where the game takes them as on
  // any screen; a screen reader's activation of a button (a click with no touch) is sent
  // to the game as the tap of that control. Keys go to the game itself, which moves its
  // focus; the mirror moves the page's focus along with it. On a new screen the page's
  // focus goes to the game's focus, else to the question, else to the first control.
  const elements = new Map();
  const announcer = document.getElementById('announce');
  page.announced = [];
  let shownLive = new Map();
  let mirroredScreen = null;
  let focusPending = false;

  function announce(text) {
    page.announced.push(text);
    const line = document.createElement('p');
    line.textContent = text;
    announcer.append(line);
    // Read lines need not stay; a few are kept so that none is cut off while read.
    while (announcer.childElementCount > 4) announcer.firstElementChild.remove();
  }

  // The screen's units: 480 x 800 in portrait, 800 x 480 when the canvas is wider than
  // tall and the screen has a landscape placement.
  function letterbox(units = [480, 800]) {
    const [uw, uh] = units;
    const box = canvas.getBoundingClientRect();
    const scale = Math.max(Math.min(box.width / uw, box.height / uh), 1e-6);
    return { scale, width: uw, left: box.left + (box.width - uw * scale) / 2, top: box.top + (box.height - uh * scale) / 2 };
  }

  function place(element, rect, box) {
    const [x, y, w, h] = rect;
    element.style.left = `${box.left + x * box.scale}px`;
    element.style.top = `${box.top + y * box.scale}px`;
    element.style.width = `${w * box.scale}px`;
    element.style.height = `${h * box.scale}px`;
  }

  function element(key, tag, init) {
    let found = elements.get(key);
    if (!found || found.tagName !== tag.toUpperCase()) {
      found = document.createElement(tag);
      init(found);
      elements.set(key, found);
    }
    return found;
  }

  function paragraph(kind, item, box) {
    const p = element(`${kind}:${item.name}`, 'p', (e) => kind === 'live' && (e.tabIndex = -1));
    p.dataset.piece = item.name;
    if (p.textContent !== item.text) p.textContent = item.text;
    place(p, item.rect, box);
    return p;
  }

  function renderMirror() {
    const screen = page.mirror;
    if (!screen) return;
    const box = letterbox(screen.units);
    const heading = element('heading', 'h1', (e) => (e.tabIndex = -1));
    heading.textContent = screen.heading;
    place(heading, [0, 0, box.width, 24], box);
    const wanted = [heading];
    // The question's picture, drawn above its question, is read first, by its description.
    for (const item of screen.pictures ?? []) {
      const picture = element(`picture:${item.name}`, 'div', (e) => e.setAttribute('role', 'img'));
      if (picture.getAttribute('aria-label') !== item.label) picture.setAttribute('aria-label', item.label);
      place(picture, item.rect, box);
      wanted.push(picture);
    }
    for (const item of screen.live ?? []) wanted.push(paragraph('live', item, box));
    for (const item of screen.texts ?? []) wanted.push(paragraph('text', item, box));
    // The review: every entry of the game's list as an item of one list, over the drawn one.
    if (screen.review) {
      const list = element('review', 'ol', (e) => e.setAttribute('aria-label', 'Questions of the game'));
      const entries = screen.review.entries;
      while (list.childElementCount > entries.length) list.lastElementChild.remove();
      entries.forEach((text, i) => {
        const item = list.children[i] ?? list.appendChild(document.createElement('li'));
        if (item.textContent !== text) item.textContent = text;
      });
      place(list, screen.review.rect, box);
      wanted.push(list);
    }
    for (const control of screen.controls ?? []) {
      const button = element(`control:${control.name}`, 'button', (b) => {
        b.type = 'button';
        b.addEventListener('click', (event) => {
          event.preventDefault();
          Module.ccall('globequiz_activate', null, ['string'], [b.dataset.control]);
        });
        // Enter and Space reach the game through its own keyboard handling; the button
        // must not turn them into a second activation.
        const swallow = (event) => {
          if (event.key === 'Enter' || event.key === ' ') event.preventDefault();
        };
        b.addEventListener('keydown', swallow);
        b.addEventListener('keyup', swallow);
      });
      button.dataset.control = control.name;
      if (button.textContent !== control.label) button.textContent = control.label;
      if (control.pressed === undefined) button.removeAttribute('aria-pressed');
      else button.setAttribute('aria-pressed', control.pressed ? 'true' : 'false');
      place(button, control.rect, box);
      wanted.push(button);
    }
    // Put the elements in order, dropping what the screen no longer has.
    const keep = new Set(wanted);
    for (const [key, e] of elements) {
      if (!keep.has(e)) {
        e.remove();
        elements.delete(key);
      }
    }
    wanted.forEach((e, i) => {
      if (mirror.children[i] !== e) mirror.insertBefore(e, mirror.children[i] ?? null);
    });
    mirror.dataset.screen = screen.screen;
    document.title = screen.heading && screen.heading !== 'Globe Quiz' ? `${screen.heading} - Globe Quiz` : 'Globe Quiz';

    // What came or changed since the last description is read out, in reading order.
    const live = new Map((screen.live ?? []).map((item) => [item.name, item.text]));
    for (const [name, text] of live) if (shownLive.get(name) !== text) announce(text);
    shownLive = live;

    if (screen.screen !== mirroredScreen) {
      mirroredScreen = screen.screen;
      focusPending = true;
    }
    const target =
      elements.get(`control:${screen.focus}`) ??
      (focusPending ? elements.get('live:QuestionXX.questiontexx') ?? mirror.querySelector('button') : null);
    if (target) {
      focusPending = false;
      if (document.activeElement !== target) target.focus({ preventScroll: true });
    }
  }
  window.addEventListener('resize', renderMirror);

  // --- The module -----------------------------------------------------------------------
  // The module is compiled as it streams in, and counts towards the loading bar. From the
  // offline copy it is not counted: the browser keeps the compiled code of a response that
  // comes as it is from a cache, and a start from there is over before a bar could show.
  // The module is asked for with the other first downloads, before its script has come
  // (start below): its script is what would otherwise ask for it, a round trip and the
  // script's own bytes later.
  let moduleResponse = null;
  function instantiateWasm(imports, receive) {
    const installed = Boolean(navigator.serviceWorker?.controller);
    moduleResponse
      .then((response) => {
        if (!response.ok) throw new Error(`globequiz.wasm: the server answered ${response.status}`);
        const body = installed ? response : watched('globequiz.wasm', response, true, coreTurn.ask, 0.9);
        return WebAssembly.instantiateStreaming
          ? WebAssembly.instantiateStreaming(body, imports)
          : body.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      })
      .then((result) => receive(result.instance, result.module))
      .catch((err) => fail(`the game's code could not be loaded: ${err.message}`));
    return {};
  }

  window.Module = {
    canvas,
    instantiateWasm,
    preRun: [loadCore, mountStore, loadSettings],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail(`stopped: ${what}`),
    setStatus: () => {},
    monitorRunDependencies: () => {},
    // Called by the game.
    globequizSync: sync,
    globequizMirror(json) {
      page.mirror = JSON.parse(json);
      renderMirror();
    },
    globequizFirstPicturesIn: () => firstPicturesIn,
    globequizTablesIn: () => tablesIn,
    globequizFirstFrame() {
      if (page.firstFrameMs === null) {
        page.firstFrameMs = performance.now();
        fetchSounds();
      }
      loading.hidden = true;
      status.textContent = '';
    },
    globequizClosed: closed,
    globequizFailed(message) {
      fail(message);
    },
    globequizFetchPictures: fetchPictures,
    globequizFrame: frameBegun,
    globequizPictureState(path, start) {
      const entry = decodes.get(path);
      if (entry) return DECODE_STATES[entry.state];
      if (!start) return 0;
      decodePicture(path);
      return DECODE_STATES[decodes.get(path).state];
    },
    globequizPicture: (path) => decodes.get(path) ?? null,
    globequizTakePicture(path) {
      const entry = decodes.get(path);
      if (entry?.state !== 'ready') return null;
      decodes.delete(path);
      page.decoded++;
      return entry.bitmap;
    },
    globequizForgetPicture: forgetPicture,
    globequizWantPictures: wantPictures,
    globequizStatus(text) {
      if (page.errors.length === 0) status.textContent = text;
    },
    globequizShare: share,
  };

  // --- Start ------------------------------------------------------------------------------
  // The loading screen is painted first, then the downloads begin: the module and its
  // script, then the core pack and the first screens' pictures in turn (above). Begun while
  // the page is read, they would hold its first paint on a slow network.
  let started = false;
  function start() {
    if (started) return;
    started = true;
    moduleResponse = fetch('globequiz.wasm', { credentials: 'same-origin' });
    fetchSettings();
    if (navigator.serviceWorker?.controller) {
      coreTurn.ask();
      picturesTurn.ask();
      tablesTurn.ask();
    }
    const script = document.createElement('script');
    script.src = 'globequiz.js';
    script.onerror = () => fail('globequiz.js could not be loaded');
    document.body.append(script);
  }
  requestAnimationFrame(() => setTimeout(start, 0));
  // A page opened out of sight paints nothing until it is shown: it starts anyway.
  setTimeout(start, 250);

  // --- Share ------------------------------------------------------------------------------
  // The daily game's result: the system's share sheet where the browser has one, else the
  // clipboard. Returns 1 when the share sheet was asked, 2 when the text went to the
  // clipboard, 0 when neither could take it. Nothing goes over the network.
  function share(text) {
    if (navigator.share && (!navigator.canShare || navigator.canShare({ text }))) {
      navigator.share({ text }).catch(() => {});
      return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText && window.isSecureContext) {
      navigator.clipboard.writeText(text).catch(() => copyBySelection(text));
      return 2;
    }
    return copyBySelection(text) ? 2 : 0;
  }

  // The older way to the clipboard, for pages without the asynchronous clipboard.
  function copyBySelection(text) {
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch {
      copied = false;
    }
    area.remove();
    return copied;
  }

  // --- Closed -----------------------------------------------------------------------------
  // A page cannot close its own tab. When the player closes the game, the records are
  // synced and the game's screen and mirror give way to the page's own: it says the game
  // may be left now and offers another game (a fresh start of the page).
  function closed() {
    sync();
    page.closed = true;
    page.mirror = null;
    for (const e of elements.values()) e.remove();
    elements.clear();
    shownLive = new Map();
    const screen = document.getElementById('closed');
    screen.hidden = false;
    document.title = 'Closed - Globe Quiz';
    const again = document.getElementById('play-again');
    again.addEventListener('click', () => location.reload(), { once: true });
    again.focus({ preventScroll: true });
  }

  // --- Offline ----------------------------------------------------------------------------
  // The service worker keeps the game's files, so a reload with no network starts it. It
  // is registered once the game has its pictures, so that it finds them all in the HTTP
  // cache and downloads nothing a second time.
  // It keeps the pictures of the scale this device asked for first, and only those.
  let registered = false;
  function registerWorker(scale) {
    if (registered || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    registered = true;
    navigator.serviceWorker.register(`sw.js?scale=${scale}`).catch((err) => console.warn(`no offline copy: ${err}`));
  }
})();

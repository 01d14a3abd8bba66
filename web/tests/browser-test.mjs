// Plays the web build in the system's Chromium, as a phone player would:
//   node browser-test.mjs PAGE_DIR [SCREENSHOT_DIR]
// Serves the page folder with web/serve.py, checks that the server publishes nothing beyond it and
// sends each file precompressed with its type, loads the page, taps to start, drags to steer, waits
// for a gate to change the followers, lets the autoplay bot finish the level, reloads, and checks
// the level is remembered; loads it again over a slowed network and watches the loading bar. Prints timings and exits non-zero on the first failed check.
// It records the time from navigation to the first tap the game takes (under 1 s) and the frame rate
// over 10 s of play at 360x640 CSS pixels and pixel ratio 2; with $SR_WEBGL_REFERENCE naming a folder
// of reference pages (c.html: a plain WebGL 2 scene of the game's weight, bench.js), it measures that
// page in the same browser, alternating with the game, and asks for at least 90 % of its rate.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { Browser, findChromium, sleep } from './chromium.mjs';
import { fail, query, serveGame, waitFor } from './game-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(process.argv[2] || '.');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : '';

const startServer = (folder = pageDir) => serveGame(folder);

// Python's own static server for a folder that is not a game page (the reference pages).
async function startPlainServer(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = /port (\d+)/.exec(d.toString()); if (m) resolve(`http://127.0.0.1:${m[1]}/`); });
    server.on('exit', (code) => reject(new Error(`the reference server exited with ${code}`)));
  });
  return { server, url };
}

// One request with the path sent exactly as written (no client-side clean-up of "..").
function get(url, rawPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    const req = http.request({ hostname, port, path: rawPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

// Files of the page folder that the page fetches only when it needs them (the font behind the atlas).
const onDemand = ['DejaVuSans.ttf'];
// Files fetched by the service worker and an installing browser, not by the page (install-test.mjs
// checks them).
const forInstalling = (name) => /^(sw\.js|manifest\.[0-9a-f]{12}\.webmanifest|icon-\d+\.[0-9a-f]{12}\.png)$/.test(name);
// The wasm by its content-hashed name (web/make-page.py).
const isWasm = (name) => /^spotlight-run\.([0-9a-f]{12}\.)?wasm$/.test(name);

const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b };

// The folder is the page and nothing else, and the server publishes only that folder, each file with
// its type and, when asked for, its precompressed copy.
async function checkServing(url) {
  const entries = fs.readdirSync(pageDir, { withFileTypes: true });
  const files = entries.filter((e) => e.isFile() && !/\.(br|gz)$/.test(e.name)).map((e) => e.name).sort();
  const strays = entries.filter((e) => !e.isFile() || (/\.(br|gz)$/.test(e.name) && !files.includes(e.name.slice(0, -3))));
  if (strays.length) fail(`the page folder holds more than the page: ${strays.map((e) => e.name).join(', ')}`);

  // Outside the folder: the build folder's own files, reached by every spelling of "up".
  const outside = path.join(pageDir, '..', 'CMakeCache.txt');
  if (!fs.existsSync(outside)) fail(`expected a file next to the page folder to try to reach (${outside})`);
  for (const rawPath of ['/CMakeFiles/', '/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt', '/..%2fCMakeCache.txt',
                         `/${path.resolve(outside)}`, `/%2f${encodeURIComponent(path.resolve(outside))}`]) {
    const { status } = await get(url, rawPath);
    if (status !== 404) fail(`${rawPath} should be refused with 404, got ${status}`);
  }

  const wanted = [
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'br;q=0, gzip', encoding: 'gzip' },
    { accept: 'gzip;q=0.5, *;q=0', encoding: 'gzip' },
    { accept: '', encoding: 'identity' },
    { accept: 'identity', encoding: 'identity' },
  ];
  for (const name of files) {
    const plain = fs.readFileSync(path.join(pageDir, name));
    for (const { accept, encoding } of wanted) {
      const res = await get(url, `/${name}`, accept ? { 'Accept-Encoding': accept } : {});
      const got = res.headers['content-encoding'] || 'identity';
      if (res.status !== 200 || got !== encoding)
        fail(`/${name} with Accept-Encoding "${accept}": expected 200 ${encoding}, got ${res.status} ${got}`);
      if (!decoders[got](res.body).equals(plain)) fail(`/${name} as ${got} is not the file's content`);
    }
  }
  const wasm = await get(url, `/${files.find(isWasm)}`, { 'Accept-Encoding': 'br' });
  if (wasm.headers['content-type'] !== 'application/wasm')
    fail(`the wasm should be served as application/wasm, got ${wasm.headers['content-type']}`);
  console.log(`serving: ${files.join(', ')} (+ .br, .gz); outside the folder refused`);
  return files;
}

// What the page fetched from the server: for each path, the request's Accept-Encoding and the answer.
function recordRequests(page, origin) {
  const byId = new Map();
  const entry = (id) => byId.get(id) || byId.set(id, {}).get(id);
  page.on('Network.requestWillBeSent', (e) => { entry(e.requestId).url = e.request.url; entry(e.requestId).doc = e.documentURL; });
  page.on('Network.requestWillBeSentExtraInfo', (e) => { entry(e.requestId).request = e.headers; });
  page.on('Network.responseReceived', (e) => { entry(e.requestId).response = e.response; });
  page.on('Network.loadingFinished', (e) => { entry(e.requestId).wireBytes = e.encodedDataLength; });
  page.on('Network.loadingFailed', (e) => { entry(e.requestId).failed = e.errorText; });
  // Not the warm-up page's own requests (its 404 document asks for /favicon.ico).
  return () => [...byId.values()].filter((r) => r.url && r.url.startsWith(origin) && !/\/warm-up$/.test(r.doc || ''));
}

const lower = (headers) => Object.fromEntries(Object.entries(headers || {}).map(([k, v]) => [k.toLowerCase(), v]));

// Every request the page made was answered, each file of the folder was used, and the wasm came
// compressed in a coding the browser asked for, with its type.
function checkLoads(requests, files) {
  const paths = new Set();
  let wire = 0;
  for (const r of requests) {
    const p = new URL(r.url).pathname;
    if (r.failed || !r.response || r.response.status !== 200)
      fail(`${p} was not served (${r.failed || (r.response && r.response.status)})`);
    paths.add(p === '/' ? '/index.html' : p);
    wire += r.wireBytes || 0;
  }
  const early = onDemand.filter((f) => paths.has(`/${f}`));
  if (early.length) fail(`the page fetched at start what it needs only on demand: ${early.join(', ')}`);
  const unused = files.filter((f) => !paths.has(`/${f}`) && !onDemand.includes(f) && !forInstalling(f));
  if (unused.length) fail(`the page folder holds files the page never loads: ${unused.join(', ')}`);
  const wasm = requests.find((r) => isWasm(path.basename(new URL(r.url).pathname)));
  const accepted = (lower(wasm.request)['accept-encoding'] || '').split(',').map((s) => s.trim().split(';')[0]);
  const sent = lower(wasm.response.headers);
  if (!['br', 'gzip'].some((e) => accepted.includes(e))) fail(`the browser asked for no compression (${accepted})`);
  if (!['br', 'gzip'].includes(sent['content-encoding']) || !accepted.includes(sent['content-encoding']))
    fail(`the wasm should arrive brotli- or gzip-encoded as asked (${accepted}), got "${sent['content-encoding']}"`);
  if (wasm.response.mimeType !== 'application/wasm') fail(`the wasm came as ${wasm.response.mimeType}`);
  console.log(`page load: ${requests.length} requests, ${wire} bytes over the wire; wasm as ${sent['content-encoding']} (asked: ${accepted.join(', ')})`);
}


const uiDump = (page) => page.evaluate(() => JSON.parse(Module.ccall('sr_ui_dump', 'string', [], [])));

// The page's UI dump, checked as the desktop's screen test checks its own: readable texts do not
// overlap, tap targets are at least 44 CSS px and 8 px from the edges.
async function checkDump(page, moment, mustShow) {
  const dump = await uiDump(page);
  const ratio = dump.screen.pixelRatio, w = dump.screen.width, h = dump.screen.height;
  if (!(ratio > 1)) fail(`${moment}: the dump's pixel ratio should be the page's (got ${ratio})`);
  const paths = dump.elements.map((e) => e.path);
  for (const p of mustShow) if (!paths.includes(p)) fail(`${moment}: ${p} is not in the UI dump`);
  const cross = (a, b) => Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x) > 1 &&
                          Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y) > 1;
  const texts = dump.elements.filter((e) => (e.kind === 'text' || e.kind === 'world label') && e.text.trim() &&
                                            e.rect.height / ratio >= 6);
  for (let i = 0; i < texts.length; ++i)
    for (let j = i + 1; j < texts.length; ++j)
      if (cross(texts[i].rect, texts[j].rect))
        fail(`${moment}: "${texts[i].text}" (${texts[i].path}) and "${texts[j].text}" (${texts[j].path}) overlap`);
  for (const e of dump.elements.filter((e) => e.taps)) {
    const r = e.rect;
    if (r.width / ratio < 43.5 || r.height / ratio < 43.5)
      fail(`${moment}: ${e.path} is ${(r.width / ratio).toFixed(1)}x${(r.height / ratio).toFixed(1)} CSS px`);
    if (r.x < 8 || r.y < 8 || r.x + r.width > w - 8 || r.y + r.height > h - 8) fail(`${moment}: ${e.path} at the edge`);
  }
  console.log(`UI dump (${moment}): ${dump.elements.length} elements, ${texts.length} texts, none overlapping`);
  return dump;
}

// A phone with a notch (47 CSS px) and a home bar (34), emulated by the browser: the page reads them
// through env(safe-area-inset-*) into the dump's safe area (in backing-store pixels), and the menu's and
// the HUD's controls keep out of them.
async function checkNotch(browser, url) {
  const page = await browser.newPage({ width: 390, height: 844, deviceScaleFactor: 3, mobile: true, touch: true });
  try {
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, right: 0, bottom: 34, left: 0 } });
  } catch (e) {
    console.log(`notch: not checked, this Chromium cannot emulate safe-area insets (${e.message})`);
    await page.close();
    return;
  }
  await page.goto(`${url}?seed=5`);
  await waitFor(page, 'the menu with a notch', (q) => q.screen && q.screen.name === 'menu', 60000);
  const insetsOf = (dump) => {
    const { height, pixelRatio, safeArea } = dump.screen;
    return [safeArea.y / pixelRatio, (height - safeArea.y - safeArea.height) / pixelRatio];
  };
  for (const moment of ['menu', 'play']) {
    if (moment === 'play') {
      await page.tap(195, 422);
      await waitFor(page, 'the run with a notch', (q) => q.state && q.state.state === 'Playing', 10000);
    }
    const dump = await checkDump(page, `${moment} at 390x844 with a notch`, []);
    const [top, bottom] = insetsOf(dump);
    if (Math.abs(top - 47) > 0.5 || Math.abs(bottom - 34) > 0.5)
      fail(`${moment} with a notch: the safe area leaves ${top.toFixed(1)} and ${bottom.toFixed(1)} CSS px, not 47 and 34`);
    const { safeArea } = dump.screen;
    for (const e of dump.elements.filter((e) => e.taps))
      if (e.rect.y < safeArea.y || e.rect.y + e.rect.height > safeArea.y + safeArea.height + 0.05)
        fail(`${moment} with a notch: ${e.path} lies in the inset`);
  }
  console.log('notch: the safe area is the emulated 47/34 CSS px insets; no control in them');
  await page.close();
}

// What the page shows over the game: a notice, and whether the game stopped.
const shown = (page) => page.evaluate(() => ({
  notice: document.getElementById('notice').style.display === 'block' ? document.getElementById('notice').textContent : '',
  stopped: document.getElementById('message').className === 'stopped',
  message: document.getElementById('message').textContent,
}));

// Bad input from a link or the store: a page parameter the game cannot use is shown and left out, the
// game starting without it (once a black canvas without a word); a second corrupt save is kept beside the
// first (once it replaced it); a stored colour that is not a colour plays with its default (once the page
// stopped at frame 1) and the save is kept.
async function badInput(page, url) {
  const params = [['seed', '-1'], ['seed', 'NaN'], ['seed', '1e99'], ['seed', ''], ['autoplay', 'GOOD'],
                  ['autoplay', ''], ['autoplay', '%FF'], ['scene', 'NoSuchScene'],
                  ['scene', '..%2Ftemplates%2FMain%2FPlayer'], ['scene', '%3Cb%3EBIG%3C%2Fb%3E']];
  for (const [name, value] of params) {
    await page.goto(`${url}?${name}=${value}`);
    const q = await waitFor(page, `the menu with ?${name}=${value}`, (s) => s.screen && s.screen.name === 'menu' && s.frame > 5, 60000);
    const later = await waitFor(page, `frames after ?${name}=${value}`, (s) => s.frame > q.frame + 5, 10000);
    const seen = await shown(page);
    if (seen.stopped) fail(`?${name}=${value} stopped the game: ${seen.message}`);
    if (!seen.notice.includes(`?${name}=`)) fail(`?${name}=${value} gave no notice on the page (got "${seen.notice}")`);
    console.log(`?${name}=${value}: "${seen.notice}"; the game answers at frame ${later.frame}`);
  }
  const key = 'spotlight-run/prefs';
  const store = (v) => page.evaluate(`() => localStorage.setItem(${JSON.stringify(key)}, ${JSON.stringify(v)})`);
  const stored = (k) => page.evaluate(`() => localStorage.getItem(${JSON.stringify(k)})`);
  await store('{oops');
  await page.reload();
  await waitFor(page, 'the menu after a second corrupt save', (s) => s.screen && s.screen.name === 'menu', 60000);
  const kept = [await stored(key + '.corrupt'), await stored(key + '.corrupt.1')];
  if (kept[0] !== '{"Level": 2, broken' || kept[1] !== '{oops')
    fail(`each corrupt save should be kept under a number of its own, got ${JSON.stringify(kept)}`);
  const colour = '{"PlayerCol": "x", "Level": 1}';
  await store(colour);
  await page.goto(`${url}?autoplay=good&seed=3`);
  const run = await waitFor(page, 'a run with a stored colour that is not a colour', (s) => s.state && s.state.state === 'Playing', 60000);
  await sleep(3000);
  const after = await query(page);
  if (!after || after.state.state !== 'Playing' || after.frame <= run.frame + 30)
    fail(`a stored colour that is not a colour should play on, got ${JSON.stringify(after && after.state)} at frame ${after && after.frame}`);
  const copy = await stored(key + '.corrupt.2');
  if (copy !== colour) fail(`the store with the bad colour should be kept beside, got ${copy}`);
  console.log(`a stored colour "x": still playing at frame ${after.frame}, the store kept as prefs.corrupt.2`);

  // A lone UTF-16 surrogate typed into the name box (a broken paste, some input methods) is typed as
  // U+FFFD: the name is stored as valid text and the page plays on (once the next save threw and the
  // page froze).
  await page.evaluate(() => localStorage.removeItem('spotlight-run/prefs'));
  await page.goto(url);
  await waitFor(page, 'the menu before typing a surrogate', (s) => s.screen && s.screen.name === 'menu' && s.frame > 5, 60000);
  const dump = await uiDump(page);
  const field = dump.elements.find((e) => e.path === '/Canvas/Menu/PlayerName');
  if (!field) fail('the name field is not in the UI dump');
  const css = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y };
  });
  const ratio = dump.screen.pixelRatio;
  await page.tap(css.x + (field.rect.x + field.rect.width / 2) / ratio, css.y + (field.rect.y + field.rect.height / 2) / ratio);
  await sleep(300);
  const typed = await page.evaluate(() => {
    const box = document.activeElement;
    if (!box || box.tagName !== 'INPUT') return false;
    box.value = 'Mia\uD800';
    box.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: box.value }));
    box.blur();
    return true;
  });
  if (!typed) fail('a tap on the name field did not give the page\'s text box the keys');
  const before = await query(page);
  await page.tap(css.x + 180, css.y + 400);
  const started = await waitFor(page, 'a run with a surrogate in the name', (s) => s.state && s.state.state === 'Playing', 10000);
  const named = await waitFor(page, 'frames after the surrogate', (s) => s.frame > started.frame + 30, 10000);
  const savedName = JSON.parse((await stored(key)) || '{}').PlayerName;
  if (named.prefs.PlayerName !== 'Mia\uFFFD' || savedName !== 'Mia\uFFFD')
    fail(`a lone surrogate should be typed as U+FFFD, got ${JSON.stringify(named.prefs.PlayerName)} (stored ${JSON.stringify(savedName)}) after ${JSON.stringify(before.prefs && before.prefs.PlayerName)}`);
  console.log(`a lone surrogate in the name: stored as "Mia\uFFFD", still playing at frame ${named.frame}`);
}

// The loading bar on a slow link (about 1.6 Mbit/s, 150 ms round trips, as a phone's weak 3G): it shows
// the whole download (the script, the wasm and the data file together), so it rises in many steps and
// never back, reaches full once the last byte is in, and the page then plays. The service worker is
// bypassed, so every byte comes over the slowed network. A screenshot half way, with SCREENSHOT_DIR.
async function slowLoad(browser, url) {
  const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 2, mobile: true, touch: true });
  try {
    await page.send('Network.enable');
    await page.send('Network.setBypassServiceWorker', { bypass: true });
    await page.send('Network.setCacheDisabled', { cacheDisabled: true });
    await page.send('Network.emulateNetworkConditions',
                    { offline: false, latency: 150, downloadThroughput: 200 * 1024, uploadThroughput: 96 * 1024 });
    // Every width the bar takes, with the time and the loading text, from the page's first script on.
    await page.addInitScript(() => {
      window.__srBar = [];
      const start = performance.now();
      const watch = () => {
        const bar = document.querySelector('#progress > div');
        if (!bar) return requestAnimationFrame(watch);
        new MutationObserver(() => window.__srBar.push({ at: performance.now() - start, width: parseFloat(bar.style.width),
                                                         text: document.getElementById('message').textContent }))
          .observe(bar, { attributes: true, attributeFilter: ['style'] });
      };
      watch();
    });
    const t0 = Date.now();
    await page.goto(url);
    let shot = false;
    for (;;) {
      const q = await query(page).catch(() => null);
      if (q && q.screen && q.screen.name === 'menu' && q.frame > 5) break;
      const bar = await page.evaluate(() => window.__srBar);
      if (!shot && shotDir && bar.length && bar[bar.length - 1].width >= 40 && bar[bar.length - 1].width < 80) {
        await page.screenshot(path.join(shotDir, 'web-loading.png'));
        shot = true;
      }
      if (Date.now() - t0 > 90000) fail(`the slowed page did not reach its menu; the bar: ${JSON.stringify(bar.slice(-3))}`);
      await sleep(100);
    }
    const bar = await page.evaluate(() => window.__srBar);
    const widths = bar.map((b) => b.width);
    for (let i = 1; i < widths.length; ++i)
      if (!(widths[i] >= widths[i - 1])) fail(`the loading bar went back from ${widths[i - 1]} % to ${widths[i]} %`);
    if (widths[widths.length - 1] !== 100) fail(`the loading bar ended at ${widths[widths.length - 1]} %, not full`);
    const between = widths.filter((w) => w > 0 && w < 100).length;
    if (between < 10) fail(`the loading bar took only ${between} steps between empty and full on a slow link`);
    const half = bar.find((b) => b.width >= 50);
    if (!/^Loading\.\.\. \d+ %$/.test(half.text)) fail(`the loading text should give the share, got "${half.text}"`);
    const playing = await waitFor(page, 'frames after the slow load', (q) => q.frame > 30, 20000);
    console.log(`slow link: ${(Date.now() - t0)} ms to the menu; the bar rose in ${between} steps, ` +
                `half at ${Math.round(half.at)} ms ("${half.text}"), full at ${Math.round(bar[bar.length - 1].at)} ms; ` +
                `frame ${playing.frame} drawn after it`);
  } finally {
    await page.close();
  }
}

// Taps the canvas as soon as the page can take a touch and goes on tapping until the run starts, as an
// impatient player would. Resolves with the times, from t0, of the first drawn frame seen and of the
// tap that started the run.
async function firstAcceptedTap(page, t0, timeoutMs) {
  let firstFrameMs = null;
  const look = async () => {
    const q = await query(page).catch(() => null);
    if (q && q.drawn && firstFrameMs === null) firstFrameMs = Date.now() - t0;
    return q && q.state && q.state.state === 'Playing';
  };
  for (;;) {
    await look();
    const box = firstFrameMs === null ? null : await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height * 0.7 };
    });
    if (box) {
      const at = Date.now() - t0;
      await page.tap(box.x, box.y);
      // The tap reaches the game in its next frame: look twice before tapping again.
      if (await look()) return { firstFrameMs, firstTapMs: at };
      await sleep(20);
      if (await look()) return { firstFrameMs, firstTapMs: at };
    }
    if (Date.now() - t0 > timeoutMs) fail('no tap was taken');
    await sleep(10);
  }
}

// Animation frames the page runs in countMs after warmMs (the game draws one frame in each).
function countFrames(page, warmMs, countMs) {
  return page.evaluate(`() => new Promise((resolve) => {
    let start = null, frames = 0;
    const first = performance.now();
    function tick(now) {
      if (start === null) { if (now - first >= ${warmMs}) start = now; }
      else { frames++; if (now - start >= ${countMs}) { resolve({ fps: frames * 1000 / (now - start), frames }); return; } }
      requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  })`);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

// The game's frame rate while the bot plays, at 360x640 and pixel ratio 2; beside it, when a reference
// folder is given, the plain WebGL 2 scene of the game's weight, alternating, three rounds each.
async function measureFrameRate(browser, url) {
  const referenceDir = process.env.SR_WEBGL_REFERENCE;
  const reference = referenceDir ? await startPlainServer(path.resolve(referenceDir)) : null;
  try {
    const game = [], ref = [];
    for (let round = 0; round < (reference ? 3 : 1); ++round) {
      const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 2, mobile: true, touch: true });
      await page.goto(`${url}?autoplay=good&seed=5`);
      await waitFor(page, 'the run (frame rate)', (q) => q.state && q.state.state === 'Playing', 60000);
      game.push((await countFrames(page, 1000, 10000)).fps);
      await page.close();
      if (!reference) break;
      const refPage = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 2, mobile: true });
      await refPage.goto(`${reference.url}c.html`);
      ref.push((await countFrames(refPage, 1000, 10000)).fps);
      await refPage.close();
    }
    const result = { gameFps: +median(game).toFixed(1), games: game.map((f) => +f.toFixed(1)) };
    if (reference) {
      result.referenceFps = +median(ref).toFixed(1);
      result.references = ref.map((f) => +f.toFixed(1));
      result.ratio = +(result.gameFps / result.referenceFps).toFixed(3);
    }
    console.log(`frame rate at 360x640, ratio 2: ${JSON.stringify(result)}`);
    if (reference && result.ratio < 0.9)
      fail(`the game ran at ${result.gameFps} fps, under 90 % of the reference page's ${result.referenceFps}`);
    return result;
  } finally {
    reference?.server.kill();
  }
}

async function drag(page, from, to, steps) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await page.touch('touchStart', point(from));
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await page.touch('touchMove', point(p));
    await sleep(30);
  }
  await page.touch('touchEnd', []);
}

const { server, url } = await startServer();
let browser;
try {
  browser = await Browser.launch({ executablePath: findChromium(),
                                   args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
  console.log(`Node ${process.version}, ${browser.version}`);
  const files = await checkServing(url);
  const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 1.5, mobile: true, touch: true });
  // The tab's first document starts the browser's page process; a player's browser has one running.
  // A page of the same server first (a 404), so that the start-up times below are the game's own.
  await page.goto(`${url}warm-up`);
  const errors = [];
  page.on('Runtime.exceptionThrown', (e) =>
    errors.push(e.exceptionDetails.exception?.description || e.exceptionDetails.text));
  const requests = recordRequests(page, new URL(url).origin);
  await page.send('Network.enable');

  // The phone's vibrator, recorded: what the game asks of navigator.vibrate on each page.
  await page.addInitScript(() => {
    window.__srVibrations = [];
    navigator.vibrate = (pattern) => { window.__srVibrations.push(pattern); return true; };
  });

  // Start-up: the first drawn frame and the first tap the game takes, tapping from the first frame on.
  const t0 = Date.now();
  await page.goto(`${url}?seed=5`);
  const { firstFrameMs, firstTapMs } = await firstAcceptedTap(page, t0, 60000);
  const menu = await query(page);
  console.log(`first frame seen ${firstFrameMs} ms after navigation, first tap taken ${firstTapMs} ms after it`);
  // The aim is under a second (docs/performance.md has the figures); a loaded machine may miss it, but
  // never by the boot scene's 2-second wait for a remote configuration, which the page does not have.
  if (firstTapMs >= 2000) fail(`the first tap was taken only ${firstTapMs} ms after navigation (aim: under 1 s)`);
  checkLoads(requests(), files);
  await page.send('Network.disable');
  if (menu.screenWidth !== 540 || menu.screenHeight !== 960)
    fail(`the canvas should follow its CSS size times the pixel ratio (540x960), got ${menu.screenWidth}x${menu.screenHeight}`);

  // Steer with a drag towards the good gate of the first pair, as a player who reads the gates would
  // ("GreenDoor": good gate on the right, "RedDoor": on the left).
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const centre = { x: box.x + box.width / 2, y: box.y + box.height * 0.7 };
  const playing = await waitFor(page, 'the run to start', (q) => q.state && q.state.state === 'Playing' && q.gateAhead, 10000);
  // Browsers hold audio until a gesture: the first tap must have started the audio context.
  const heard = await waitFor(page, 'the audio context to run after the first tap', (q) => q.audio === 'running', 5000);
  console.log(`audio after the first tap: ${heard.audio} (before: ${menu.audio})`);
  const side = playing.gateAhead.name === 'GreenDoor' ? 1 : -1;
  await drag(page, centre, { x: centre.x + side * box.width * 0.12, y: centre.y }, 8);
  const gate = await waitFor(page, 'a gate', (q) => q.gate !== null, 60000);
  const changed = await query(page);
  console.log(`gate: ${JSON.stringify(gate.gate)}; followers: ${JSON.stringify(changed.followers)}`);
  if (!gate.gate.good) fail(`the drag should have steered into the good gate (${JSON.stringify(gate.gate)})`);
  if (!changed.followers || changed.followers.followers <= 0) fail('the good gate did not change the followers');
  await checkDump(page, 'play at 360x640', ['/Canvas/Hud/PauseButton', '/Canvas/TextParent/Followers']);
  if (shotDir) await page.screenshot(path.join(shotDir, 'web-play.png'));
  // A good gate vibrates (pause 0, then 20 ms, 20 ms) while vibration is on, as it is by default.
  const shaken = await page.evaluate(() => window.__srVibrations);
  if (!shaken.some((v) => JSON.stringify(v) === '[0,20,20]'))
    fail(`the good gate did not vibrate: ${JSON.stringify(shaken)}`);
  // With the player's vibration switch off, a whole level vibrates nothing.
  await page.evaluate(() => {
    const key = 'spotlight-run/prefs', stored = JSON.parse(localStorage.getItem(key) || '{}');
    stored.IsVibration = 0;
    localStorage.setItem(key, JSON.stringify(stored));
  });

  // Let the bot finish the level so that progress is stored, then reload and look for it.
  await page.goto(`${url}?autoplay=good&seed=3`);
  const done = await waitFor(page, 'the stored next level', (q) => q.prefs && q.prefs.Level >= 2, 150000);
  const level = done.prefs.Level;
  const quiet = await page.evaluate(() => window.__srVibrations);
  if (done.prefs.IsVibration !== 0 || quiet.length)
    fail(`vibration off, yet the level vibrated: ${JSON.stringify(quiet)} (stored ${done.prefs.IsVibration})`);
  console.log(`vibration: ${JSON.stringify(shaken)} at the first gate; none in a level with it off`);
  await page.reload();
  const back = await waitFor(page, 'the menu after the reload', (q) => q.screen && q.screen.name === 'menu', 60000);
  await checkDump(page, 'menu at 360x640', ['/Canvas/Menu/PlayerName', '/Canvas/Menu/SettingsButton']);
  if (shotDir) await page.screenshot(path.join(shotDir, 'web-menu.png'));
  if (back.prefs.Level !== level) fail(`level ${level} was not remembered after the reload (got ${back.prefs.Level})`);
  console.log(`level ${level} remembered after the reload`);
  // A corrupt saved value falls back to the defaults and is kept aside, never lost.
  await page.evaluate(() => localStorage.setItem('spotlight-run/prefs', '{"Level": 2, broken'));
  await page.reload();
  const fresh = await waitFor(page, 'the menu after a corrupt save', (q) => q.screen && q.screen.name === 'menu', 60000);
  if (fresh.prefs.Level !== undefined) fail(`a corrupt save should give the defaults, got ${JSON.stringify(fresh.prefs)}`);
  const aside = await page.evaluate(() => localStorage.getItem('spotlight-run/prefs.corrupt'));
  if (aside !== '{"Level": 2, broken') fail(`the corrupt save was not kept aside (got ${aside})`);
  console.log('corrupt save: defaults used, old value kept aside');
  await badInput(page, url);
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
  await slowLoad(browser, url);

  await checkNotch(browser, url);

  // Without WebGL 2 the page says so instead of showing a blank canvas.
  const noGl = await browser.newPage();
  await noGl.addInitScript(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
    };
  });
  await noGl.goto(url);
  const message = await noGl.evaluate(() => document.getElementById('message').textContent);
  if (!/needs WebGL 2/.test(message)) fail(`no WebGL 2 message shown (got "${message}")`);
  console.log('without WebGL 2: the page explains');
  // The frame rate is counted with no other tab of this test open: a headless browser keeps drawing
  // every tab, and the game on its menu in another one would share the software rasteriser.
  await page.close();
  await noGl.close();
  const frameRate = await measureFrameRate(browser, url);
  console.log(JSON.stringify({ firstFrameMs, firstTapMs, ...frameRate }));
  console.log('PASS');
} finally {
  await browser?.close();
  server.kill();
}

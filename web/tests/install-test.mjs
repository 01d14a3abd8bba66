// The page as an installed app, in the system's Chromium:
//   node install-test.mjs PAGE_DIR [DESKTOP_BINARY]
// 1. The page installs: its manifest parses (as Chromium reads it) with name, short name, portrait
//    orientation, colours and 192 and 512 px PNG icons of those sizes, and the service worker
//    activates with every file of the release in its cache.
// 2. Offline: with the test's server stopped, the page loads again and the bot plays a level through.
// 3. A new release: the page rebuilt (web/make-page.py) from the same build with a changed wasm is
//    served on the same address; the next load runs the new wasm, the worker's cache holds the new
//    release and not the old, and offline the new one plays.
// 4. With DESKTOP_BINARY: a play recorded in the page (?record=1) replays headless on the desktop
//    (`--headless --input FILE`) to the event stream the page saw, byte for byte.
// Exits non-zero on the first failed check.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, findChromium, sleep } from './chromium.mjs';
import { fail, query, serveGame as serve, stopServer as stop, waitFor } from './game-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(process.argv[2] || '.');
const desktop = process.argv[3] ? path.resolve(process.argv[3]) : '';
const buildOutput = path.join(pageDir, '..', 'game');  // what web/make-page.py made the page from

// The worker's caches: name -> the paths each holds.
const cacheContents = (page) => page.evaluate(async () => {
  const out = {};
  for (const k of await caches.keys()) out[k] = (await (await caches.open(k)).keys()).map((r) => new URL(r.url).pathname);
  return out;
});

// The file names the page holds for a release: the worker's list, read from its sw.js.
function releaseOf(folder) {
  const sw = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const release = /const RELEASE = "([0-9a-f]+)"/.exec(sw);
  const files = /const FILES = (\[[^\]]*\])/.exec(sw);
  if (!release || !files) fail(`${folder}/sw.js names no release or files`);
  return { release: release[1], files: JSON.parse(files[1]) };
}

const wasmOf = (folder) => fs.readdirSync(folder).find((f) => /^spotlight-run\.[0-9a-f]{12}\.wasm$/.test(f));

// Waits until the worker controls the page and its cache is exactly the release's files.
async function waitForRelease(page, folder, timeoutMs) {
  const { release, files } = releaseOf(folder);
  const want = files.map((f) => (f === './' ? '/' : `/${f}`)).sort();
  const start = Date.now();
  for (;;) {
    const state = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      const script = (w) => w && `${new URL(w.scriptURL).pathname} ${w.state}`;
      return { active: reg && reg.active && reg.active.state, controlled: !!navigator.serviceWorker.controller,
               installing: reg && script(reg.installing), waiting: reg && script(reg.waiting) };
    });
    const caches = await cacheContents(page);
    const names = Object.keys(caches);
    const held = (caches[`spotlight-run-${release}`] || []).filter((p) => p !== '/DejaVuSans.ttf').sort();
    if (state.active === 'activated' && state.controlled && names.length === 1 &&
        JSON.stringify(held) === JSON.stringify(want))
      return { release, names, held };
    if (Date.now() - start > timeoutMs)
      fail(`the worker of release ${release} did not take over: ${JSON.stringify(state)}, caches ${JSON.stringify(caches)}`);
    await sleep(200);
  }
}

function pngSize(buffer) {
  if (buffer.length < 24 || buffer.toString('latin1', 1, 4) !== 'PNG') return null;
  return { width: buffer.readUInt32BE(16), height: buffer.readUInt32BE(20) };
}

// 1. The manifest as Chromium parses it, and its icons.
async function checkManifest(page, url, folder) {
  const { url: manifestUrl, errors, data } = await page.send('Page.getAppManifest');
  if (!manifestUrl || !data) fail('the page links no manifest');
  if (errors && errors.length) fail(`the manifest has errors: ${JSON.stringify(errors)}`);
  const m = JSON.parse(data);
  for (const [key, want] of [['name', 'Spotlight Run'], ['short_name', 'Spotlight'], ['orientation', 'portrait']])
    if (m[key] !== want) fail(`manifest ${key}: expected "${want}", got "${m[key]}"`);
  for (const key of ['theme_color', 'background_color'])
    if (!/^#[0-9a-f]{6}$/i.test(m[key] || '')) fail(`manifest ${key}: expected a colour, got "${m[key]}"`);
  for (const size of [192, 512]) {
    const icon = (m.icons || []).find((i) => i.sizes === `${size}x${size}`);
    if (!icon || icon.type !== 'image/png') fail(`the manifest has no ${size}x${size} PNG icon`);
    const got = pngSize(fs.readFileSync(path.join(folder, icon.src)));
    if (!got || got.width !== size || got.height !== size) fail(`${icon.src} is ${JSON.stringify(got)}, not ${size}x${size}`);
  }
  console.log(`manifest: "${m.name}" (${m.short_name}), ${m.orientation}, ${m.theme_color}, icons ${m.icons.map((i) => i.sizes).join(' ')}`);
}

// Chromium's own verdict, once the worker runs. The test's tab lives in a fresh browser context, which
// Chromium counts as incognito: that reason is the test's, not the page's.
async function checkInstallable(page) {
  const installability = await page.send('Page.getInstallabilityErrors').catch(() => null);
  if (!installability) return console.log("installability: this Chromium does not say");
  const reasons = installability.installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  if (reasons.length) fail(`Chromium finds the page not installable: ${reasons.join(', ')}`);
  console.log('installability: Chromium finds nothing against installing the page');
}

async function playsALevel(page, what) {
  await waitFor(page, `${what}: the first frame`, (q) => q.drawn, 30000);
  await waitFor(page, `${what}: the bot to complete a level`, (q) => q.state && q.state.state === 'LevelCompleted', 240000, 500);
}

const loadedWasm = (page) => page.evaluate(() =>
  performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname).filter((p) => p.endsWith('.wasm')));

// 3. A new release: the same build's files with one more custom section in the wasm (a changed
// binary that still runs), made into a page by web/make-page.py.
function rebuildWithChangedWasm(into) {
  const src = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-release-'));
  for (const f of ['index.html', 'spotlight-run.js', 'spotlight-run.wasm', 'spotlight-run.data', 'DejaVuSans.ttf',
                   'icon-192.png', 'icon-512.png'])
    fs.copyFileSync(path.join(buildOutput, f), path.join(src, f));
  const name = Buffer.from('sr-release'), payload = Buffer.from(`test ${Date.now()}`);
  const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
  const section = Buffer.concat([Buffer.from([0, body.length]), body]);  // id 0: custom; size < 128
  fs.appendFileSync(path.join(src, 'spotlight-run.wasm'), section);
  const made = spawnSync('python3', [path.join(here, '..', 'make-page.py'), src, into], { encoding: 'utf8' });
  fs.rmSync(src, { recursive: true, force: true });
  if (made.status !== 0) fail(`make-page.py failed: ${made.stderr}`);
}

// 4. A play recorded in the page, replayed by the desktop build.
async function checkRecording(browser, url) {
  const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 1.5, mobile: true, touch: true });
  await page.goto(`${url}?record=1&seed=9`);
  await waitFor(page, 'the recording page to draw', (q) => q.drawn && q.state, 30000);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height * 0.7, w: r.width };
  });
  for (let i = 0; i < 40; ++i) {
    await page.tap(box.x, box.y);
    if ((await query(page)).state.state === 'Playing') break;
    await sleep(100);
  }
  await page.touch('touchStart', [{ x: box.x, y: box.y, id: 1 }]);
  for (let i = 1; i <= 10; ++i) {
    await page.touch('touchMove', [{ x: box.x + (box.w * 0.3 * i) / 10, y: box.y, id: 1 }]);
    await sleep(30);
  }
  await page.touch('touchEnd', []);
  // Played on through the first gate pair, or for 900 frames (where the drag left her, she may have
  // met something else first).
  await waitFor(page, 'the recorded play to pass a gate or 900 frames', (q) => q.gate || q.frame >= 900, 180000);
  // Read between two frames: the recording and the stream cover the same frames.
  const { recording, stream } = await page.evaluate(() => ({
    recording: Module.ccall('sr_recording', 'string', [], []),
    stream: Module.ccall('sr_event_lines', 'string', [], []),
  }));
  await page.close();
  const rec = JSON.parse(recording);
  if (!rec.pointer.some((s) => s.action === 'down')) fail('the page recorded no press');
  if (!/"state":"Playing"/.test(stream)) fail('the recorded play did not start a run');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-web-recording-'));
  try {
    fs.writeFileSync(path.join(dir, 'recording.json'), recording);
    // The page reads the analytics stand-in's configuration from its data file; the desktop from the file.
    const replay = spawnSync(desktop, ['--headless', '--input', path.join(dir, 'recording.json'),
                                       '--remote-config', path.join(here, '..', 'remote-config.json'), '--prefs',
                                       path.join(dir, 'prefs.json'), '--events', path.join(dir, 'replay.jsonl')],
                             { encoding: 'utf8' });
    if (replay.status !== 0) fail(`the desktop replay failed: ${replay.stderr}`);
    const replayed = fs.readFileSync(path.join(dir, 'replay.jsonl'), 'utf8');
    if (replayed !== stream) {
      const a = stream.split('\n'), b = replayed.split('\n');
      const at = a.findIndex((line, i) => line !== b[i]);
      fail(`the desktop replay's stream differs from the page's at line ${at + 1}:\n  page:    ${a[at]}\n  desktop: ${b[at]}`);
    }
    console.log(`recording: ${rec.frames} frames, ${rec.pointer.length} pointer steps from the page replay on the desktop ` +
                `to the same ${stream.split('\n').length - 1} events (${/"type":"gate"/.test(stream) ? 'a gate passed' : 'no gate yet'})`);
    fs.rmSync(dir, { recursive: true, force: true });
  } catch (e) {
    console.error(`the recording, the page's stream and the replay's are kept in ${dir}`);
    fs.writeFileSync(path.join(dir, 'page.jsonl'), stream);
    throw e;
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-install-'));
const first = path.join(work, 'first'), second = path.join(work, 'second');
fs.cpSync(pageDir, first, { recursive: true });
let site = await serve(first);
const browser = await Browser.launch({ executablePath: findChromium() });
try {
  const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: 1.5, mobile: true, touch: true });
  const address = `${site.url}?autoplay=good&seed=3`;
  await page.goto(address);
  await checkManifest(page, site.url, first);
  const installed = await waitForRelease(page, first, 30000);
  console.log(`installed: release ${installed.release}, ${installed.held.length} files cached`);
  await checkInstallable(page);

  await stop(site);
  await page.goto(address);
  await playsALevel(page, 'offline');
  const offlineWasm = await loadedWasm(page);
  if (offlineWasm.join() !== `/${wasmOf(first)}`) fail(`offline the page ran ${offlineWasm}, not ${wasmOf(first)}`);
  console.log(`offline: with the server stopped the page loaded and the bot completed a level (${offlineWasm})`);

  rebuildWithChangedWasm(second);
  if (wasmOf(second) === wasmOf(first)) fail('the changed wasm kept its name');
  site = await serve(second, site.port);
  await page.goto(address);
  await waitFor(page, 'the new release to draw', (q) => q.drawn, 30000);
  const newWasm = await loadedWasm(page);
  if (newWasm.join() !== `/${wasmOf(second)}`) fail(`after the new release the page ran ${newWasm}, not /${wasmOf(second)}`);
  const updated = await waitForRelease(page, second, 30000);
  if (updated.held.includes(`/${wasmOf(first)}`)) fail('the old wasm is still cached');
  await stop(site);
  site = null;
  await page.goto(address);
  await waitFor(page, 'offline, the new release to start a run', (q) => q.state && q.state.state === 'Playing', 60000);
  const offlineNew = await loadedWasm(page);
  if (offlineNew.join() !== `/${wasmOf(second)}`) fail(`offline after the update the page ran ${offlineNew}`);
  console.log(`update: the next load ran ${newWasm}; the cache holds release ${updated.release} only; offline it plays`);
  await page.close();

  if (desktop) {
    site = await serve(first);
    await checkRecording(browser, site.url);
  }
  console.log('install test: PASS');
} finally {
  await browser.close();
  if (site) await stop(site);
  fs.rmSync(work, { recursive: true, force: true });
}

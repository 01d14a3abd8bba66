// Plays the web build in the system's Chromium, as a phone player would:
//   node browser-test.mjs BUILD_DIR [SCREENSHOT_DIR]
// Loads the page, taps to start, drags to steer, waits for a gate to change the followers, lets the
// autoplay bot finish the level, reloads, and checks the level is remembered. Prints timings and
// exits non-zero on the first failed check.
import { chromium } from 'playwright-core';
import { execSync, spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = path.resolve(process.argv[2] || '.');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : '';

function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execSync(`command -v ${name}`).toString().trim(); } catch { /* next */ }
  }
  fail('no chromium on PATH (install Debian\'s chromium or set CHROMIUM)');
}

async function startServer() {
  const server = spawn('python3', [path.join(here, '..', 'serve.py'), buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = /http:\/\/\S+/.exec(d.toString()); if (m) resolve(m[0]); });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server, url };
}

const query = (page) => page.evaluate(() =>
  (window.Module && Module.ccall && Module.calledRun) ? JSON.parse(Module.ccall('sr_query', 'string', [], [])) : null);

async function waitFor(page, what, test, timeoutMs) {
  const start = Date.now();
  for (;;) {
    const q = await query(page).catch(() => null);
    if (q && test(q)) return q;
    if (Date.now() - start > timeoutMs) fail(`timed out waiting for ${what}; last status: ${JSON.stringify(q)}`);
    await page.waitForTimeout(100);
  }
}

async function drag(cdp, from, to, steps) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 30));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const { server, url } = await startServer();
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run'];
const browser = await chromium.launch({ executablePath: findChromium(), args });
try {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  // Start-up: first drawn frame, then the menu (the first frame that takes a tap).
  const t0 = Date.now();
  await page.goto(`${url}?seed=5`);
  await waitFor(page, 'the first frame', (q) => q.drawn, 60000);
  const firstFrameMs = Date.now() - t0;
  const menu = await waitFor(page, 'the menu', (q) => q.screen && q.screen.name === 'menu', 60000);
  const interactiveMs = Date.now() - t0;
  console.log(`first frame after ${firstFrameMs} ms, menu (interactive) after ${interactiveMs} ms`);
  if (menu.screenWidth !== 540 || menu.screenHeight !== 960)
    fail(`the canvas should follow its CSS size times the pixel ratio (540x960), got ${menu.screenWidth}x${menu.screenHeight}`);
  if (shotDir) await page.screenshot({ path: path.join(shotDir, 'web-menu.png') });

  // Tap to start, then steer with a drag towards the good gate of the first pair, as a player who
  // reads the gates would ("GreenDoor": good gate on the right, "RedDoor": on the left).
  const box = await page.locator('#canvas').boundingBox();
  const centre = { x: box.x + box.width / 2, y: box.y + box.height * 0.7 };
  await page.touchscreen.tap(centre.x, centre.y);
  const playing = await waitFor(page, 'the run to start', (q) => q.state && q.state.state === 'Playing' && q.gateAhead, 10000);
  const side = playing.gateAhead.name === 'GreenDoor' ? 1 : -1;
  const cdp = await context.newCDPSession(page);
  await drag(cdp, centre, { x: centre.x + side * box.width * 0.12, y: centre.y }, 8);
  const gate = await waitFor(page, 'a gate', (q) => q.gate !== null, 60000);
  const changed = await query(page);
  console.log(`gate: ${JSON.stringify(gate.gate)}; followers: ${JSON.stringify(changed.followers)}`);
  if (!gate.gate.good) fail(`the drag should have steered into the good gate (${JSON.stringify(gate.gate)})`);
  if (!changed.followers || changed.followers.followers <= 0) fail('the good gate did not change the followers');
  if (shotDir) await page.screenshot({ path: path.join(shotDir, 'web-play.png') });

  // Let the bot finish the level so that progress is stored, then reload and look for it.
  await page.goto(`${url}?autoplay=good&seed=3`);
  const done = await waitFor(page, 'the stored next level', (q) => q.prefs && q.prefs.Level >= 2, 150000);
  const level = done.prefs.Level;
  await page.reload();
  const back = await waitFor(page, 'the menu after the reload', (q) => q.screen && q.screen.name === 'menu', 60000);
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
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);

  // Without WebGL 2 the page says so instead of showing a blank canvas.
  const noGl = await context.newPage();
  await noGl.addInitScript(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
    };
  });
  await noGl.goto(url);
  const message = await noGl.locator('#message').textContent();
  if (!/needs WebGL 2/.test(message)) fail(`no WebGL 2 message shown (got "${message}")`);
  console.log('without WebGL 2: the page explains');
  console.log(JSON.stringify({ firstFrameMs, interactiveMs }));
  console.log('PASS');
} finally {
  await browser.close();
  server.kill();
}

// The web frame's headroom: the game's frame rate beside the reference page of the game's weight
// (c.html of the webgl-limit pages), in one headless Chromium with software GL, uncapped (vsync and
// the frame-rate limit off, so each counts as many frames as it can draw), at 360x640 CSS pixels and
// device pixel ratios 1 and 2, alternating game and reference page, each in a fresh tab with nothing
// else open; then the game alone at ratio 1 with the CPU slowed 4x (the DevTools protocol's
// Emulation.setCPUThrottlingRate), as a slow phone, with its frame times. Medians of the rounds.
//
//   node bench/web/frame-rate.mjs PAGE_DIR REFERENCE_DIR [ROUNDS] [SHOT_DIR]
//   node bench/web/frame-rate.mjs build-web/page /work/shared/peers/webgl-limit 3
//
// SR_CAPPED=1 leaves vsync on (60 Hz), as the browser test counts. SR_BEFORE=PAGE_DIR adds an older build
// of the page to each round (before the game, then the reference), for before/after figures from one
// browser run. SR_RATIOS=1,2,3 picks the pixel ratios (1 and 2 by default).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, findChromium, sleep } from '../../web/tests/chromium.mjs';
import { query } from '../../web/tests/game-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageArg, refArg, roundsArg, shotArg] = process.argv.slice(2);
if (!pageArg || !refArg) {
  console.error('usage: node frame-rate.mjs PAGE_DIR REFERENCE_DIR [ROUNDS] [SHOT_DIR]');
  process.exit(2);
}
const rounds = +(roundsArg || 3);
const ratios = (process.env.SR_RATIOS || '1,2').split(',').map(Number);

function serve(args, pattern, toUrl) {
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = pattern.exec(d.toString()); if (m) resolve({ server, url: toUrl(m) }); });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
}

// Frames counted for countMs after warmMs, with the median and 95th percentile of their times.
function countFrames(page, warmMs, countMs) {
  return page.evaluate(`() => new Promise((resolve) => {
    let start = null, last = null;
    const times = [], first = performance.now();
    function tick(now) {
      if (start === null) { if (now - first >= ${warmMs}) { start = now; last = now; } }
      else {
        times.push(now - last); last = now;
        if (now - start >= ${countMs}) {
          const s = [...times].sort((a, b) => a - b);
          resolve({ fps: times.length * 1000 / (now - start), medianMs: s[s.length >> 1], p95Ms: s[Math.floor(s.length * 0.95)] });
          return;
        }
      }
      requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  })`);
}


async function gamePage(browser, url, ratio) {
  const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: ratio, mobile: true, touch: true });
  await page.goto(`${url}?autoplay=good&seed=5`);
  for (const t0 = Date.now(); ;) {
    const q = await query(page).catch(() => null);
    if (q && q.state && q.state.state === 'Playing') return page;
    if (Date.now() - t0 > 60000) throw new Error('the run did not start');
    await sleep(100);
  }
}

const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0];
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const round1 = (x) => +x.toFixed(1);

const game = await serve([path.join(here, '..', '..', 'web', 'serve.py'), path.resolve(pageArg), '0'],
                         /http:\/\/\S+/, (m) => m[0]);
const before = process.env.SR_BEFORE
  ? await serve([path.join(here, '..', '..', 'web', 'serve.py'), path.resolve(process.env.SR_BEFORE), '0'], /http:\/\/\S+/, (m) => m[0])
  : null;
const ref = await serve(['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', path.resolve(refArg), '0'],
                        /port (\d+)/, (m) => `http://127.0.0.1:${m[1]}/`);
const uncapped = process.env.SR_CAPPED === '1' ? [] : ['--disable-gpu-vsync', '--disable-frame-rate-limit'];
const browser = await Browser.launch({ executablePath: findChromium(), args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...uncapped] });
try {
  console.log(`${browser.version}, ${uncapped.length ? 'uncapped' : 'capped at 60 Hz'}, ${rounds} rounds of 10 s counts`);
  for (const ratio of ratios) {
    const g = [], r = [], b = [], loads = [load()];
    for (let i = 0; i < rounds; ++i) {
      if (before) {
        const page = await gamePage(browser, before.url, ratio);
        b.push((await countFrames(page, 1000, 10000)).fps);
        await page.close();
      }
      const page = await gamePage(browser, game.url, ratio);
      g.push((await countFrames(page, 1000, 10000)).fps);
      if (shotArg && i === 0) await page.screenshot(path.join(path.resolve(shotArg), `game-ratio${ratio}.png`));
      await page.close();
      const refPage = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: ratio, mobile: true });
      await refPage.goto(`${ref.url}c.html`);
      r.push((await countFrames(refPage, 1000, 10000)).fps);
      await refPage.close();
      loads.push(load());
    }
    const beforeFigures = before ? { beforeFps: round1(median(b)), befores: b.map(round1), beforeShare: +(median(b) / median(r)).toFixed(3) } : {};
    console.log(JSON.stringify({ ratio, gameFps: round1(median(g)), games: g.map(round1), referenceFps: round1(median(r)),
                                 references: r.map(round1), share: +(median(g) / median(r)).toFixed(3), ...beforeFigures,
                                 loadAverages: loads.map(Number) }));
  }
  const slow = [];
  for (let i = 0; i < rounds; ++i) {
    const page = await gamePage(browser, game.url, 1);
    await page.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    slow.push(await countFrames(page, 1000, 10000));
    await page.close();
  }
  console.log(JSON.stringify({ ratio: 1, cpuThrottle: 4, gameFps: round1(median(slow.map((s) => s.fps))),
                               games: slow.map((s) => round1(s.fps)), medianFrameMs: slow.map((s) => round1(s.medianMs)),
                               p95FrameMs: slow.map((s) => round1(s.p95Ms)), loadAverage: Number(load()) }));
} finally {
  await browser.close();
  game.server.kill();
  if (before) before.server.kill();
  ref.server.kill();
}

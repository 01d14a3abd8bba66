// Where the web frame goes: the game page (or the reference page c.html) with some of its WebGL work
// switched off or made trivial by a script that wraps the WebGL 2 calls before the page runs, each
// variant counted uncapped in a fresh tab, the variants alternating round by round, in the headless
// Chromium of bench/web/frame-rate.mjs (software GL, 360x640 CSS pixels).
//
//   node bench/web/frame-probe.mjs PAGE_DIR REFERENCE_DIR RATIO ROUNDS VARIANT...
//   node bench/web/frame-probe.mjs build-web/page /work/shared/peers/webgl-limit 1 3 base scissor ref ref+scissor
//
// A variant is flags joined by '+' ('base': none); 'ref...' opens the reference page, 'other...' the page
// in SR_OTHER_PAGE (another build, to compare two). The flags:
//   scissor     every draw and clear clipped to one texel: what the frame costs without filling texels
//   noKIND      the draws of one kind left out: mesh, sky, particle, worldui (the world texts and
//               list), screenui (the HUD and the screen's texts), other (debug lines; the reference's)
//   flatmesh, flatui, flatsky   that kind's fragment shader replaced by one that writes a constant or
//               the vertex colour
//   oneinst     every instanced mesh draw drawn with one instance; halftri: half of each mesh draw's
//               triangles
//   noclear     no colour clears; noblit: no scaled copy of the scene
//   trace       prints every draw of one frame (kind, depth test, index count, instances)
// A draw's kind is its program's, told by names in its shaders (engine/render/gl/GlShaders.cpp):
// vEmission (meshes), vParams (2D lists), uHorizon (sky), vAdditive (particles).
// COUNT_MS sets each count's length (6000 by default, after a second of warm-up).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, findChromium, sleep } from '../../web/tests/chromium.mjs';
import { query } from '../../web/tests/game-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageArg, refArg, ratioArg, roundsArg, ...variants] = process.argv.slice(2);
if (!pageArg || !refArg || !variants.length) {
  console.error('usage: node frame-probe.mjs PAGE_DIR REFERENCE_DIR RATIO ROUNDS VARIANT...');
  process.exit(2);
}
const ratio = +ratioArg, rounds = +roundsArg, countMs = +(process.env.COUNT_MS || 6000);

function serve(args, pattern, toUrl) {
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = pattern.exec(d.toString()); if (m) resolve({ server, url: toUrl(m) }); });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
}

// Runs in the page before its own scripts: wraps the WebGL 2 calls as the flags ask and counts draws.
function instrument(variant) {
  const flags = new Set(variant.split('+'));
  const P = WebGL2RenderingContext.prototype;
  const sources = new WeakMap(), kinds = new WeakMap();
  let kind = '', depthTest = false;
  const stats = { frames: 0, draws: {}, indices: {}, trace: [] };
  window.__probe = stats;
  const kindOf = (t) => t.includes('vEmission') ? 'mesh' : t.includes('vParams') ? 'ui' : t.includes('uHorizon') ? 'sky'
    : t.includes('vAdditive') ? 'particle' : 'other';
  const flat = (inputs, value) => `#version 300 es\nprecision highp float;\n${inputs}out vec4 oColor;\nvoid main() { oColor = ${value}; }\n`;
  const shaderSource = P.shaderSource;
  P.shaderSource = function (s, text) {
    sources.set(s, text);
    if (!text.includes('gl_Position')) {
      const k = kindOf(text);
      if ((k === 'mesh' && flags.has('flatmesh')) || (k === 'ui' && flags.has('flatui'))) text = flat('in vec4 vColor;\n', 'vColor');
      if (k === 'sky' && flags.has('flatsky')) text = flat('', 'vec4(0.4, 0.5, 0.9, 1.0)');
    }
    return shaderSource.call(this, s, text);
  };
  const attachShader = P.attachShader;
  P.attachShader = function (p, s) {
    const t = sources.get(s) || '';
    if (!t.includes('gl_Position')) kinds.set(p, kindOf(t));
    return attachShader.call(this, p, s);
  };
  const useProgram = P.useProgram;
  P.useProgram = function (p) { kind = (p && kinds.get(p)) || ''; return useProgram.call(this, p); };
  const enable = P.enable, disable = P.disable;
  P.enable = function (c) {
    if (c === this.DEPTH_TEST) depthTest = true;
    return c === this.SCISSOR_TEST && flags.has('scissor') ? undefined : enable.call(this, c);
  };
  P.disable = function (c) {
    if (c === this.DEPTH_TEST) depthTest = false;
    return c === this.SCISSOR_TEST && flags.has('scissor') ? undefined : disable.call(this, c);
  };
  for (const name of ['drawElements', 'drawElementsInstanced', 'drawArrays', 'drawArraysInstanced']) {
    const draw = P[name];
    P[name] = function (...a) {
      const k = kind === 'ui' ? (depthTest ? 'worldui' : 'screenui') : kind;
      if (flags.has('no' + k)) return undefined;
      const instanced = name.endsWith('Instanced'), elements = name.startsWith('drawElements');
      if (kind === 'mesh' && instanced && flags.has('oneinst')) a[a.length - 1] = 1;
      if (kind === 'mesh' && elements && flags.has('halftri')) a[1] = Math.floor(a[1] / 6) * 3;
      const n = (elements ? a[1] : a[2]) * (instanced ? a[a.length - 1] : 1);
      stats.draws[k] = (stats.draws[k] || 0) + 1;
      stats.indices[k] = (stats.indices[k] || 0) + n;
      if (flags.has('trace') && stats.frames === 600) stats.trace.push([k, depthTest, elements ? a[1] : a[2], instanced ? a[a.length - 1] : 1].join(' '));
      return draw.apply(this, a);
    };
  }
  const clear = P.clear;
  P.clear = function (m) {
    if (flags.has('noclear')) m &= ~this.COLOR_BUFFER_BIT;
    return m ? clear.call(this, m) : undefined;
  };
  const blit = P.blitFramebuffer;
  P.blitFramebuffer = function (...a) { return flags.has('noblit') ? undefined : blit.apply(this, a); };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attrs) {
    const gl = getContext.call(this, type, attrs);
    if (gl && String(type).startsWith('webgl')) {
      stats.attributes = gl.getContextAttributes();
      if (flags.has('scissor')) { enable.call(gl, gl.SCISSOR_TEST); gl.scissor(0, 0, 1, 1); gl.scissor = () => {}; }
    }
    return gl;
  };
  // The page's frames only: the counter below uses the unwrapped function.
  window.__rawRequestAnimationFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = function (cb) { return window.__rawRequestAnimationFrame((t) => { stats.frames++; cb(t); }); };
}

function countFrames(page, warmMs, countMs) {
  return page.evaluate(`() => new Promise((resolve) => {
    const raf = window.__rawRequestAnimationFrame || requestAnimationFrame;
    let start = null, n = 0;
    const first = performance.now();
    function tick(now) {
      if (start === null) { if (now - first >= ${warmMs}) start = now; }
      else if (++n && now - start >= ${countMs}) { resolve(n * 1000 / (now - start)); return; }
      raf(tick);
    }
    raf(tick);
  })`);
}

const load = () => Number(fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0]);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const serveGame = (dir) => serve([path.join(here, '..', '..', 'web', 'serve.py'), path.resolve(dir), '0'], /http:\/\/\S+/, (m) => m[0]);

const game = await serveGame(pageArg);
const other = process.env.SR_OTHER_PAGE ? await serveGame(process.env.SR_OTHER_PAGE) : null;
const ref = await serve(['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', path.resolve(refArg), '0'],
                        /port (\d+)/, (m) => `http://127.0.0.1:${m[1]}/`);
const browser = await Browser.launch({
  executablePath: findChromium(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-vsync', '--disable-frame-rate-limit'],
});
const fps = Object.fromEntries(variants.map((v) => [v, []]));
try {
  for (let r = 0; r < rounds; ++r) {
    for (const variant of variants) {
      const page = await browser.newPage({ width: 360, height: 640, deviceScaleFactor: ratio, mobile: true, touch: true });
      await page.addInitScript(`() => (${instrument.toString()})(${JSON.stringify(variant)})`);
      if (variant.startsWith('ref')) {
        await page.goto(`${ref.url}c.html`);
      } else {
        const site = variant.startsWith('other') ? other : game;
        if (!site) throw new Error(`${variant} needs SR_OTHER_PAGE`);
        await page.goto(`${site.url}?autoplay=good&seed=5`);
        for (const t0 = Date.now(); ;) {
          const q = await query(page).catch(() => null);
          if (q && q.state && q.state.state === 'Playing') break;
          if (Date.now() - t0 > 60000) throw new Error('the run did not start');
          await sleep(100);
        }
      }
      const before = await page.evaluate(() => JSON.stringify(window.__probe));
      fps[variant].push(await countFrames(page, 1000, countMs));
      const after = await page.evaluate(() => JSON.stringify(window.__probe));
      if (r === 0) {
        const a = JSON.parse(after), b = JSON.parse(before), frames = a.frames - b.frames;
        const perFrame = (x, y) => Object.fromEntries(Object.keys(x).map((k) => [k, +((x[k] - (y[k] || 0)) / frames).toFixed(1)]));
        console.log(JSON.stringify({ variant, attributes: a.attributes, drawsPerFrame: perFrame(a.draws, b.draws),
                                     indicesPerFrame: perFrame(a.indices, b.indices) }));
        if (a.trace.length) console.log(a.trace.join('\n'));
      }
      await page.close();
      console.log(`round ${r + 1}: ${variant} ${fps[variant].at(-1).toFixed(1)} fps, load ${load()}`);
    }
  }
  for (const v of variants) {
    const m = median(fps[v]);
    console.log(JSON.stringify({ variant: v, ratio, fps: +m.toFixed(1), rounds: fps[v].map((x) => +x.toFixed(1)), msPerFrame: +(1000 / m).toFixed(2) }));
  }
} finally {
  await browser.close();
  for (const s of [game, other, ref]) if (s) s.server.kill();
}

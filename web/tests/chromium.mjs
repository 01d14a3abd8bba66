// A small driver for the system's Chromium over the DevTools protocol, spoken on the pipe that
// --remote-debugging-pipe opens (file descriptors 3 and 4, messages ended by a NUL byte). It needs
// nothing but Node's own modules, so it runs on every Node the distributions ship (18 and newer) and
// on every Chromium, with no browser download and no driver version to keep in step.
import { execSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const COMMAND_TIMEOUT_MS = 60000;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The Chromium to drive: $CHROMIUM, else the first of the usual names on PATH. */
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execSync(`command -v ${name}`, { shell: '/bin/sh' }).toString().trim();
    } catch {
      /* next name */
    }
  }
  throw new Error("no chromium on PATH (install Debian's chromium or set CHROMIUM)");
}

/** One protocol connection: commands with replies, and events, for the browser and its pages. */
class Connection {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.closed = null;
    // Bytes, not text, until a message is whole: a chunk may end inside a UTF-8 sequence.
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        this.dispatch(JSON.parse(buffered.subarray(0, end).toString('utf8')));
        buffered = buffered.subarray(end + 1);
      }
    });
  }

  dispatch(message) {
    if (message.id === undefined) {
      for (const listener of this.listeners) listener(message);
      return;
    }
    const waiter = this.pending.get(message.id);
    if (!waiter) return;
    this.pending.delete(message.id);
    clearTimeout(waiter.timer);
    if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
    else waiter.resolve(message.result);
  }

  /** Sends a command (to a page when sessionId is given) and resolves with its result. */
  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(this.closed);
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${method}: no reply after ${COMMAND_TIMEOUT_MS} ms`));
      }, COMMAND_TIMEOUT_MS);
      this.pending.set(id, { method, resolve, reject, timer });
      this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    });
  }

  /** Calls handler(params) for each event of that name from that session. */
  on(sessionId, method, handler) {
    this.listeners.add((m) => {
      if (m.method === method && m.sessionId === sessionId) handler(m.params);
    });
  }

  fail(error) {
    this.closed = error;
    for (const waiter of this.pending.values()) {
      clearTimeout(waiter.timer);
      waiter.reject(error);
    }
    this.pending.clear();
  }
}

/** One tab, attached with its own session. */
export class Page {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.loaded = new Set(); // loader ids whose document fired "load"
    this.loadWaiters = [];
    connection.on(sessionId, 'Page.lifecycleEvent', (e) => {
      if (e.name !== 'load') return;
      this.loaded.add(e.loaderId);
      const waiting = this.loadWaiters.filter((w) => w.loaderId === e.loaderId);
      this.loadWaiters = this.loadWaiters.filter((w) => w.loaderId !== e.loaderId);
      for (const w of waiting) w.resolve();
    });
  }

  send(method, params) {
    return this.connection.send(method, params, this.sessionId);
  }

  on(method, handler) {
    this.connection.on(this.sessionId, method, handler);
  }

  /** Opens the address and resolves once its document has loaded. */
  async goto(url) {
    const { loaderId, errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`could not open ${url}: ${errorText}`);
    if (this.loaded.has(loaderId)) return;
    await new Promise((resolve) => this.loadWaiters.push({ loaderId, resolve }));
  }

  /** Loads the current address again (a new document; storage stays). */
  async reload() {
    await this.goto(await this.evaluate(() => location.href));
  }

  /** Runs fn in the page and resolves with its (JSON) value; a thrown error rejects. */
  async evaluate(fn) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: `(${fn.toString()})()`,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) {
      const what = exceptionDetails.exception?.description || exceptionDetails.text;
      throw new Error(`in the page: ${what}`);
    }
    return result.value;
  }

  /** Runs the script in every document this page loads from now on, before the page's own. */
  addInitScript(fn) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${fn.toString()})();` });
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async tap(x, y) {
    await this.touch('touchStart', [{ x, y, id: 1 }]);
    await this.touch('touchEnd', []);
  }

  /** Closes the tab (its animation frames stop taking the machine's time). */
  async close() {
    await this.connection.send('Target.closeTarget', { targetId: this.targetId });
  }
}

/** A running Chromium with its own empty profile. */
export class Browser {
  /** Starts Chromium headless; args are added to the flags every run needs. */
  static async launch({ executablePath, args = [] }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-chromium-'));
    const flags = [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--no-default-browser-check', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-quic', '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows', '--mute-audio',
      '--hide-scrollbars', '--password-store=basic', ...args,
    ];
    // Chromium's sandbox refuses to start as root; everyone else keeps it.
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    flags.push('about:blank');
    const child = spawn(executablePath, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    try {
      browser.version = (await browser.connection.send('Browser.getVersion')).product;
    } catch (e) {
      await browser.close();
      throw e;
    }
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.log = '';
    child.stderr.on('data', (d) => {
      this.log = (this.log + d.toString()).slice(-4000);
    });
    this.connection = new Connection(child);
    this.exited = new Promise((resolve) => {
      child.on('exit', resolve);
      child.on('error', resolve); // it never started
    });
    child.on('exit', (code, signal) => {
      this.connection.fail(new Error(`chromium exited (${signal || code}); its last words:\n${this.log}`));
    });
    child.on('error', (e) => this.connection.fail(e));
    child.stdio[3].on('error', () => {}); // a write after the exit; the exit handler reports it
  }

  /** A new tab in a fresh context (its own storage), with the viewport and touch the options give. */
  async newPage({ width, height, deviceScaleFactor = 1, mobile = false, touch = false } = {}) {
    const c = this.connection;
    const { browserContextId } = await c.send('Target.createBrowserContext');
    const { targetId } = await c.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await c.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(c, sessionId);
    page.targetId = targetId;
    await page.send('Page.enable');
    await page.send('Page.setLifecycleEventsEnabled', { enabled: true });
    await page.send('Runtime.enable');
    if (width) await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile });
    if (touch) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    return page;
  }

  /** Asks Chromium to quit, kills it if it does not, and removes its profile. */
  async close() {
    await this.connection.send('Browser.close').catch(() => {});
    const quit = await Promise.race([this.exited.then(() => true), sleep(5000).then(() => false)]);
    if (!quit) {
      this.child.kill('SIGKILL');
      await this.exited;
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

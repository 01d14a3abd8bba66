// What the browser tests and the web benches share about the game's page: serving it with
// web/serve.py, asking it for its status and waiting on that status.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { sleep } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

/// Reports a failed check and stops the script's current step (the exit code says it failed).
export function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

/// web/serve.py serving `folder` on `port` (0: a free one); resolves with the server, its address and port.
export async function serveGame(folder, port = 0) {
  const server = spawn('python3', [path.join(here, '..', 'serve.py'), folder, String(port)],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = /http:\/\/\S+/.exec(d.toString()); if (m) resolve(m[0]); });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server, url, port: Number(new URL(url).port) };
}

/// Stops a server from serveGame and waits until it has gone (its port is free again).
export async function stopServer({ server }) {
  const gone = new Promise((resolve) => server.on('exit', resolve));
  server.kill();
  await gone;
}

/// The game's status (sr_query) once its module runs, else null.
export const query = (page) => page.evaluate(() =>
  (window.Module && Module.ccall && Module.calledRun) ? JSON.parse(Module.ccall('sr_query', 'string', [], [])) : null);

/// Polls the status until `test` accepts it; fails naming `what` and the last status after `timeoutMs`.
export async function waitFor(page, what, test, timeoutMs, everyMs = 100) {
  const start = Date.now();
  for (;;) {
    const q = await query(page).catch(() => null);
    if (q && test(q)) return q;
    if (Date.now() - start > timeoutMs) fail(`timed out waiting for ${what}; last status: ${JSON.stringify(q)}`);
    await sleep(everyMs);
  }
}

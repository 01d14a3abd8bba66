// Development helper: loads the page and saves a screenshot after a few seconds.
import { chromium } from 'playwright-core';
import { execSync } from 'node:child_process';
const [url, out, waitMs] = process.argv.slice(2);
const exe = execSync('command -v chromium').toString().trim();
const browser = await chromium.launch({ executablePath: exe, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'] });
const page = await browser.newPage({ viewport: { width: 405, height: 720 }, hasTouch: true });
page.on('console', m => console.log('console:', m.text()));
page.on('pageerror', e => console.log('pageerror:', e.message));
await page.goto(url);
await page.waitForTimeout(Number(waitMs || 4000));
await page.screenshot({ path: out });
console.log(await page.evaluate(() => window.Module && Module.ccall ? Module.ccall('sr_query', 'string', [], []) : 'no module'));
await browser.close();

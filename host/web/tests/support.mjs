// What the browser tests share: their command line, a server for the
// built page, Debian's Chromium with a phone's screen (landscape, touch,
// device pixel ratio 2), taps at design points, the game's report, and
// pictures of the game compared with the native headless host's.
import { execFile } from 'node:child_process';
import { existsSync, promises as fs } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';

import { serve } from '../serve.mjs';

export const PHONE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const CHROMIUM = ['/usr/bin/chromium', '/usr/bin/chromium-browser'];

export function options(argv = process.argv.slice(2)) {
  const named = {};
  for (let i = 0; i < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const required of ['web', 'work']) {
    if (!named[required]) fail(`usage: node ${path.basename(process.argv[1])} --web DIR --work DIR [--lastwall PROGRAM --content DIR]`);
  }
  return named;
}

export function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exit(1);
}

export function check(condition, message) {
  if (!condition) fail(message);
  console.log(`ok: ${message}`);
}

export async function freshFolder(folder) {
  await fs.rm(folder, { recursive: true, force: true });
  await fs.mkdir(folder, { recursive: true });
  return folder;
}

export async function startServer(root) {
  const server = await serve({ root, host: '127.0.0.1', port: 0 });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Stops the server and drops the connections the browser keeps open, so
// that the next request finds nobody there.
export async function closeServer(server) {
  await new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
}

// Which content files a store of the page's service worker lacks (the one
// named, or the page's only one), and the stores there are.
export function missingFromStore(page, store = null) {
  return page.evaluate(async (name) => {
    const files = await (await fetch('content/files.json')).json();
    const cache = await caches.open(name || (await caches.keys()).find((key) => key.startsWith('lastwall-')));
    const missing = [];
    for (const file of files) if (!(await cache.match(`content/${file}`))) missing.push(file);
    return { files: files.length, missing, stores: await caches.keys() };
  }, store);
}

// A browser of its own for each test, with its own profile (a new player).
export async function launch(profileDir) {
  const executablePath = CHROMIUM.find((candidate) => existsSync(candidate));
  if (!executablePath) fail('no Chromium (install the Debian package chromium; scripts/bootstrap does)');
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
    '--autoplay-policy=user-gesture-required', '--no-first-run', '--no-default-browser-check'];
  // Chromium's sandbox cannot start as root; CI runs as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath, args, userDataDir: profileDir, defaultViewport: PHONE, headless: true });
}

// A page that keeps its console lines for the test to read.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  page.on('pageerror', (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  await visit(page, url);
  return page;
}

// Loads the page (again) and waits until the game runs.
export async function visit(page, url) {
  page.consoleLines.length = 0;
  await page.goto(url, { waitUntil: 'load' });
  const ready = await page.evaluate(() => window.lastwall.ready);
  if (!ready) fail(`the page at ${url} did not start:\n${page.consoleLines.join('\n')}`);
}

export function report(page) {
  return page.evaluate(() => window.lastwall.report());
}

// Waits until the game's report satisfies the condition, at most `seconds`.
export async function waitFor(page, condition, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await report(page);
    if (condition(now)) return now;
    if (Date.now() > deadline) fail(`${what} did not happen within ${seconds} s (screen ${now.screen}, frame ${now.frames})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export function waitForFrames(page, frames) {
  return waitFor(page, (r) => r.frames >= frames, 60, `frame ${frames}`);
}

// A touch at a design point (800 x 480, y up), as a finger makes it.
export async function tap(page, x, y) {
  const at = await page.evaluate((dx, dy) => window.lastwall.designToClient(dx, dy), x, y);
  await page.touchscreen.touchStart(at.x, at.y);
  await page.touchscreen.touchEnd();
}

// The game's picture (the letterboxed rectangle of the canvas, scaled to
// 800 x 480) compared with a PNG file: the mean absolute difference of the
// red, green and blue values (0-255) over all pixels.
export async function differenceFrom(page, pngFile) {
  const png = (await fs.readFile(pngFile)).toString('base64');
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const reference = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const size = (source, ...box) => {
      const canvas = new OffscreenCanvas(800, 480);
      const context = canvas.getContext('2d');
      context.drawImage(source, ...box, 0, 0, 800, 480);
      return context.getImageData(0, 0, 800, 480).data;
    };
    const v = window.lastwall.viewport();
    const game = size(document.getElementById('game'), v.x, v.y, v.width, v.height);
    const wanted = size(reference, 0, 0, reference.width, reference.height);
    let sum = 0;
    for (let i = 0; i < game.length; i += 4) {
      sum += Math.abs(game[i] - wanted[i]) + Math.abs(game[i + 1] - wanted[i + 1]) + Math.abs(game[i + 2] - wanted[i + 2]);
    }
    return sum / ((game.length / 4) * 3);
  }, png);
}

// The page's picture as the player sees it, for a person to look at.
export async function savePicture(page, file) {
  await page.screenshot({ path: file });
}

const run = promisify(execFile);

// The native headless host on a script: its screenshots go to `shots`.
export async function runNative(lastwall, content, script, work) {
  const scriptFile = path.join(work, 'native.script');
  await fs.writeFile(scriptFile, script);
  const shots = path.join(work, 'native');
  const data = await freshFolder(path.join(work, 'native-data'));
  await run(lastwall, ['--headless', '--content', content, '--data-dir', data, '--seed', '1', '--script', scriptFile,
    '--screenshot-dir', shots]);
  return shots;
}

// A first visit whose service worker cannot install (one of the files it
// keeps fails to arrive, as on a dropped connection or a full disk) still
// plays, online: the console says once that there is no offline play, and
// the game reaches its loading screen instead of waiting for the worker.
import { promises as fs } from 'node:fs';
import path from 'node:path';

import { check, fail, freshFolder, launch, options, startServer, waitFor } from './support.mjs';

// A file the worker keeps at install that the game itself does not need.
const UNSERVED = 'manifest.webmanifest';

const args = options();
const work = await freshFolder(args.work);
const served = path.join(work, 'web');
await fs.cp(args.web, served, { recursive: true });
await fs.rm(path.join(served, UNSERVED));
const { server, url } = await startServer(served);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await browser.newPage();
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  await page.goto(url, { waitUntil: 'load' });
  const started = await Promise.race([page.evaluate(() => window.lastwall.ready.then(() => true)),
    new Promise((resolve) => setTimeout(() => resolve(false), 60000).unref())]);
  if (!started) fail(`the page did not start within 60 s:\n${page.consoleLines.join('\n')}`);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen');
  console.log('ok: without an installed service worker the game starts and reaches the loading screen');
  const told = page.consoleLines.filter((line) => line.includes('no offline play'));
  check(told.length === 1, `the console says it once: ${JSON.stringify(told)}`);
  const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
  check(!controlled, 'no worker controls the page');
} finally {
  await browser.close();
  server.close();
}

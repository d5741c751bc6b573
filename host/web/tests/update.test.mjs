// A new build of the page meets a player who has played the old one: the
// first visit after it runs the old build from the old worker's store
// while the new worker installs and takes over, and a later start with the
// browser offline still finds the whole new build in the new store.
import { promises as fs } from 'node:fs';
import path from 'node:path';

import { serve } from '../serve.mjs';
import {
  check, closeServer, freshFolder, launch, missingFromStore, openPage, options, visit, waitFor,
} from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
// The same build with another version: what a new build looks like to the
// worker (the version is a digest of what is served).
const newer = path.join(work, 'web');
await fs.cp(args.web, newer, { recursive: true });
const worker = path.join(newer, 'sw.js');
const script = await fs.readFile(worker, 'utf8');
const changed = script.replace(/const STORE = 'lastwall-[^']*';/, "const STORE = 'lastwall-newer-build';");
check(changed !== script, 'the copy of the page has a worker of another version');
await fs.writeFile(worker, changed);

let server = await serve({ root: args.web, host: '127.0.0.1', port: 0 });
const port = server.address().port;
const url = `http://127.0.0.1:${port}/`;
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen of the old build');
  await closeServer(server);
  server = await serve({ root: newer, host: '127.0.0.1', port });
  await visit(page, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen of the first visit after the new build');
  // Until the new worker has installed and activated (dropping the old
  // store is part of its activation).
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    while (!(registration.active && registration.active.state === 'activated' && !registration.installing
      && !registration.waiting && (await caches.has('lastwall-newer-build')))) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
  const stored = await missingFromStore(page, 'lastwall-newer-build');
  check(stored.missing.length === 0,
    `the new worker keeps all ${stored.files} content files (missing: ${stored.missing.slice(0, 5).join(', ')})`);
  check(stored.stores.length === 1, `only the new store is left: ${JSON.stringify(stored.stores)}`);

  await closeServer(server);
  await page.setOfflineMode(true);
  await visit(page, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen, offline, after the new build');
  console.log('ok: offline, the new build starts and reaches the loading screen');
} finally {
  await browser.close();
  server.close();
}

// Offline play: after a first visit the service worker holds the program
// and all its content, so with the server gone and the browser offline a
// reload still starts the game and reaches its loading screen.
import path from 'node:path';

import {
  check, closeServer, freshFolder, launch, missingFromStore, openPage, options, startServer, visit, waitFor,
} from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, url);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const stored = await missingFromStore(page);
  check(stored.missing.length === 0, `the service worker keeps all ${stored.files} content files (missing: ${stored.missing.slice(0, 5).join(', ')})`);

  await closeServer(server);
  await page.setOfflineMode(true);
  await visit(page, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen, offline');
  console.log('ok: offline, a reload starts the game and reaches the loading screen');
} finally {
  await browser.close();
  server.close();
}

// A browser that refuses the settings store (private mode, storage turned
// off) is told about once, in the console and on the page, and the game
// plays on: it reaches the loading screen, and the report says the store
// keeps nothing, as it says of a read-only store file on the desktop.
import path from 'node:path';

import { check, freshFolder, launch, options, report, startServer, visit, waitFor } from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await browser.newPage();
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  await visit(page, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen');
  const now = await report(page);
  check(now.store.kept === false && /refuses the settings store/.test(now.store.problem || ''),
    `the report says the store keeps nothing: ${JSON.stringify(now.store)}`);
  const told = page.consoleLines.filter((line) => line.includes('refuses the settings store'));
  check(told.length === 1, `the console says it once: ${JSON.stringify(told)}`);
  const notice = await page.evaluate(() => {
    const line = document.getElementById('notice');
    return line.hidden ? null : line.textContent;
  });
  // In the game's language, as everything else the player reads.
  check(notice !== null && notice.includes('无法保存游戏进度'), `the page shows the notice: ${notice}`);
} finally {
  await browser.close();
  server.close();
}

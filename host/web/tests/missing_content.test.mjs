// A content file missing from the server: the page says so once, in the
// words of the native content log, and the game still reaches the main
// menu (the picture's place stays empty).
import { promises as fs } from 'node:fs';
import path from 'node:path';

import { check, freshFolder, launch, openPage, options, report, startServer, tap, waitFor } from './support.mjs';

// A picture of the main menu.
const REMOVED = 'background/main_01.jpg';

const args = options();
const work = await freshFolder(args.work);
const served = path.join(work, 'web');
await fs.cp(args.web, served, { recursive: true });
await fs.rm(path.join(served, 'content', REMOVED));
const { server, url } = await startServer(served);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen');
  for (let i = 0; i < 40 && (await report(page)).screen !== 2; ++i) {
    await tap(page, 400, 240);
    await new Promise((resolve) => setTimeout(resolve, 400));
  }
  await waitFor(page, (r) => r.screen === 2, 20, 'the main menu');
  // Past the award board, where the menu's pictures are all asked for.
  await tap(page, 397, 122);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  check((await report(page)).screen === 2, 'without the picture the game reaches the main menu');
  const naming = page.consoleLines.filter((line) => line.includes(REMOVED));
  check(naming.length === 1 && naming[0].startsWith(`content: cannot use /content/${REMOVED}`),
    `the console names the missing file once: ${JSON.stringify(naming)}`);
} finally {
  await browser.close();
  server.close();
}

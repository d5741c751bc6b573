// A battle whose page is hidden (the player switches to another app or tab)
// is paused when it is shown again, as on a phone: the page hands the
// game its background and foreground events, and the battle's time stands
// still until the player resumes it.
import path from 'node:path';

import { check, freshFolder, launch, openPage, options, report, startServer, waitFor } from './support.mjs';

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  // The autoplay brings the battle up, past its first guides; then the
  // page holds still, and nobody plays on.
  const page = await openPage(browser, `${url}?autoplay=0&seed=1`);
  // Looked at and stopped in one go inside the page, between two frames.
  await page.waitForFunction(() => {
    const r = window.lastwall.report();
    if (r.screen !== 9 || !r.battle || r.battle.spawnCount < 3 || r.battle.paused || r.battle.gameOver !== 0) return false;
    window.lastwall.stopAt(window.lastwall.pageFrames());
    window.lastwall.stopAutoplay();
    return true;
  }, { polling: 'raf', timeout: 120000 });
  const before = await report(page);
  check(!before.battle.paused && before.battle.gameOver === 0, 'the battle runs while the page is shown');

  const other = await browser.newPage();
  await other.bringToFront();
  await pause(1);
  check(await page.evaluate(() => document.visibilityState) === 'hidden', 'the game\'s page is hidden behind another tab');
  await page.bringToFront();
  await page.evaluate(() => window.lastwall.stopAt(null));
  await pause(0.5);
  const shown = await report(page);
  check(shown.battle.paused, 'shown again, the battle is paused');
  await pause(2);
  const still = await report(page);
  check(still.battle.paused && still.battle.spawnCount === shown.battle.spawnCount && still.battle.wallHp === shown.battle.wallHp &&
    still.battle.killNum === shown.battle.killNum, 'while paused, no zombie comes, none dies and the wall takes no harm');
  check(still.frames > shown.frames, 'the paused game still draws its frames');
} finally {
  await browser.close();
  server.close();
}

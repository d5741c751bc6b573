// What a player earns stays in the browser: a first visit walks to the main
// menu (the first login day is counted), a second lets the autoplay win
// level 0 (?autoplay=0&seed=1, as `lastwall --autoplay --start-level 0`),
// and a third, plain visit still has the gold, the unlocked level 1 and the
// login day, read back from IndexedDB.
import path from 'node:path';

import { check, freshFolder, launch, openPage, options, report, startServer, tap, visit, waitFor } from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  let page = await openPage(browser, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen');
  // Taps through the loading screen and the day's award board.
  const menu = await (async () => {
    for (let i = 0; i < 40; ++i) {
      const now = await report(page);
      if (now.screen === 2 && now.settings.count === '1') return now;
      await tap(page, now.screen === 2 ? 397 : 400, now.screen === 2 ? 122 : 240);
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    return report(page);
  })();
  check(menu.screen === 2 && menu.settings.count === '1', 'the first visit reaches the main menu on login day 1');
  const login = menu.settings.lastTime;

  await visit(page, `${url}?autoplay=0&seed=1`);
  const won = await waitFor(page, (r) => r.battle && r.battle.gameOver !== 0, 240, 'the end of level 0');
  check(won.battle.gameOver === 1 && won.battle.level === 0, `the autoplay wins level 0 (kills ${won.battle.killNum})`);
  // The autoplay takes the result board's gifts too; once it has done, the
  // page holds still so that what the store keeps is what was seen.
  for (let i = 0; i < 600 && !(await page.evaluate(() => window.lastwall.autoplayFinished())); ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  check(await page.evaluate(() => window.lastwall.autoplayFinished()), 'the autoplay has finished its level');
  const autoplay = page.consoleLines.find((line) => line.startsWith('autoplay: level 0 won'));
  check(!!autoplay, `the page prints the autoplay's outcome (${autoplay})`);
  await page.evaluate(() => window.lastwall.stopAt(window.lastwall.pageFrames()));
  const earned = await report(page);
  check(earned.settings.gameLevel_1_locked === 'false', 'level 1 is unlocked in the store');
  const gold = earned.settings.golden;
  check(Number(gold) > Number(menu.settings.golden), `the gold grew from ${menu.settings.golden} to ${gold}`);
  // The last commit is in IndexedDB before the page goes.
  await page.evaluate(() => window.lastwall.settled());

  await visit(page, url);
  const again = await report(page);
  check(again.settings.golden === gold, `after a reload the gold is still ${gold} (${again.settings.golden})`);
  check(again.settings.gameLevel_1_locked === 'false', 'after a reload level 1 is still unlocked');
  check(again.settings.count === '1' && again.settings.lastTime === login, 'after a reload the login day is still there');
  check(again.store.kept === true, 'the store keeps what the game writes');
} finally {
  await browser.close();
  server.close();
}

// A phone held upright shows the game as a strip across the middle: a
// line above the strip asks the player to turn the phone, and goes when
// the phone is turned sideways. The line covers none of the picture and
// takes no touch: a tap on the strip still reaches the game.
import path from 'node:path';

import { PHONE, check, freshFolder, launch, openPage, options, report, startServer, tap, waitFor } from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
const hint = (page) => page.evaluate(() => {
  const line = document.getElementById('turn');
  if (!line) return { shown: false, text: '(no such line)' };
  return {
    shown: getComputedStyle(line).display !== 'none',
    text: line.textContent,
    bottom: line.getBoundingClientRect().bottom,
    // The picture's top edge (design y 480) in the page's pixels.
    pictureTop: window.lastwall.designToClient(0, 480).y,
  };
});
try {
  const page = await openPage(browser, url);
  await waitFor(page, (r) => r.screen === 1, 30, 'the loading screen');
  check(!(await hint(page)).shown, 'held sideways, no line asks to turn the phone');

  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false });
  await new Promise((resolve) => setTimeout(resolve, 300));
  const upright = await hint(page);
  check(upright.shown && upright.text.includes('横过手机'), `held upright, a line asks to turn the phone: ${upright.text}`);
  check(upright.bottom <= upright.pictureTop, `the line ends above the picture (${upright.bottom} <= ${upright.pictureTop})`);
  for (let i = 0; i < 40 && (await report(page)).screen !== 2; ++i) {
    await tap(page, 400, 240);
    await new Promise((resolve) => setTimeout(resolve, 400));
  }
  check((await report(page)).screen === 2, 'upright, taps on the picture still reach the game (the main menu is up)');

  await page.setViewport(PHONE);
  await new Promise((resolve) => setTimeout(resolve, 300));
  check(!(await hint(page)).shown, 'turned sideways again, the line has gone');
} finally {
  await browser.close();
  server.close();
}

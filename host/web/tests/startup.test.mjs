// A new player's start-up by touch on a phone (landscape, touch, device
// pixel ratio 2): the splash, the loading screen, the day's award board
// and the main menu. The page runs on the headless host's virtual clock
// (?virtual), and each screen is compared with the native headless host's
// screenshot of the same script: the mean absolute difference of the red,
// green and blue values over the 800 x 480 picture must stay within
// MOST_DIFFERENCE (the page's text and filtering differ a little: about 1
// was measured). The last screen is also held against another screen's
// native picture, which must differ by far more, so the measure can fail.
import path from 'node:path';

import { check, differenceFrom, fail, freshFolder, launch, openPage, options, report, runNative, savePicture,
  startServer, tap, waitFor, } from './support.mjs';

const MOST_DIFFERENCE = 4;
const LEAST_WRONG_DIFFERENCE = 4 * MOST_DIFFERENCE;
// The script as the native host plays it, and as the page plays it: frame
// counts for the waits, the screens, and taps at design points.
const STEPS = [
  { frames: 42, shot: 'splash' },
  { screen: 1 },
  { frames: 120, shot: 'loading' },
  { frames: 96 },
  { tap: [400, 240] },
  { screen: 2 },
  { frames: 120, shot: 'award_board' },
  { tap: [397, 122] },
  { frames: 60, shot: 'main_menu' },
];

function nativeScript() {
  return STEPS.map((step) => {
    if (step.tap) return `tap ${step.tap[0]} ${step.tap[1]}`;
    if (step.screen !== undefined) return `until screen ${step.screen} 20`;
    return `frames ${step.frames}` + (step.shot ? `\nscreenshot ${step.shot}` : '');
  }).join('\n') + '\n';
}

const args = options();
const work = await freshFolder(args.work);
if (!args.lastwall || !args.content) fail('this test needs --lastwall PROGRAM and --content DIR');
const shots = await runNative(args.lastwall, args.content, nativeScript(), work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, `${url}?virtual&stopAt=0&seed=1`);
  check(await page.evaluate(() => window.lastwall.webglVersion()) >= 1, 'the page draws with WebGL');
  // The page stops at the frame each step ends on, as the native host does.
  let frame = 0;
  const runTo = async (target) => {
    await page.evaluate((n) => window.lastwall.stopAt(n), target);
    frame = (await waitFor(page, (r) => r.frames === target, 60, `frame ${target}`)).frames;
  };
  await runTo(0);
  for (const step of STEPS) {
    if (step.tap) {
      await tap(page, ...step.tap);
      // The native tap: down, a frame, up, a frame; both touches are
      // queued before the first of them.
      await runTo(frame + 2);
    } else if (step.screen !== undefined) {
      while ((await report(page)).screen !== step.screen) {
        if (frame > 60 * 20) fail(`screen ${step.screen} not reached`);
        await runTo(frame + 1);
      }
    } else {
      await runTo(frame + step.frames);
      if (step.shot) {
        const difference = await differenceFrom(page, path.join(shots, `${step.shot}.png`));
        await savePicture(page, path.join(work, `web-${step.shot}.png`));
        check(difference <= MOST_DIFFERENCE,
          `${step.shot}: mean difference ${difference.toFixed(2)} from the native screenshot (at most ${MOST_DIFFERENCE})`);
      }
    }
  }
  const wrong = await differenceFrom(page, path.join(shots, 'splash.png'));
  check(wrong >= LEAST_WRONG_DIFFERENCE, `the main menu differs from the native splash by ${wrong.toFixed(2)} (at least ${LEAST_WRONG_DIFFERENCE})`);
  const end = await report(page);
  check(end.screen === 2 && end.settings.count === '1', 'the main menu is up and the first login day is counted');
} finally {
  await browser.close();
  server.close();
}

// A new player's start-up by touch on a phone (landscape, touch, device
// pixel ratio 2): the splash, the loading screen, the day's award board
// and the main menu. The page runs on the headless host's virtual clock
// (?virtual), and each screen is compared with the native headless host's
// screenshot of the same script: the mean absolute difference of the red,
// green and blue values over the 800 x 480 picture must stay within
// MOST_DIFFERENCE (the page's text and filtering differ a little: about 1
// was measured). Then the back key (the browser's back gesture, Escape)
// and a lost graphics context, after which the picture must come back whole. The last screen is also held against another screen's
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
  // The phone's back key: the browser's back gesture opens the exit
  // dialog, its cancel button closes it, and Escape opens it again.
  { back: 'history' },
  { frames: 36, shot: 'exit_dialog' },
  { tap: [307, 120] },
  { frames: 36, shot: 'main_menu_again' },
  { back: 'Escape' },
  { frames: 36, shot: 'exit_dialog_again' },
  // The graphics context lost and given back: every texture is made again.
  { loseContext: true },
  { frames: 24, shot: 'after_lost_context' },
];

function nativeScript() {
  return STEPS.map((step) => {
    if (step.tap) return `tap ${step.tap[0]} ${step.tap[1]}`;
    if (step.back) return 'back';
    if (step.loseContext) return 'frames 0';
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
    } else if (step.back === 'Escape') {
      await page.keyboard.press('Escape');
      await runTo(frame + 1);
    } else if (step.back === 'history') {
      await page.evaluate(() => new Promise((resolve) => {
        window.addEventListener('popstate', () => setTimeout(resolve, 0), { once: true });
        history.back();
      }));
      await runTo(frame + 1);
    } else if (step.loseContext) {
      const restored = await page.evaluate(() => new Promise((resolve) => {
        const canvas = document.getElementById('game');
        const lose = canvas.getContext(window.lastwall.webglVersion() === 2 ? 'webgl2' : 'webgl').getExtension('WEBGL_lose_context');
        if (!lose) resolve(false);
        canvas.addEventListener('webglcontextlost', () => setTimeout(() => lose.restoreContext(), 50), { once: true });
        canvas.addEventListener('webglcontextrestored', () => setTimeout(() => resolve(true), 0), { once: true });
        lose.loseContext();
      }));
      check(restored, 'the graphics context was lost and restored');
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
  const wrong = await differenceFrom(page, path.join(shots, 'main_menu_again.png'));
  check(wrong >= LEAST_WRONG_DIFFERENCE,
    `the exit dialog differs from the native main menu by ${wrong.toFixed(2)} (at least ${LEAST_WRONG_DIFFERENCE})`);
  const end = await report(page);
  check(end.screen === 2 && end.settings.count === '1', 'the main menu is up and the first login day is counted');
} finally {
  await browser.close();
  server.close();
}

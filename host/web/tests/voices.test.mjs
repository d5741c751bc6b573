// The page keeps each effect to the voices the game gives it, as the
// desktop's mixer does: while the autoplay plays level index 0, the
// gun never sounds more than twice at once
// and a zombie's death never more than three times, though both play
// often. Without the limit a battle's gunfire piles up past full scale.
// Their plays also take the five speeds of their pitch spread in turn, so
// that the gun is not one sample repeated.
import path from 'node:path';

import { check, freshFolder, launch, openPage, options, startServer } from './support.mjs';

const VOICES = { 'sound/light_machine_gun.mp3': 2, 'sound/zombie_dead.mp3': 3 };

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, `${url}?autoplay=0&seed=1`);
  const most = Object.fromEntries(Object.keys(VOICES).map((name) => [name, 0]));
  const speeds = Object.fromEntries(Object.keys(VOICES).map((name) => [name, new Set()]));
  // The watch runs for 40 s of sound, counted from the first effect heard,
  // so that a page slowed down by a loaded machine (a slow start, a long
  // loading screen) is watched as long as a quick one; a page that never
  // sounds at all gives up after the test's own cap.
  const cap = Date.now() + 240000;
  let deadline = cap;
  while (Date.now() < deadline) {
    const sounding = await page.evaluate(() => window.lastwall.soundingEffects());
    for (const [file, count] of Object.entries(sounding)) {
      const name = Object.keys(VOICES).find((n) => file.endsWith(`/${n}`));
      if (name) most[name] = Math.max(most[name], count);
      if (name && deadline === cap) deadline = Math.min(cap, Date.now() + 40000);
    }
    for (const [file, heard] of Object.entries(await page.evaluate(() => window.lastwall.startedSpeeds()))) {
      const name = Object.keys(VOICES).find((n) => file.endsWith(`/${n}`));
      if (name) for (const speed of heard) speeds[name].add(speed.toFixed(4));
    }
    if (await page.evaluate(() => window.lastwall.autoplayFinished())) break;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  for (const [name, voices] of Object.entries(VOICES)) {
    check(most[name] === voices, `${name} sounds at most ${voices} times at once, and that often: ${most[name]}`);
    check(speeds[name].size === 5, `${name} plays at five speeds: ${[...speeds[name]].sort().join(', ')}`);
  }
} finally {
  await browser.close();
  server.close();
}

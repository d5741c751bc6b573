// The page's sound goes out through a limiter, as the desktop's mixer
// does: every effect of the game started at the same moment sums far past
// full scale, and still the page's output peaks at or under -1 dBFS; a
// sound alone, under the limiter's threshold, comes out as loud as it went
// in, and so does the very first sound the output plays (the first tap's
// click, which Web Audio's compressor, closed when it starts, would
// swallow). Rendered offline (an OfflineAudioContext through the page's own
// AudioOutput), so the figures do not depend on the machine's speed.
import path from 'node:path';

import { check, freshFolder, launch, openPage, options, startServer } from './support.mjs';

const args = options();
const work = await freshFolder(args.work);
const { server, url } = await startServer(args.web);
const browser = await launch(await freshFolder(path.join(work, 'profile')));
try {
  const page = await openPage(browser, url);
  const result = await page.evaluate(async () => {
    const { AudioOutput } = await import('./audio.js');
    const files = (await (await fetch('content/files.json')).json()).filter((f) => /^sound\/.*\.mp3$/.test(f));
    const bytes = {};
    for (const file of files) bytes[file] = new Uint8Array(await (await fetch(`content/${file}`)).arrayBuffer());
    const rate = 44100;
    const measure = (channels) => {
      let peak = 0, sum = 0, count = 0;
      for (const data of channels) {
        for (const s of data) {
          peak = Math.max(peak, Math.abs(s));
          sum += s * s;
        }
        count += data.length;
      }
      return { peak, rms: Math.sqrt(sum / count) };
    };
    // What the page sends out when these effects start together, `at`
    // seconds after the output began, and what their plain sum would be.
    const play = async (list, at = 1) => {
      const context = new OfflineAudioContext(2, rate * 4, rate);
      const output = new AudioOutput((file) => bytes[file], context);
      const decoded = await Promise.all(list.map((file) => output.buffer(file)));
      const sum = [new Float32Array(rate * 3), new Float32Array(rate * 3)];
      for (const buffer of decoded) {
        for (let c = 0; c < 2; c++) {
          const data = buffer.getChannelData(Math.min(c, buffer.numberOfChannels - 1));
          for (let i = 0; i < Math.min(data.length, sum[c].length); i++) sum[c][i] += data[i];
        }
      }
      if (at > 0) {
        context.suspend(at).then(() => {
          for (const file of list) output.playEffect(file, false);
          context.resume();
        });
      } else {
        for (const file of list) output.playEffect(file, false);
      }
      const rendered = await context.startRendering();
      const played = (c) => rendered.getChannelData(c).subarray(rate * at);
      return { out: measure([played(0), played(1)]), dry: measure(sum) };
    };
    return {
      files: files.length,
      all: await play(files),
      allFirst: await play(files, 0),
      gun: await play(['sound/light_machine_gun.mp3']),
      firstClick: await play(['sound/click.mp3'], 0),
    };
  });
  const db = (x) => (20 * Math.log10(x)).toFixed(2);
  const { all, allFirst, gun, firstClick } = result;
  check(result.files >= 20 && all.dry.peak > 1, `${result.files} effects at once sum to ${db(all.dry.peak)} dBFS`);
  check(all.out.peak > 0.5 && all.out.peak <= 0.891,
    `through the page's output they peak at ${db(all.out.peak)} dBFS (over -6, at most -1)`);
  check(allFirst.out.peak > 0.5 && allFirst.out.peak <= 0.891,
    `started as the output's first sounds they peak at ${db(allFirst.out.peak)} dBFS (over -6, at most -1)`);
  check(Math.abs(db(gun.out.peak) - db(gun.dry.peak)) <= 0.2 && Math.abs(db(gun.out.rms) - db(gun.dry.rms)) <= 0.2,
    `the gun alone comes out as it went in: peak ${db(gun.out.peak)} (${db(gun.dry.peak)}), ` +
    `RMS ${db(gun.out.rms)} (${db(gun.dry.rms)}) dBFS`);
  check(Math.abs(db(firstClick.out.peak) - db(firstClick.dry.peak)) <= 0.2,
    `the first sound of the output is not swallowed: the click peaks at ${db(firstClick.out.peak)} ` +
    `(${db(firstClick.dry.peak)}) dBFS`);
} finally {
  await browser.close();
  server.close();
}

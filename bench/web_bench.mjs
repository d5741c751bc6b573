// The web host's figures, in Debian's headless Chromium with a phone's
// screen (844 x 390 CSS pixels, device pixel ratio 2, WebGL on SwiftShader,
// the CPU's own renderer): a benchmark, not a test.
//   node bench/web_bench.mjs [--web build/web] [--lastwall build/host/lastwall] [--content build/content]
//                            [--seconds 20]
// - the module's size, raw and gzip -9 (goal: at most 2 MB gzipped);
// - the first visit: bytes over the network (the page's and the service
//   worker's), time from navigation to the game's first frame (content
//   fetched and decoded, module started) and to the main menu's first
//   frame, tapping on as soon as each screen takes a tap; and a second
//   visit's first frame, from the service worker's store;
// - frames in level 0 played by the autoplay at one game frame per page
//   frame (?autoplay=0&virtual), and in the stress battle (?stress): the
//   page's own work per frame (the program's step and its WebGL calls) and
//   the time between animation frames, p50 and p95 (goal for level 0: p95
//   at most 16.7 ms);
// - memory during each battle: the JavaScript heap, the module's memory
//   and the renderer process's resident set;
// - beside them, the native window's frames in the same level 0 (xvfb-run,
//   lastwall --frame-times).
import { spawn } from 'node:child_process';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { freshFolder, launch, report, startServer, tap, visit } from '../host/web/tests/support.mjs';

function argument(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? process.argv[at + 1] : fallback;
}

const web = argument('web', 'build/web');
const lastwall = argument('lastwall', 'build/host/lastwall');
const content = argument('content', 'build/content');
const seconds = Number(argument('seconds', '20'));
const work = await freshFolder(path.join(process.env.TMPDIR || '/tmp', `lastwall-web-bench-${process.pid}`));

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const ms = (value) => `${value.toFixed(2)} ms`;
const mb = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

const module = await fs.readFile(path.join(web, 'lastwall.wasm'));
console.log(`wasm: ${mb(module.length)} raw, ${mb(gzipSync(module, { level: 9 }).length)} gzip -9`);

const { server, url } = await startServer(web);
const browser = await launch(path.join(work, 'profile'));
try {
  // The first visit, counted by the browser's own network figures.
  const page = await browser.newPage();
  page.consoleLines = [];
  const bytesByTarget = new Map();
  const watch = async (session, name) => {
    await session.send('Network.enable');
    session.on('Network.loadingFinished', (event) => {
      bytesByTarget.set(name, (bytesByTarget.get(name) || 0) + event.encodedDataLength);
    });
  };
  await watch(await page.createCDPSession(), 'page');
  browser.on('targetcreated', async (target) => {
    if (target.type() === 'service_worker') await watch(await target.createCDPSession(), 'service worker');
  });
  const started = Date.now();
  await visit(page, url);
  const firstFrame = await page.evaluate(() => window.lastwall.loadedMs());
  for (let i = 0; i < 200 && (await report(page)).screen !== 2; ++i) {
    const screen = (await report(page)).screen;
    if (screen === 1) await tap(page, 400, 240);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const toMenu = Date.now() - started;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const total = [...bytesByTarget.values()].reduce((a, b) => a + b, 0);
  console.log(`first visit: ${mb(total)} transferred (${[...bytesByTarget].map(([k, v]) => `${k} ${mb(v)}`).join(', ')})`);
  console.log(`first visit: game's first frame ${(firstFrame / 1000).toFixed(2)} s after navigation start; main menu ${(toMenu / 1000).toFixed(2)} s after navigation (the splash's and loading screen's own time included)`);

  // A later visit starts from what the service worker kept.
  await visit(page, url);
  const again = await page.evaluate(() => window.lastwall.loadedMs());
  console.log(`second visit: game's first frame ${(again / 1000).toFixed(2)} s after navigation start`);

  // A battle's frames: the page's work and the gaps between them over `seconds`.
  const cdp = await browser.target().createCDPSession();
  const battle = async (label, query) => {
    await visit(page, `${url}${query}`);
    const began = Date.now();
    for (let screen = -1; screen !== 9 && Date.now() - began < 60000;) {
      screen = (await report(page)).screen;
      if (screen === 1) await tap(page, 400, 240);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    await new Promise((resolve) => setTimeout(resolve, 2000));
    await page.evaluate(() => window.lastwall.clearFrameTimes());
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const frames = await page.evaluate(() => ({ work: window.lastwall.frameTimes(), gaps: window.lastwall.frameGaps() }));
    const during = await report(page);
    console.log(`${label} (${frames.work.length} frames in ${seconds} s, screen ${during.screen}, kills ${during.battle ? during.battle.killNum : 0}):`);
    console.log(`  page work per frame p50 ${ms(percentile(frames.work, 50))}, p95 ${ms(percentile(frames.work, 95))}`);
    console.log(`  between animation frames p50 ${ms(percentile(frames.gaps, 50))}, p95 ${ms(percentile(frames.gaps, 95))}`);
    const memory = await page.evaluate(() => ({
      heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
      module: window.lastwall.moduleMemory(),
    }));
    const { processInfo } = await cdp.send('SystemInfo.getProcessInfo').catch(() => ({ processInfo: [] }));
    let rendererRss = 0;
    for (const info of processInfo.filter((p) => p.type === 'renderer')) {
      const status = await fs.readFile(`/proc/${info.id}/status`, 'utf8').catch(() => '');
      const rss = /VmRSS:\s+(\d+) kB/.exec(status);
      if (rss) rendererRss = Math.max(rendererRss, Number(rss[1]) * 1024);
    }
    console.log(`  memory: JavaScript heap ${mb(memory.heap)}, module memory ${mb(memory.module)}, renderer process resident ${rendererRss ? mb(rendererRss) : 'unknown'}`);
  };
  await battle('level 0, the autoplay playing one frame per page frame', '?autoplay=0&seed=1&virtual');
  await battle('the stress battle (level 2, 300 zombies, 500 bullets)', '?stress&seed=1&virtual');

  // The native window beside it: the same level 0 autoplay in an 800 x 480
  // window on a virtual X server (SDL's renderer), timed by the program.
  const frameFile = path.join(work, 'window-frames.txt');
  const window = spawn('xvfb-run', ['-a', lastwall, '--autoplay', '--start-level', '0', '--seed', '1', '--content', content,
    '--data-dir', await freshFolder(path.join(work, 'window-data')), '--frame-times', frameFile], { stdio: 'ignore', detached: true });
  await new Promise((resolve) => setTimeout(resolve, (seconds + 10) * 1000));
  process.kill(-window.pid, 'SIGTERM');
  const times = (await fs.readFile(frameFile, 'utf8').catch(() => '')).split('\n').filter(Boolean).map(Number).slice(600);
  if (times.length > 0) {
    console.log(`native window, level 0 (${times.length} frames after the first 600, the start-up): frame p50 ${ms(percentile(times, 50))}, p95 ${ms(percentile(times, 95))}`);
  } else {
    console.log('native window: no frame times (is xvfb-run there?)');
  }
} finally {
  await browser.close();
  server.close();
  await fs.rm(work, { recursive: true, force: true });
}

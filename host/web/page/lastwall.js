// The web host: fetches the content, the face and the settings, starts the
// game's WebAssembly module and drives it one animation frame at a time,
// turning the browser's touches, mouse, keys and page visibility into the
// engine's input events. window.lastwall is what tests and curious players
// may call.
import { AudioOutput } from './audio.js';
import { GlRenderer } from './gl.js';
import { SettingsStore } from './store.js';
import { TextRenderer, loadFace } from './text.js';
import { makeWasi } from './wasi.js';
import { xmlEvents } from './xml.js';

const CONTENT_ROOT = '/content/';
const FETCHES_AT_ONCE = 16;
// Touch kinds, as the program's lw_touch takes them.
const TOUCH = { began: 0, moved: 1, ended: 2, cancelled: 3 };
// After a long stall (a breakpoint, a slow tab) time does not jump ahead.
const LONGEST_FRAME_SECONDS = 0.1;
const FRAME_SECONDS = 1 / 60;
// How long a page frame may spend on autoplay's virtual frames.
const AUTOPLAY_BUDGET_MS = 12;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function showStatus(text) {
  const status = document.getElementById('status');
  if (status) {
    status.textContent = text;
    status.hidden = !text;
  }
}

// Every file of the built content, fetched once; pictures decoded by the
// browser right away, so the program can take their pixels when it asks.
async function fetchContent(onProgress) {
  const response = await fetch('content/files.json');
  if (!response.ok) throw new Error(`the content list content/files.json cannot be fetched (${response.status})`);
  const names = await response.json();
  const files = new Map();
  const pictures = new Map();
  let done = 0;
  let next = 0;
  const fetchOne = async (name) => {
    try {
      const reply = await fetch(`content/${name}`);
      if (!reply.ok) return;  // the program names what it misses, once
      const bytes = new Uint8Array(await reply.arrayBuffer());
      files.set(name, bytes);
      if (/\.(png|jpe?g)$/i.test(name)) {
        try {
          pictures.set(name, await createImageBitmap(new Blob([bytes]),
            { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }));
        } catch (error) {
          pictures.set(name, null);
        }
      }
    } catch (error) {
      // A failed fetch is a missing file.
    } finally {
      onProgress(++done, names.length);
    }
  };
  const worker = async () => {
    while (next < names.length) await fetchOne(names[next++]);
  };
  await Promise.all(Array.from({ length: FETCHES_AT_ONCE }, worker));
  return { files, pictures };
}

// The service worker keeps the program and the whole content for offline
// play, stored when it installs. It is waited for before the content is
// fetched, so that the first visit's fetches are answered from that store
// (and nothing is fetched twice). A
// browser without one (or a page not served from a secure origin) plays
// online only, and so does a first visit whose worker fails to install.
async function offlineStore() {
  if (!('serviceWorker' in navigator)) return;
  try {
    const registration = await navigator.serviceWorker.register('sw.js');
    if (!(await becomesActive(registration))) {
      console.warn('lastwall: no offline play (the service worker could not keep the page\'s files)');
      return;
    }
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        setTimeout(resolve, 3000);
      });
    }
  } catch (error) {
    console.warn(`lastwall: no offline play (${error.message})`);
  }
}

// True once the registration has an active worker; false when the one
// installing turns redundant: one of the files it keeps could not be
// fetched or stored (a dropped connection, a full disk), after which
// `navigator.serviceWorker.ready` would never resolve and the page would
// wait on its loading line for good.
function becomesActive(registration) {
  if (registration.active) return Promise.resolve(true);
  const worker = registration.installing || registration.waiting;
  if (!worker) return Promise.resolve(false);
  return new Promise((resolve) => {
    const settle = () => {
      if (worker.state === 'activated') resolve(true);
      if (worker.state === 'redundant') resolve(false);
    };
    worker.addEventListener('statechange', settle);
    settle();
  });
}

function parseOptions(search) {
  const query = new URLSearchParams(search);
  const number = (name) => (query.has(name) && /^-?\d+$/.test(query.get(name)) ? Number(query.get(name)) : null);
  return {
    autoplayLevel: number('autoplay'),
    campaign: query.has('campaign'),
    // A battle to start in, as the desktop's --start-level.
    startLevel: number('level'),
    // The benchmarks' stress battle: level 2 kept at 300 zombies and 500 bullets.
    stress: query.has('stress'),
    seed: number('seed') ?? 0,
    // Each page frame is one frame of 1/60 s, whatever time passed: the
    // headless host's virtual clock, for tests that compare pictures.
    virtualClock: query.has('virtual'),
    // Frames stop once this many have run, until window.lastwall.stopAt
    // moves the mark: a test's way to start at the first frame.
    stopFrame: number('stopAt'),
  };
}

class Host {
  constructor(canvas, options) {
    this.canvas = canvas;
    this.options = options;
    this.memory = null;
    this.exports = null;
    this.ended = false;
    this.hidden = document.hidden;
    this.lastTime = null;
    // Page frames run, and where a test asked them to stop (null: never).
    this.frameCount = 0;
    this.stopFrame = options.stopFrame;
    this.frameTimes = [];
    this.frameGaps = [];
    this.consoleLines = [];
    this.text = new TextRenderer();
    this.store = new SettingsStore();
    this.gl = new GlRenderer(canvas, () => this.memory);
    this.audio = new AudioOutput((path) => this.fileBytes(path));
    this.xmlResult = null;
    this.storeResult = null;
  }

  // --- memory helpers
  bytes() {
    return new Uint8Array(this.memory.buffer);
  }

  string(pointer, length) {
    return decoder.decode(this.bytes().subarray(pointer, pointer + length));
  }

  // A content path as the program names it, or null outside the content.
  contentName(pointer, length) {
    const path = this.string(pointer, length);
    return path.startsWith(CONTENT_ROOT) ? path.slice(CONTENT_ROOT.length) : null;
  }

  fileBytes(path) {
    const name = path.startsWith(CONTENT_ROOT) ? path.slice(CONTENT_ROOT.length) : path;
    return this.content.files.get(name) || null;
  }

  // Copies bytes into memory the program allocated for them.
  put(bytes, pointer) {
    this.bytes().set(bytes, pointer);
  }

  imports() {
    const host = this;
    const wasi = makeWasi(() => this.memory, {
      onLine: (stream, line) => {
        this.consoleLines.push(line);
        (stream === 2 ? console.error : console.log)(line);
      },
    });
    this.wasi = wasi;
    const lastwall = {
      // Files: a size (-1 when missing), then the bytes.
      file_size(pointer, length) {
        const name = host.contentName(pointer, length);
        const bytes = name === null ? null : host.content.files.get(name);
        return bytes ? bytes.length : -1;
      },
      file_read(pointer, length, target) {
        const bytes = host.content.files.get(host.contentName(pointer, length));
        if (!bytes) return 0;
        host.put(bytes, target);
        return 1;
      },
      // Pictures decoded ahead: their size into two ints, then the pixels.
      picture_size(pointer, length, sizeOut) {
        const bitmap = host.content.pictures.get(host.contentName(pointer, length));
        if (!bitmap) return 0;
        const view = new Int32Array(host.memory.buffer, sizeOut, 2);
        view[0] = bitmap.width;
        view[1] = bitmap.height;
        return 1;
      },
      picture_pixels(pointer, length, target) {
        const bitmap = host.content.pictures.get(host.contentName(pointer, length));
        if (!bitmap) return 0;
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(bitmap, 0, 0);
        host.put(context.getImageData(0, 0, bitmap.width, bitmap.height).data, target);
        return 1;
      },
      // Text: a font id with its metrics (line skip, height, ascent), line
      // widths, fitting, and a line's pixels.
      font_open(pointer, length, size, metricsOut) {
        const id = host.text.open(host.string(pointer, length), size);
        if (id) {
          const font = host.text.fonts[id];
          new Int32Array(host.memory.buffer, metricsOut, 3).set([font.lineSkip, font.height, font.ascent]);
        }
        return id;
      },
      text_width(font, pointer, length) {
        return host.text.width(font, host.string(pointer, length));
      },
      text_fitting(font, pointer, length, maxWidth) {
        return host.text.fitting(font, host.string(pointer, length), maxWidth);
      },
      text_draw(font, pointer, length, width, target) {
        const height = host.text.fonts[font].height;
        host.text.draw(font, host.string(pointer, length), width, new Uint8Array(host.memory.buffer, target, width * height * 4));
      },
      // XML: the length of the event buffer, then the buffer.
      xml_parse(pointer, length) {
        host.xmlResult = xmlEvents(host.bytes().slice(pointer, pointer + length));
        return host.xmlResult.length;
      },
      xml_take(target) {
        host.put(host.xmlResult, target);
        host.xmlResult = null;
      },
      // Settings: the stored values and the problem as JSON, then commits.
      store_open() {
        host.storeResult = encoder.encode(JSON.stringify({ problem: host.store.problem, values: host.store.values }));
        return host.storeResult.length;
      },
      store_take(target) {
        host.put(host.storeResult, target);
        host.storeResult = null;
      },
      store_commit(pointer, length) {
        return host.store.commit(JSON.parse(host.string(pointer, length))) ? 1 : 0;
      },
      // Minutes east of UTC in the browser's zone at that time.
      zone_offset_minutes(seconds) {
        return -new Date(seconds * 1000).getTimezoneOffset();
      },
      // Drawing.
      gl_begin() {
        host.gl.beginFrame();
      },
      gl_upload(id, width, height, pixels) {
        host.gl.upload(id, width, height, pixels);
      },
      gl_forget(id) {
        host.gl.forget(id);
      },
      gl_draw(id, additive, vertices, quads) {
        host.gl.draw(id, additive, vertices, quads);
      },
      gl_scissor(on, x, y, width, height) {
        host.gl.scissor(on, x, y, width, height);
      },
      // Sound.
      music_preload(pointer, length) {
        host.audio.preload(host.string(pointer, length));
      },
      music_play(pointer, length, loop) {
        host.audio.playMusic(host.string(pointer, length), !!loop);
      },
      music_stop() {
        host.audio.stopMusic();
      },
      music_pause() {
        host.audio.pauseMusic();
      },
      music_resume() {
        host.audio.resumeMusic();
      },
      music_playing() {
        return host.audio.isMusicPlaying() ? 1 : 0;
      },
      effect_preload(pointer, length) {
        host.audio.preload(host.string(pointer, length));
      },
      effect_voices(pointer, length, voices) {
        host.audio.setVoices(host.string(pointer, length), voices);
      },
      effect_play(pointer, length, loop, speed) {
        return host.audio.playEffect(host.string(pointer, length), !!loop, speed);
      },
      effect_stop(id) {
        host.audio.stopEffect(id);
      },
      effects_pause() {
        host.audio.pauseAllEffects();
      },
      effects_resume() {
        host.audio.resumeAllEffects();
      },
      effects_stop() {
        host.audio.stopAllEffects();
      },
      // The game's word to the player.
      toast(pointer, length) {
        const toast = document.getElementById('toast');
        if (!toast) return;
        toast.textContent = host.string(pointer, length);
        toast.hidden = false;
        clearTimeout(host.toastTimer);
        host.toastTimer = setTimeout(() => {
          toast.hidden = true;
        }, 2500);
      },
    };
    return { wasi_snapshot_preview1: wasi, lastwall };
  }

  async start() {
    showStatus('加载中…');
    await offlineStore();
    const [content] = await Promise.all([
      fetchContent((done, total) => showStatus(`加载中 ${Math.floor((100 * done) / total)}%`)),
      loadFace('fonts/wqy-microhei.ttf').catch((error) => console.error(`lastwall: the face cannot be loaded (${error.message}); texts use the browser's own`)),
      this.store.open(),
    ]);
    this.content = content;
    const module = await WebAssembly.compileStreaming(fetch('lastwall.wasm'));
    const instance = await WebAssembly.instantiate(module, this.imports());
    this.exports = instance.exports;
    this.memory = instance.exports.memory;
    this.exports._initialize();
    showStatus('');

    const o = this.options;
    const problem = this.exports.lw_start(o.autoplayLevel ?? -1, o.campaign ? 1 : 0, o.startLevel ?? -1, o.seed,
      o.stress ? 1 : 0);
    this.wasi.flush();
    if (problem !== 0) {
      showStatus('游戏无法启动（详情见浏览器控制台）。');
      this.ended = true;
      return;
    }
    this.autoplaying = o.autoplayLevel !== null || o.campaign;
    this.listen();
    requestAnimationFrame((time) => this.frame(time));
  }

  frame(time) {
    if (this.ended) return;
    requestAnimationFrame((next) => this.frame(next));
    if (this.hidden || (this.stopFrame !== null && this.frameCount >= this.stopFrame)) return;
    ++this.frameCount;
    const began = performance.now();
    if (this.autoplaying && !this.options.virtualClock) {
      // The autoplay plays on the headless host's virtual clock, as many
      // frames as fit in the page's frame; only the last one is drawn.
      let running = true;
      while (running && performance.now() - began < AUTOPLAY_BUDGET_MS && !this.exports.lw_autoplay_finished()) {
        running = this.exports.lw_frame(FRAME_SECONDS, 0) !== 0;
      }
      if (running) running = this.exports.lw_frame(FRAME_SECONDS, 1) !== 0;
      if (!running) this.end();
    } else {
      let seconds = FRAME_SECONDS;
      if (!this.options.virtualClock && this.lastTime !== null) seconds = Math.min(LONGEST_FRAME_SECONDS, (time - this.lastTime) / 1000);
      if (!this.exports.lw_frame(seconds, 1)) this.end();
    }
    if (this.firstFrameMs === undefined) this.firstFrameMs = performance.now();
    if (this.lastTime !== null) this.frameGaps.push(time - this.lastTime);
    this.lastTime = time;
    this.frameTimes.push(performance.now() - began);
    // The last minute or so is kept.
    if (this.frameTimes.length > 8000) this.frameTimes.splice(0, 4000);
    if (this.frameGaps.length > 8000) this.frameGaps.splice(0, 4000);
  }

  end() {
    this.ended = true;
    showStatus('游戏已退出。刷新页面即可再玩。');
  }

  touch(kind, id, clientX, clientY) {
    const at = this.gl.toDesign(clientX, clientY);
    this.exports.lw_touch(kind, id, at.x, at.y);
  }

  listen() {
    const canvas = this.canvas;
    const unlock = () => this.audio.unlock();
    const touches = (kind) => (event) => {
      event.preventDefault();
      unlock();
      for (const t of event.changedTouches) this.touch(kind, t.identifier, t.clientX, t.clientY);
    };
    const passive = { passive: false };
    canvas.addEventListener('touchstart', touches(TOUCH.began), passive);
    canvas.addEventListener('touchmove', touches(TOUCH.moved), passive);
    canvas.addEventListener('touchend', touches(TOUCH.ended), passive);
    canvas.addEventListener('touchcancel', touches(TOUCH.cancelled), passive);

    // The mouse is one more finger while its button is held.
    const MOUSE = -1;
    let mouseDown = false;
    canvas.addEventListener('mousedown', (event) => {
      if (event.button !== 0) return;
      unlock();
      mouseDown = true;
      this.touch(TOUCH.began, MOUSE, event.clientX, event.clientY);
    });
    window.addEventListener('mousemove', (event) => {
      if (mouseDown) this.touch(TOUCH.moved, MOUSE, event.clientX, event.clientY);
    });
    window.addEventListener('mouseup', (event) => {
      if (!mouseDown || event.button !== 0) return;
      mouseDown = false;
      this.touch(TOUCH.ended, MOUSE, event.clientX, event.clientY);
    });

    // Escape (and Backspace, as on the desktop) and the browser's back
    // gesture are the phone's back key; a history entry of our own catches
    // the gesture, and is put back each time.
    window.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' && event.key !== 'Backspace') return;
      event.preventDefault();
      unlock();
      this.exports.lw_back();
    });
    history.pushState({ lastwall: true }, '');
    window.addEventListener('popstate', () => {
      this.exports.lw_back();
      history.pushState({ lastwall: true }, '');
    });

    // A hidden page is a phone app in the background: the event is
    // delivered at once (no frames come while hidden) and the battle pauses.
    const background = () => {
      if (this.hidden || this.ended) return;
      this.hidden = true;
      this.exports.lw_pause();
      this.exports.lw_frame(0, 1);
    };
    const foreground = () => {
      if (!this.hidden || this.ended) return;
      this.hidden = false;
      this.lastTime = null;
      this.exports.lw_resume();
    };
    document.addEventListener('visibilitychange', () => (document.hidden ? background() : foreground()));
    window.addEventListener('pagehide', background);
    window.addEventListener('pageshow', (event) => {
      if (event.persisted) foreground();
    });

    canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
    canvas.addEventListener('webglcontextrestored', () => {
      this.gl.restore();
      this.exports.lw_context_restored();
    });
  }

  report() {
    const pointer = this.exports.lw_report();
    const bytes = this.bytes();
    let end = pointer;
    while (bytes[end] !== 0) ++end;
    return JSON.parse(this.string(pointer, end - pointer));
  }
}

const canvas = document.getElementById('game');
const host = new Host(canvas, parseOptions(location.search));
window.lastwall = {
  ready: host.start().then(() => true, (error) => {
    console.error(`lastwall: ${error.message}`);
    showStatus(`游戏无法启动：${error.message}`);
    return false;
  }),
  report: () => host.report(),
  // Resolves once the last settings commit is in the browser's store.
  settled: () => host.store.lastCommit || Promise.resolve(true),
  // The page's own work per frame (the program's step and its drawing
  // calls) and the time between animation frames, in milliseconds.
  frameTimes: () => host.frameTimes.slice(),
  frameGaps: () => host.frameGaps.slice(),
  clearFrameTimes: () => {
    host.frameTimes.length = 0;
    host.frameGaps.length = 0;
  },
  // When the game's first frame ran, in milliseconds after navigation.
  loadedMs: () => host.firstFrameMs,
  moduleMemory: () => (host.memory ? host.memory.buffer.byteLength : 0),
  consoleLines: () => host.consoleLines.slice(),
  // How many instances of each effect sound now, by content path.
  soundingEffects: () => host.audio.soundingCounts(),
  startedSpeeds: () => host.audio.startedSpeeds(),
  webglVersion: () => host.gl.version,
  // The letterboxed picture in canvas pixels (rows from the top), and a
  // design point (800 x 480, y up) in the page's CSS pixels.
  viewport: () => ({ ...host.gl.viewport }),
  // Frames stop once this many have run (null runs on), so that a test
  // looks at the frame it means.
  stopAt: (frame) => {
    host.stopFrame = frame;
  },
  pageFrames: () => host.frameCount,
  autoplayFinished: () => host.exports.lw_autoplay_finished() !== 0,
  // The autoplay stops and the page runs on the real clock: a player takes over.
  stopAutoplay: () => {
    host.exports.lw_autoplay_stop();
    host.autoplaying = false;
    host.lastTime = null;
  },
  designToClient: (x, y) => host.gl.toClient(x, y),
};


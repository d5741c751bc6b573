// Music and effects through WebAudio. Phone browsers let sound start only
// after a touch, so the context is resumed on the first one; until then
// the game runs silent. Sounds are decoded once, from the content already
// fetched; music loops on the decoded buffer itself, without a gap.

// The master output's limiter. A busy battle's sum (gunfire, deaths, a
// blast, the music) passes full scale, and the browser clips whatever
// does. A compressor set as a limiter (above -3 dBFS, 20:1, at once) turns
// loud moments down as a whole; Web Audio's compressor also raises all it
// passes by a "makeup gain" that its standard defines from the curve, so
// the gain after it takes that back and sounds under the threshold come
// out as they went in. Held loud, that comes out under -2 dBFS; the few
// peaks the compressor lets through in its first milliseconds meet a soft
// ceiling, a curve that leaves everything under -1.9 dBFS alone and bends
// the rest towards -1 dBFS.
const LIMIT_THRESHOLD_DB = -3;
const LIMIT_RATIO = 20;
const LIMIT_RELEASE = 0.15;
// The compressor starts fully closed and opens at its release rate: for
// its first moments it would swallow the first sounds (the first tap's
// click). Until it has run this long, the sound goes by it, through the
// ceiling alone.
const LIMIT_SETTLING = 0.5;
const CEILING = 0.891;  // -1 dBFS
const CEILING_KNEE = 0.8;  // -1.9 dBFS

function ceilingCurve(points = 8193) {
  const curve = new Float32Array(points);
  for (let i = 0; i < points; i++) {
    const x = (2 * i) / (points - 1) - 1;
    const magnitude = Math.abs(x);
    const bent = magnitude <= CEILING_KNEE ? magnitude
      : CEILING_KNEE + (CEILING - CEILING_KNEE) * Math.tanh((magnitude - CEILING_KNEE) / (CEILING - CEILING_KNEE));
    curve[i] = Math.sign(x) * bent;
  }
  return curve;
}

// The node everything is played into; it leads through the limiter to the
// context's output.
export function limitedOutput(context) {
  const compressor = context.createDynamicsCompressor();
  compressor.threshold.value = LIMIT_THRESHOLD_DB;
  compressor.knee.value = 0;
  compressor.ratio.value = LIMIT_RATIO;
  compressor.attack.value = 0;
  compressor.release.value = LIMIT_RELEASE;
  const threshold = 10 ** (LIMIT_THRESHOLD_DB / 20);
  const fullRangeGain = threshold * (1 / threshold) ** (1 / LIMIT_RATIO);
  const settled = context.currentTime + LIMIT_SETTLING;
  const makeup = context.createGain();
  makeup.gain.setValueAtTime(0, 0);
  makeup.gain.setValueAtTime(fullRangeGain ** 0.6, settled);
  const bypass = context.createGain();
  bypass.gain.setValueAtTime(1, 0);
  bypass.gain.setValueAtTime(0, settled);
  const ceiling = context.createWaveShaper();
  ceiling.curve = ceilingCurve();
  const master = context.createGain();
  master.connect(compressor);
  compressor.connect(makeup);
  makeup.connect(ceiling);
  master.connect(bypass);
  bypass.connect(ceiling);
  ceiling.connect(context.destination);
  return master;
}

export class AudioOutput {
  // `context`: where the sound goes (the page's own AudioContext unless given).
  constructor(readFile, context = null) {
    this.readFile = readFile;
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = context || (Context ? new Context() : null);
    this.buffers = new Map();
    // Sounding effects by id, oldest first: { path, source }.
    this.effects = new Map();
    // How many instances of an effect may sound at once (no entry: no limit).
    this.voices = new Map();
    // The speeds each effect has been started at (a few per effect).
    this.speedsStarted = new Map();
    this.nextEffect = 1;
    this.music = null;  // { path, loop, source, playing }
    this.effectsPaused = false;
    if (this.context) this.master = limitedOutput(this.context);
  }

  // Called from the first touch or key press.
  unlock() {
    if (this.context && this.context.state === 'suspended') this.context.resume().catch(() => {});
  }

  // The decoded sound, or a promise of it; null when it cannot be decoded.
  buffer(path) {
    if (!this.context) return null;
    if (!this.buffers.has(path)) {
      const bytes = this.readFile(path);
      if (!bytes) {
        this.buffers.set(path, null);
      } else {
        const copy = bytes.slice().buffer;
        this.buffers.set(path, this.context.decodeAudioData(copy).then(
          (decoded) => {
            this.buffers.set(path, decoded);
            return decoded;
          },
          () => {
            console.error(`lastwall: cannot decode the sound ${path}`);
            this.buffers.set(path, null);
            return null;
          }));
      }
    }
    return this.buffers.get(path);
  }

  preload(path) {
    this.buffer(path);
  }

  // `speed`: 1 as made; the game varies an effect it plays over and over.
  start(path, loop, onSource, speed = 1) {
    const buffer = this.buffer(path);
    const begin = (decoded) => {
      if (!decoded) return;
      const source = this.context.createBufferSource();
      source.buffer = decoded;
      source.loop = loop;
      source.playbackRate.value = speed;
      source.connect(this.master);
      source.start();
      onSource(source);
    };
    if (buffer instanceof Promise) buffer.then(begin);
    else begin(buffer);
  }

  playMusic(path, loop) {
    this.stopMusic();
    const music = { path, loop, source: null, playing: true };
    this.music = music;
    this.start(path, loop, (source) => {
      if (this.music !== music || !music.playing) {
        source.stop();
        return;
      }
      music.source = source;
      source.onended = () => {
        if (this.music === music && !loop) music.playing = false;
      };
    });
  }

  stopMusic() {
    if (this.music && this.music.source) this.music.source.stop();
    this.music = null;
  }

  pauseMusic() {
    if (!this.music || !this.music.playing) return;
    this.music.playing = false;
    if (this.music.source) this.music.source.stop();
    this.music.source = null;
  }

  resumeMusic() {
    if (!this.music || this.music.playing) return;
    const { path, loop } = this.music;
    this.playMusic(path, loop);
  }

  isMusicPlaying() {
    return !!(this.music && this.music.playing);
  }

  // Below 1: no limit.
  setVoices(path, voices) {
    if (voices >= 1) this.voices.set(path, voices);
    else this.voices.delete(path);
  }

  // The ids of the effect's instances still sounding, oldest first.
  sounding(path) {
    return [...this.effects].filter(([, effect]) => effect.path === path).map(([id]) => id);
  }

  soundingCounts() {
    const counts = {};
    for (const { path } of this.effects.values()) counts[path] = (counts[path] || 0) + 1;
    return counts;
  }

  // The speeds each effect has been started at, by effect.
  startedSpeeds() {
    return Object.fromEntries([...this.speedsStarted].map(([path, speeds]) => [path, [...speeds]]));
  }

  // One more instance over the effect's voices stops the oldest ones: the
  // newest shot is the one the player must hear, the oldest is deep in its
  // tail, and without a limit a battle's gunfire piles up past full scale.
  playEffect(path, loop, speed = 1) {
    if (!this.context || this.buffer(path) === null) return 0;
    const voices = this.voices.get(path);
    if (voices) {
      const sounding = this.sounding(path);
      for (const old of sounding.slice(0, Math.max(0, sounding.length - voices + 1))) this.stopEffect(old);
    }
    if (!this.speedsStarted.has(path)) this.speedsStarted.set(path, new Set());
    this.speedsStarted.get(path).add(speed);
    const id = this.nextEffect++;
    const effect = { path, source: null, speed };
    this.effects.set(id, effect);
    this.start(path, loop, (source) => {
      if (!this.effects.has(id) || this.effectsPaused) {
        source.stop();
        this.effects.delete(id);
        return;
      }
      effect.source = source;
      source.onended = () => this.effects.delete(id);
    }, speed);
    return id;
  }

  stopEffect(id) {
    const effect = this.effects.get(id);
    if (effect && effect.source) effect.source.stop();
    this.effects.delete(id);
  }

  // Effects are short: a paused one is not resumed where it stopped.
  pauseAllEffects() {
    this.effectsPaused = true;
    this.stopAllEffects();
  }

  resumeAllEffects() {
    this.effectsPaused = false;
  }

  stopAllEffects() {
    for (const id of [...this.effects.keys()]) this.stopEffect(id);
  }
}

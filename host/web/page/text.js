// Text lines drawn with the canvas in the game's own face (WenQuanYi Micro
// Hei, shipped beside the page so that the Chinese texts are readable on
// any device), white with the coverage as alpha, as the engine composes
// its labels from them.
export const FACE = 'WenQuanYi Micro Hei';

export async function loadFace(url) {
  const face = new FontFace(FACE, `url(${url})`);
  await face.load();
  document.fonts.add(face);
}

export class TextRenderer {
  constructor() {
    this.canvas = document.createElement('canvas');
    this.context = this.canvas.getContext('2d', { willReadFrequently: true });
    this.fonts = [null];
  }

  // A font for a name and pixel size, with its metrics; every name is drawn
  // in the shipped face (the desktop matches names for the language zh-cn,
  // which gives the same face).
  open(name, pixelSize) {
    const css = `${pixelSize}px "${FACE}", sans-serif`;
    this.context.font = css;
    const probe = this.context.measureText('Hg国');
    const ascent = Math.ceil(probe.fontBoundingBoxAscent);
    const descent = Math.ceil(probe.fontBoundingBoxDescent);
    if (!(ascent + descent > 0)) return 0;
    this.fonts.push({ css, ascent, height: ascent + descent, lineSkip: ascent + descent });
    return this.fonts.length - 1;
  }

  font(id) {
    const font = this.fonts[id];
    this.context.font = font.css;
    return font;
  }

  width(id, text) {
    this.font(id);
    return Math.ceil(this.context.measureText(text).width);
  }

  // How many characters from the start fit within maxWidth pixels.
  fitting(id, text, maxWidth) {
    this.font(id);
    const characters = Array.from(text);
    let low = 0;
    let high = characters.length;
    while (low < high) {
      const middle = Math.ceil((low + high) / 2);
      if (this.context.measureText(characters.slice(0, middle).join('')).width <= maxWidth) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  // Writes the line's RGBA pixels (width x the font's height) into target.
  draw(id, text, width, target) {
    const font = this.font(id);
    const { canvas } = this;
    if (canvas.width < width || canvas.height < font.height) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, font.height);
    }
    const context = this.context;
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.font = font.css;
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.fillText(text, 0, font.ascent);
    const pixels = context.getImageData(0, 0, width, font.height).data;
    for (let i = 0; i < pixels.length; i += 4) {
      target[i] = 255;
      target[i + 1] = 255;
      target[i + 2] = 255;
      target[i + 3] = pixels[i + 3];
    }
  }
}

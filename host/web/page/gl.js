// Draws the engine's batches with WebGL (WebGL2 where the browser has it):
// each batch is a run of quads of one texture in the 800 x 480 design space
// (y up), four vertices of 20 bytes each (x, y as floats, r g b a as bytes,
// u, v as floats) read straight out of the program's memory. The picture
// is letterboxed: the largest 5:3 rectangle centred in the canvas, at the
// device's pixel ratio, with black bars around it.
export const DESIGN_WIDTH = 800;
export const DESIGN_HEIGHT = 480;
const BYTES_PER_VERTEX = 20;
// 16-bit indices reach 65536 vertices: larger batches go out in pieces.
const QUADS_PER_DRAW = 16384;

const VERTEX_SHADER = `
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
  gl_Position = vec4(a_position.x / ${DESIGN_WIDTH / 2}.0 - 1.0, a_position.y / ${DESIGN_HEIGHT / 2}.0 - 1.0, 0.0, 1.0);
  v_color = a_color;
  v_uv = a_uv;
}`;

const FRAGMENT_SHADER = `
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
  gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}`;

export class GlRenderer {
  constructor(canvas, getMemory) {
    this.canvas = canvas;
    this.getMemory = getMemory;
    this.textures = new Map();
    this.viewport = { x: 0, y: 0, width: DESIGN_WIDTH, height: DESIGN_HEIGHT };
    const options = { alpha: false, antialias: false, preserveDrawingBuffer: true };
    this.gl = canvas.getContext('webgl2', options) || canvas.getContext('webgl', options);
    if (!this.gl) throw new Error('this browser offers no WebGL');
    this.version = typeof WebGL2RenderingContext !== 'undefined' && this.gl instanceof WebGL2RenderingContext ? 2 : 1;
    this.setUp();
  }

  setUp() {
    const gl = this.gl;
    const program = gl.createProgram();
    for (const [type, source] of [[gl.VERTEX_SHADER, VERTEX_SHADER], [gl.FRAGMENT_SHADER, FRAGMENT_SHADER]]) {
      const shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
      gl.attachShader(program, shader);
    }
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);

    this.vertexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, this.vertexBuffer);
    const position = gl.getAttribLocation(program, 'a_position');
    const color = gl.getAttribLocation(program, 'a_color');
    const uv = gl.getAttribLocation(program, 'a_uv');
    gl.enableVertexAttribArray(position);
    gl.enableVertexAttribArray(color);
    gl.enableVertexAttribArray(uv);
    gl.vertexAttribPointer(position, 2, gl.FLOAT, false, BYTES_PER_VERTEX, 0);
    gl.vertexAttribPointer(color, 4, gl.UNSIGNED_BYTE, true, BYTES_PER_VERTEX, 8);
    gl.vertexAttribPointer(uv, 2, gl.FLOAT, false, BYTES_PER_VERTEX, 12);

    // Corners come bottom-left, bottom-right, top-left, top-right.
    const indices = new Uint16Array(QUADS_PER_DRAW * 6);
    for (let q = 0; q < QUADS_PER_DRAW; ++q) {
      indices.set([q * 4, q * 4 + 1, q * 4 + 2, q * 4 + 1, q * 4 + 3, q * 4 + 2], q * 6);
    }
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
    gl.uniform1i(gl.getUniformLocation(program, 'u_texture'), 0);
    gl.activeTexture(gl.TEXTURE0);

    // A null texture draws flat colour: one white texel.
    this.white = this.makeTexture(1, 1, new Uint8Array([255, 255, 255, 255]));
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.enable(gl.BLEND);
    gl.disable(gl.DEPTH_TEST);
    gl.disable(gl.CULL_FACE);
  }

  makeTexture(width, height, pixels) {
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    return texture;
  }

  // The canvas's backing store follows its CSS size at the device's pixel
  // ratio; answers the letterbox in canvas pixels.
  resize() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(this.canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(this.canvas.clientHeight * ratio));
    if (this.canvas.width !== width) this.canvas.width = width;
    if (this.canvas.height !== height) this.canvas.height = height;
    const scale = Math.min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
    const w = Math.round(DESIGN_WIDTH * scale);
    const h = Math.round(DESIGN_HEIGHT * scale);
    this.viewport = { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), width: w, height: h };
    return this.viewport;
  }

  // A point in CSS pixels of the page to the design space (y up); null
  // outside the picture.
  toDesign(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const ratio = this.canvas.width / Math.max(1, box.width);
    const px = (clientX - box.left) * ratio - this.viewport.x;
    const py = (clientY - box.top) * ratio - this.viewport.y;
    return {
      x: (px / this.viewport.width) * DESIGN_WIDTH,
      y: DESIGN_HEIGHT - (py / this.viewport.height) * DESIGN_HEIGHT,
    };
  }

  // The other way: a design point to CSS pixels of the page.
  toClient(x, y) {
    const box = this.canvas.getBoundingClientRect();
    const ratio = this.canvas.width / Math.max(1, box.width);
    return {
      x: box.left + (this.viewport.x + (x / DESIGN_WIDTH) * this.viewport.width) / ratio,
      y: box.top + (this.viewport.y + (1 - y / DESIGN_HEIGHT) * this.viewport.height) / ratio,
    };
  }

  beginFrame() {
    const gl = this.gl;
    this.resize();
    gl.disable(gl.SCISSOR_TEST);
    gl.viewport(0, 0, this.canvas.width, this.canvas.height);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    const v = this.viewport;
    // GL counts rows from the bottom.
    gl.viewport(v.x, this.canvas.height - v.y - v.height, v.width, v.height);
  }

  upload(id, width, height, pixelsPointer) {
    const gl = this.gl;
    const pixels = new Uint8Array(this.getMemory().buffer, pixelsPointer, width * height * 4);
    let entry = this.textures.get(id);
    if (entry && entry.width === width && entry.height === height) {
      gl.bindTexture(gl.TEXTURE_2D, entry.texture);
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    } else {
      if (entry) gl.deleteTexture(entry.texture);
      entry = { texture: this.makeTexture(width, height, pixels), width, height };
      this.textures.set(id, entry);
    }
  }

  forget(id) {
    const entry = this.textures.get(id);
    if (!entry) return;
    this.gl.deleteTexture(entry.texture);
    this.textures.delete(id);
  }

  // Every texture is made again from the program's pixels after a lost
  // context; the program is told to upload them all.
  restore() {
    this.textures.clear();
    this.setUp();
  }

  draw(id, additive, verticesPointer, quadCount) {
    const gl = this.gl;
    const entry = id === 0 ? null : this.textures.get(id);
    gl.bindTexture(gl.TEXTURE_2D, entry ? entry.texture : this.white);
    // Straight alpha, as the engine's pixels are.
    if (additive) gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE, gl.ZERO, gl.ONE);
    else gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.bindBuffer(gl.ARRAY_BUFFER, this.vertexBuffer);
    for (let first = 0; first < quadCount; first += QUADS_PER_DRAW) {
      const count = Math.min(QUADS_PER_DRAW, quadCount - first);
      const bytes = new Uint8Array(this.getMemory().buffer, verticesPointer + first * 4 * BYTES_PER_VERTEX,
        count * 4 * BYTES_PER_VERTEX);
      gl.bufferData(gl.ARRAY_BUFFER, bytes, gl.STREAM_DRAW);
      gl.drawElements(gl.TRIANGLES, count * 6, gl.UNSIGNED_SHORT, 0);
    }
  }

  // A rectangle of the design space (y up), or off.
  scissor(on, x, y, width, height) {
    const gl = this.gl;
    if (!on) {
      gl.disable(gl.SCISSOR_TEST);
      return;
    }
    const v = this.viewport;
    const sx = v.width / DESIGN_WIDTH;
    const sy = v.height / DESIGN_HEIGHT;
    const left = Math.round(x * sx);
    const bottom = Math.round(y * sy);
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(v.x + left, this.canvas.height - v.y - v.height + bottom,
      Math.round((x + width) * sx) - left, Math.round((y + height) * sy) - bottom);
  }
}

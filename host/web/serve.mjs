// Serves the built web folder (build/web) over HTTP with the types a
// browser needs (application/wasm above all), gzipped where that helps, for
// `make web-serve` and the browser tests. Prints the address it listens on; port 0 takes a free one.
//   node host/web/serve.mjs [--root DIR] [--host ADDRESS] [--port N]
// Exit codes: 0 when stopped, 2 for a bad argument, 1 when it cannot listen.
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import path from 'node:path';
import { createGzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.mp3': 'audio/mpeg',
  '.ttc': 'font/collection',
  '.ttf': 'font/ttf',
  '.xml': 'application/xml',
  '.plist': 'application/xml',
  '.txt': 'text/plain; charset=utf-8',
};
// Worth compressing: the module, the scripts, the face, the text content
// (pictures and sounds are compressed already).
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.ttf', '.ttc', '.xml', '.plist', '.txt']);

export function serve({ root, host = '127.0.0.1', port = 0 }) {
  const base = path.resolve(root);
  const server = createServer(async (request, response) => {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    let file = path.join(base, pathname);
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let stat = await fs.stat(file);
      if (stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = await fs.stat(file);
      }
      const extension = path.extname(file).toLowerCase();
      const gzip = COMPRESSIBLE.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      const headers = { 'Content-Type': TYPES[extension] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (gzip) {
        headers['Content-Encoding'] = 'gzip';
        headers.Vary = 'Accept-Encoding';
      } else {
        headers['Content-Length'] = stat.size;
      }
      response.writeHead(200, headers);
      if (request.method === 'HEAD') response.end();
      else if (gzip) createReadStream(file).pipe(createGzip()).pipe(response);
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function fromCommandLine(argv) {
  const options = { root: 'build/web', host: '127.0.0.1', port: 8000 };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (value === undefined) return null;
    if (name === '--root') options.root = value;
    else if (name === '--host') options.host = value;
    else if (name === '--port' && /^\d+$/.test(value) && Number(value) < 65536) options.port = Number(value);
    else return null;
  }
  return options;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const options = fromCommandLine(process.argv.slice(2));
  if (!options) {
    console.error('serve: usage: node host/web/serve.mjs [--root DIR] [--host ADDRESS] [--port N]');
    process.exit(2);
  }
  try {
    await fs.access(path.join(options.root, 'index.html'));
  } catch {
    console.error(`serve: no built page in ${options.root} (run make web first)`);
    process.exit(1);
  }
  serve(options).then(
    (server) => {
      const { address, port } = server.address();
      // On every interface, the addresses a phone on the network can reach.
      const addresses = address === '0.0.0.0'
        ? Object.values(networkInterfaces()).flat().filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address)
        : [address];
      for (const at of addresses) console.log(`serve: Last Wall is at http://${at}:${port}/`);
      console.log('serve: Ctrl-C stops');
    },
    (error) => {
      console.error(`serve: cannot listen on ${options.host}:${options.port} (${error.message})`);
      process.exit(1);
    });
}

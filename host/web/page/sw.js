// Keeps the program and its content for offline play: installing stores
// the page's own files and every content file content/files.json names;
// later visits are answered from the store, network or not (the page
// waits for this worker before it fetches, so a first visit reads what the
// install stored). Each build writes its own version below, so a new build
// fills a new store and the old one goes. Taking over drops the old store,
// so a new worker takes over only once its own store holds everything: a
// page of the old build that meets the new one still read the old store,
// and the next start, offline or not, finds all of the new one.
const STORE = 'lastwall-@VERSION@';
const PAGE_FILES = ['./', 'index.html', 'lastwall.js', 'wasi.js', 'gl.js', 'text.js', 'xml.js', 'store.js', 'audio.js',
  'lastwall.wasm', 'manifest.webmanifest', 'fonts/wqy-microhei.ttf', 'content/files.json'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(STORE);
    await cache.addAll(PAGE_FILES);
    const names = await (await cache.match('content/files.json')).json();
    await cache.addAll(names.map((name) => `content/${name}`));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith('lastwall-') && name !== STORE);
    await Promise.all(old.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(STORE);
    // The page's own address is stored without its query (?autoplay=...);
    // other files are matched exactly, which is much the quicker lookup.
    const stored = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (stored) return stored;
    const reply = await fetch(request);
    if (reply.ok) await cache.put(request, reply.clone());
    return reply;
  })());
});

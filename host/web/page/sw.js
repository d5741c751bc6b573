// Keeps the program and its content for offline play: installing stores
// the page's own files, and every content file the page then fetches
// passes through here and is stored too (the page waits for this worker
// before it fetches them); later visits are answered from the store,
// network or not. Each build writes its own version below, so a new build
// fills a new store and the old one goes.
const STORE = 'lastwall-@VERSION@';
const PAGE_FILES = ['./', 'index.html', 'lastwall.js', 'wasi.js', 'gl.js', 'text.js', 'xml.js', 'store.js', 'audio.js',
  'lastwall.wasm', 'manifest.webmanifest', 'fonts/wqy-microhei.ttf', 'content/files.json'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE).then((cache) => cache.addAll(PAGE_FILES)).then(() => self.skipWaiting()));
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

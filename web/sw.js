// The page's service worker: keeps the game playable offline after the first visit, and lets a new
// release replace the old one cleanly. web/make-page.py fills in the release's name and files; every
// file but index.html carries its content's hash in its name, so a cached copy is never stale.
const RELEASE = '@RELEASE@';
const FILES = ['@FILES@'];
const CACHE = 'spotlight-run-' + RELEASE;

self.addEventListener('install', (event) => {
  // Fetched past the browser's HTTP cache only where a name can hold another content (index.html).
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: f === './' ? 'reload' : 'default' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // The previous release's cache goes once this one holds every file.
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('spotlight-run-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page itself: the network's when there is one (a new release shows at once), else the cached.
    event.respondWith(fetch(request)
      .then((response) => {
        if (response.ok) caches.open(CACHE).then((cache) => cache.put('./', response.clone()));
        return response;
      })
      .catch(() => caches.open(CACHE).then((cache) => cache.match('./'))
        .then((cached) => cached || new Response('Offline, and this page was never loaded here.',
                                                 { status: 503, headers: { 'Content-Type': 'text/plain' } }))));
    return;
  }
  // Everything else: the cache's copy, else the network's (kept for next time when it is the font).
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreVary: true }).then((cached) => cached ||
    fetch(request).then((response) => {
      if (response.ok && /DejaVuSans\.ttf$/.test(new URL(request.url).pathname)) cache.put(request, response.clone());
      return response;
    }))));
});

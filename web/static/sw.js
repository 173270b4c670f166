// Keeps every file of the game in the browser's cache, so that it starts with no network. The build
// writes files.json (every file and a digest of them all); a new digest makes a new cache, and the
// old one goes when the new one is ready.
"use strict";

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const list = await (await fetch("files.json", { cache: "no-store" })).json();
    const cache = await caches.open(`tallorder-${list.digest}`);
    await cache.addAll(list.files);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const list = await (await fetch("files.json", { cache: "no-store" })).json().catch(() => null);
    if (list) for (const name of await caches.keys()) if (name !== `tallorder-${list.digest}`) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The cache first (the game's files only change with a new build), the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request).then((cached) => cached || fetch(event.request)));
});

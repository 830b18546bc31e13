// The service worker: keeps one version of the game for offline play. It installs with
// its version's files (a new build's worker is new bytes, so the browser installs it
// beside the one running), answers the page and its files from that version's cache
// alone, and once it takes over (when no tab runs the old version any more, so the next
// start) drops every other version: a page never mixes files of two builds.
"use strict";
const Version = "@HEXPOP_VERSION@";
const Files = @HEXPOP_FILES@;
const Cache = "hexpop-" + Version;
const Page = "index.html";

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    await Promise.all(Files.map(async (name) => {
      const response = await fetch(name, { cache: "no-cache" });
      if (!response.ok) throw new Error(name + ": HTTP " + response.status);
      // The page of another build (the site changed while this one installed) is refused.
      if (name === Page && !(await response.clone().text()).includes(Version))
        throw new Error(Page + " is not of version " + Version);
      await cache.put(name, response);
    }));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("hexpop-") && name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  const inScope = url.pathname.startsWith(new URL("./", self.registration.scope).pathname);
  if (!inScope) return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const key = request.mode === "navigate" ? Page : url.pathname.slice(new URL("./", self.registration.scope).pathname.length) + url.search;
    const kept = await cache.match(key);
    if (kept) return kept;
    // Anything else (config.json beside the page, say) comes from the network as it is.
    return fetch(request);
  })());
});

// Registers the service worker (which keeps the files for a start with no network) and starts.
"use strict";

if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => {});
start();

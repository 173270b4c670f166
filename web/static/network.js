// The game's HTTP GETs (web/src/BrowserHttpClient.cpp) on the page's fetch, with the desktop
// client's address rules.
"use strict";

Object.assign(TallOrderPage, {
  // Empty when the game's HTTP client fetches `text`, as the desktop's does; otherwise why not.
  refusal(text) {
    if (/[\s\x00-\x20\x7f]/.test(text)) return "the address holds a blank or a control character";
    let url;
    try {
      url = new URL(text);
    } catch {
      return "the address is not a web address with a host";
    }
    const loopback = url.hostname === "localhost" || url.hostname === "[::1]" || /^127\.\d+\.\d+\.\d+$/.test(url.hostname);
    if (!url.hostname) return "the address is not a web address with a host";
    if (url.username) return "the address carries a user name";
    if (url.protocol === "https:") return "";
    if (url.protocol === "http:") return loopback ? "" : "plain http is fetched from loopback hosts only";
    return "only https and loopback http addresses are fetched";
  },

  reservedHost(text) {
    const host = new URL(text).hostname.toLowerCase().replace(/\.$/, "");
    return host === "invalid" || host.endsWith(".invalid");
  },

  fetch(id, address, totalMs, maxBytes) {
    const abort = new AbortController();
    this.fetches.set(id, abort);
    const timer = setTimeout(() => abort.abort("timeout"), totalMs);
    const done = (outcome, status, body, error) => {
      clearTimeout(timer);
      if (!this.fetches.delete(id)) return;
      Module.ccall("WebHttpDone", null, ["number", "number", "number", "string", "string"], [id, outcome, status, body, error]);
    };
    // Outcomes as HttpOutcome numbers them: 0 success, 1 transport, 2 status, 3 timed out, 4 too long.
    fetch(address, { redirect: "error", signal: abort.signal, cache: "no-store" })
      .then(async (response) => {
        const body = await response.text();
        if (!response.ok) return done(2, response.status, "", `status ${response.status}`);
        if (body.length > maxBytes) return done(4, response.status, "", `the body is longer than ${maxBytes} bytes`);
        done(0, response.status, body, "");
      })
      .catch((error) => done(abort.signal.reason === "timeout" ? 3 : 1, 0, "", String(error)));
  },

  abortFetch(id) {
    const abort = this.fetches.get(id);
    this.fetches.delete(id);
    if (abort) abort.abort();
  },
});

// The save in the browser: the save folder (/data, IndexedDB behind it) copied after a commit, and
// the one lock per save that keeps a second tab off it.
"use strict";

Object.assign(TallOrderPage, {
  // Copies the save folder when a file in it changed since the last copy (MEMFS keeps times to the
  // millisecond, and frames are further apart than that).
  syncSaveIfChanged() {
    let changed = 0;
    for (const name of FS.readdir("/data")) if (name !== "." && name !== "..") changed = Math.max(changed, FS.stat(`/data/${name}`).mtime.getTime());
    if (changed === this.savedUpTo) return;
    this.savedUpTo = changed;
    this.syncSave();
  },

  // The save folder, copied to IndexedDB; one copy at a time, and one more if asked meanwhile.
  syncSave() {
    if (this.syncing) {
      this.syncAgain = true;
      return;
    }
    this.syncing = true;
    FS.syncfs(false, (error) => {
      this.syncing = false;
      // The first failure after a good copy is told in the game; the game goes on in memory.
      if (error && !this.storageFailing) {
        const reason = error.name === "QuotaExceededError" ? "the browser's storage is full" : `the browser's storage refused it (${error.message || error})`;
        Module.ccall("WebSaveFailed", null, ["string"], [reason]);
      }
      this.storageFailing = Boolean(error);
      this.lastSync = Date.now();
      if (this.syncAgain) {
        this.syncAgain = false;
        this.syncSave();
      }
    });
  },
});

// Calls `then(true)` holding the save's lock for as long as the tab lives, or `then(false)` when
// another tab holds it. A Web Lock where the page is a secure context (https, or localhost); on plain
// http (a phone on the same network) the tabs ask each other over a BroadcastChannel instead, which
// two tabs opened within the same moment can both pass.
function TakeSaveLock(then) {
  if (navigator.locks) {
    navigator.locks.request("tallorder-save", { ifAvailable: true }, (lock) => {
      then(Boolean(lock));
      return lock ? new Promise(() => {}) : undefined;
    });
    return;
  }
  const channel = new BroadcastChannel("tallorder-save");
  let refused = false;
  channel.onmessage = (event) => {
    if (event.data === "held") refused = true;
  };
  channel.postMessage("who");
  setTimeout(() => {
    if (!refused) channel.onmessage = (event) => event.data === "who" && channel.postMessage("held");
    then(!refused);
  }, 300);
}

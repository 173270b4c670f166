// The page side of the browser build: the one object the other scripts add to and the game's
// EM_JS calls reach (TallOrderPage), where the canvas sits, the page's one message, the calls into
// the game, and the start: once the save folder and the save's lock are ready, the game runs.
// draw.js and text.js draw, input.js listens, save.js keeps the save, network.js fetches, audio.js
// plays.
"use strict";

const canvasWidth = 540;
const canvasHeight = 960;

const TallOrderPage = {
  canvas: document.getElementById("game"),
  context: null,
  scale: 1,          // device pixels per canvas unit
  offset: [0, 0],    // where the canvas starts in CSS pixels
  sprites: new Map(),
  frameCounts: new Map(),
  failed: false,
  sceneName: "",
  framesDrawn: 0,
  fetches: new Map(),
  syncing: false,
  syncAgain: false,


  // A C string the game allocated, read and freed.
  take(pointer) {
    const text = UTF8ToString(pointer);
    Module._free(pointer);
    return text;
  },

  exportSave() { return this.take(Module._WebExportSave()); },

  // Where the button at `path` is drawn, in CSS pixels of the page; null when it cannot be tapped.
  aim(path) {
    const at = this.take(Module.ccall("WebAim", "number", ["string"], [path]));
    if (!at) return null;
    const [x, y] = at.split(",").map(Number);
    return [this.offset[0] + x * this.cssScale, this.offset[1] + y * this.cssScale];
  },

  // One clear message on the page, and nothing else.
  fail(text) {
    this.failed = true;
    this.canvas.style.display = "none";
    const message = document.getElementById("message");
    message.textContent = text;
    message.style.display = "block";
  },

  // Portrait canvas as large as the viewport allows, its shape kept, sharp at the pixel ratio.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const cssScale = Math.min(window.innerWidth / canvasWidth, window.innerHeight / canvasHeight);
    const width = canvasWidth * cssScale;
    const height = canvasHeight * cssScale;
    this.offset = [(window.innerWidth - width) / 2, (window.innerHeight - height) / 2];
    Object.assign(this.canvas.style, { left: `${this.offset[0]}px`, top: `${this.offset[1]}px`, width: `${width}px`, height: `${height}px` });
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    this.scale = this.canvas.width / canvasWidth;
    this.cssScale = cssScale;
  },

  toCanvas(clientX, clientY) {
    return [(clientX - this.offset[0]) / this.cssScale, (clientY - this.offset[1]) / this.cssScale];
  },
};

// One game per save: a second tab finds the lock held and is refused, as a second desktop game is.
function start() {
  const page = TallOrderPage;
  if (typeof WebAssembly !== "object") return page.fail("Tall Order needs a browser with WebAssembly.");
  if (!window.indexedDB) return page.fail("Tall Order needs a browser that can store a save (IndexedDB).");
  page.context = page.canvas.getContext("2d");
  page.fit();
  fetch("sprites.json").then((r) => r.json()).then((counts) => {
    for (const [stem, count] of Object.entries(counts)) page.frameCounts.set(stem, count);
  });
  TakeSaveLock((held) => {
    if (!held) {
      page.fail("another tallorder is running on this data folder; refused");
      return;
    }
    const bench = window.TallOrderBench;  // set by bench/web/measure.mjs only
    let frameStart = 0;
    window.Module = {
      preMainLoop: bench && (() => { frameStart = performance.now(); }),
      postMainLoop: bench && (() => {
        if (page.sceneName === "Game" && bench.frames.length < bench.limit) bench.frames.push(performance.now() - frameStart);
      }),
      onRuntimeInitialized() {
        FS.mkdir("/data");
        FS.mount(IDBFS, {}, "/data");
        FS.syncfs(true, (error) => {
          if (error) console.error("the browser's storage could not be read", error);
          // A saved state handed over before the start (a player's backup, the benchmark's states).
          if (window.TallOrderImport) console.info(page.take(Module.ccall("WebImportSave", "number", ["string"], [window.TallOrderImport])));
          listen();
          Module._WebStart(page.startAudio());
        });
      },
    };
    const script = document.createElement("script");
    script.src = "tallorder.js";
    document.body.appendChild(script);
  });
}

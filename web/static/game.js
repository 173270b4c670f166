// The page side of the browser build: starts the game once the save folder and the save's lock are
// ready, draws each frame's command list on a Canvas 2D (sprites are the game's SVG files, labels the
// game's font), sends touches, the mouse, keys and the tab's visibility in, and plays the voices.
"use strict";

const canvasWidth = 540;
const canvasHeight = 960;
const dragThreshold = 10;  // canvas units a press may move and still be a tap
const wheelStep = 60;      // canvas units per notch of the wheel
const pageStep = 600;      // canvas units per Page Up/Down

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

  // Web Audio: a node that pulls the game's mixed samples. Browsers start it only after a gesture,
  // so the first press resumes it. Returns the output's sample rate.
  startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 44100;
    const audio = new Context();
    const frames = 2048;
    const node = audio.createScriptProcessor(frames, 0, 1);
    const buffer = Module._malloc(frames * 4);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      Module._WebMix(buffer, out.length);
      out.set(HEAPF32.subarray(buffer >> 2, (buffer >> 2) + out.length));
    };
    node.connect(audio.destination);
    const resume = () => { if (audio.state !== "running") audio.resume(); };
    window.addEventListener("pointerdown", resume);
    window.addEventListener("keydown", resume);
    document.addEventListener("visibilitychange", () => (document.hidden ? audio.suspend() : resume()));
    return audio.sampleRate;
  },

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

  sprite(name) {
    let image = this.sprites.get(name);
    if (!image) {
      image = new Image();
      image.src = `sprites/${name}.svg`;
      image.onerror = () => { image.missing = true; };
      this.sprites.set(name, image);
    }
    return image;
  },

  // How many frames `stem` ships (stem1.svg, stem2.svg, ...), from the list the build wrote.
  frames(stem) {
    return this.frameCounts.get(stem) || 0;
  },

  draw(commandText, sceneName, highContrast) {
    if (this.failed) return;
    this.sceneName = sceneName;
    this.lastFrame = commandText;  // what the frame drew, for a test to read
    if (sceneName === "Game" && !this.firstGameFrameAt) this.firstGameFrameAt = performance.now();
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = highContrast ? "#000000" : "#29303d";
    c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    for (const command of JSON.parse(commandText)) this[`draw_${command[0]}`](c, command);
    this.framesDrawn++;
  },

  draw_clip(c, [, x, y, w, h]) {
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },
  draw_unclip(c) { c.restore(); },
  draw_fill(c, [, x, y, w, h, colour]) {
    c.fillStyle = colour;
    c.fillRect(x, y, w, h);
  },
  draw_sprite(c, [, name, x, y, w, h, sx, sy, sw, sh, r, g, b, a, flip]) {
    this.picture(c, this.sprite(name), x, y, w, h, sx, sy, sw, sh, [r, g, b, a], flip);
  },
  draw_figure(c, [, stem, x, y, w, h, frame, loop, flip]) {
    const count = this.frames(stem);
    const shown = count === 0 ? 0 : loop ? frame % count : Math.min(frame, count - 1);
    this.picture(c, this.sprite(stem + (shown + 1)), x, y, w, h, 0, 0, 1, 1, [1, 1, 1, 1], flip);
  },
  draw_graph(c, [, x, y, w, h, lineWidth, axis, line, points]) {
    c.lineWidth = Math.max(lineWidth, 1 / this.scale);
    c.strokeStyle = axis;
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x, y + h);
    c.lineTo(x + w, y + h);
    c.stroke();
    if (points.length < 2) return;
    c.strokeStyle = line;
    c.beginPath();
    for (let i = 0; i < points.length; i += 2) c.lineTo(x + points[i] * w, y + h - points[i + 1] * h);
    c.stroke();
  },

  // A sprite's part, tinted: the picture multiplied by the tint's colour, in its alpha.
  picture(c, image, x, y, w, h, sx, sy, sw, sh, tint, flip) {
    if (image.missing) return this.placeholder(c, x, y, w, h);
    if (!image.complete || !image.naturalWidth) return;
    const pixelsW = Math.max(1, Math.round(w / sw * this.scale));
    const pixelsH = Math.max(1, Math.round(h / sh * this.scale));
    const source = this.raster(image, pixelsW, pixelsH, tint);
    c.save();
    c.globalAlpha = tint[3];
    if (flip) {
      c.translate(x + w, y);
      c.scale(-1, 1);
      x = 0;
      y = 0;
    }
    c.drawImage(source, sx * pixelsW, sy * pixelsH, Math.max(1, sw * pixelsW), Math.max(1, sh * pixelsH), x, y, w, h);
    c.restore();
  },

  // The SVG drawn at the size it is shown (sharp at every size), cached per size and tint.
  raster(image, width, height, [r, g, b]) {
    const key = `${width}x${height}:${r},${g},${b}`;
    image.rasters = image.rasters || new Map();
    let raster = image.rasters.get(key);
    if (raster) return raster;
    raster = document.createElement("canvas");
    raster.width = width;
    raster.height = height;
    const rc = raster.getContext("2d");
    rc.drawImage(image, 0, 0, width, height);
    if (r < 1 || g < 1 || b < 1) {
      rc.globalCompositeOperation = "multiply";
      rc.fillStyle = `rgb(${r * 255},${g * 255},${b * 255})`;
      rc.fillRect(0, 0, width, height);
      rc.globalCompositeOperation = "destination-in";
      rc.drawImage(image, 0, 0, width, height);
    }
    if (image.rasters.size > 16) image.rasters.clear();
    image.rasters.set(key, raster);
    return raster;
  },

  placeholder(c, x, y, w, h) {
    this.placeholders = (this.placeholders || 0) + 1;
    c.fillStyle = "#ff00ff";
    c.fillRect(x, y, w, h);
  },

  // "<color=#RRGGBB[AA]>text</color>", nestable, as runs of one colour each.
  runs(markup, base) {
    const runs = [];
    const stack = [base];
    const pattern = /<color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?>|<\/color>/g;
    let at = 0;
    for (let match; (match = pattern.exec(markup));) {
      if (match.index > at) runs.push({ text: markup.slice(at, match.index), colour: stack[stack.length - 1] });
      if (match[0] === "</color>") {
        if (stack.length > 1) stack.pop();
      } else {
        const hex = match[1];
        const alpha = match[2] ? parseInt(match[2], 16) / 255 : 1;
        stack.push(`rgba(${parseInt(hex.slice(0, 2), 16)},${parseInt(hex.slice(2, 4), 16)},${parseInt(hex.slice(4, 6), 16)},${alpha})`);
      }
      at = match.index + match[0].length;
    }
    if (at < markup.length) runs.push({ text: markup.slice(at), colour: stack[stack.length - 1] });
    return runs;
  },

  // Lines of words no wider than `wrap` (0: only at line breaks), each a list of coloured runs.
  layout(c, runs, wrap) {
    const lines = [[]];
    let width = 0;
    for (const run of runs) {
      const pieces = run.text.split(/(\n| )/);
      for (const piece of pieces) {
        if (piece === "\n") {
          lines.push([]);
          width = 0;
          continue;
        }
        if (piece === "") continue;
        const pieceWidth = c.measureText(piece).width;
        if (wrap > 0 && width + pieceWidth > wrap && width > 0 && piece !== " ") {
          lines.push([]);
          width = 0;
        }
        if (width === 0 && piece === " " && lines[lines.length - 1].length > 0) continue;
        lines[lines.length - 1].push({ text: piece, colour: run.colour, width: pieceWidth });
        width += pieceWidth;
      }
    }
    return lines.map((line) => ({ pieces: line, width: line.reduce((sum, piece) => sum + piece.width, 0) }));
  },

  // A label: laid out at its size; a fitted one shrinks until it fits its rectangle, down to its
  // smallest size, and what still does not fit is cut with an ellipsis.
  draw_text(c, [, markup, x, y, w, h, size, minSize, colour, outline, outlineWidth, align, fitted, singleLine, wrap]) {
    const runs = this.runs(markup, colour);
    let pixelSize = size;
    let lines;
    const lineHeight = () => pixelSize * 1.17;
    for (;;) {
      c.font = `${pixelSize}px GameFont, "DejaVu Sans", sans-serif`;
      lines = this.layout(c, runs, fitted ? (singleLine ? 0 : w - 2 * outlineWidth) : wrap);
      const tooWide = lines.some((line) => line.width > w - 2 * outlineWidth);
      const tooTall = lines.length * lineHeight() > h;
      if (!fitted || !(tooWide || tooTall) || pixelSize <= Math.max(1, minSize)) break;
      pixelSize = Math.max(Math.max(1, minSize), pixelSize - 1);
    }
    if (fitted) {
      const fit = Math.max(1, Math.floor(h / lineHeight()));
      if (lines.length > fit) lines = lines.slice(0, fit);
    }
    const height = lines.length * lineHeight();
    let top = y + (h - height) / 2;
    c.textBaseline = "middle";
    c.lineJoin = "round";
    for (const line of lines) {
      let left = align === 0 ? x : align === 2 ? x + w - line.width : x + (w - line.width) / 2;
      for (const piece of line.pieces) {
        let text = piece.text;
        if (fitted && left + piece.width > x + w + 0.5) text = this.ellipsis(c, text, x + w - left);
        if (outlineWidth > 0 && !outline.endsWith(",0.000)")) {
          c.strokeStyle = outline;
          c.lineWidth = 2 * outlineWidth;
          c.strokeText(text, left, top + lineHeight() / 2);
        }
        c.fillStyle = piece.colour;
        c.fillText(text, left, top + lineHeight() / 2);
        left += piece.width;
      }
      top += lineHeight();
    }
  },

  ellipsis(c, text, room) {
    while (text.length > 0 && c.measureText(text + "…").width > room) text = text.slice(0, -1);
    return text + "…";
  },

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
};

// Keys as the game names them (engine/Key.h): Escape 1, Tab 2, BackTab 3, Enter 4, arrows 5..8.
const namedKeys = { Escape: 1, Tab: 2, Enter: 4, ArrowUp: 5, ArrowDown: 6, ArrowLeft: 7, ArrowRight: 8 };

function listen() {
  const page = TallOrderPage;
  let pressed = null;
  let current = null;
  let dragging = false;
  const down = (x, y) => {
    pressed = page.toCanvas(x, y);
    current = pressed;
    dragging = false;
    Module._WebInputHold(pressed[0], pressed[1], 1);
  };
  const move = (x, y) => {
    if (!pressed) return;
    const point = page.toCanvas(x, y);
    if (!dragging && Math.hypot(point[0] - pressed[0], point[1] - pressed[1]) > dragThreshold) {
      dragging = true;
      Module._WebInputHold(0, 0, 0);
    }
    // The stack follows the finger: pulling it up moves the view down.
    if (dragging) Module._WebInputScroll(current[1] - point[1], pressed[0], pressed[1], 1);
    current = point;
  };
  const up = (x, y) => {
    if (!pressed) return;
    move(x, y);
    if (!dragging) Module._WebInputTap(pressed[0], pressed[1], current[0], current[1]);
    Module._WebInputHold(0, 0, 0);
    pressed = null;
  };
  const canvas = page.canvas;
  canvas.addEventListener("pointerdown", (event) => { canvas.setPointerCapture(event.pointerId); down(event.clientX, event.clientY); event.preventDefault(); });
  canvas.addEventListener("pointermove", (event) => move(event.clientX, event.clientY));
  canvas.addEventListener("pointerup", (event) => up(event.clientX, event.clientY));
  canvas.addEventListener("pointercancel", () => {
    pressed = null;
    Module._WebInputHold(0, 0, 0);
  });
  canvas.addEventListener("wheel", (event) => {
    const at = page.toCanvas(event.clientX, event.clientY);
    const notches = -Math.sign(event.deltaY);
    Module._WebInputScroll(-notches * wheelStep, at[0], at[1], 1);
    event.preventDefault();
  }, { passive: false });
  window.addEventListener("keydown", (event) => {
    if (event.key === "PageUp" || event.key === "PageDown") {
      Module._WebInputScroll(event.key === "PageUp" ? -pageStep : pageStep, 0, 0, 0);
    } else if (event.key in namedKeys) {
      if (event.repeat && !event.key.startsWith("Arrow")) return;
      Module._WebInputKey(event.key === "Tab" && event.shiftKey ? 3 : namedKeys[event.key], 0);
    } else if ([...event.key].length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey && !event.repeat) {
      Module._WebInputKey(0, event.key.toLowerCase().codePointAt(0));
    } else {
      return;
    }
    event.preventDefault();
  });
  document.addEventListener("visibilitychange", () => {
    Module._WebInputVisibility(document.hidden ? 1 : 0);
    if (document.hidden) Module._WebFrame();  // no animation frame comes while hidden
  });
  window.addEventListener("resize", () => page.fit());
}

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

if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => {});
start();

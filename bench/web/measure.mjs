// Measures the browser build in headless Chromium (a benchmark, not a test: it prints, it does not
// judge): the bytes of a first load (as sent, and gzip-compressed as a web server would send them),
// the time from navigation to the first frame of the game scene, the script time of each frame with
// 9 and 30 kitchen floors (from the mid-game save, its floors repeated), and the tab's memory.
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "../../web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js";
import { Serve } from "../../web/serve.mjs";

const root = fileURLToPath(new URL("../../", import.meta.url));
const sampleFrames = 600;
const server = await Serve(0);
const address = `http://127.0.0.1:${server.address().port}/`;

// A mid-game state with `floors` kitchen floors, the barrier beyond the last of them.
function Tower(floors) {
  const state = JSON.parse(readFileSync(join(root, "scripts/mid-game-save.json"), "utf8"));
  const restaurant = state.restaurant[0];
  const model = restaurant.kitchen[0];
  restaurant.kitchen = Array.from({ length: floors }, (_, floor) => ({ ...model, floor }));
  restaurant.barrier = { state: 0, unlockRemaining: 0, nextBarrierFloor: floors + 5 };
  return JSON.stringify(state);
}

function Percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// One fresh browser profile per run, so that each first load is really the first.
async function Run(saved) {
  const profile = mkdtempSync(join(tmpdir(), "tallorder-bench-"));
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
                                           args: ["--no-sandbox", "--disable-gpu"] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const files = new Map();
    page.on("response", async (response) => {
      const path = new URL(response.url()).pathname;
      if (response.status() === 200) files.set(path, await response.buffer().catch(() => Buffer.alloc(0)));
    });
    await page.evaluateOnNewDocument((text, frames) => {
      if (text) window.TallOrderImport = text;
      // The script time of each frame of the game's main loop.
      window.TallOrderBench = { frames: [], limit: frames };
    }, saved, sampleFrames);
    await page.goto(address);
    await page.waitForFunction(() => TallOrderPage.sceneName === "Game", { timeout: 60000 });
    const firstGameFrame = await page.evaluate(() => TallOrderPage.firstGameFrameAt);
    await page.waitForFunction(() => TallOrderBench.frames.length >= TallOrderBench.limit, { timeout: 120000, polling: 500 });
    const frames = await page.evaluate(() => TallOrderBench.frames);
    const floors = await page.evaluate(() => JSON.parse(TallOrderPage.exportSave() || "{}").restaurant?.[0]?.kitchen?.length ?? 0);
    const memory = (await page.metrics()).JSHeapUsedSize;
    const wasmMemory = await page.evaluate(() => HEAPU8.length);
    let sent = 0;
    let compressed = 0;
    for (const body of files.values()) {
      sent += body.length;
      compressed += gzipSync(body).length;
    }
    return { firstGameFrame, frames, floors, memory, wasmMemory, sent, compressed, files: files.size };
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const first = await Run(null);
console.log(`first load: ${first.files} files, ${megabytes(first.sent)} sent, ${megabytes(first.compressed)} gzip-compressed`);
console.log(`first game frame: ${first.firstGameFrame.toFixed(0)} ms after navigation (the loading bar is 2 s)`);
for (const floors of [9, 30]) {
  const run = await Run(Tower(floors));
  const p50 = Percentile(run.frames, 50);
  const p99 = Percentile(run.frames, 99);
  console.log(`${run.floors} floors: script per frame p50 ${p50.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms over ${run.frames.length} frames; ` +
              `JS heap ${megabytes(run.memory)}, wasm memory ${megabytes(run.wasmMemory)}`);
}
server.close();

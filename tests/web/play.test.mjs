// The browser build played in Debian's Chromium (headless, driven by puppeteer-core; nothing downloads
// a browser): a new game is started from a local server, its first kitchen bought and the floor, the
// elevator and the restaurant tapped with touch events where they are drawn until the wallet grows;
// the save survives a reload, a second tab on the same save is refused, and the frame shows pictures.
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "../../web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js";
import { Serve } from "../../web/serve.mjs";

const buyKitchen = "World/KitchenContent/Barrier/NextKitchen/BuyCash";
const stations = ["World/KitchenContent/KitchenFloor/Tap", "World/Elevator/Tap", "World/Restaurant/Tap"];
const phone = { width: 412, height: 915, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

let server;
let browser;
let address;
const profile = mkdtempSync(join(tmpdir(), "tallorder-web-"));

before(async () => {
  server = await Serve(0);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
                                     args: ["--no-sandbox", "--disable-gpu"] });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function OpenGame(imported) {
  const page = await browser.newPage();
  page.on("pageerror", (error) => console.error("page error:", error.message));
  await page.setViewport(phone);
  if (imported) await page.evaluateOnNewDocument((text) => { window.TallOrderImport = text; }, imported);
  await page.goto(address);
  await page.waitForFunction(() => TallOrderPage.sceneName === "Game" && TallOrderPage.framesDrawn > 30, { timeout: 60000 });
  return page;
}

const Saved = async (page) => {
  const text = await page.evaluate(() => TallOrderPage.exportSave());
  return text ? JSON.parse(text) : null;
};

async function TapAt(page, path) {
  const at = await page.evaluate((p) => TallOrderPage.aim(p), path);
  if (!at) return false;
  await page.touchscreen.tap(at[0], at[1]);
  return true;
}

// Hidden and shown again, as the page's visibility handler does when a player switches tabs: the game
// saves on the pause, and the page copies the save to IndexedDB; resolves once that copy is done.
async function HideAndShow(page) {
  const before = await page.evaluate(() => TallOrderPage.lastSync || 0);
  await page.evaluate(() => {
    Module._WebInputVisibility(1);
    Module._WebFrame();
  });
  await page.waitForFunction((t) => (TallOrderPage.lastSync || 0) > t && !TallOrderPage.syncing, { timeout: 10000 }, before);
  await page.evaluate(() => Module._WebInputVisibility(0));
}

test("a new game is played with touches, saved in the browser and goes on after a reload", { timeout: 240000 }, async () => {
  const page = await OpenGame();
  assert.ok(await TapAt(page, buyKitchen), "the first kitchen's price is drawn and can be tapped");
  await page.waitForFunction((p) => TallOrderPage.aim(p) !== null, { timeout: 10000 }, stations[0]);
  await HideAndShow(page);
  const bought = await Saved(page);
  assert.equal(bought.restaurant[0].kitchen.length, 1, "the kitchen bought is saved");
  const cashAfterPurchase = bought.cash;

  // Tapping the three stations in turn moves food down to cash; give it a minute of play at most.
  let saved = bought;
  for (let round = 0; round < 60 && saved.cash <= cashAfterPurchase; ++round) {
    for (const station of stations) await TapAt(page, station);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    if (round % 5 === 4) {
      await HideAndShow(page);
      saved = await Saved(page);
    }
  }
  assert.ok(saved.cash > cashAfterPurchase, `the wallet grew from ${cashAfterPurchase} (it holds ${saved.cash})`);

  // A second tab on the same save is refused with the desktop's words, and shows nothing else.
  const second = await browser.newPage();
  await second.goto(address);
  await second.waitForFunction(() => TallOrderPage.failed, { timeout: 10000 });
  assert.match(await second.evaluate(() => document.getElementById("message").textContent), /another tallorder is running.*refused/);
  await second.close();

  await page.reload();
  await page.waitForFunction(() => TallOrderPage.sceneName === "Game" && TallOrderPage.framesDrawn > 30, { timeout: 60000 });
  const reloaded = await Saved(page);
  assert.equal(reloaded.restaurant[0].kitchen.length, 1, "the kitchen is still there after the reload");
  assert.ok(reloaded.cash >= saved.cash, `the wallet kept its ${saved.cash} (it holds ${reloaded.cash})`);

  // The frame shows the game: many colours, every sprite it asked for found.
  const shown = await page.evaluate(() => {
    const c = TallOrderPage.canvas;
    const pixels = TallOrderPage.context.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    const missing = [...TallOrderPage.sprites].filter(([, image]) => image.missing).map(([name]) => name);
    return { colours: colours.size, missing, placeholders: TallOrderPage.placeholders || 0 };
  });
  const shot = process.env.TALLORDER_WEB_SHOT || join(tmpdir(), "tallorder-web.png");
  writeFileSync(shot, await page.screenshot());
  assert.deepEqual(shown.missing, [], "every sprite drawn was found");
  assert.equal(shown.placeholders, 0);
  assert.ok(shown.colours > 50, `the frame is not blank (${shown.colours} colours; screenshot ${shot})`);
  await page.close();
});

test("a drag scrolls the floors without tapping what it began on, the keys work, the music sounds, and the game starts with no network", { timeout: 120000 }, async () => {
  const midGame = readFileSync(new URL("../../scripts/mid-game-save.json", import.meta.url), "utf8");
  const page = await OpenGame(midGame);
  const upgrade = "World/KitchenContent/KitchenFloor/UpgradeButton";
  const before = await page.evaluate((p) => TallOrderPage.aim(p), upgrade);
  assert.ok(before, "the first floor's upgrade button is drawn");
  // A finger pulled up from the button moves the stack up with it, and opens nothing.
  await page.touchscreen.touchStart(before[0], before[1]);
  for (let step = 1; step <= 10; ++step) {
    await page.touchscreen.touchMove(before[0], before[1] - step * 15);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await page.touchscreen.touchEnd();
  await new Promise((resolve) => setTimeout(resolve, 500));
  const after = await page.evaluate((p) => TallOrderPage.aim(p), upgrade);
  assert.ok(after === null || after[1] < before[1] - 50, `the floors moved up (from ${before[1]} to ${after && after[1]})`);
  assert.equal(await page.evaluate(() => TallOrderPage.aim("Canvas/KitchenPopup/Popup/Close")), null, "the drag opened no panel");

  // The keys are the desktop's: P opens the settings, Escape closes them.
  const settingsClose = "Shell/SafeArea/Settings/Close";
  await page.keyboard.press("p");
  await page.waitForFunction((p) => TallOrderPage.aim(p) !== null, { timeout: 5000 }, settingsClose);
  await page.keyboard.press("Escape");
  await page.waitForFunction((p) => TallOrderPage.aim(p) === null, { timeout: 5000 }, settingsClose);

  // The mid game has its music on: what the page's audio node pulls from the mixer is not silence.
  const peak = await page.evaluate(() => {
    const count = 8192;
    const buffer = Module._malloc(count * 4);
    Module._WebMix(buffer, count);
    const samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + count);
    const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    Module._free(buffer);
    return loudest;
  });
  assert.ok(peak > 0.01, `the music sounds (peak ${peak})`);

  // The service worker has every file: offline, a reload still reaches the game.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
  });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => TallOrderPage.sceneName === "Game" && TallOrderPage.framesDrawn > 30, { timeout: 60000 });
  await page.setOfflineMode(false);
  await page.close();
});

test("storage that refuses the save is told as on the desktop, and the game plays on", { timeout: 60000 }, async () => {
  const page = await OpenGame();
  await page.evaluate(() => {
    const original = FS.syncfs;
    FS.syncfs = (populate, done) => (populate ? original(populate, done) : done(new DOMException("no room", "QuotaExceededError")));
  });
  await page.evaluate(() => {
    Module._WebInputVisibility(1);
    Module._WebFrame();
    Module._WebInputVisibility(0);
  });
  await page.waitForFunction(() => TallOrderPage.lastFrame.includes("Progress could not be saved: the browser's storage is full"),
                             { timeout: 10000 });
  const frames = await page.evaluate(() => TallOrderPage.framesDrawn);
  await page.waitForFunction((n) => TallOrderPage.framesDrawn > n + 30, { timeout: 10000 }, frames);
  await page.close();
});

test("the free diamonds ask the network time through the browser's client, which fails as the desktop's does", { timeout: 60000 }, async () => {
  const page = await OpenGame();
  const said = [];
  page.on("console", (message) => said.push(message.text()));
  assert.ok(await TapAt(page, "Canvas/FreeDiamondButton"), "the free diamonds' button is drawn");
  // The shipped time server is a placeholder under .invalid, which is never looked up.
  const expected = "Free diamonds: no network time (transport error: the host name ends in .invalid, which never resolves)";
  for (let wait = 0; wait < 50 && !said.some((line) => line.includes(expected)); ++wait) await new Promise((resolve) => setTimeout(resolve, 100));
  assert.ok(said.some((line) => line.includes(expected)), `the page said: ${said.join(" | ")}`);
  await page.close();
});

test("a browser without WebAssembly or without storage gets one clear message and nothing else", { timeout: 60000 }, async () => {
  const cases = [
    { take: "WebAssembly", message: /needs a browser with WebAssembly/ },
    { take: "indexedDB", message: /needs a browser that can store a save/ },
  ];
  for (const { take, message } of cases) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((name) => { Object.defineProperty(window, name, { value: undefined }); }, take);
    await page.goto(address);
    await page.waitForFunction(() => TallOrderPage.failed, { timeout: 10000 });
    const shown = await page.evaluate(() => ({
      text: document.getElementById("message").textContent,
      canvas: getComputedStyle(TallOrderPage.canvas).display,
      game: typeof Module === "object" && typeof Module._WebStart === "function",
    }));
    assert.match(shown.text, message, `without ${take}`);
    assert.equal(shown.canvas, "none", `without ${take}: no canvas`);
    assert.equal(shown.game, false, `without ${take}: the game is not loaded`);
    await page.close();
  }
});

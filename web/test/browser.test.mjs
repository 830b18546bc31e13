// The browser build in a real headless Chromium, played by touch from the start menu into
// level 1: the game draws its board, shots snap and explode, a hidden tab pauses, a link
// opens a new tab, progress survives a browser restart, tracking requests reach a loopback
// stand-in with the desktop's paths and keys, and a browser without WebGL, WebAssembly or
// IndexedDB is told so. On four phone screens, named buttons answer a finger where the game
// draws them and a shot flies where the finger aims; sound starts after the first tap and
// stops in a hidden tab; the page is installable and plays offline; a second tab waits.
//
// Environment: HEXPOP_SITE (the built site folder), HEXPOP_NODE_MODULES (where
// puppeteer-core is installed), HEXPOP_DESKTOP (optional: the desktop binary, to compare
// its requests with), HEXPOP_ARTIFACTS (optional: where the screenshot is kept),
// CHROMIUM (default /usr/bin/chromium).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { promisify } from "node:util";

import { baseOf, serveSite, serveTracking } from "./loopback.mjs";
import { decodePng } from "./png.mjs";

const site = process.env.HEXPOP_SITE;
const modules = process.env.HEXPOP_NODE_MODULES;
assert.ok(site && fs.existsSync(path.join(site, "hexpop.wasm")), "HEXPOP_SITE must name a built site folder");
assert.ok(modules, "HEXPOP_NODE_MODULES must name the folder holding puppeteer-core");
const puppeteer = createRequire(path.resolve(modules, "package.json"))("puppeteer-core");

const ScreenWidth = 450;
const ScreenHeight = 800;
const PhoneView = { width: 450, height: ScreenHeight, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// Places on the game's 450 x 800 screen (origin bottom-left), from the level's layout:
// where the loaded ball sits in the gun, and a point straight above it.
const GunBall = { x: 225, y: 110 };
const StraightUp = { x: 225, y: 650 };
const MaxShots = 20;
const GuideSteps = 3;
const GuideTap = { x: 225, y: 450 };
// The rows of the page (from the top) where level 1's board stands, under the score bar.
const BoardBand = { top: 50, bottom: 400 };
// What a ball of each colour number looks like once shaded: its strong channels.
const BallLooks = {
  1: ([r, g, b]) => r > 140 && g < 70 && b < 70,
  2: ([r, g, b]) => b > 140 && r < 70 && g < 70,
  3: ([r, g, b]) => g > 140 && r < 90 && b < 90,
  4: ([r, g, b]) => r > 150 && g > 130 && b < 60,
  5: ([r, g, b]) => g > 140 && b > 140 && r < 70,
};
const StartTimeoutMs = 60000;
const EventTimeoutMs = 15000;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hexpop-browser-"));
const artifacts = process.env.HEXPOP_ARTIFACTS || profile;
let siteServer, tracking, config, studioPage;
// What the site server serves beside the build's files, and whether the line is down.
const siteExtras = {};
const siteLine = { offline: false };

// Chromium refuses its sandbox to root; anyone else keeps it. `flags` take features away.
function launch(flags = [], folder = "chromium") {
  // Shared memory in /tmp, not /dev/shm: containers often keep the latter tiny.
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio", "--disable-dev-shm-usage",
    ...flags];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: path.join(profile, folder),
    args,
  });
}

// Opens the game in a phone-sized page and waits until it runs or gives up; returns what
// the page says of its start. The page's console lines are kept; trace events are parsed.
async function loadGame(browser, strip, view = PhoneView, languages) {
  const page = await browser.newPage();
  // A browser that lacks the named global (one way to be a browser without WebAssembly).
  if (strip) await page.evaluateOnNewDocument((name) => { delete window[name]; }, strip);
  // A player whose browser asks for these languages, most wanted first.
  if (languages)
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
      Object.defineProperty(navigator, "language", { get: () => list[0] });
    }, languages);
  await page.setViewport(view);
  const game = { page, view, events: [], console: [] };
  page.on("console", (message) => {
    const text = message.text();
    game.console.push(text);
    if (text.startsWith("{\"frame\"")) game.events.push(JSON.parse(text));
  });
  page.on("pageerror", (error) => game.console.push("page error: " + error));
  await page.goto(`${baseOf(siteServer)}/index.html?trace`);
  await page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state !== "loading", { timeout: StartTimeoutMs });
  game.start = await page.evaluate(() => ({ ...window.hexpopPage, shown: document.getElementById("message").hidden
    ? document.getElementById("notice").textContent : document.getElementById("message").textContent }));
  return game;
}

async function openGame(browser, view) {
  const game = await loadGame(browser, undefined, view);
  assert.equal(game.start.state, "running", `the game did not start: ${game.start.failure}\n${game.console.join("\n")}`);
  return game;
}

// Launches the browser on the test's profile, opens the game and runs `check` on it. The
// browser stays open for the tests that follow, unless something failed.
async function visit(check) {
  const browser = await launch();
  try {
    const game = await openGame(browser);
    await check(game);
    return { browser, game };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

// Waits until `check` gives something, within a generous bound; the game's last console
// lines explain a miss.
async function waitFor(what, check, game) {
  const deadline = Date.now() + EventTimeoutMs;
  for (;;) {
    const found = await check();
    if (found) return found;
    if (Date.now() > deadline)
      assert.fail(`no ${what} within ${EventTimeoutMs} ms; last console lines:\n${(game?.console || []).slice(-15).join("\n")}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const waitForEvent = (game, matches, what) => waitFor(what, () => game.events.find(matches), game);

// The page point (CSS pixels) where the game draws a point of its screen: the canvas fills
// the page and the screen is letterboxed in it.
function onPage(point, view = PhoneView) {
  const scale = Math.min(view.width / ScreenWidth, view.height / ScreenHeight);
  return { x: (view.width - ScreenWidth * scale) / 2 + point.x * scale,
    y: (view.height - ScreenHeight * scale) / 2 + (ScreenHeight - point.y) * scale };
}

async function tapAt(page, at) {
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 80));
  await page.touchscreen.touchEnd();
}

async function tap(game, point) {
  await tapAt(game.page, onPage(point, game.view));
}

// The active scene's buttons as the game places them: name, centre and half size in
// screen pixels, and whether each takes a press.
function buttons(game) {
  return game.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._hexpop_buttons())));
}

const pressable = async (game, name) => (await buttons(game)).find((b) => b.name === name && b.pressable);

// A finger on the centre of the named button, where the game says it is drawn.
async function tapButton(game, name) {
  const button = await waitFor(`pressable ${name}`, () => pressable(game, name), game);
  await tap(game, button);
}

// A shot the way a player fires one: a finger down, a short drag to aim, then up.
async function shoot(game, point) {
  const at = onPage(point, game.view);
  await game.page.touchscreen.touchStart(at.x, at.y + 40);
  await game.page.touchscreen.touchMove(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 120));
  await game.page.touchscreen.touchEnd();
}

// The colour number whose look most pixels around a point of the page take, or null.
function colourAround(shot, point) {
  const scale = shot.height / ScreenHeight;
  const votes = {};
  for (let dy = -4; dy <= 4; ++dy)
    for (let dx = -4; dx <= 4; ++dx) {
      const at = (Math.round(point.y * scale + dy) * shot.width + Math.round(point.x * scale + dx)) * 4;
      const pixel = shot.rgba.subarray(at, at + 3);
      for (const c of Object.keys(BallLooks)) if (BallLooks[c](pixel)) votes[c] = (votes[c] || 0) + 1;
    }
  const best = Object.keys(votes).sort((a, b) => votes[b] - votes[a])[0];
  return best && votes[best] >= 20 ? Number(best) : null;
}

// Where a player aims, read off the screen as a player reads it: at the lowest ball of the
// loaded ball's colour, which lies open to a straight shot. Straight up when the loaded
// ball cannot be told.
async function aimPoint(game) {
  const shot = decodePng(await game.page.screenshot());
  const scale = shot.height / ScreenHeight;
  const loaded = colourAround(shot, onPage(GunBall));
  if (!loaded) return StraightUp;
  const looks = BallLooks[loaded];
  const minimum = Math.round(10 * scale);
  for (let row = Math.round(BoardBand.bottom * scale); row >= Math.round(BoardBand.top * scale); --row) {
    let run = 0;
    for (let column = 0; column < shot.width; ++column) {
      const at = (row * shot.width + column) * 4;
      run = looks(shot.rgba.subarray(at, at + 3)) ? run + 1 : 0;
      if (run === minimum) return { x: (column - run / 2) / scale, y: ScreenHeight - row / scale + 8 };
    }
  }
  return StraightUp;
}

// The settings store file as the browser keeps it; null before the first write.
async function storedSettings(game) {
  const bytes = await game.page.evaluate(async () => {
    await Module.hexpopStore.settled();
    try {
      return Array.from(Module.FS.readFile("/saves/settings.db"));
    } catch (e) {
      return null;
    }
  });
  return bytes && Buffer.from(bytes);
}

async function runDesktop(binary) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "hexpop-desktop-"));
  fs.writeFileSync(path.join(data, "config.json"), config);
  await promisify(execFile)(binary, ["--headless", "--frames", "120", "--data-dir", data, "--config",
    path.join(data, "config.json")], { timeout: 60000 });
  fs.rmSync(data, { recursive: true, force: true });
}

before(async () => {
  tracking = await serveTracking();
  const base = baseOf(tracking);
  siteServer = await serveSite(site, siteExtras, siteLine);
  // The page's own server stands in for the studio's website.
  studioPage = `${baseOf(siteServer)}/studio.html`;
  config = JSON.stringify({ tracking: { server: base, postback_server: base, address_echo: base },
    links: { website: studioPage } });
  siteExtras["/config.json"] = config;
  siteExtras["/studio.html"] = "<!doctype html><title>studio</title>";
});

after(() => {
  siteServer?.close();
  tracking?.close();
  // The browser profiles go; a screenshot kept here stays.
  for (const entry of fs.readdirSync(profile, { withFileTypes: true }))
    if (entry.isDirectory()) fs.rmSync(path.join(profile, entry.name), { recursive: true, force: true });
});

describe("BrowserGame", () => {
  let firstVisit, secondVisit;

  it("loads behind a filling bar into the start menu, with WebGL and no progress in a fresh profile", async () => {
    firstVisit = await visit(async (game) => {
      assert.ok(game.start.webgl, "headless Chromium offered no WebGL");
      const bar = await game.page.evaluate(() => [document.querySelector("#loading .fill").style.width,
        document.getElementById("loading").hidden]);
      assert.deepEqual(bar, ["100%", true], "the loading bar did not fill, or stayed over the game");
      console.log(`# first frame ${Math.round(game.start.firstFrameMs)} ms after the page started loading`);
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
      const fresh = await storedSettings(game);
      assert.ok(!fresh || !fresh.includes("LevelLock"), "a fresh profile already holds LevelLock");
    });
  });

  it("opens the studio's website in a new tab at a touch on Website", async () => {
    assert.ok(firstVisit, "the game did not start");
    const { browser, game } = firstVisit;
    const opened = browser.waitForTarget((target) => target.url() === studioPage, { timeout: EventTimeoutMs });
    await tapButton(game, "WebsiteButton");
    const tab = await (await opened).page();
    await tab.close();
    await game.page.bringToFront();
  });

  it("plays level 1 by touch: shots snap and a group explodes", async () => {
    assert.ok(firstVisit, "the game did not start");
    const { game } = firstVisit;
    await tapButton(game, "PlayButton");
    await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_LevelMenu", "level menu");
    await tapButton(game, "LevelButton_1");
    await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "Level1", "level 1");
    await waitForEvent(game, (e) => e.event === "board_filled", "board");
    // A first visit: the first-run guide holds the level for its three steps, a tap each.
    for (let step = 0; step < GuideSteps; ++step) {
      await new Promise((resolve) => setTimeout(resolve, 300));
      await tap(game, GuideTap);
    }
    await new Promise((resolve) => setTimeout(resolve, 300));
    for (let shots = 0; shots < MaxShots; ++shots) {
      const snaps = game.events.filter((e) => e.event === "snap").length;
      await shoot(game, await aimPoint(game));
      await waitForEvent(game, (e) => e.event === "snap" && game.events.filter((s) => s.event === "snap").length > snaps,
        "snap after a shot");
      if (game.events.some((e) => e.event === "explosion" || e.event === "loss")) break;
      await new Promise((resolve) => setTimeout(resolve, 400));
    }
    assert.ok(game.events.some((e) => e.event === "shot"), "no shot was fired");
    assert.ok(game.events.some((e) => e.event === "explosion"),
      `no explosion after ${game.events.filter((e) => e.event === "shot").length} shots`);
  });

  it("draws the board in its balls' colours", async () => {
    assert.ok(firstVisit, "the game did not start");
    const { game } = firstVisit;
    const file = path.join(artifacts, "browser-level1.png");
    await game.page.screenshot({ path: file });
    const shot = decodePng(fs.readFileSync(file));
    const board = game.events.find((e) => e.event === "board_filled");
    const colours = [...new Set(board.cells.map(([, , colour]) => colour))].filter((c) => BallLooks[c]);
    assert.ok(colours.length >= 2, `level 1's board has too few colours: ${colours}`);
    // Only the board's band counts: the buckets below it wear the same colours.
    const scale = shot.height / ScreenHeight;
    const counts = Object.fromEntries(colours.map((c) => [c, 0]));
    for (let row = Math.round(BoardBand.top * scale); row < Math.round(BoardBand.bottom * scale); ++row)
      for (let column = 0; column < shot.width; ++column) {
        const at = (row * shot.width + column) * 4;
        const pixel = shot.rgba.subarray(at, at + 3);
        for (const c of colours) if (BallLooks[c](pixel)) counts[c] += 1;
      }
    // A ball is about 30 screen pixels across; a few hundred pixels is less than one ball.
    for (const c of colours) assert.ok(counts[c] > 400, `colour ${c} barely drawn (${counts[c]} pixels) in ${file}`);
  });

  it("pauses the level while the tab is hidden: a shot after it is not fired", async () => {
    assert.ok(firstVisit, "the game did not start");
    const { game } = firstVisit;
    const shots = () => game.events.filter((e) => e.event === "shot").length;
    // What a browser does when the player switches tabs or apps, and back.
    const show = (hidden) => game.page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await show(true);
    await new Promise((resolve) => setTimeout(resolve, 200));
    await show(false);
    const before = shots();
    await shoot(game, StraightUp);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    assert.equal(shots(), before, "the level played on behind a hidden tab");
  });

  it("keeps LevelLock in the browser's storage across a browser restart", async () => {
    assert.ok(firstVisit, "the game did not start");
    const before = await storedSettings(firstVisit.game);
    assert.ok(before && before.includes("LevelLock"), "entering level 1 stored no LevelLock");
    await firstVisit.browser.close();
    secondVisit = await visit(async (game) => {
      const after = await storedSettings(game);
      assert.ok(after && after.includes("LevelLock"), "LevelLock is gone after the restart");
    });
  });

  it("offers Quit on a touch phone only once a key is pressed, and says goodbye after it", async () => {
    assert.ok(secondVisit, "the restarted game did not start");
    const { browser, game } = secondVisit;
    try {
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
      assert.ok(!(await buttons(game)).some((b) => b.name === "QuitButton"), "a touch-only phone is offered Quit");
      const entered = (name) => game.events.filter((e) => e.event === "scene_entered" && e.name === name).length;
      const startMenus = entered("_StartMenu");
      await tapButton(game, "PlayButton");
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_LevelMenu", "level menu");
      // A keyboard shows itself (its Escape goes back); the screens made from then on offer
      // what it needs.
      await game.page.keyboard.press("Escape");
      await waitFor("the start menu again", () => entered("_StartMenu") > startMenus, game);
      await tapButton(game, "QuitButton");
      await game.page.waitForFunction(() => window.hexpopPage.state === "ended", { timeout: EventTimeoutMs });
      const shown = await game.page.evaluate(() => document.getElementById("message").textContent);
      assert.match(shown, /Thanks for playing hexpop/);
    } finally {
      await browser.close();
    }
  });

  it("sends tracking requests to the configured server with the paths and keys the game traces", async () => {
    assert.ok(firstVisit, "the game did not start");
    const sent = tracking.requests.filter((r) => r.fromBrowser);
    assert.ok(sent.some((r) => r.path === "/impression/saveImpression"), "no impression request reached the server");
    // The level's start asks the address echo, with the one blocking request the game makes.
    assert.ok(sent.some((r) => r.path === "/" && r.keys.join() === "format"), "the address lookup never arrived");
    const traced = firstVisit.game.events.filter((e) => e.event === "tracking_request");
    for (const request of sent.filter((r) => r.path !== "/")) {
      const match = traced.find((e) => e.path === request.path && [...e.keys].sort().join() === request.keys.join());
      assert.ok(match, `${request.path} arrived with keys ${request.keys} that the game never traced`);
    }
  });

  // A browser without a feature the page needs: what the player is told, and whether the
  // game still runs.
  const Missing = [
    { what: "WebGL", flags: ["--disable-webgl", "--disable-3d-apis"], state: "running", says: /WebGL is unavailable/ },
    { what: "WebAssembly", flags: [], state: "failed", says: /needs WebAssembly/, strip: "WebAssembly" },
    { what: "IndexedDB", flags: [], state: "running", says: /progress will not be kept/, strip: "indexedDB" },
  ];
  for (const missing of Missing)
    it(`without ${missing.what}, says so and ${missing.state === "running" ? "plays" : "stops"}`, async () => {
      const browser = await launch(missing.flags, `without-${missing.what}`);
      try {
        const game = await loadGame(browser, missing.strip);
        assert.equal(game.start.state, missing.state, `${game.start.failure}\n${game.console.slice(-10).join("\n")}`);
        assert.match(game.start.shown, missing.says);
        if (missing.state !== "running") return;
        await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
        // The start menu's sky fills most of the screen.
        await new Promise((resolve) => setTimeout(resolve, 500));
        const file = path.join(artifacts, `browser-without-${missing.what}.png`);
        const shot = decodePng(await game.page.screenshot({ path: file }));
        let sky = 0;
        for (let i = 0; i < shot.width * shot.height; ++i) {
          const [r, g, b] = shot.rgba.subarray(i * 4, i * 4 + 3);
          if (b > 200 && b > r + 40 && g > r) sky += 1;
        }
        assert.ok(sky > shot.width * shot.height * 0.2, `the software-drawn start menu shows little sky (${sky} pixels)`);
      } finally {
        await browser.close();
      }
    });

  // The Play button's label as drawn, and the page's own turn-upright prompt, in a browser
  // that asks for `languages`.
  async function playLabel(languages, folder) {
    const browser = await launch([], folder);
    try {
      const game = await loadGame(browser, undefined, PhoneView, languages);
      assert.equal(game.start.state, "running", game.start.failure);
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
      await new Promise((resolve) => setTimeout(resolve, 300));
      const shot = decodePng(await game.page.screenshot({ path: path.join(artifacts, `browser-${folder}.png`) }));
      const scale = shot.height / ScreenHeight;
      const at = onPage(await waitFor("pressable PlayButton", () => pressable(game, "PlayButton"), game));
      const rows = [];
      for (let y = Math.round((at.y - 14) * scale); y < Math.round((at.y + 14) * scale); ++y)
        rows.push(Buffer.from(shot.rgba.subarray((y * shot.width + Math.round((at.x - 80) * scale)) * 4,
          (y * shot.width + Math.round((at.x + 80) * scale)) * 4)).toString("hex"));
      const prompt = await game.page.evaluate(() => document.querySelector("#upright .words").textContent);
      return { label: rows.join(), prompt };
    } finally {
      await browser.close();
    }
  }

  it("speaks the first of the browser's languages it knows, else English", async () => {
    const english = await playLabel(["ja-JP", "en-US"], "language-en");
    const polish = await playLabel(["pl-PL", "pl"], "language-pl");
    const russian = await playLabel(["xx", "ru"], "language-ru");
    assert.notEqual(polish.label, english.label, "a Polish browser was shown English");
    assert.notEqual(russian.label, english.label, "a Russian browser was shown English");
    assert.notEqual(russian.label, polish.label);
    assert.equal((await playLabel(["pl"], "language-pl-again")).label, polish.label, "the same language drew differently");
    assert.equal(english.prompt, "Turn your phone upright to play");
    assert.equal(polish.prompt, "Obróć telefon pionowo, aby grać", "the page's own words stayed English");
  });

  it("stops with the key named when config.json beside the page is wrong", async () => {
    siteExtras["/config.json"] = JSON.stringify({ tracking: { server: 5 } });
    const browser = await launch([], "bad-config");
    try {
      const game = await loadGame(browser);
      assert.equal(game.start.state, "failed");
      assert.match(game.start.shown, /bad configuration: .*tracking\.server: expected text/);
    } finally {
      siteExtras["/config.json"] = config;
      await browser.close();
    }
  });

  // A config.json that is not JSON at all (empty, or the web page a server sends for a
  // missing file) is no configuration: the console says so and the game plays on defaults.
  for (const [what, text] of [["empty", ""], ["a web page", "<!doctype html><title>Not found</title>"]])
    it(`starts on the defaults when config.json beside the page is ${what}`, async () => {
      siteExtras["/config.json"] = text;
      const browser = await launch([], `config-${what.replace(/ /g, "-")}`);
      try {
        const game = await loadGame(browser);
        assert.equal(game.start.state, "running", game.start.failure);
        assert.ok(game.console.some((line) => /config\.json beside the page is not JSON/.test(line)),
          `the console never said why config.json was left out:\n${game.console.slice(-10).join("\n")}`);
      } finally {
        siteExtras["/config.json"] = config;
        await browser.close();
      }
    });

  it("offers Retry when a file fails to load, and plays after it", async () => {
    const browser = await launch([], "retry");
    try {
      const page = await browser.newPage();
      await page.setViewport(PhoneView);
      // The line drops for the program's packed files only.
      await page.setRequestInterception(true);
      let refuse = true;
      page.on("request", (request) => {
        if (refuse && request.url().includes("hexpop.data")) request.abort("failed");
        else request.continue();
      });
      await page.goto(`${baseOf(siteServer)}/index.html`);
      await page.waitForFunction(() => window.hexpopPage.state === "failed", { timeout: StartTimeoutMs });
      const retry = await page.$("#message .retry");
      assert.ok(retry && (await retry.isVisible()), "no Retry button after a failed download");
      refuse = false;
      const box = await retry.boundingBox();
      await Promise.all([page.waitForNavigation(), tapAt(page, { x: box.x + box.width / 2, y: box.y + box.height / 2 })]);
      await page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state === "running", { timeout: StartTimeoutMs });
    } finally {
      await browser.close();
    }
  });

  it("sends the same tracking paths and keys as the desktop game", { skip: !process.env.HEXPOP_DESKTOP }, async () => {
    const browserSent = tracking.requests.filter((r) => r.fromBrowser);
    const count = tracking.requests.length;
    await runDesktop(process.env.HEXPOP_DESKTOP);
    const desktopSent = tracking.requests.slice(count);
    assert.ok(desktopSent.length > 0, "the desktop game sent nothing to the stand-in");
    for (const request of desktopSent) {
      const same = browserSent.find((r) => r.path === request.path && r.keys.join() === request.keys.join());
      assert.ok(same, `the desktop sent ${request.path} with ${request.keys}; the browser never did`);
    }
  });
});

describe("PhoneGame", () => {
  const phone = (width, height, deviceScaleFactor) => ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true,
    isLandscape: width > height });
  const Screens = [
    { view: PhoneView },
    { view: phone(390, 844, 3) },
    { view: phone(360, 640, 2) },
    // A phone held sideways is asked to turn; the player may play the small game anyway.
    { view: phone(844, 390, 3), sideways: true },
  ];
  // Where the finger aims: 25 degrees left of straight up, well inside the gun's turn.
  const AimDegrees = 25;
  const aimAt = { x: GunBall.x - 250 * Math.sin((AimDegrees * Math.PI) / 180),
    y: GunBall.y + 250 * Math.cos((AimDegrees * Math.PI) / 180) };
  const shownState = (game, selector) => game.page.$eval(selector, (e) => getComputedStyle(e).display !== "none");
  // Every button the player can press takes a finger: 44 CSS pixels each way at least.
  const FingerCssPixels = 44;
  async function checkTargets(game) {
    const scale = Math.min(game.view.width / ScreenWidth, game.view.height / ScreenHeight);
    for (const b of (await buttons(game)).filter((b) => b.pressable)) {
      const size = [2 * b.pressHalfWidth * scale, 2 * b.pressHalfHeight * scale];
      assert.ok(Math.min(...size) >= FingerCssPixels - 0.5,
        `${b.name} takes presses over ${size.map((v) => v.toFixed(0)).join(" x ")} CSS pixels only`);
    }
  }

  for (const screen of Screens) {
    const { width, height, deviceScaleFactor } = screen.view;
    it(`answers a finger where each button is drawn and aims true on ${width}x${height} at ${deviceScaleFactor}`, async () => {
      const browser = await launch([], `screen-${width}x${height}`);
      try {
        const game = await openGame(browser, screen.view);
        assert.equal(await shownState(game, "#upright"), !!screen.sideways, "the turn-upright prompt");
        if (screen.sideways) {
          const box = await (await game.page.$("#upright .sideways")).boundingBox();
          await tapAt(game.page, { x: box.x + box.width / 2, y: box.y + box.height / 2 });
          await waitFor("the prompt to go", async () => !(await shownState(game, "#upright")), game);
        }
        await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
        await game.page.screenshot({ path: path.join(artifacts, `browser-${width}x${height}.png`) });
        // Held sideways, the game is the small strip the player chose; upright, it takes fingers.
        const targets = screen.sideways ? async () => {} : checkTargets;
        await targets(game);
        await tapButton(game, "OptionsButton");
        await waitFor("the options' Close", () => pressable(game, "OptionsClose"), game);
        await targets(game);
        await tapButton(game, "OptionsClose");
        await waitFor("the options to close", async () => !(await pressable(game, "OptionsClose")), game);
        await tapButton(game, "PlayButton");
        await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_LevelMenu", "level menu");
        await targets(game);
        await tapButton(game, "LevelButton_1");
        await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "Level1", "level 1");
        await waitForEvent(game, (e) => e.event === "board_filled", "board");
        await targets(game);
        // The first-run guide's three steps go at a tap each.
        for (let step = 0; step < 3; ++step) {
          await new Promise((resolve) => setTimeout(resolve, 300));
          await tap(game, { x: 225, y: 420 });
        }
        await tapButton(game, "PauseButton");
        await waitFor("Resume", () => pressable(game, "ResumeButton"), game);
        await targets(game);
        await tapButton(game, "ResumeButton");
        await waitFor("the pause to end", async () => !(await pressable(game, "ResumeButton")), game);
        const before = game.events.filter((e) => e.event === "shot").length;
        await new Promise((resolve) => setTimeout(resolve, 300));
        await shoot(game, aimAt);
        const shot = await waitFor("the aimed shot", () => game.events.filter((e) => e.event === "shot")[before], game);
        const [dx, dy] = shot.direction;
        const degrees = (Math.atan2(-dx, dy) * 180) / Math.PI;
        assert.ok(Math.abs(degrees - AimDegrees) < 3, `the shot flew ${degrees.toFixed(1)} degrees left of up, not ${AimDegrees}`);
      } finally {
        await browser.close();
      }
    });
  }

  // Reads the page without handing it a user gesture, as a tool's evaluate would.
  const ask = async (cdp, expression) => (await cdp.send("Runtime.evaluate", { expression, returnByValue: true })).result.value;

  it("starts its sound at the first tap and stops it in a hidden tab", async () => {
    const browser = await launch(["--autoplay-policy=document-user-activation-required"], "sound");
    try {
      const page = await browser.newPage();
      await page.setViewport(phone(390, 844, 3));
      const cdp = await page.createCDPSession();
      await page.goto(`${baseOf(siteServer)}/index.html`);
      const sound = () => ask(cdp, "window.Module && Module.hexpopAudio ? Module.hexpopAudio.state() : 'none'");
      const until = (what, wanted) => waitFor(what, async () => (await sound()) === wanted);
      await waitFor("the game", async () => (await ask(cdp, "window.hexpopPage && hexpopPage.state")) === "running");
      await until("a suspended audio context before any tap", "suspended");
      await tapAt(page, { x: 195, y: 30 });
      await until("sound after one tap", "running");
      const show = (hidden) => ask(cdp, `Object.defineProperty(document, "visibilityState", { configurable: true,
        get: () => "${hidden ? "hidden" : "visible"}" }); document.dispatchEvent(new Event("visibilitychange"))`);
      await show(true);
      await until("silence in a hidden tab", "suspended");
      await show(false);
      await until("sound back with the tab", "running");
    } finally {
      await browser.close();
    }
  });

  it("is installable, and plays offline from what the first visit kept", async () => {
    const browser = await launch([], "offline");
    try {
      const game = await openGame(browser, phone(390, 844, 3));
      await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: StartTimeoutMs });
      const cdp = await game.page.createCDPSession();
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, [], "Chromium finds the page not installable");
      siteLine.offline = true;
      game.events.length = 0;
      await game.page.reload();
      await game.page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state !== "loading",
        { timeout: StartTimeoutMs });
      assert.equal(await game.page.evaluate(() => window.hexpopPage.state), "running", "no game offline");
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu offline");
    } finally {
      siteLine.offline = false;
      await browser.close();
    }
  });

  it("runs in one tab at a time: a second tab waits and takes over when the first closes", async () => {
    const browser = await launch([], "two-tabs");
    try {
      const first = await openGame(browser);
      const second = await loadGame(browser);
      assert.equal(second.start.state, "elsewhere", second.start.failure);
      assert.match(second.start.shown, /already open in another tab/);
      await first.page.close();
      await second.page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state === "running",
        { timeout: StartTimeoutMs });
    } finally {
      await browser.close();
    }
  });
});

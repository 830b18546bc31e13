// The browser build in a real headless Chromium, played by touch from the start menu into
// level 1: the game draws its board, shots snap and explode, a hidden tab pauses, a link
// opens a new tab, progress survives a browser restart, tracking requests reach a loopback
// stand-in with the desktop's paths and keys, and a browser without WebGL or WebAssembly
// is told so.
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

const ScreenHeight = 800;
// Places on the game's 450 x 800 screen (origin bottom-left), from the scenes' layout.
const PlayButton = { x: 225, y: 548 };
const WebsiteButton = { x: 78, y: 220 };
const QuitButton = { x: 225, y: 100 };
const LevelOneButton = { x: 75, y: 590 };
// Where the loaded ball sits in the gun, and a point straight above it.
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
// What the site server serves beside the build's files.
const siteExtras = {};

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
async function loadGame(browser, strip, languages) {
  const page = await browser.newPage();
  // A browser that lacks the named global (one way to be a browser without WebAssembly).
  if (strip) await page.evaluateOnNewDocument((name) => { delete window[name]; }, strip);
  // A player whose browser asks for these languages, most wanted first.
  if (languages)
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
      Object.defineProperty(navigator, "language", { get: () => list[0] });
    }, languages);
  await page.setViewport({ width: 450, height: ScreenHeight, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const game = { page, events: [], console: [] };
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

async function openGame(browser) {
  const game = await loadGame(browser);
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

async function waitForEvent(game, matches, what) {
  const deadline = Date.now() + EventTimeoutMs;
  while (Date.now() < deadline) {
    const found = game.events.find(matches);
    if (found) return found;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`no ${what} within ${EventTimeoutMs} ms; last console lines:\n${game.console.slice(-15).join("\n")}`);
}

const onPage = (point) => ({ x: point.x, y: ScreenHeight - point.y });

async function tap(game, point) {
  const at = onPage(point);
  await game.page.touchscreen.touchStart(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 80));
  await game.page.touchscreen.touchEnd();
}

// A shot the way a player fires one: a finger down, a short drag to aim, then up.
async function shoot(game, point) {
  const at = onPage(point);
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
  siteServer = await serveSite(site, siteExtras);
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
    await tap(game, WebsiteButton);
    const tab = await (await opened).page();
    await tab.close();
    await game.page.bringToFront();
  });

  it("plays level 1 by touch: shots snap and a group explodes", async () => {
    assert.ok(firstVisit, "the game did not start");
    const { game } = firstVisit;
    await tap(game, PlayButton);
    await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_LevelMenu", "level menu");
    await tap(game, LevelOneButton);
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

  it("says goodbye in place of the game after Quit", async () => {
    assert.ok(secondVisit, "the restarted game did not start");
    const { browser, game } = secondVisit;
    try {
      await tap(game, QuitButton);
      await game.page.waitForFunction(() => window.hexpopPage.state === "ended", { timeout: EventTimeoutMs });
      const shown = await game.page.evaluate(() => document.getElementById("message").textContent);
      assert.match(shown, /Reload the page to play again/);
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
  ];
  for (const missing of Missing)
    it(`without ${missing.what}, says so and ${missing.state === "running" ? "draws in software" : "stops"}`, async () => {
      const browser = await launch(missing.flags, `without-${missing.what}`);
      try {
        const game = await loadGame(browser, missing.strip);
        assert.equal(game.start.state, missing.state, `${game.start.failure}\n${game.console.slice(-10).join("\n")}`);
        assert.match(game.start.shown, missing.says);
        if (missing.state !== "running") return;
        await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
        // The start menu's sky fills most of the screen.
        await new Promise((resolve) => setTimeout(resolve, 500));
        const shot = decodePng(await game.page.screenshot({ path: path.join(artifacts, "browser-software.png") }));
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

  // The Play button's label as drawn, in a browser that asks for `languages`.
  async function playLabel(languages, folder) {
    const browser = await launch([], folder);
    try {
      const game = await loadGame(browser, undefined, languages);
      assert.equal(game.start.state, "running", game.start.failure);
      await waitForEvent(game, (e) => e.event === "scene_entered" && e.name === "_StartMenu", "start menu");
      await new Promise((resolve) => setTimeout(resolve, 300));
      const shot = decodePng(await game.page.screenshot({ path: path.join(artifacts, `browser-${folder}.png`) }));
      const scale = shot.height / ScreenHeight;
      const at = onPage(PlayButton);
      const rows = [];
      for (let y = Math.round((at.y - 14) * scale); y < Math.round((at.y + 14) * scale); ++y)
        rows.push(Buffer.from(shot.rgba.subarray((y * shot.width + Math.round((at.x - 80) * scale)) * 4,
          (y * shot.width + Math.round((at.x + 80) * scale)) * 4)).toString("hex"));
      return rows.join();
    } finally {
      await browser.close();
    }
  }

  it("speaks the first of the browser's languages it knows, else English", async () => {
    const english = await playLabel(["ja-JP", "en-US"], "language-en");
    const polish = await playLabel(["pl-PL", "pl"], "language-pl");
    const russian = await playLabel(["xx", "ru"], "language-ru");
    assert.notEqual(polish, english, "a Polish browser was shown English");
    assert.notEqual(russian, english, "a Russian browser was shown English");
    assert.notEqual(russian, polish);
    assert.equal(await playLabel(["pl"], "language-pl-again"), polish, "the same language drew differently");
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

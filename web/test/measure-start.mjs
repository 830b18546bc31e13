// Measures the browser build as a phone meets it, in headless Chromium at 390 x 844 with
// touch, at pixel ratio 1 (a stand-in for a phone with a GPU), each load in a fresh
// profile from the loopback server `make web-serve` runs:
//   - the bytes that cross the wire (bodies as sent, compressed or not, and headers);
//   - the time to the game's first frame with the CPU slowed 4x, and the longest task of
//     that start;
//   - the longest task from a press on level 1's button until a second after the level
//     came up, at 4x;
//   - the time to the first frame on a 1.6 Mbps line with 150 ms of latency.
// Each figure is the median of LOADS loads. Several sites are measured in turns, so a
// before and an after share the machine's load alike.
//
// Usage: node web/test/measure-start.mjs NODE_MODULES_DIR SITE_DIR [SITE_DIR...]
// Environment: LOADS (5), CHROMIUM (/usr/bin/chromium).
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

import { baseOf, serveSite } from "./loopback.mjs";

const [modules, ...sites] = process.argv.slice(2);
if (!modules || sites.length === 0) {
  console.error("usage: measure-start.mjs NODE_MODULES_DIR SITE_DIR [SITE_DIR...]");
  process.exit(2);
}
const loads = Number(process.env.LOADS || 5);
const puppeteer = createRequire(path.resolve(modules, "package.json"))("puppeteer-core");

const Viewport = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const SlowLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
// Where the start menu's Play and the level select's first level sit on the game's
// 450 x 800 screen (origin bottom-left): the figures compare builds that cannot be asked.
const PlayButton = { x: 225, y: 480 };
const LevelOneButton = { x: 75, y: 590 };
const TimeoutMs = 120000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page point where a game point is drawn, letterboxed as the game draws it.
function onPage(point) {
  const scale = Math.min(Viewport.width / 450, Viewport.height / 800);
  const left = (Viewport.width - 450 * scale) / 2, top = (Viewport.height - 800 * scale) / 2;
  return { x: left + point.x * scale, y: top + (800 - point.y) * scale };
}

async function load(server, { slowLine, cpu, enterLevel }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hexpop-measure-"));
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio", "--disable-dev-shm-usage"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    userDataDir: profile, args });
  try {
    const page = await browser.newPage();
    await page.setViewport(Viewport);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    let wire = 0;
    cdp.on("Network.loadingFinished", (e) => { wire += e.encodedDataLength; });
    if (slowLine) await cdp.send("Network.emulateNetworkConditions", SlowLine);
    if (cpu > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    await page.evaluateOnNewDocument(() => {
      window.measuredTasks = [];
      new PerformanceObserver((list) => list.getEntries().forEach((e) => window.measuredTasks.push(
        { start: e.startTime, end: e.startTime + e.duration, duration: e.duration }))).observe({ type: "longtask", buffered: true });
    });
    const scenes = [];
    page.on("console", (m) => {
      const text = m.text();
      if (text.includes("\"scene_entered\"")) scenes.push(JSON.parse(text).name);
    });
    const waitScene = async (name) => {
      const deadline = Date.now() + TimeoutMs;
      while (!scenes.includes(name)) {
        if (Date.now() > deadline) throw new Error(`no ${name} scene`);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    await page.goto(`${baseOf(server)}/index.html?trace`);
    await page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state !== "loading", { timeout: TimeoutMs });
    const state = await page.evaluate(() => window.hexpopPage);
    if (state.state !== "running") throw new Error(`the game did not start: ${state.failure}`);
    const startTask = await page.evaluate((until) => Math.max(0, ...window.measuredTasks.filter((t) => t.start < until)
      .map((t) => t.duration)), state.firstFrameMs);
    const result = { firstFrameMs: state.firstFrameMs, wireBytes: wire, startTaskMs: startTask };
    if (enterLevel) {
      const click = async (point) => {
        const at = onPage(point);
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
        await new Promise((r) => setTimeout(r, 80));
        await page.mouse.up();
      };
      await waitScene("_StartMenu");
      await new Promise((r) => setTimeout(r, 1000));
      await click(PlayButton);
      await waitScene("_LevelMenu");
      await new Promise((r) => setTimeout(r, 1000));
      const pressed = await page.evaluate(() => performance.now());
      await click(LevelOneButton);
      await waitScene("Level1");
      await new Promise((r) => setTimeout(r, 1000 * cpu));
      result.levelTaskMs = await page.evaluate((from) => Math.max(0, ...window.measuredTasks.filter((t) => t.end > from)
        .map((t) => t.duration)), pressed);
    }
    return result;
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const servers = await Promise.all(sites.map((site) => serveSite(site)));
const figures = sites.map(() => ({ wire: [], fast: [], startTask: [], levelTask: [], slow: [] }));
for (let i = 0; i < loads; ++i)
  for (let s = 0; s < sites.length; ++s) {
    const fast = await load(servers[s], { slowLine: false, cpu: 4, enterLevel: true });
    const slow = await load(servers[s], { slowLine: true, cpu: 1, enterLevel: false });
    figures[s].wire.push(fast.wireBytes);
    figures[s].fast.push(fast.firstFrameMs);
    figures[s].startTask.push(fast.startTaskMs);
    figures[s].levelTask.push(fast.levelTaskMs);
    figures[s].slow.push(slow.firstFrameMs);
    console.log(`load ${i + 1} of ${sites[s]}: ${(fast.wireBytes / 1e6).toFixed(2)} MB, first frame ${fast.firstFrameMs.toFixed(0)} ms at 4x ` +
      `(longest start task ${fast.startTaskMs.toFixed(0)} ms, level entry ${fast.levelTaskMs.toFixed(0)} ms), ` +
      `${slow.firstFrameMs.toFixed(0)} ms on the slow line`);
  }
servers.forEach((server) => server.close());
console.log(`\nmedians of ${loads} loads, load average ${os.loadavg().map((l) => l.toFixed(1)).join(" ")}`);
console.log("| site | MB on the wire | first frame, 4x CPU | longest start task, 4x | level entry task, 4x | first frame, 1.6 Mbps/150 ms |");
console.log("|---|---|---|---|---|---|");
sites.forEach((site, s) => {
  const f = figures[s];
  console.log(`| ${site} | ${(median(f.wire) / 1e6).toFixed(2)} | ${(median(f.fast) / 1000).toFixed(2)} s | ` +
    `${median(f.startTask).toFixed(0)} ms | ${median(f.levelTask).toFixed(0)} ms | ${(median(f.slow) / 1000).toFixed(1)} s |`);
});

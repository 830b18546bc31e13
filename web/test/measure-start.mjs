// Measures the browser build: the sizes of its files (raw and gzipped) and the time from
// the start of the page's load to the game's first frame, over several loads in headless
// Chromium from a loopback server, each in a fresh profile (nothing cached).
//
// Usage: node web/test/measure-start.mjs SITE_DIR NODE_MODULES_DIR [LOADS=5]
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { baseOf, serveSite } from "./loopback.mjs";

const [site, modules, loadsText] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: measure-start.mjs SITE_DIR NODE_MODULES_DIR [LOADS]");
  process.exit(2);
}
const loads = Number(loadsText || 5);
const puppeteer = createRequire(path.resolve(modules, "package.json"))("puppeteer-core");

for (const name of ["hexpop.wasm", "hexpop.js", "hexpop.data", "index.html", "page.js"]) {
  const bytes = fs.readFileSync(path.join(site, name));
  const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
  console.log(`${name.padEnd(12)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KiB, gzipped ${(gzipped / 1024).toFixed(0).padStart(6)} KiB`);
}

const server = await serveSite(site);
const times = [];
for (let i = 0; i < loads; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hexpop-measure-"));
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio", "--disable-dev-shm-usage"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 450, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(`${baseOf(server)}/index.html`);
    await page.waitForFunction(() => window.hexpopPage && window.hexpopPage.state !== "loading", { timeout: 60000 });
    const state = await page.evaluate(() => window.hexpopPage);
    if (state.state !== "running") throw new Error(`the game did not start: ${state.failure}`);
    times.push(state.firstFrameMs);
    console.log(`load ${i + 1}: first frame after ${state.firstFrameMs.toFixed(0)} ms`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
server.close();
times.sort((a, b) => a - b);
console.log(`median time to the first frame over ${loads} loads: ${times[Math.floor(times.length / 2)].toFixed(0)} ms`);

// The site's loopback server: serves a built site folder on 127.0.0.1 the way a phone on
// a slow line wants it. A file the build compressed goes out as its .br or .gz copy when
// the browser takes that encoding, with the file's own type; a versioned URL (?v=...)
// never changes, so it is cached for a year; everything else is asked for anew each time.
//
// Usage: node web/serve.mjs SITE_DIR [PORT=8000]   (make web-serve runs it)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { pathToFileURL } from "node:url";

const Types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".data": "application/octet-stream",
};
// Preferred first.
const Encodings = [["br", ".br"], ["gzip", ".gz"]];
const Forever = "public, max-age=31536000, immutable";

export function typeOf(name) {
  return Types[path.extname(name)] || "application/octet-stream";
}

function isFile(file) {
  try {
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

// Handles one request for the files under `root`; `extra` maps a path such as
// "/config.json" to a text served in front of them (read at each request, so a test may
// change it), and `options.offline` set true drops every connection, as a lost line does.
export function siteHandler(root, extra = {}, options = {}) {
  const top = path.resolve(root);
  return (req, res) => {
    if (options.offline) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, "http://page");
    const name = decodeURIComponent(url.pathname);
    if (name in extra) {
      res.writeHead(200, { "Content-Type": typeOf(name), "Cache-Control": "no-store" });
      res.end(extra[name]);
      return;
    }
    const file = path.resolve(top, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (!file.startsWith(top + path.sep) || !isFile(file)) {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found\n");
      return;
    }
    const accepted = String(req.headers["accept-encoding"] || "").split(",").map((e) => e.trim().split(";")[0]);
    let sent = file;
    const headers = { "Content-Type": typeOf(file), "Vary": "Accept-Encoding",
      "Cache-Control": url.searchParams.has("v") ? Forever : "no-cache" };
    for (const [encoding, suffix] of Encodings)
      if (accepted.includes(encoding) && isFile(file + suffix)) {
        sent = file + suffix;
        headers["Content-Encoding"] = encoding;
        break;
      }
    headers["Content-Length"] = fs.statSync(sent).size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") res.end();
    else fs.createReadStream(sent).pipe(res);
  };
}

export function serveSite(root, extra = {}, options = {}, port = 0) {
  const server = http.createServer(siteHandler(root, extra, options));
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [site, port] = process.argv.slice(2);
  if (!site || !isFile(path.join(site, "index.html"))) {
    console.error("usage: node web/serve.mjs SITE_DIR [PORT]  (SITE_DIR must hold a built index.html)");
    process.exit(2);
  }
  const server = await serveSite(site, {}, {}, Number(port || 8000));
  console.log(`hexpop in the browser: http://127.0.0.1:${server.address().port}/`);
}

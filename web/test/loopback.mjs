// Loopback servers for the browser test: the page's own files, and a stand-in for the
// tracking servers that records what reaches it. Both bind 127.0.0.1 on a free port.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const Types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".data": "application/octet-stream",
};

function listen(server) {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

export function baseOf(server) {
  return `http://127.0.0.1:${server.address().port}`;
}

// Serves the files under `root`, plus `extra` (a map from a path such as "/config.json"
// to its text, read at each request, so it may be filled once the port is known) in front
// of them.
export function serveSite(root, extra = {}) {
  const top = path.resolve(root);
  return listen(http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://page").pathname);
    if (name in extra) {
      res.writeHead(200, { "Content-Type": Types[path.extname(name)] || "text/plain", "Cache-Control": "no-store" });
      res.end(extra[name]);
      return;
    }
    const file = path.resolve(top, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (!file.startsWith(top + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {
      "Content-Type": Types[path.extname(file)] || "application/octet-stream",
      "Content-Length": fs.statSync(file).size,
      "Cache-Control": "no-store",
    });
    fs.createReadStream(file).pipe(res);
  }));
}

// Answers every GET with a small JSON body that the page may read (CORS), and records
// each request's path, sorted query key names and whether a browser sent it.
export async function serveTracking() {
  const requests = [];
  const server = await listen(http.createServer((req, res) => {
    const url = new URL(req.url, "http://tracking");
    requests.push({
      path: url.pathname,
      keys: [...new Set(url.searchParams.keys())].sort(),
      fromBrowser: req.headers.origin !== undefined,
    });
    const body = url.pathname === "/" ? JSON.stringify({ ip: "192.0.2.10" }) : "{}";
    res.writeHead(200, { "Content-Type": "application/json", "Access-Control-Allow-Origin": "*" });
    res.end(body);
  }));
  server.requests = requests;
  return server;
}

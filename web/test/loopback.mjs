// Loopback servers for the browser test: the page's own files, and a stand-in for the
// tracking servers that records what reaches it. Both bind 127.0.0.1 on a free port.
import http from "node:http";

function listen(server) {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

export function baseOf(server) {
  return `http://127.0.0.1:${server.address().port}`;
}

// The page's own files, served as `make web-serve` serves them.
export { serveSite } from "../serve.mjs";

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

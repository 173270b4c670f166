// A static file server for build/web on 127.0.0.1 (make serve-web, the browser test, the benchmark).
// Any static server does; this one only knows the types the game's files need.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../build/web/", import.meta.url));
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".ttf": "font/ttf",
  ".data": "application/octet-stream",
};

// Serves until the process ends; resolves with the server once it listens on `port` (0: any free one).
export function Serve(port, host = "127.0.0.1") {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(root)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end("not found");
    }
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  // HOST=0.0.0.0 serves the machine's network too (a phone on the same network); loopback by default.
  const host = process.env.HOST || "127.0.0.1";
  const server = await Serve(Number(process.env.PORT || 8026), host);
  console.log(`Tall Order: http://${host}:${server.address().port}/ (any static server of build/web works too)`);
}

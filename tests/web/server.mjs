// A static server on the loopback address for the page's tests and benchmark: the page's
// folder under /ravoliiga/ (as on a host that keeps other things beside it), the headers
// doc/web.md proposes, and a record of every request, so that a test can tell that the page
// asked for nothing outside its own folder.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

export const PREFIX = '/ravoliiga/';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.gif': 'image/gif',
  '.json': 'application/json',
  '.LICENSE': 'text/plain; charset=utf-8',
};

export const CSP = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
                   "font-src 'self'; img-src 'self'; connect-src 'self'; base-uri 'none'; " +
                   "form-action 'none'; frame-ancestors 'none'";

// Serves folder; resolves to { url, requests, close() } once listening on a free port.
export function serve(folder, extra = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    requests.push(path);
    if (extra[path]) {
      response.writeHead(200, { 'Content-Type': extra[path].type });
      response.end(extra[path].body);
      return;
    }
    if (!path.startsWith(PREFIX)) {
      response.writeHead(404);
      response.end();
      return;
    }
    let file = normalize(path.slice(PREFIX.length));
    if (file === '.' || file === '') {
      file = 'index.html';
    }
    if (file.startsWith('..')) {
      response.writeHead(403);
      response.end();
      return;
    }
    try {
      const body = await readFile(join(folder, file));
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Security-Policy': CSP,
        'X-Content-Type-Options': 'nosniff',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch (e) {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        origin: `http://127.0.0.1:${port}`,
        url: `http://127.0.0.1:${port}${PREFIX}`,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

// Serves a folder of the browser edition on 127.0.0.1 at a free port: imported by the browser
// tests, or run as `node scripts/serve_web.mjs FOLDER`, which prints the address.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Resolves to { url, close(), serve(folder) }; serve puts another folder at the same address, as
// a server does that is given a new version of the page. A request for anything but the page's own kinds of file, or
// outside the folder, is answered 404.
export async function serveFolder(folder) {
  let served = folder;
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = join(served, path.endsWith('/') ? path + 'index.html' : path);
    const type = Types[extname(file)];
    if (!type || path.includes('..')) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () =>
      new Promise((done) => {
        server.close(done);
        server.closeAllConnections();
      }),
    serve(next) {
      served = next;
    },
  };
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node scripts/serve_web.mjs FOLDER');
    process.exit(2);
  }
  const { url } = await serveFolder(resolve(folder));
  console.log(`RUXO! is served at ${url} (Ctrl+C stops it)`);
}

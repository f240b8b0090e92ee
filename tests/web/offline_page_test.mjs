// The browser edition as an installed page: Chromium finds nothing against installing it, its
// offline files fit the budget, it starts with the server gone, and a new version served next is
// offered and taken only when the player says so, every file then of the new version. Each test
// serves copies of the built page (RUXO_WEB_DIR) marked as builds of their own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { browserOptions, GamePage, startBrowser } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const golden = readFileSync(process.env.RUXO_WEB_GOLDEN);
const source = join(dirname(fileURLToPath(import.meta.url)), '../../platform/web');
const OfflineBudget = 300 * 1024;

// A copy of the page whose program says which build it is, with its own offline worker.
function build(root, name, { program = name } = {}) {
  const site = join(root, name);
  cpSync(folder, site, { recursive: true });
  appendFileSync(join(site, 'ruxo.js'), `\nwindow.ruxoBuild = '${program}';\n`);
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  writeFileSync(join(site, 'index.html'), page.replace('<head>', `<head>\n<meta name="build" content="${name}">`));
  execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${join(source, 'offline_worker.js.in')}`, '-P',
                         join(source, 'offline_worker.cmake')]);
  return site;
}

// A program from one build under the page of another: what a server caught half way through an
// update serves.
function mixed(root, page, program) {
  const site = join(root, 'mixed');
  cpSync(page, site, { recursive: true });
  cpSync(join(program, 'ruxo.js'), join(site, 'ruxo.js'));
  return site;
}

async function withSites(flow) {
  const root = mkdtempSync(join(tmpdir(), 'ruxo-offline-'));
  const session = await startBrowser(build(root, 'one'));
  try {
    await flow(session, root);
  } finally {
    await session.close();
    rmSync(root, { recursive: true, force: true });
  }
}

// Resolves once this page's worker is active; the next load is served by it.
function untilKept(game) {
  return game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== 'activated') {
      await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
    }
  });
}

// What build the page's files are of: its page, its program and the caches kept.
function builds(game) {
  return game.page.evaluate(async () => ({
    page: document.querySelector('meta[name="build"]').content,
    program: window.ruxoBuild,
    caches: (await caches.keys()).length,
  }));
}

// Asks the browser to look for a new worker now, as it does at each visit, and resolves with
// how its install ended: 'installed' or 'redundant' (or 'none' when there is no new one).
function lookForUpdate(game) {
  return game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing || registration.waiting;
    if (!worker) return 'none';
    if (worker.state === 'installed') return worker.state;
    return new Promise((done) => worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' || worker.state === 'redundant') done(worker.state);
    }));
  });
}

// Only a browser with a profile installs pages; the others' contexts are incognito.
test('installable', async () => {
  await withSites(async (session, root) => {
    const context = await chromium.launchPersistentContext(join(root, 'profile'), browserOptions());
    try {
      const page = context.pages()[0] || (await context.newPage());
      await page.goto(session.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    } finally {
      await context.close();
    }
  });
});

test('within the offline budget, and started with the server gone', async () => {
  await withSites(async (session) => {
    const game = await GamePage.open(session, { routed: false });
    try {
      await untilKept(game);

      const kept = await game.page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map((request) => new URL(request.url).pathname.substring(1)).sort();
      });
      assert.deepEqual(kept, ['icon-192.png', 'icon-512.png', 'index.html', 'offline_page.js', 'ruxo.js', 'ruxo.wasm',
                              'ruxo.webmanifest']);
      const gzipped = [...kept, 'offline_worker.js']
        .map((name) => gzipSync(readFileSync(join(folder, name)), { level: 9 }).length)
        .reduce((sum, size) => sum + size, 0);
      assert.ok(gzipped <= OfflineBudget, `${gzipped} bytes gzipped`);

      await session.stopServing();
      await game.page.context().setOffline(true);
      await game.reload();
      assert.equal(await game.pixelsDifferingFrom(golden), 0);
      assert.deepEqual(await builds(game), { page: 'one', program: 'one', caches: 1 });
    } finally {
      await game.close();
    }
  });
});

test('a new version is offered, taken only on the word of the player, and never mixed with the old', async () => {
  await withSites(async (session, root) => {
    const game = await GamePage.open(session, { routed: false });
    try {
      await untilKept(game);
      const notice = game.page.getByRole('region', { name: 'New version' });

      // A server that serves files of two builds: the new worker refuses to install.
      const two = build(root, 'two');
      session.serve(mixed(root, two, build(root, 'three')));
      assert.equal(await lookForUpdate(game), 'redundant');
      await game.reload();
      assert.deepEqual(await builds(game), { page: 'one', program: 'one', caches: 1 });
      assert.equal(await notice.isVisible(), false);

      // The next build, served whole: kept beside the old one and offered, the game going on.
      session.serve(two);
      assert.equal(await lookForUpdate(game), 'installed');
      await notice.waitFor();
      assert.deepEqual(await builds(game), { page: 'one', program: 'one', caches: 2 });
      await notice.getByRole('button', { name: 'Later' }).click();
      assert.equal(await notice.isVisible(), false);
      await game.reload();
      assert.equal((await builds(game)).program, 'one');

      await notice.waitFor();
      await notice.getByRole('button', { name: 'Reload' }).click();
      await game.page.waitForFunction(() => window.ruxoBuild === 'two');
      await game.page.waitForFunction(() => window.ruxoProbe.frames.length > 0);
      await game.page.waitForFunction(async () => (await caches.keys()).length === 1);
      assert.deepEqual(await builds(game), { page: 'two', program: 'two', caches: 1 });
      assert.equal(await notice.isVisible(), false);
      assert.deepEqual(game.complaints, []);
    } finally {
      await game.close();
    }
  });
});

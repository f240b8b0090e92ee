// Opening the browser edition in headless Chromium and looking at its canvas, for the tests and
// for the measurements: the page is served from 127.0.0.1 and nothing else may be reached.
import { chromium } from 'playwright-core';
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { serveFolder } from '../../scripts/serve_web.mjs';

export const ScreenWidth = 640;
export const ScreenHeight = 480;

// The table window's client area starts below the caption and the menu bar.
export const Client = { x: 1, y: 39 };

function findChromium() {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(folder, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('chromium is not on PATH (scripts/deps.sh installs it)');
}

// Runs in the page before its own scripts: notes each frame presented, each sound context made,
// each tone started and when the program's runtime was ready (its code compiled, its settings
// read in).
function instrument() {
  const frames = [];
  const tones = [];
  const sounds = [];
  window.ruxoProbe = { frames, tones, sounds, runtimeAt: null };
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...rest) {
      super(...rest);
      sounds.push(this);
    }
  };
  // The page's program reads its settings from Module before it starts.
  window.Module = { onRuntimeInitialized: () => (window.ruxoProbe.runtimeAt = performance.now()) };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    if (this.canvas.id === 'screen') {
      frames.push({ at: performance.now(), first: frames.length === 0 ? new Uint8Array(image.data) : null });
    }
    return put.call(this, image, ...rest);
  };
  // Each tone's start and end on the page's clock, from the times given on the audio clock.
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (when = 0, ...rest) {
    this.ruxoTone = { at: performance.now() + (when - this.context.currentTime) * 1000, end: null,
                      frequency: this.frequency.value };
    tones.push(this.ruxoTone);
    return start.call(this, when, ...rest);
  };
  const stop = OscillatorNode.prototype.stop;
  OscillatorNode.prototype.stop = function (when = 0, ...rest) {
    if (this.ruxoTone) this.ruxoTone.end = performance.now() + (when - this.context.currentTime) * 1000;
    return stop.call(this, when, ...rest);
  };
}

// How the tests launch Chromium, also for a browser with a profile of its own.
export function browserOptions() {
  return {
    executablePath: findChromium(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  };
}

// One browser for a whole run; each game gets a fresh context (its own storage).
export async function startBrowser(folder) {
  const server = await serveFolder(folder);
  let serving = true;
  const browser = await chromium.launch(browserOptions());
  return {
    url: server.url,
    browser,
    serve: server.serve,
    // The server gone, the browser still there.
    stopServing() {
      if (!serving) return Promise.resolve();
      serving = false;
      return server.close();
    },
    async close() {
      await browser.close();
      await this.stopServing();
    },
  };
}

// One browser for a test file, from before its first test to after its last, and the games it
// plays: each opened fresh, its flow run, and then no complaint of the page may be left.
export function testBrowser(folder) {
  let session;
  before(async () => {
    session = await startBrowser(folder);
  });
  after(async () => {
    await session.close();
  });
  return {
    url: () => session.url,
    async play(flow, options) {
      const game = await GamePage.open(session, options);
      try {
        await flow(game);
        assert.deepEqual(game.complaints, []);
      } finally {
        await game.close();
      }
    },
  };
}

export class GamePage {
  constructor(session, page) {
    this.session = session;
    this.page = page;
    this.complaints = []; // console errors and warnings, page errors and refused requests
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        this.complaints.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => this.complaints.push(`page error: ${error.message}`));
  }

  // beforeLoad(page) runs once the page exists and before the game is loaded into it. Requests
  // to other hosts are refused, unless routed is false: a routed page's service worker would not
  // serve it, so they are only noted then.
  static async open(session, { viewport = { width: 1400, height: 1000 }, deviceScaleFactor = 1, beforeLoad, routed = true } = {}) {
    const context = await session.browser.newContext({ viewport, deviceScaleFactor, acceptDownloads: true });
    const origin = new URL(session.url).origin;
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    const game = new GamePage(session, await context.newPage());
    const elsewhere = (url) => new URL(url).origin !== origin;
    if (routed) {
      await context.route('**/*', (route) => {
        if (!elsewhere(route.request().url())) return route.continue();
        game.complaints.push(`request to another host: ${route.request().url()}`);
        return route.abort();
      });
    } else {
      context.on('request', (request) => {
        if (elsewhere(request.url())) game.complaints.push(`request to another host: ${request.url()}`);
      });
    }
    await context.addInitScript(instrument);
    if (beforeLoad) await beforeLoad(game.page);
    await game.load();
    return game;
  }

  // Another game in a new tab of the same browser context: the same origin, the same storage.
  async beside() {
    const game = new GamePage(this.session, await this.page.context().newPage());
    await game.load();
    return game;
  }

  async load() {
    await this.page.goto(this.session.url);
    await this.page.waitForFunction(() => window.ruxoProbe.frames.length > 0);
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.ruxoProbe.frames.length > 0);
  }

  async close() {
    await this.page.context().close();
  }

  // The page position of the centre of a screen pixel.
  async where(x, y) {
    const box = await this.page.locator('#screen').boundingBox();
    return {
      x: box.x + ((x + 0.5) * box.width) / ScreenWidth,
      y: box.y + ((y + 0.5) * box.height) / ScreenHeight,
    };
  }

  async click(x, y, button = 'left') {
    const at = await this.where(x, y);
    await this.page.mouse.click(at.x, at.y, { button });
  }

  async tableClick(x, y, button = 'left') {
    await this.click(Client.x + x, Client.y + y, button);
  }

  async pixel(x, y) {
    return this.page.evaluate(
      ([x, y]) => {
        const canvas = document.getElementById('screen');
        const copy = new OffscreenCanvas(1, 1).getContext('2d', { willReadFrequently: true });
        copy.drawImage(canvas, x, y, 1, 1, 0, 0, 1, 1);
        return Array.from(copy.getImageData(0, 0, 1, 1).data).join(',');
      },
      [x, y],
    );
  }

  // A fingerprint of a rectangle of the screen.
  async region(x, y, width, height) {
    return this.page.evaluate(
      ([x, y, width, height]) => {
        const canvas = document.getElementById('screen');
        const copy = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        copy.drawImage(canvas, x, y, width, height, 0, 0, width, height);
        const data = copy.getImageData(0, 0, width, height).data;
        let hash = 2166136261;
        for (let i = 0; i < data.length; i++) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
        return hash;
      },
      [x, y, width, height],
    );
  }

  // How many pixels of the first frame presented (or of the canvas now) differ from a PNG,
  // decoded with no colour-space conversion: a gamma or colour chunk would change every pixel.
  async pixelsDifferingFrom(png, { first = true } = {}) {
    return this.page.evaluate(
      async ([base64, first]) => {
        const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
        const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = document.getElementById('screen');
        if (bitmap.width !== canvas.width || bitmap.height !== canvas.height) return canvas.width * canvas.height;
        const read = (source) => {
          const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d', { willReadFrequently: true });
          copy.drawImage(source, 0, 0);
          return copy.getImageData(0, 0, canvas.width, canvas.height).data;
        };
        const expected = read(bitmap);
        const actual = first ? window.ruxoProbe.frames[0].first : read(canvas);
        let count = 0;
        for (let i = 0; i < expected.length; i += 4) {
          if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] || expected[i + 2] !== actual[i + 2] ||
              expected[i + 3] !== actual[i + 3]) count++;
        }
        return count;
      },
      [png.toString('base64'), first],
    );
  }

  // At a fractional scale the canvas has a pixel for each device pixel. Counts, against a PNG of
  // the screen, the device pixels wholly inside one screen pixel that are not its colour, and the
  // screen pixels that no device pixel shows in their own colour.
  async sharpBlocksOf(png) {
    return this.page.evaluate(async (base64) => {
      const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const read = (source, width, height) => {
        const copy = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        copy.drawImage(source, 0, 0);
        return copy.getImageData(0, 0, width, height).data;
      };
      const canvas = document.getElementById('screen');
      const [width, height] = [canvas.width, canvas.height];
      const screen = read(bitmap, bitmap.width, bitmap.height);
      const device = read(canvas, width, height);
      const covers = (i, screenLength, length) => [
        Math.floor((i * screenLength) / length),
        Math.floor((i * screenLength + screenLength - 1) / length),
      ];
      const shown = new Uint8Array(bitmap.width * bitmap.height);
      let faults = 0;
      for (let y = 0; y < height; y++) {
        const [top, bottom] = covers(y, bitmap.height, height);
        for (let x = 0; x < width; x++) {
          const [left, right] = covers(x, bitmap.width, width);
          const d = (y * width + x) * 4;
          let matches = false;
          for (let sy = top; sy <= bottom; sy++) {
            for (let sx = left; sx <= right; sx++) {
              const s = (sy * bitmap.width + sx) * 4;
              if (screen[s] === device[d] && screen[s + 1] === device[d + 1] && screen[s + 2] === device[d + 2]) {
                matches = true;
                shown[sy * bitmap.width + sx] = 1;
              }
            }
          }
          if (!matches && left === right && top === bottom) faults++;
        }
      }
      return `${faults} ${shown.length - shown.reduce((sum, seen) => sum + seen, 0)}`;
    }, png.toString('base64'));
  }

  async frames() {
    return this.page.evaluate(() => window.ruxoProbe.frames.length);
  }

  async tones() {
    return this.page.evaluate(() => window.ruxoProbe.tones.length);
  }

  // Polls a condition of the page until it holds or the time is up.
  async until(condition, what, milliseconds = 5000) {
    const end = Date.now() + milliseconds;
    for (;;) {
      if (await condition()) return;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await this.page.waitForTimeout(30);
    }
  }

  async settingsFile() {
    return this.page.evaluate(() => {
      const path = '/home/web_user/.config/ruxo/Ruxo!.ini';
      return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, { encoding: 'utf8' }) : null;
    });
  }
}

// A dialog is up when its caption bar has the active colour and the table's has not.
export async function activeCaption(game) {
  return game.pixel(30, 5);
}
export async function dialogShown(game, caption, x, y) {
  return (await game.pixel(x + 4, y + 4)) === caption && (await game.pixel(30, 5)) !== caption;
}
export async function tableActive(game, caption) {
  return (await game.pixel(30, 5)) === caption;
}
export async function waitForDialog(game, caption, x, y, what) {
  await game.until(() => dialogShown(game, caption, x, y), what);
}
export async function waitForTable(game, caption, what) {
  await game.until(() => tableActive(game, caption), what);
}

// Measures the browser edition in headless Chromium and prints a table; it checks nothing.
// Usage: node tests/web/measure_page.mjs FOLDER [IDLE_SECONDS [BARE_FOLDER]]
// BARE_FOLDER holds the yardstick, a bare module that puts one picture on a canvas
// (tools/perf/bare_page.cpp): its first frame is measured in the same run, alternating with the
// game's.
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { GamePage, startBrowser } from './game_page.mjs';

const folder = process.argv[2];
const idleSeconds = Number(process.argv[3] || 20);
const bareFolder = process.argv[4];
const TickMilliseconds = (65536 / 1193180) * 1000;
const ClockTicksPerSecond = 100; // the kernel's USER_HZ, in which /proc counts CPU time

const rows = [];
const row = (what, figure, target) => rows.push([what, figure, target]);

for (const file of ['ruxo.wasm', 'ruxo.js']) {
  const bytes = readFileSync(join(folder, file));
  row(`${file} size`, `${bytes.length} B, ${gzipSync(bytes, { level: 9 }).length} B gzipped`,
      file === 'ruxo.wasm' ? 'at most 153600 B (150 KB) gzipped' : '');
}

// What the offline worker keeps, and the worker itself.
const offlineFiles = [...readFileSync(join(folder, 'offline_worker.js'), 'utf8').matchAll(/\['([^']+)'/g)].map((m) => m[1]);
const offlineBytes = [...offlineFiles, 'offline_worker.js']
  .map((file) => gzipSync(readFileSync(join(folder, file)), { level: 9 }).length)
  .reduce((sum, size) => sum + size, 0);
row(`offline files (${offlineFiles.length} and the worker)`, `${offlineBytes} B gzipped`, 'at most 307200 B gzipped');

// Starts served by the offline worker, with the server gone and the network off.
{
  const offline = await startBrowser(folder);
  const game = await GamePage.open(offline, { routed: false });
  await game.page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== 'activated') {
      await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
    }
  });
  await offline.stopServing();
  await game.page.context().setOffline(true);
  const frames = [];
  for (let i = 0; i < 5; i++) {
    await game.reload();
    frames.push(await game.page.evaluate(() => window.ruxoProbe.frames[0].at));
  }
  row('first frame of an offline start (5 reloads, the server gone)',
      `${frames.sort((a, b) => a - b).map((t) => t.toFixed(0)).join(', ')} ms`, 'within 250 ms');
  await game.close();
  await offline.close();
}

const session = await startBrowser(folder);

// Milliseconds from the start of the navigation to the first frame put into the canvas, in fresh
// contexts (each with its own storage, so each start is a first start).
const starts = [];
const bareStarts = [];
const bare = bareFolder ? await startBrowser(bareFolder) : null;
for (let i = 0; i < 5; i++) {
  const game = await GamePage.open(session);
  starts.push(await game.page.evaluate(() => ({
    wasm: performance.getEntriesByType('resource').find((e) => e.name.endsWith('ruxo.wasm')).responseEnd,
    runtime: window.ruxoProbe.runtimeAt,
    frame: window.ruxoProbe.frames[0].at,
  })));
  await game.close();
  if (bare) {
    const page = await GamePage.open(bare);
    bareStarts.push(await page.page.evaluate(() => window.ruxoProbe.frames[0].at));
    await page.close();
  }
}
starts.sort((a, b) => a.frame - b.frame);
const median = starts[2];
row('first frame after the start of navigation (5 fresh pages)',
    `${starts.map((t) => t.frame.toFixed(0)).join(', ')} ms`, 'within 250 ms');
row('the median start: wasm loaded, runtime ready, first frame',
    `${median.wasm.toFixed(0)}, ${median.runtime.toFixed(0)}, ${median.frame.toFixed(0)} ms`, '');
if (bare) {
  bareStarts.sort((a, b) => a - b);
  row('first frame of the bare module (5 fresh pages, between the above)',
      `${bareStarts.map((t) => t.toFixed(0)).join(', ')} ms`, '');
  row("the game's median first frame over the bare module's", `${(median.frame / bareStarts[2]).toFixed(2)} times`,
      'within 1.6 times');
  const bareWasm = readFileSync(join(bareFolder, 'bare.wasm'));
  row('bare.wasm size', `${bareWasm.length} B, ${gzipSync(bareWasm, { level: 9 }).length} B gzipped`, '');
  await bare.close();
}

// CPU time of the browser's processes, in clock ticks: the renderers and everything.
function processTree(root) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {}
  }
  const all = [];
  const walk = (pid) => {
    all.push(pid);
    for (const child of children.get(pid) || []) walk(child);
  };
  walk(root);
  return all;
}
function cpuTicks(pids) {
  let renderer = 0;
  let total = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ticks = Number(fields[11]) + Number(fields[12]);
      total += ticks;
      if (readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) renderer += ticks;
    } catch {}
  }
  return { renderer, total };
}
async function idleCpu(game, seconds) {
  // Chromium runs as a child of this process.
  const pids = processTree(process.pid).filter((pid) => pid !== process.pid);
  const before = cpuTicks(pids);
  await game.page.waitForTimeout(seconds * 1000);
  const after = cpuTicks(pids);
  const percent = (ticks) => ((ticks / ClockTicksPerSecond / seconds) * 100).toFixed(2);
  return `renderer ${percent(after.renderer - before.renderer)} %, whole browser ` +
         `${percent(after.total - before.total)} % of one core over ${seconds} s`;
}

const game = await GamePage.open(session);
// The page's main-thread time, from Chromium's own counters, in milliseconds.
const devtools = await game.page.context().newCDPSession(game.page);
await devtools.send('Performance.enable');
const mainThread = async () => {
  const { metrics } = await devtools.send('Performance.getMetrics');
  const value = (name) => metrics.find((m) => m.name === name).value * 1000;
  return { script: value('ScriptDuration'), tasks: value('TaskDuration') };
};
// A roll with sound (the first start's settings): from the first tone's start to the last one's end.
const beforeRoll = await mainThread();
await game.tableClick(500, 200, 'right');
await game.until(async () => (await game.tones()) >= 15, 'the tones of a roll');
await game.page.waitForTimeout(300);
const afterRoll = await mainThread();
// A second roll, once the page's compiler has had the first one's code.
await game.page.waitForTimeout(1000);
const beforeSecond = await mainThread();
await game.tableClick(500, 200, 'right');
await game.until(async () => (await game.tones()) >= 30, 'the tones of the second roll');
await game.page.waitForTimeout(300);
const afterSecond = await mainThread();
const tones = (await game.page.evaluate(() => window.ruxoProbe.tones)).slice(0, 15);
const span = tones[tones.length - 1].end - tones[0].at;
row('a roll with sound on', `${tones.length} tones, ${span.toFixed(0)} ms = ${(span / TickMilliseconds).toFixed(2)} ticks`,
    'within one tick of 15 ticks');
const spent = (before, after) =>
  `${(after.script - before.script).toFixed(1)} ms script, ${(after.tasks - before.tasks).toFixed(1)} ms in all`;
row('main-thread time of that roll (the click, 15 frames, the settlement)', spent(beforeRoll, afterRoll), '');
row('main-thread time of the next roll', spent(beforeSecond, afterSecond), '');
// The sound is let go 2 s after the last tone; the table then waits for input. The figures are
// taken after 5 s of rest, once the page's compiler has finished with the code just run.
const Settle = 5000;
await game.page.waitForTimeout(Settle);
row('idle CPU at the table, after a roll', await idleCpu(game, idleSeconds), 'at most 0.3 % of one core (the page)');
await game.page.keyboard.press('Alt+g');
await game.page.keyboard.press('ArrowLeft');
await game.page.keyboard.press('r');
await game.page.waitForTimeout(Settle);
row('idle CPU with the about box open', await idleCpu(game, idleSeconds), '');
await game.close();
await session.close();

const widths = [0, 1, 2].map((i) => Math.max(...rows.map((r) => r[i].length), ['what', 'measured', 'target'][i].length));
const line = (cells) => `| ${cells.map((c, i) => c.padEnd(widths[i])).join(' | ')} |`;
console.log(line(['what', 'measured', 'target']));
console.log(line(widths.map((w) => '-'.repeat(w))));
for (const r of rows) console.log(line(r));

// The browser edition's settings in IndexedDB under a hostile browser: storage full, records that
// cannot be read, a database of another version, a storage that never answers, two tabs of one
// origin and reloads during saves. The game never hangs, never writes over settings it could not
// read, and tells the player once when it cannot keep them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Client, tableActive, testBrowser, waitForDialog, waitForTable } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const Navy = '0,0,128,255'; // the active caption
const SettingsPath = '/home/web_user/.config/ruxo/Ruxo!.ini';
const StatusLine = [0, Client.y + 415, 640, 480 - Client.y - 415];

const browser = testBrowser(folder);
const withGame = browser.play;

// The storage's records as {key: text of the file, or what the record is when it holds none}.
function storedRecords(game) {
  return game.page.evaluate(
    (name) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(name);
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          const store = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
          const records = {};
          const cursor = store.openCursor();
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) {
              db.close();
              resolve(records);
              return;
            }
            const contents = at.value && at.value.contents;
            records[at.key] = contents instanceof Uint8Array ? new TextDecoder().decode(contents) : JSON.stringify(at.value);
            at.continue();
          };
        };
      }),
    '/home/web_user/.config/ruxo',
  );
}

// Puts records as they are, a string as a file's bytes; makes the database when there is none.
function putRecords(game, records) {
  return game.page.evaluate(
    ([name, records]) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(name);
        request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          const transaction = db.transaction(['FILE_DATA'], 'readwrite');
          for (const [key, value] of Object.entries(records)) {
            const record = typeof value === 'string' ? { timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(value) } : value;
            transaction.objectStore('FILE_DATA').put(record, key);
          }
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    ['/home/web_user/.config/ruxo', records],
  );
}

function limitStorage(page, quotaSize) {
  return page.context().newCDPSession(page).then((cdp) =>
    cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(browser.url()).origin, ...(quotaSize === undefined ? {} : { quotaSize }) }),
  );
}

// Waits until the table has been up, and stays up, for a moment: no alert came over it.
async function tableStaysActive(game, what) {
  await waitForTable(game, Navy, what);
  await game.page.waitForTimeout(300);
  assert.ok(await tableActive(game, Navy), `${what}: something came over the table`);
}

// The "cannot be kept" alert: over the table as soon as the game has shown it, closed by Enter.
async function closeAlert(game, what) {
  await game.until(async () => (await game.frames()) > 0 && !(await tableActive(game, Navy)), what);
  await game.page.waitForTimeout(200);
  assert.ok(!(await tableActive(game, Navy)), `${what}: the alert went by itself`);
  await game.page.keyboard.press('Enter');
  await waitForTable(game, Navy, `Enter to close the alert (${what})`);
}

async function keys(game, ...names) {
  for (const name of names) await game.page.keyboard.press(name);
}

// Game, Configure: the starting cash at the given x of its row, then "Save"; the save has been
// acknowledged once the new game's cash is on the status line.
const Cash = { 100: 101, 500: 171, 1000: 241 };
async function saveStartingCash(game, cash) {
  await keys(game, 'Alt+g', 'c');
  await waitForDialog(game, Navy, 70, 75, 'Alt+G, C to open the configuration');
  await game.click(Cash[cash], 137);
  const status = await game.region(...StatusLine);
  await game.click(193, 326);
  return status;
}
async function acknowledged(game, status) {
  await game.until(async () => (await game.region(...StatusLine)) !== status, 'the new game after Save');
  await waitForTable(game, Navy, 'Save to close the configuration');
}

test('a first start on full storage shows the table, says once that settings cannot be kept, and saves once there is room', async () => {
  await withGame(
    async (game) => {
      await closeAlert(game, 'the first start');
      assert.equal(await game.settingsFile(), null, 'a file that was not kept is not there');
      // Saves fail again, and the game goes on without telling again.
      await keys(game, 'Alt+g', 's');
      await tableStaysActive(game, 'Save Config on full storage');
      await acknowledged(game, await saveStartingCash(game, 500));
      await tableStaysActive(game, 'the configuration saved on full storage');
      assert.equal(await game.settingsFile(), null);
      assert.deepEqual(await storedRecords(game), {});

      // Room again: the next save is kept and there after a reload.
      await limitStorage(game.page);
      await keys(game, 'Alt+g', 's');
      await game.until(() => game.page.evaluate(() => !Module.settingsPending()), 'the save');
      await game.reload();
      await tableStaysActive(game, 'the start after the save');
      assert.match(await game.settingsFile(), /^Cash=500$/m);
    },
    { beforeLoad: (page) => limitStorage(page, 1) },
  );
});

test('a first start shows the table before its new settings file is kept, and keeps it then', async () => {
  await withGame(
    async (game) => {
      await game.until(() => game.page.evaluate(() => window.ruxoHold.framesAtKeep !== null), 'the keep to begin');
      assert.ok((await game.page.evaluate(() => window.ruxoHold.framesAtKeep)) > 0, 'the table was shown before the keep');
      assert.ok(await game.page.evaluate(() => Module.settingsPending()), 'the keep is still held');
      await game.page.evaluate(() => window.ruxoHold.release());
      await game.until(() => game.page.evaluate(() => !Module.settingsPending()), 'the keep');
      await tableStaysActive(game, 'the first start, its file kept');
      assert.match((await storedRecords(game))[SettingsPath], /^Cash=1000$/m);
    },
    {
      // Every keep's transaction is held open, with requests one after another, until released.
      beforeLoad: (page) =>
        page.addInitScript(() => {
          const hold = { held: true, framesAtKeep: null, release: () => (hold.held = false) };
          window.ruxoHold = hold;
          const transaction = IDBDatabase.prototype.transaction;
          IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
            const made = transaction.call(this, names, mode, ...rest);
            if (mode === 'readwrite' && hold.held) {
              if (hold.framesAtKeep === null) hold.framesAtKeep = window.ruxoProbe.frames.length;
              const store = made.objectStore(names[0]);
              const next = () => {
                if (hold.held) store.count().onsuccess = next;
              };
              next();
            }
            return made;
          };
        }),
    },
  );
});

test('records that cannot be read are skipped and kept as they are; the settings beside them are read', async () => {
  await withGame(async (game) => {
    await tableStaysActive(game, 'the first start');
    await putRecords(game, {
      // Good settings whose timestamp is no Date, beside a record without bytes, a folder's
      // record and a temporary file an older page left.
      '/home/web_user/.config/ruxo/Ruxo!.ini': { timestamp: 'yesterday', mode: 33206, contents: new TextEncoder().encode('[Ruxo!]\nCash=500\nTips=1\n') },
      '/home/web_user/.config/ruxo/Other.ini': { timestamp: new Date(0), contents: 42 },
      '/home/web_user/.config/ruxo/sub': { timestamp: new Date(0), mode: 16877 },
      '/home/web_user/.config/ruxo/.Ruxo!.ini.a1B2c3': '[Ruxo!]\nCash=',
    });
    await game.reload();
    await tableStaysActive(game, 'the start beside unreadable records');
    assert.match(await game.settingsFile(), /^Cash=500$/m);
    // Bet Tips off: a save that keeps the rest, leaves the unreadable record and drops the leftover.
    await keys(game, 'Alt+g', 'ArrowLeft', 't');
    await game.until(async () => /^Tips=0$/m.test(await game.settingsFile()), 'Bet Tips to be saved');
    await game.until(() => game.page.evaluate(() => !Module.settingsPending()), 'the save');
    const records = await storedRecords(game);
    assert.deepEqual(Object.keys(records).sort(), [
      '/home/web_user/.config/ruxo/Other.ini',
      '/home/web_user/.config/ruxo/Ruxo!.ini',
      '/home/web_user/.config/ruxo/sub',
    ]);
    assert.equal(records[SettingsPath], '[Ruxo!]\nCash=500\nTips=0\n');
    assert.match(records['/home/web_user/.config/ruxo/Other.ini'], /"contents":42/);

    // The settings file's own record unreadable: the game plays with the first start's settings
    // and says it cannot keep them, but never writes over the record.
    await putRecords(game, { [SettingsPath]: { timestamp: new Date(), mode: 33206, contents: 'Cash=700' } });
    await game.reload();
    await closeAlert(game, 'a start with the settings record unreadable');
    await keys(game, 'Alt+g', 's');
    await tableStaysActive(game, 'Save Config over an unreadable record');
    assert.match((await storedRecords(game))[SettingsPath], /"contents":"Cash=700"/);
  });
});

test('a database of another version, or one that never answers, leaves a playable game', async () => {
  // Made by something else at a version of its own, without the store: the game adds it.
  await withGame(async (game) => {
    await game.page.evaluate(
      (name) =>
        new Promise((resolve, reject) => {
          indexedDB.deleteDatabase(name);
          const request = indexedDB.open(name, 50);
          request.onupgradeneeded = () => request.result.createObjectStore('other');
          request.onsuccess = () => {
            request.result.close();
            resolve();
          };
          request.onerror = () => reject(request.error);
        }),
      '/home/web_user/.config/ruxo',
    );
    await game.reload();
    await tableStaysActive(game, 'the start on a database of another version');
    await game.reload();
    assert.match((await storedRecords(game))[SettingsPath], /^Cash=1000$/m);
  });

  // A storage that never answers: the game starts after a few seconds and says so once.
  await withGame(
    async (game) => {
      await closeAlert(game, 'the start without an answer from the storage');
      await keys(game, 'Alt+g', 's');
      await tableStaysActive(game, 'Save Config without an answer from the storage');
    },
    {
      beforeLoad: (page) =>
        page.addInitScript(() => {
          IDBFactory.prototype.open = () => ({});
        }),
    },
  );
});

test('two tabs: a save in one keeps what the other saved before', async () => {
  await withGame(async (first) => {
    const second = await first.beside();
    await tableStaysActive(second, 'the second tab');
    await acknowledged(first, await saveStartingCash(first, 500));
    // The second tab read Cash=1000 at its start; its Bet Tips toggle writes only Tips.
    await keys(second, 'Alt+g', 'ArrowLeft', 't');
    await second.until(async () => /^Tips=0$/m.test((await second.settingsFile()) || ''), 'Bet Tips saved');
    await second.until(() => second.page.evaluate(() => !Module.settingsPending()), 'the save');
    const stored = (await storedRecords(second))[SettingsPath];
    assert.match(stored, /^Cash=500$/m);
    assert.match(stored, /^Tips=0$/m);
    assert.deepEqual(second.complaints, []);
  });
});

test('a save that was acknowledged survives a reload; one cut off by a reload leaves a whole file', async () => {
  await withGame(async (game) => {
    await tableStaysActive(game, 'the first start');
    for (const cash of [500, 100, 1000, 500]) {
      await acknowledged(game, await saveStartingCash(game, cash));
      await game.reload();
      assert.match(await game.settingsFile(), new RegExp(`^Cash=${cash}$`, 'm'), `Cash=${cash} after the reload`);
    }
    for (const [round, cash] of [100, 1000, 100, 1000].entries()) {
      await saveStartingCash(game, cash);
      await game.page.waitForTimeout(round * 5);
      await game.reload();
      const records = await storedRecords(game);
      assert.deepEqual(Object.keys(records), [SettingsPath], `round ${round}: one record, no temporary file`);
      assert.match(records[SettingsPath], /^\[Ruxo!\]\nCash=(500|100|1000)\nOdds=2\nMinimum=1\nWorking=0\nSound=1\n$/);
      await tableStaysActive(game, `the start after round ${round}`);
    }
  });
});

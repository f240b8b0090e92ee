// The settings file carried between the page and the desktop: exported byte for byte as the
// desktop writes it, a desktop-written file imported and played with, and files the game would
// not read as they say refused with the reason, nothing changed. RUXO_WEB_DESKTOP_SETTINGS names
// a folder with the desktop's files: first/ of a first start, changed/ saved with new values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { testBrowser } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const desktop = process.env.RUXO_WEB_DESKTOP_SETTINGS;
const FirstStart = readFileSync(join(desktop, 'first', 'Ruxo!.ini'));
const Changed = readFileSync(join(desktop, 'changed', 'Ruxo!.ini'));

const browser = testBrowser(folder);
const withGame = browser.play;

async function exported(game) {
  const [download] = await Promise.all([
    game.page.waitForEvent('download'),
    game.page.getByRole('button', { name: 'Export settings' }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'Ruxo!.ini');
  return readFileSync(await download.path());
}

async function imported(game, name, buffer, answer) {
  await game.page.locator('#settings-chooser').setInputFiles({ name, mimeType: 'text/plain', buffer });
  const message = game.page.getByRole('complementary', { name: 'Settings file' }).getByRole('status');
  await message.filter({ hasText: answer }).waitFor();
  return message.textContent();
}

function cash(game) {
  return game.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._ruxo_web_state_report())).Cash);
}

test("the page's settings file, exported, is the desktop's of a first start", async () => {
  await withGame(async (game) => {
    assert.deepEqual(await exported(game), FirstStart);
  });
});

test('a desktop-written file imported is the settings from then on, and exported unchanged', async () => {
  await withGame(async (game) => {
    const said = await imported(game, 'Ruxo!.ini', Changed, 'is imported');
    assert.match(said, /Retrieve Config/);
    assert.equal(await game.settingsFile(), Changed.toString());
    await game.reload();
    assert.equal(await cash(game), 500);
    assert.equal(await game.settingsFile(), Changed.toString());
    assert.deepEqual(await exported(game), Changed);
  });
});

test('a file the game would not read as it says is refused, its reason given, nothing changed', async () => {
  await withGame(async (game) => {
    const refused = [
      ['table.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]), 'it is not text'],
      ['notes.txt', Buffer.from('Cash=500\n'), 'none of RUXO!'],
      ['Ruxo!.ini', Buffer.from('[Ruxo!]\r\nCash=lots\r\n'), 'The value of Cash is not a whole number'],
      ['Ruxo!.ini', Buffer.from('[Ruxo!]\nOdds=70000\n'), 'The value of Odds is not a whole number'],
      ['big.ini', Buffer.concat([Changed, Buffer.alloc(1 << 20, ';')]), 'larger than a settings file'],
    ];
    for (const [name, buffer, reason] of refused) {
      const said = await imported(game, name, buffer, reason);
      assert.match(said, new RegExp(`^${name.replace('.', '\\.')} was not imported, and the settings are as they were\\.`));
      assert.equal(await game.settingsFile(), FirstStart.toString(), name);
    }
    await game.reload();
    assert.equal(await game.settingsFile(), FirstStart.toString());
    assert.equal(await cash(game), 1000);
  });
});

// The page's own buttons from the keyboard: F6 moves the page's focus from the game to them and
// back, Tab goes from one to the next, and the game's own keys, Tab in its dialogs among them,
// stay the game's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dialogShown, testBrowser, waitForDialog, waitForTable } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const Navy = '0,0,128,255'; // the active caption

const browser = testBrowser(folder);

const focused = (game) => game.page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const rolls = (game) =>
  game.page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._ruxo_web_state_report())).RollHistogram.reduce((sum, count) => sum + count, 0),
  );

test('F6 takes the focus to the page buttons and back, Tab moves among them, the game keeps its keys', async () => {
  await browser.play(async (game) => {
    await game.until(() => game.page.evaluate(() => !document.getElementById('settings-file').hidden), 'the settings buttons');
    assert.equal(await focused(game), 'BODY');
    await game.page.keyboard.press('F6');
    assert.equal(await focused(game), 'settings-export');
    await game.page.keyboard.press('Tab');
    assert.equal(await focused(game), 'settings-import');
    await game.page.keyboard.press('Shift+Tab');
    assert.equal(await focused(game), 'settings-export');
    // A key on a button is the button's: Enter exports, and the game does not roll at F9.
    await game.page.keyboard.press('F9');
    assert.equal(await rolls(game), 0);
    await game.page.keyboard.press('Enter');
    await game.until(
      () => game.page.evaluate(() => document.getElementById('settings-message').textContent !== ''),
      'the export to be told',
    );
    // The offer of a new version comes after the settings buttons.
    await game.page.evaluate(() => (document.getElementById('update').hidden = false));
    for (const id of ['settings-import', 'settings-ok', 'update-reload', 'update-later']) {
      await game.page.keyboard.press('Tab');
      assert.equal(await focused(game), id);
    }
    await game.page.keyboard.press('F6');
    assert.equal(await focused(game), 'BODY');
    await game.page.keyboard.press('F9');
    await game.until(async () => (await rolls(game)) === 1, 'F9 to roll once the game has the keys again');
    await waitForTable(game, Navy, 'the roll');
  });
});

test("Tab in the game's dialog stays the dialog's; Escape from the page buttons leaves the dialog open", async () => {
  await browser.play(async (game) => {
    await game.until(() => game.page.evaluate(() => !document.getElementById('settings-file').hidden), 'the settings buttons');
    await game.page.keyboard.press('Alt+g');
    await game.page.keyboard.press('c');
    await waitForDialog(game, Navy, 70, 75, 'Alt+G, C to open the configuration');
    for (let i = 0; i < 4; i++) {
      await game.page.keyboard.press('Tab');
      assert.ok(!(await game.page.evaluate(() => !!document.activeElement.closest('.tools'))), 'Tab left the game');
    }
    await game.page.keyboard.press('F6');
    assert.equal(await focused(game), 'settings-export');
    await game.page.keyboard.press('Escape');
    assert.notEqual(await focused(game), 'settings-export');
    await game.page.waitForTimeout(200);
    assert.ok(await dialogShown(game, Navy, 70, 75), 'the configuration is still open');
  });
});

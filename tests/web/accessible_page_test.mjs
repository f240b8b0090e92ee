// The browser edition as a screen reader meets it: no axe-core violation on the table, the
// dialogs and an alert; the accessibility tree of each against its golden; and a session played
// only through roles and names, each roll told once with the dice the game holds.
// RUXO_WEB_UPDATE_GOLDENS=1 writes the goldens instead of comparing with them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { GamePage, startBrowser } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const goldens = new URL('./goldens/', import.meta.url);
const updating = process.env.RUXO_WEB_UPDATE_GOLDENS === '1';

let session;
before(async () => {
  session = await startBrowser(folder);
});
after(async () => {
  await session.close();
});

async function withGame(flow) {
  const game = await GamePage.open(session);
  try {
    await flow(game.page, game);
    assert.deepEqual(game.complaints, []);
  } finally {
    await game.close();
  }
}

// The page's elements are unseen, as a screen reader's activation is: a click event, no pointer.
async function activate(locator) {
  await locator.dispatchEvent('click');
}

async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  return page.evaluate(async () =>
    (await window.axe.run(document)).violations.map(
      (v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`,
    ),
  );
}

async function matchesGolden(locator, name, normalise = (text) => text) {
  const tree = normalise(await locator.ariaSnapshot()) + '\n';
  const file = new URL(`${name}.yaml`, goldens);
  if (updating) writeFileSync(file, tree);
  assert.equal(tree, readFileSync(file, 'utf8'), `the accessibility tree of ${name}`);
}

function item(page, menu, name) {
  return page.getByRole('menu', { name: menu }).getByRole('menuitem', { name, exact: true });
}

// What the table said after the entry numbered since (the log keeps only its latest entries).
function said(page, since = 0) {
  return page.evaluate(
    (since) =>
      [...document.querySelectorAll('#ruxo-log p')]
        .filter((entry) => Number(entry.dataset.said) > since)
        .map((entry) => entry.textContent),
    since,
  );
}

function lastSaid(page) {
  return page.evaluate(() => Number(document.querySelector('#ruxo-log p:last-child')?.dataset.said ?? 0));
}

async function table(page) {
  return page.getByRole('main', { name: 'RUXO!' });
}

// The dialog or alert with this name, once it is up.
async function dialog(page, name, role = 'dialog') {
  const found = page.getByRole(role, { name });
  await found.waitFor();
  return found;
}

async function gone(page, name, role = 'dialog') {
  await page.getByRole(role, { name }).waitFor({ state: 'detached' });
}

async function soundOff(page) {
  await activate(item(page, 'Game', 'Configure'));
  const configuration = await dialog(page, 'Configuration');
  await activate(configuration.getByRole('checkbox', { name: 'Enable Sound' }));
  await page.waitForFunction(
    () => document.querySelector('[role=checkbox]')?.getAttribute('aria-checked') === 'false',
  );
  await activate(configuration.getByRole('button', { name: 'Use' }));
  await gone(page, 'Configuration');
}

// A roll from the table's button, with every winner dialog answered by OK, up to the cash the
// settlement ends with.
async function roll(page, answer = async () => {}) {
  const before = await lastSaid(page);
  await activate(page.getByRole('button', { name: 'Roll the dice' }));
  for (;;) {
    const now = await said(page, before);
    if (now.some((line) => line.startsWith('Cash $'))) return now;
    const anyWinner = page.getByRole('dialog', { name: /^A Winner on / });
    if ((await anyWinner.count()) > 0) {
      // By its own caption: the next bet's winner dialog may follow it at once.
      const winner = page.getByRole('dialog', { name: await anyWinner.getAttribute('aria-label'), exact: true });
      await answer(winner);
      await activate(winner.getByRole('button', { name: 'OK' }));
      await winner.waitFor({ state: 'detached' });
      continue;
    }
    await page.waitForTimeout(20);
  }
}

async function state(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._ruxo_web_state_report())));
}

test('the table, each dialog and an alert: no axe violation, and each tree as its golden', async () => {
  await withGame(async (page) => {
    const main = await table(page);
    await page.getByText('Chip amount $0, cash $1000, total bet $0').waitFor({ state: 'attached' });
    assert.deepEqual(await violations(page), []);
    await matchesGolden(main, 'table');
    assert.equal(await page.getByRole('log').getAttribute('aria-live'), 'polite');
    // The status line is text to read, in no live region: what it shows is said once, in the log.
    const line = main.getByRole('group', { name: 'Status line' });
    const live = () =>
      line.evaluate((node) => {
        for (let at = node.querySelector('p'); at; at = at.parentElement) {
          if (at.hasAttribute('aria-live') || ['status', 'log', 'alert'].includes(at.getAttribute('role'))) return true;
        }
        return false;
      });
    assert.equal(await live(), false);

    // The game's own menu keyboard takes the page's focus along the bar, and back to the table.
    await page.keyboard.press('Alt+KeyG');
    await page.waitForFunction(() => document.activeElement?.textContent === 'New');
    assert.equal(await page.getByRole('menuitem', { name: 'Game' }).getAttribute('aria-expanded'), 'true');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.activeElement?.textContent === 'Configure');
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.activeElement?.textContent === 'Roll R Btn');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'ruxo-table');
    assert.equal(await page.getByRole('menuitem', { name: 'Action' }).getAttribute('aria-expanded'), 'false');
    await activate(page.getByRole('menubar').getByRole('menuitem', { name: 'Odds', exact: true }));
    await page.waitForFunction(() => document.activeElement?.textContent === 'Passline Odds');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'ruxo-table');

    const opened = [
      { item: ['Help', 'About Ruxo'], name: 'About RUXO! Ver 1.02', golden: 'about', close: 'OK' },
      { item: ['Game', 'Results'], name: 'RUXO! Results', golden: 'results', close: 'OK' },
      { item: ['Game', 'Configure'], name: 'Configuration', golden: 'configuration', close: 'Cancel' },
      { item: ['One Roll Bets', 'Field'], name: 'Bet on Field', golden: 'bet_amount', close: 'OK' },
    ];
    for (const shown of opened) {
      await activate(item(page, ...shown.item));
      const box = await dialog(page, shown.name);
      assert.deepEqual(await violations(page), [], shown.name);
      await matchesGolden(box, shown.golden);
      if (shown.golden === 'bet_amount') {
        // The page's focus follows the game's: on the field as the dialog opens, on "$1" after Tab,
        // and back to the field when the page moves it there.
        const focused = () => page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
        await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Bet Amount');
        await page.keyboard.press('Tab');
        await page.waitForFunction(() => document.activeElement?.textContent === '$1');
        await box.getByRole('textbox', { name: 'Bet Amount' }).focus();
        // The field takes what is typed through the game, which writes it back.
        await page.keyboard.type('5');
        await page.waitForFunction(() => document.querySelector('#ruxo-windows input')?.value === '5');
        assert.equal(await focused(), 'Bet Amount');
      }
      await activate(box.getByRole('button', { name: shown.close }));
      await gone(page, shown.name);
      if (shown.golden === 'bet_amount') {
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'ruxo-table');
      }
    }
    assert.ok((await said(page)).includes('$5 on Field. $5 on the table.'));
    await line.getByText(/total bet \$5$/).waitFor({ state: 'attached' });

    // The help as a document: its contents lead to its headings.
    await activate(item(page, 'Help', 'Help'));
    const help = await dialog(page, 'RUXO! version 1.02 Help');
    await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'RUXO! version 1.02 Help');
    assert.deepEqual(await violations(page), [], 'the help');
    await activate(help.getByRole('link', { name: 'Playing from the keyboard' }));
    const heading = help.getByRole('heading', { name: 'Playing from the keyboard' });
    await page.waitForFunction(() => document.activeElement?.textContent === 'Playing from the keyboard');
    assert.equal(await heading.evaluate((node) => node.tagName), 'H2');
    assert.ok(await help.getByRole('listitem').filter({ hasText: 'F9 rolls the dice.' }).count());
    await page.keyboard.press('Escape');
    await gone(page, 'RUXO! version 1.02 Help');
    await page.waitForFunction(() => document.activeElement?.id === 'ruxo-table');

    await soundOff(page);
    await activate(page.getByRole('button', { name: 'Add a $5 chip' }));
    let winner = null;
    for (let rolls = 0; rolls < 100 && !winner; rolls++) {
      await activate(page.getByRole('button', { name: 'Bet on Field' }));
      await roll(page, async (box) => {
        if (winner) return;
        winner = box;
        // No control of it takes the game's focus; the page's still goes to the dialog.
        await page.waitForFunction(() =>
          document.activeElement?.getAttribute('aria-label')?.startsWith('A Winner on '),
        );
        assert.deepEqual(await violations(page), [], 'the winner dialog');
        await matchesGolden(box, 'winner', (tree) =>
          tree.replace(/You Rolled \d+, Bet \$\d+ And Won \$\d+!/g, 'You Rolled #, Bet $# And Won $#!'),
        );
      });
    }
    assert.ok(winner, 'a winner on the field within 100 rolls');

    for (let i = 0; i < 12; i++) await activate(page.getByRole('button', { name: 'Add a $100 chip' }));
    await activate(page.getByRole('button', { name: 'Bet on Pass Line' }));
    const alert = await dialog(page, 'OUT OF CASH', 'alertdialog');
    assert.deepEqual(await violations(page), [], 'the alert');
    await matchesGolden(alert, 'alert');
    assert.equal(
      await page.getByRole('alert').textContent(),
      "OUT OF CASH: You've run out of money. Go use the teller machine!",
    );
    await activate(alert.getByRole('button', { name: 'OK' }));
    await gone(page, 'OUT OF CASH', 'alertdialog');
    // The alert's words leave with it.
    await page.waitForFunction(() => document.querySelector('[role=alert]').textContent === '');
    // The key let go while the alert was up is not taken for a held key: the same bet is refused again.
    await activate(page.getByRole('button', { name: 'Bet on Pass Line' }));
    await activate((await dialog(page, 'OUT OF CASH', 'alertdialog')).getByRole('button', { name: 'OK' }));
    await gone(page, 'OUT OF CASH', 'alertdialog');
  });
});

test('fifty rolls played through roles and names, each told once with the dice of the game', async () => {
  await withGame(async (page) => {
    await page.getByText('Chip amount $0, cash $1000, total bet $0').waitFor({ state: 'attached' });
    await soundOff(page);
    await activate(page.getByRole('button', { name: 'Add a $5 chip' }));
    await activate(page.getByRole('button', { name: 'Bet on Pass Line' }));
    const choices = ['Same Bet (Take Winnings)', 'Parlay Bet (Let it Ride!)', 'Take Winnings and Bet Back'];
    let winners = 0;
    for (let rolls = 1; rolls <= 50; rolls++) {
      await activate(page.getByRole('button', { name: 'Bet on Field' }));
      const told = await roll(page, async (box) => {
        const choice = box.getByRole('radio', { name: choices[winners++ % choices.length] });
        await activate(choice);
        await page.waitForFunction(
          (name) =>
            [...document.querySelectorAll('[role=radio]')].some(
              (radio) => radio.textContent === name && radio.getAttribute('aria-checked') === 'true',
            ),
          choices[(winners - 1) % choices.length],
        );
      });
      const dice = told.filter((line) => line.startsWith('Rolled '));
      assert.equal(dice.length, 1, `roll ${rolls}: ${told.join(' | ')}`);
      const now = await state(page);
      assert.equal(dice[0], `Rolled ${now.DieFace1 + 1} and ${now.DieFace2 + 1}: ${now.DiceTotal}.`);
      assert.equal(
        now.RollHistogram.reduce((a, b) => a + b, 0),
        rolls,
      );
      assert.equal(told[told.length - 1].startsWith(`Cash $${now.Cash},`), true, told[told.length - 1]);
    }
    assert.ok(winners > 0, 'some roll won');
  });
});

// The browser edition played in headless Chromium as a player would: the first frame against the
// desktop's first picture, bets, rolls with their tones, the settings across a reload, the
// clipboard, the dialogs and the help, the keyboard and the end of the game.
// RUXO_WEB_DIR names the built page's folder, RUXO_WEB_GOLDEN the first picture's PNG and
// RUXO_WEB_FIVE the picture after a click on the rack's 5 zone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { activeCaption, Client, dialogShown, tableActive, testBrowser, waitForDialog, waitForTable } from './game_page.mjs';

const folder = process.env.RUXO_WEB_DIR;
const golden = readFileSync(process.env.RUXO_WEB_GOLDEN);
const five = readFileSync(process.env.RUXO_WEB_FIVE);
const TonesPerRoll = 15;

const browser = testBrowser(folder);
const withGame = browser.play;

const StatusLine = [0, Client.y + 415, 640, 480 - Client.y - 415];
const PassLine = [200, Client.y + 342, 200, 36];
const Field = [140, Client.y + 276, 260, 54];
const HelpViewer = [328, 40, 308, 432];

async function untilChanged(game, rectangle, was, what) {
  await game.until(async () => (await game.region(...rectangle)) !== was, what);
}

const layouts = [
  // page size, device pixels per CSS pixel, the canvas's CSS size and its left edge
  { viewport: { width: 1400, height: 1000 }, scale: 1, size: [1280, 960], left: 60 },
  { viewport: { width: 800, height: 600 }, scale: 2, size: [640, 480], left: 80 },
  { viewport: { width: 900, height: 700 }, scale: 1.5, size: [853.33, 640], left: 23.33 }, // 2 device pixels a pixel
  { viewport: { width: 500, height: 400 }, scale: 1, size: [640, 480], left: 0 }, // scrolls, nothing cut off
];

for (const layout of layouts) {
  test(`the first frame is the desktop's first picture, ${layout.viewport.width} x ${layout.viewport.height} at ${layout.scale}`, async () => {
    await withGame(
      async (game) => {
        assert.equal(await game.pixelsDifferingFrom(golden), 0);
        const box = await game.page.locator('#screen').boundingBox();
        assert.deepEqual([Math.round(box.width * 100) / 100, Math.round(box.height * 100) / 100], layout.size);
        assert.equal(Math.round(box.x * 100) / 100, layout.left);
        const scroll = await game.page.evaluate(() => [
          document.scrollingElement.scrollWidth,
          document.scrollingElement.scrollHeight,
        ]);
        assert.ok(scroll[0] >= layout.size[0] && scroll[1] >= layout.size[1], `scrolls over ${scroll}`);
        assert.equal(await game.page.title(), 'RUXO! version 1.02');
        // The program's icon is the page's.
        const icon = await game.page.evaluate(async () => {
          const image = new Image();
          image.src = document.getElementById('icon').href;
          await image.decode();
          return [image.width, image.height];
        });
        assert.deepEqual(icon, [32, 32]);
      },
      { viewport: layout.viewport, deviceScaleFactor: layout.scale },
    );
  });
}

test('a page resized picks the scale again', async () => {
  await withGame(async (game) => {
    const size = async () => {
      const box = await game.page.locator('#screen').boundingBox();
      return [box.x, box.y, box.width, box.height];
    };
    assert.deepEqual(await size(), [60, 20, 1280, 960]);
    await game.page.setViewportSize({ width: 700, height: 1000 });
    await game.until(async () => (await size())[2] === 700, 'the scale for a narrower page');
    assert.deepEqual(await size(), [0, 237, 700, 525]); // 1 would leave more than a fifth unused
    await game.page.setViewportSize({ width: 2000, height: 1500 });
    await game.until(async () => (await size())[2] === 1920, 'the scale for a larger page');
    assert.deepEqual(await size(), [40, 30, 1920, 1440]);
  });
});

test('a 1366 x 768 page shows the table at 1.6, sharp, and a click lands on the pixel under it', async () => {
  await withGame(
    async (game) => {
      const box = await game.page.locator('#screen').boundingBox();
      assert.deepEqual([box.x, box.y, box.width, box.height], [171, 0, 1024, 768]);
      assert.equal(await game.sharpBlocksOf(golden), '0 0', 'block faults, table pixels without a pixel of their own');
      // The 5 zone's pixel (131, 464) covers device pixels 209.6 to 211.2 and 742.4 to 744.
      await game.page.mouse.click(box.x + 210.5, box.y + 743.5);
      await game.until(async () => (await game.sharpBlocksOf(five)) === '0 0', 'the chip amount of the 5 zone');
    },
    { viewport: { width: 1366, height: 768 } },
  );
});

// Each of the page's own controls, its settings buttons alone and then with a refusal's note and
// the offer of a new version, lies wholly outside the canvas: beside it, or below it where no strip
// of the window is big enough, and then within the page's scrolling.
for (const layout of [
  { viewport: { width: 1400, height: 1000 }, scale: 1 },
  { viewport: { width: 1400, height: 1000 }, scale: 2 },
  { viewport: { width: 1366, height: 768 }, scale: 1 },
  { viewport: { width: 800, height: 600 }, scale: 1 },
  { viewport: { width: 500, height: 400 }, scale: 1 },
]) {
  test(`the page's controls leave the table uncovered, ${layout.viewport.width} x ${layout.viewport.height} at ${layout.scale}`, async () => {
    await withGame(
      async (game) => {
        const page = game.page;
        const clear = async (what) => {
          const found = await page.evaluate(() => {
            const box = (node) => {
              const r = node.getBoundingClientRect();
              return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY };
            };
            const canvas = box(document.getElementById('screen'));
            const page = { right: document.documentElement.scrollWidth, bottom: document.documentElement.scrollHeight };
            const controls = [...document.querySelectorAll('#tools button, #tools p')].filter(
              (node) => node.checkVisibility() && node.getBoundingClientRect().width > 0,
            );
            return {
              // The note without a message is a pixel, there only to be heard.
              count: controls.filter((node) => node.getBoundingClientRect().width > 1).length,
              faults: controls.flatMap((node) => {
                const at = box(node);
                const over = at.left < canvas.right && canvas.left < at.right && at.top < canvas.bottom && canvas.top < at.bottom;
                const out = at.left < 0 || at.top < 0 || at.right > page.right || at.bottom > page.bottom;
                return over || out ? [`${node.textContent} at ${JSON.stringify(at)}, the canvas ${JSON.stringify(canvas)}`] : [];
              }),
            };
          });
          assert.deepEqual(found.faults, [], what);
          return found.count;
        };
        await page.getByRole('button', { name: 'Export settings' }).waitFor();
        assert.equal(await clear('the settings buttons'), 2);
        await page.locator('#settings-chooser').setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('Cash=500\n') });
        await page.getByRole('button', { name: 'OK' }).waitFor();
        // The offer as the page shows it when a new version has been fetched.
        await page.evaluate(() => {
          document.getElementById('update').hidden = false;
        });
        await page.getByRole('button', { name: 'Reload' }).waitFor();
        assert.equal(await clear('the note and the offer too'), 7);
      },
      { viewport: layout.viewport, deviceScaleFactor: layout.scale },
    );
  });
}

test('a drag of the caption leaves the table where it is', async () => {
  await withGame(async (game) => {
    const whole = [0, 0, 640, 480];
    const was = await game.region(...whole);
    const from = await game.where(300, 8);
    await game.page.mouse.move(from.x, from.y);
    await game.page.mouse.down();
    await game.page.mouse.move(from.x + 30, from.y + 30, { steps: 3 });
    await game.page.mouse.up();
    await game.page.waitForTimeout(200);
    assert.equal(await game.region(...whole), was);
  });
});

test('the minimise box shows the icon on the grey screen, and a click, then a key, bring the table back', async () => {
  await withGame(async (game) => {
    const whole = [0, 0, 640, 480];
    const was = await game.region(...whole);
    const grey = '192,192,192,255';
    for (const restore of ['click', 'key']) {
      await game.click(630, 9);
      await game.until(async () => (await game.pixel(300, 100)) === grey, `the grey screen before the ${restore}`);
      // On the rail left of the layout, where no bet is and no tip comes.
      if (restore === 'click') await game.click(20, 300);
      else await game.page.keyboard.press('Space');
      await game.until(async () => (await game.region(...whole)) === was, `the table as it was after the ${restore}`);
    }
  });
});

test('chips from the rack, bets on the table, rolls with their tones until a winner, answered', async () => {
  await withGame(async (game) => {
    const caption = await activeCaption(game);
    // The rack's 5 zone and its 1 zone: each shows the new chip amount on the status line.
    for (const zone of [130, 100]) {
      const was = await game.region(...StatusLine);
      await game.tableClick(zone, 425);
      await untilChanged(game, StatusLine, was, `the rack click at ${zone}`);
    }
    let was = await game.region(...PassLine);
    await game.tableClick(200, 360);
    await untilChanged(game, PassLine, was, 'chips on the pass line');
    was = await game.region(...Field);
    await game.tableClick(250, 300);
    await untilChanged(game, Field, was, 'chips on the field');

    let rolls = 0;
    while (!(await dialogShown(game, caption, 230, 50))) {
      rolls++;
      assert.ok(rolls <= 40, 'no winner dialog in 40 rolls');
      if (rolls > 1) {
        // Lost bets are placed again before each roll.
        await game.tableClick(200, 360);
        await game.tableClick(250, 300);
      }
      const tones = await game.tones();
      const frames = await game.frames();
      await game.tableClick(500, 200, 'right');
      await game.until(async () => (await game.tones()) >= tones + TonesPerRoll, 'the tones of a roll');
      // The roll is over once its tones are: a sixteenth would have come within a tick.
      await game.page.waitForTimeout(250);
      assert.equal((await game.tones()) - tones, TonesPerRoll, `roll ${rolls}`);
      // Each tone sounds over a frame of the tumbling dice, shown before it.
      assert.ok((await game.frames()) - frames >= TonesPerRoll, `the frames of roll ${rolls}`);
    }
    // "Take Winnings and Bet Back", then "  OK  "; any further winner of the same roll gets Enter.
    await game.click(256, 162);
    await game.click(428, 207);
    for (let answered = 0; !(await tableActive(game, caption)); answered++) {
      assert.ok(answered < 20, 'the winner dialogs do not end');
      await game.page.waitForTimeout(100);
      if (await dialogShown(game, caption, 230, 50)) await game.page.keyboard.press('Enter');
    }
  });
});

test('a right press let go outside the canvas still rolls, no context menu opens, the sound rests after', async () => {
  await withGame(async (game) => {
    const soundStates = () => game.page.evaluate(() => window.ruxoProbe.sounds.map((c) => c.state));
    assert.deepEqual(await soundStates(), [], 'a sound context before any input');
    await game.page.evaluate(() => {
      window.menus = [];
      window.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
    });
    const start = await game.where(Client.x + 500, Client.y + 200);
    await game.page.mouse.move(start.x, start.y);
    await game.page.mouse.down({ button: 'right' });
    // Onto the black margin left of the table, and the button comes up there.
    await game.page.mouse.move(20, start.y, { steps: 5 });
    await game.page.mouse.up({ button: 'right' });
    await game.until(async () => (await game.tones()) >= TonesPerRoll, 'the roll after the release');
    const menus = await game.page.evaluate(() => window.menus);
    assert.ok(menus.length > 0 && menus.every((prevented) => prevented), `context menus ${menus}`);
    // One context, made by the press; silent, it rests (a running one costs processor time).
    await game.until(async () => (await soundStates()).join() === 'suspended', 'the sound to rest', 5000);
  });
});

test('a configuration saved is still there after a reload', async () => {
  await withGame(async (game) => {
    const caption = await activeCaption(game);
    assert.match(await game.settingsFile(), /^Cash=1000$/m);
    // Alt+G, C: the configuration; "$500", then "Save".
    await game.page.keyboard.press('Alt+g');
    await game.page.keyboard.press('c');
    await waitForDialog(game, caption, 70, 75, 'Alt+G, C to open the configuration');
    await game.click(171, 137);
    await game.click(193, 326);
    await waitForTable(game, caption, 'Save to close the configuration');
    await game.until(() => game.page.evaluate(() => !Module.settingsPending()), 'the settings to be kept');
    await game.reload();
    const settings = await game.settingsFile();
    for (const line of ['[Ruxo!]', 'Cash=500', 'Odds=2', 'Minimum=1', 'Working=0', 'Sound=1']) {
      assert.ok(settings.split('\n').includes(line), `${line} in ${settings}`);
    }
    // The table starts with the cash saved: the status line differs from the first start's.
    assert.notEqual(await game.pixelsDifferingFrom(golden), 0);
  });
});

test('paste and copy in the bet amount dialog', async () => {
  await withGame(async (game) => {
    const caption = await activeCaption(game);
    const clipboard = (text) => game.page.evaluate((text) => navigator.clipboard.writeText(text), text);
    const passLine = await game.region(...PassLine);
    // Alt+P, P: the pass line's bet amount dialog, its field focused.
    await game.page.keyboard.press('Alt+p');
    await game.page.keyboard.press('p');
    await waitForDialog(game, caption, 235, 75, 'Alt+P, P to open the bet amount dialog');
    await clipboard('7');
    await game.page.keyboard.press('Control+a');
    await game.page.keyboard.press('Control+v');
    await clipboard('something else');
    await game.page.keyboard.press('Control+a');
    await game.page.keyboard.press('Control+c');
    await game.until(
      async () => (await game.page.evaluate(() => navigator.clipboard.readText())) === '7',
      'the field copied to the clipboard',
    );
    await game.page.keyboard.press('Enter');
    await waitForTable(game, caption, 'Enter to close the bet amount dialog');
    await untilChanged(game, PassLine, passLine, 'the pasted amount on the pass line');
  });
});

test('an amount typed beyond the cash is refused by an alert, which Enter closes', async () => {
  await withGame(async (game) => {
    const caption = await activeCaption(game);
    const passLine = await game.region(...PassLine);
    await game.page.keyboard.press('Alt+p');
    await game.page.keyboard.press('p');
    await waitForDialog(game, caption, 235, 75, 'Alt+P, P to open the bet amount dialog');
    await game.page.keyboard.press('Control+a');
    await game.page.keyboard.type('5000');
    await game.page.keyboard.press('Enter');
    // The bet amount dialog has gone and the table is still not active: the alert is up.
    await game.until(async () => !(await dialogShown(game, caption, 235, 75)) && !(await tableActive(game, caption)),
                     'the alert');
    await game.page.keyboard.press('Enter');
    await waitForTable(game, caption, 'Enter to close the alert');
    assert.equal(await game.region(...PassLine), passLine, 'no chips on the pass line');
  });
});

test('results, about and the help viewer, opened and closed from the keyboard', async () => {
  await withGame(async (game) => {
    const caption = await activeCaption(game);
    const keys = async (...names) => {
      for (const name of names) await game.page.keyboard.press(name);
    };
    await keys('Alt+g', 'r');
    await waitForDialog(game, caption, 100, 40, 'Alt+G, R to open the results');
    await keys('Enter');
    await waitForTable(game, caption, 'Enter to close the results');

    // Alt+G, Left to the help menu (its letter H would open "&Hardways", which comes first).
    await keys('Alt+g', 'ArrowLeft', 'r');
    await waitForDialog(game, caption, 189, 80, 'Alt+G, Left, R to open the about box');
    await keys('Enter');
    await waitForTable(game, caption, 'Enter to close the about box');

    const table = await game.region(...HelpViewer);
    await keys('Alt+g', 'ArrowLeft', 'h');
    await untilChanged(game, HelpViewer, table, 'Alt+G, Left, H to open the help viewer');
    let was = await game.region(...HelpViewer);
    const middle = await game.where(480, 250);
    await game.page.mouse.move(middle.x, middle.y);
    await game.page.mouse.wheel(0, 100);
    await untilChanged(game, HelpViewer, was, 'the wheel to scroll the help');
    // Home, then Tab to the first link and Enter to follow it.
    await keys('Home');
    await game.page.waitForTimeout(100);
    was = await game.region(...HelpViewer);
    await keys('Tab');
    await untilChanged(game, HelpViewer, was, 'Tab to select a link');
    was = await game.region(...HelpViewer);
    await keys('Enter');
    await untilChanged(game, HelpViewer, was, 'Enter to follow the link');
    await keys('Escape');
    await game.until(async () => (await game.region(...HelpViewer)) === table, 'Escape to close the help');
  });
});

test('F11 turns full screen on and off', async () => {
  await withGame(async (game) => {
    const fullScreen = () => game.page.evaluate(() => document.fullscreenElement !== null);
    await game.page.keyboard.press('F11');
    await game.until(fullScreen, 'full screen');
    await game.page.keyboard.press('F11');
    await game.until(async () => !(await fullScreen()), 'the page back in its window');
  });
});

test('Exit ends the game and the page says so', async () => {
  await withGame(async (game) => {
    // Alt+G, Up twice (round past the last item, "Sess&ion", to "&Exit"), Enter.
    await game.page.keyboard.press('Alt+g');
    await game.page.keyboard.press('ArrowUp');
    await game.page.keyboard.press('ArrowUp');
    await game.page.keyboard.press('Enter');
    await game.page.locator('#ended').waitFor({ state: 'visible' });
    assert.equal(await game.page.locator('#ended').textContent(), 'RUXO! has ended. Reload the page to play again.');
    assert.ok(await game.page.locator('#screen').isHidden());
    // Input after the end goes nowhere and breaks nothing.
    await game.page.keyboard.press('Alt+g');
    await game.page.mouse.click(300, 300);
    await game.page.waitForTimeout(100);
  });
});

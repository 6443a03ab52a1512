// The page in headless Chromium: the title picture, the seeded game against the plain
// transcript of the same answers, saving at every menu and resuming after a reload, save
// files from and to the terminal, typing, and the page's requests.
// Usage: node page_test.mjs  (RAVOLIIGA_WEB_BUILD, RAVOLIIGA_BIN, RAVOLIIGA_RETURNS_GAME and
// RAVOLIIGA_DATA name the page's folder and the native build's game, answer player and data;
// RAVOLIIGA_SCREENSHOTS, when set, a folder for the title's and the menu's screenshots).
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

import {
  answer, compareWithTranscript, idle, isHelpHint, launch, open, plainGame, play, returnsAnswers, snapshot,
} from './driver.mjs';
import { PREFIX, serve } from './server.mjs';

const WEB = process.env.RAVOLIIGA_WEB_BUILD;
const DATA = process.env.RAVOLIIGA_DATA;
const SHOTS = process.env.RAVOLIIGA_SCREENSHOTS;
for (const name of ['RAVOLIIGA_WEB_BUILD', 'RAVOLIIGA_BIN', 'RAVOLIIGA_RETURNS_GAME',
                    'RAVOLIIGA_DATA']) {
  if (!process.env[name]) {
    console.error(`page_test: ${name} is not set`);
    process.exit(2);
  }
}
const work = mkdtempSync(join(tmpdir(), 'ravoliiga-page-'));
const server = await serve(WEB);
const browser = await launch();
const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

// What every page must not do: fail, break its policy or ask for anything outside its folder.
async function checkClean(opened) {
  const violations = await opened.page.evaluate(() => window.cspViolations);
  assert.deepEqual(violations, [], 'Content-Security-Policy violations');
  assert.deepEqual(opened.log.errors, [], 'errors in the page');
  const outside = opened.log.requests.filter((u) => !u.startsWith(server.url));
  assert.deepEqual(outside, [], 'requests outside the page\'s folder');
}

// The colour on the screen at (x, y) in CSS pixels, as 'rgb(r, g, b)': a screenshot of that
// pixel alone (within the viewport: a larger capture would resize the page).
async function screenPixel(page, x, y) {
  const png = Buffer.from(await page.screenshot({ clip: { x, y, width: 1, height: 1 },
                                                  captureBeyondViewport: false }));
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (type === 'IHDR') {
      assert.equal(png[at + 16], 8, 'eight bits a channel');
    } else if (type === 'IDAT') {
      data.push(png.subarray(at + 8, at + 8 + length));
    }
    at += 12 + length;
  }
  // One pixel: whatever the row's filter, its bytes follow the filter's byte as they are.
  const [r, g, b] = inflateSync(Buffer.concat(data)).subarray(1, 4);
  return `rgb(${r}, ${g}, ${b})`;
}

// The texts of the games kept aside in the page's storage, by their keys.
function keptTexts(page) {
  return page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('ravoliiga-save-'))
    .sort().map((k) => localStorage.getItem(k)));
}

const SEED = 1;
const answers = returnsAnswers(SEED, join(work, 'answers'));
// The manager's and the arena's names typed with the Finnish letters.
answers[0] = 'Äijä Öhman';
answers[1] = 'Åkerö Areena';
// Up to the main menu of the fourth match day and into it.
const MENU_PROMPT = 'TEE VALINTASI, MANAGERI...';

function menuReads(reads) {
  return reads.filter(({ shot }) => shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT));
}

test('the page shows the title picture at 320 x 200 in its own palette', async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  await idle(page);
  const shot = await snapshot(page);
  assert.equal(shot.waiting, 2, 'the title waits for a key');
  assert.equal(shot.picture, true);
  // Every pixel as the picture's files give it: a 7-byte header, then a colour a pixel.
  const palette = readFileSync(join(DATA, 'ravo26.pal'), 'utf8').match(/-?[0-9]+/g).map(Number);
  const pixels = readFileSync(join(DATA, 'ravo26.kuv')).subarray(7);
  const drawn = await page.evaluate(() => Array.from(
      document.getElementById('picture').getContext('2d').getImageData(0, 0, 320, 200).data));
  let wrong = 0;
  const colours = new Set();
  for (let p = 0; p < 320 * 200; ++p) {
    for (let k = 0; k < 3; ++k) {
      const v = palette[3 * pixels[p] + k] & 63;
      if (drawn[4 * p + k] !== ((v << 2) | (v >> 4))) {
        ++wrong;
      }
    }
    colours.add(pixels[p]);
  }
  assert.equal(wrong, 0, 'pixels that differ from the picture');
  assert.ok(colours.size > 16, 'the picture uses more than the text colours');
  // Scaled by a whole number and shown, the text screen hidden.
  const box = await page.evaluate(() => {
    const r = document.getElementById('picture').getBoundingClientRect();
    return { width: r.width * devicePixelRatio, height: r.height * devicePixelRatio,
             hidden: document.getElementById('picture').hidden };
  });
  assert.equal(box.hidden, false);
  assert.equal(box.width % 320, 0);
  assert.equal(box.width / 320, box.height / 200);
  if (SHOTS) {
    await page.screenshot({ path: join(SHOTS, 'web-title.png') });
  }
  await checkClean(opened);
  await opened.context.close();
});

test('the bundled font loads under the page\'s policy, with the metrics the screen is laid out by',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  await idle(page);
  const font = await page.evaluate(async () => {
    await document.fonts.ready;
    const faces = [...document.fonts].map((f) => ({ family: f.family, status: f.status }));
    const context = document.createElement('canvas').getContext('2d');
    // At 1000 px, as Chromium gives the ascent and descent in whole pixels.
    context.font = '1000px RavoMono';
    // A digit, a Finnish letter, a letter of Latin Extended-A, a box-drawing line.
    const widths = ['0', 'ä', 'Ő', '─'].map((c) => context.measureText(c).width);
    const m = context.measureText('M');
    return { faces, widths, ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent };
  });
  assert.deepEqual(font.faces, [{ family: 'RavoMono', status: 'loaded' }]);
  assert.ok(opened.log.requests.some((u) => u.endsWith(`${PREFIX}DejaVuSansMono.woff2`)),
            'the font asked for from the page\'s folder');
  // page.js: an advance of 0.602 em, an ascent of 0.928 em and a descent of 0.236 em.
  for (const w of font.widths) {
    assert.ok(Math.abs(w - 602) <= 0.5, `advance ${w} px at 1000 px`);
  }
  assert.ok(Math.abs(font.ascent - 928) <= 0.5, `ascent ${font.ascent} px at 1000 px`);
  assert.ok(Math.abs(font.descent - 236) <= 0.5, `descent ${font.descent} px at 1000 px`);
  await checkClean(opened);
  await opened.context.close();
});

test('a seeded game in the page shows, read by read, the plain transcript\'s texts', async () => {
  const count = 2500;
  const given = answers.slice(0, count);
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  const reads = [];
  // The names typed with a wrong letter taken back, one over the answer's limit of 60.
  const typing = { 0: { backspaceAfter: 'xy' } };
  let menuShot = null;
  // Loaded (its last file, the icon or the font, in too), the page needs the network no
  // more: the whole game is played offline.
  await idle(page);
  await page.waitForNetworkIdle({ idleTime: 200 });
  await page.setOfflineMode(true);
  await play(page, given, async (shot, index) => {
    reads.push({ shot, index });
    if (!menuShot && index > 20 && shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT)) {
      menuShot = shot;
      if (SHOTS) {
        await page.screenshot({ path: join(SHOTS, 'web-menu.png') });
      }
    }
  }, typing);
  const plain = plainGame(['--seed', String(SEED)], given, work);
  const faults = compareWithTranscript(reads, given, plain.transcript);
  assert.deepEqual(faults.slice(0, 10), []);
  assert.equal(reads.length, count);
  // The start-up came to the menu, and match days were played from it.
  const menus = menuReads(reads);
  assert.ok(menus.length >= 3, `${menus.length} main menus`);
  assert.ok(reads.some(({ shot }) => shot.rows.some((r) => r.includes('TULOKSET'))),
            'a match day\'s results');
  // The cursor blinks where the game reads, in the colour it was given: as a player sees it,
  // on the screen (its blink is a picture's, which no style tells), on and off within two
  // seconds, in the cell after the prompt.
  const place = await page.evaluate(() => {
    const c = document.getElementById('cursor');
    const box = c.getBoundingClientRect();
    const screen = document.getElementById('screen').getBoundingClientRect();
    return { hidden: c.hidden, colour: c.style.backgroundColor,
             x: Math.floor(box.left + box.width / 2), y: Math.floor(box.top + box.height / 2),
             col: Math.round((box.left - screen.left) / (screen.width / 80)) + 1,
             row: Math.ceil((box.bottom - screen.top) / (screen.height / 25)) };
  });
  const seen = new Set();
  for (let i = 0; i < 20; ++i) {
    seen.add(await screenPixel(page, place.x, place.y));
    await new Promise((r) => setTimeout(r, 100));
  }
  const blinking = await page.evaluate(() => window.ravoliiga.blinking());
  const last = await snapshot(page);
  assert.deepEqual({ hidden: place.hidden, seen: [...seen].sort(), blinking, col: place.col, row: place.row },
                   { hidden: false, seen: ['rgb(0, 0, 0)', place.colour].sort(), blinking: true,
                     col: last.cursor.col, row: last.cursor.row });
  assert.notEqual(place.colour, 'rgb(0, 0, 0)');
  // The picture's lit frame (a canvas draws an animated picture's first) has a row for each of
  // the 16 colours, in the palette's order.
  const rows = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 1;
    canvas.height = 16;
    const context = canvas.getContext('2d');
    context.drawImage(document.querySelector('#cursor img'), 0, 0);
    const data = context.getImageData(0, 0, 1, 16).data;
    return Array.from({ length: 16 }, (_, r) => Array.from(data.subarray(4 * r, 4 * r + 4))
      .map((v) => v.toString(16).padStart(2, '0')).join(''));
  });
  assert.deepEqual(rows, ['000000', '0000aa', '00aa00', '00aaaa', 'aa0000', 'aa00aa', 'aa5500',
                          'aaaaaa', '555555', '5555ff', '55ff55', '55ffff', 'ff5555', 'ff55ff',
                          'ffff55', 'ffffff'].map((c) => `${c}ff`));
  await checkClean(opened);
  await opened.context.close();
});

test('the game is saved at every menu; a reload goes on at the same menu, as the game would',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  const reads = [];
  // To the third main menu, its question not answered yet.
  let menus = 0;
  let first = 0;
  await play(page, answers, (shot, index) => {
    if (shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT) && ++menus === 3) {
      first = index;
      return 'stop';
    }
    reads.push({ shot, index });
    return '';
  });
  const atMenu = await snapshot(page);
  assert.equal(menus, 3);
  const saved = JSON.parse(await page.evaluate(() => localStorage.getItem('ravoliiga-save')));
  assert.equal(saved.random.seeded, true);
  await page.reload();
  await idle(page);
  const resumed = await snapshot(page);
  assert.deepEqual(resumed.rows, atMenu.rows, 'the menu after the reload');
  assert.deepEqual(resumed.cursor, atMenu.cursor);
  // From there the game goes on as the one that was never reloaded.
  const more = answers.slice(first, first + 30);
  const after = [];
  await play(page, more, (shot, index) => after.push({ shot, index: first + index }));
  const plain = plainGame(['--seed', String(SEED)], answers.slice(0, first + 30), work);
  const all = reads.concat(after);
  assert.deepEqual(compareWithTranscript(all, answers, plain.transcript).slice(0, 10), []);
  await checkClean(opened);
  await opened.context.close();
});

test('a storage that takes no save: told under the menu, and the game goes on', async () => {
  const opened = await open(browser, null);
  const { page } = opened;
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  await page.goto(`${server.url}?seed=${SEED}`);
  const reads = [];
  let menus = 0;
  await play(page, answers, (shot, index) => {
    reads.push({ shot, index });
    return shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT) && ++menus === 2 ? 'stop' : '';
  });
  const menuShots = menuReads(reads).map(({ shot }) => shot);
  assert.equal(menuShots.length, 2);
  for (const shot of menuShots) {
    assert.ok(shot.rows.some((r) => r.startsWith('TALLENNUS EPÄONNISTUI: storage refused')),
              shot.rows.join('\n'));
  }
  assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), null);
  await checkClean(opened);
  await opened.context.close();
});

test('save files: a refused one changes nothing; the terminal\'s and the page\'s go both ways',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  page.on('dialog', (dialog) => dialog.accept());
  let menus = 0;
  await play(page, answers, (shot) =>
    shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT) && ++menus === 2 ? 'stop' : '');
  const before = await snapshot(page);
  const stored = await page.evaluate(() => localStorage.getItem('ravoliiga-save'));
  const good = JSON.parse(stored);
  const bad = [
    ['broken.json', '{"format": "ravoliiga-save", '],
    ['season.json', JSON.stringify({ ...good, state: { ...good.state, season: -3 } })],
    ['empty.json', ''],
  ];
  const input = await page.$('#open-file');
  for (const [name, text] of bad) {
    writeFileSync(join(work, name), text);
    const terminal = plainGame(['--save', name], [], work);
    const message = terminal.stderr.trim().replace(/^ravoliiga: /, '');
    assert.match(message, /^cannot resume the game: /);
    await input.uploadFile(join(work, name));
    await page.waitForFunction((m) => document.getElementById('message').textContent === m, {},
                               message);
    assert.deepEqual(await snapshot(page), before, `the running game after ${name}`);
    assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), stored);
  }
  // The game still answers after the refusals.
  await answer(page, '');
  const playedOn = await snapshot(page);
  assert.notDeepEqual(playedOn.rows, before.rows);

  // The page's save ("Lataa tallennus") goes on in the terminal at the same menu.
  await page.reload();
  await idle(page);
  const menu = await snapshot(page);
  const downloads = join(work, 'downloads');
  const session = await page.createCDPSession();
  await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#download');
  let file = null;
  for (let t = 0; t < 100 && !file; ++t) {
    await new Promise((r) => setTimeout(r, 50));
    try {
      file = readdirSync(downloads).find((f) => f === 'ravoliiga.json');
    } catch (e) {
      // not there yet
    }
  }
  assert.equal(file, 'ravoliiga.json', 'the downloaded save');
  const terminal = plainGame(['--save', join(downloads, file)], [], work);
  const lines = terminal.transcript.split('\n').map((l) => l.replace(/ +$/, ''));
  // The prompt's row in the transcript holds only what is left of the cursor.
  menu.rows.forEach((row, r) => {
    const text = r === menu.cursor.row - 1 ? [...row].slice(0, menu.cursor.col - 1).join('').trimEnd() : row;
    assert.ok(text === '' || isHelpHint(r, text) || lines.includes(text),
      `the terminal's resumed menu has "${text}"`);
  });

  // The terminal's save opens in the page at the terminal's menu.
  const terminalSave = join(work, 'terminal.json');
  const played = plainGame(['--seed', '7', '--save', terminalSave], returnsAnswers(7, join(work, 'a7')).slice(0, 45), work);
  assert.equal(played.status, 1, 'the terminal game ends at the end of its answers');
  const shown = played.transcript.split('\n');
  await (await page.$('#open-file')).uploadFile(terminalSave);
  await page.waitForNavigation();
  await idle(page);
  const resumed = await snapshot(page);
  const tail = new Set(shown.slice(-40).map((l) => l.replace(/ +$/, '')));
  resumed.rows.forEach((row, r) => {
    const text = r === resumed.cursor.row - 1 ? [...row].slice(0, resumed.cursor.col - 1).join('').trimEnd() : row;
    assert.ok(text === '' || isHelpHint(r, text) || tail.has(text),
      `the page's resumed menu row "${text}" is the terminal's`);
  });
  assert.ok(resumed.rows[resumed.cursor.row - 1].startsWith(MENU_PROMPT));
  await checkClean(opened);
  await opened.context.close();
});

test('a stored save that is no good is refused and kept; no game starts over it', async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  await idle(page);
  const newer = JSON.stringify({ game: 'ravoliiga-save', format_version: 99 });
  await page.evaluate((text) => localStorage.setItem('ravoliiga-save', text), newer);
  writeFileSync(join(work, 'newer.json'), newer);
  const terminal = plainGame(['--save', 'newer.json'], [], work);
  const reason = terminal.stderr.trim().replace(/^ravoliiga: cannot resume the game: newer.json: /, '');
  await page.reload();
  await page.waitForFunction(() => window.ravoliiga.over !== null);
  assert.equal(await page.$eval('#message', (m) => m.textContent),
               `cannot resume the game: the browser's save: ${reason}`);
  assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), newer);
  assert.equal((await snapshot(page)).picture, false, 'no title: no game');
  // "Uusi peli" needs no question then, and starts one.
  await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
  await idle(page);
  assert.equal((await snapshot(page)).picture, true);
  assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), null);
  assert.deepEqual(await keptTexts(page), [newer], 'the refused save kept aside');
  await checkClean(opened);
  await opened.context.close();
});

test('"Uusi peli" asks first; a finished game shows its end and then offers a new one',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page } = opened;
  let menus = 0;
  await play(page, answers, (shot) =>
    shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT) && ++menus === 2 ? 'stop' : '');
  const before = await snapshot(page);
  const stored = await page.evaluate(() => localStorage.getItem('ravoliiga-save'));
  // Refused: nothing changes.
  const questions = [];
  page.once('dialog', (dialog) => {
    questions.push(dialog.message());
    dialog.dismiss();
  });
  await page.click('#new-game');
  await idle(page);
  assert.equal(questions.length, 1, 'the question before a new game');
  assert.deepEqual(await snapshot(page), before);
  assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), stored);
  // Agreed: the save goes, and a new game begins at the title.
  page.once('dialog', (dialog) => dialog.accept());
  await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
  await idle(page);
  assert.equal((await snapshot(page)).picture, true, 'the title of the new game');
  assert.equal(await page.evaluate(() => localStorage.getItem('ravoliiga-save')), null);
  assert.deepEqual(await keptTexts(page), [stored], 'the thrown game kept aside');

  // The terminal's save of a finished game: the page shows its end again.
  const finished = join(work, 'finished.json');
  const whole = plainGame(['--seed', '3', '--save', finished], returnsAnswers(3, join(work, 'a3')),
                          work);
  assert.equal(whole.status, 0, whole.stderr);
  assert.equal(JSON.parse(readFileSync(finished, 'utf8')).finished, true);
  page.once('dialog', (dialog) => dialog.accept());
  await (await page.$('#open-file')).uploadFile(finished);
  await page.waitForNavigation();
  let sawPicture = false;
  for (let step = 0; step < 200; ++step) {
    await idle(page);
    const shot = await snapshot(page);
    if (shot.over !== null) {
      break;
    }
    sawPicture = sawPicture || shot.picture;
    await page.keyboard.press('Enter');
  }
  const end = await snapshot(page);
  assert.equal(end.over, '', 'the game ended without a fault');
  assert.ok(sawPicture, 'the end picture');
  assert.equal(await page.$eval('#new-game', (b) => b.classList.contains('offer')), true);
  // Over: a new game needs no question.
  await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
  await idle(page);
  assert.equal((await snapshot(page)).picture, true);
  await checkClean(opened);
  await opened.context.close();
});

// Downloads the save chosen in the page's list ("Lataa tallennus") and gives its file's text.
async function download(page, name) {
  const folder = mkdtempSync(join(work, 'download-'));
  const session = await page.createCDPSession();
  await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click('#download');
  for (let t = 0; t < 100; ++t) {
    if (readdirSync(folder).includes(name)) {
      return readFileSync(join(folder, name), 'utf8');
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no download ${name}: ${readdirSync(folder)}`);
}

test('a first start in a tab asks about the stored game; "e" keeps it aside, a finished one goes aside',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`);
  const { page, context } = opened;
  let menus = 0;
  await play(page, answers, (shot) =>
    shot.rows[shot.cursor.row - 1].startsWith(MENU_PROMPT) && ++menus === 2 ? 'stop' : '');
  const menu = await snapshot(page);
  // Saved at 21.05 on 2 January 2027 in Helsinki, as the page's tabs below see the time.
  const SAVED_AT = Date.UTC(2027, 0, 2, 19, 5, 30);
  const KEPT = 'ravoliiga-save-2027-01-02-2105';
  const storage = (key) => page.evaluate((k) => localStorage.getItem(k), key);
  const keptKeys = () => page.evaluate(() =>
    Object.keys(localStorage).filter((k) => k.startsWith('ravoliiga-save-')).sort());
  const newTab = async (refusing = false) => {
    await page.evaluate((t) => localStorage.setItem('ravoliiga-saved-at', String(t)), SAVED_AT);
    const tab = await open(browser, null, undefined, context);
    await tab.page.emulateTimezone('Europe/Helsinki');
    if (refusing) {
      await tab.page.evaluateOnNewDocument(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      });
    }
    await tab.page.goto(`${server.url}?seed=${SEED}`);
    await idle(tab.page);
    return tab;
  };
  const saved = JSON.parse(await storage('ravoliiga-save')).state;
  const question = [
    "RAVOLIIGA'26 v0.99B", '', 'KESKENERÄINEN PELI ODOTTAA!', '',
    `Manageri.............. ${saved.manager_name}`,
  ];
  const values = [
    `Sarja................. ${saved.own_series === 1 ? 'liiga' : 'divisioona'}`,
    `Kausi................. ${saved.season}`,
    `Pelipäivä............. ${saved.match_day}`,
    `Rahatilanne........... ${saved.money}`,
    'Tallennettu........... 2.1.2027 klo 21.05', '',
    'Uusi peli ei hävitä tätä: tallennus jää talteen päivätyllä nimellä.', '',
    'Jatketaanko tallennettua peliä? (k/e)',
  ];
  const cases = [
    // A wrong answer is asked again; "k" goes on at the menu where the game was saved.
    { typed: ['x', 'k'], goesOn: true },
    // A storage that takes nothing: the game stays stored and no game starts over it.
    { typed: ['e'], refusing: true },
    // "e": the old game kept under its date, a new game at the title.
    { typed: ['e'], goesOn: false },
  ];
  for (const { typed, goesOn, refusing } of cases) {
    const before = await storage('ravoliiga-save');
    const tab = await newTab(refusing);
    const asked = await snapshot(tab.page);
    assert.deepEqual(asked.rows.slice(0, 5), question, `${typed}: the question's top`);
    assert.deepEqual(asked.rows.slice(6, 15), values, `${typed}: the question's values`);
    assert.equal(asked.rows[5].startsWith('Joukkue............... '), true);
    assert.deepEqual(asked.cursor, { row: 16, col: 3 });
    if (SHOTS && !refusing && goesOn) {
      await tab.page.screenshot({ path: join(SHOTS, 'web-resume.png') });
    }
    for (const text of typed) {
      await answer(tab.page, text);
      if (text === 'x') {
        const rows = (await snapshot(tab.page)).rows;
        assert.deepEqual(rows.slice(16, 18), ['Vastaa k (jatka peliä) tai e (uusi peli).',
                                              'Jatketaanko tallennettua peliä? (k/e)']);
      }
    }
    const after = await snapshot(tab.page);
    if (refusing) {
      assert.equal(after.over, 'cannot keep the browser\'s save aside: storage refused');
      assert.equal(await tab.page.$eval('#message', (m) => m.textContent), after.over);
      assert.equal(await storage('ravoliiga-save'), before);
      assert.deepEqual(await keptKeys(), []);
    } else if (goesOn) {
      assert.deepEqual(after.rows, menu.rows, 'the menu where the game was saved');
      assert.deepEqual(after.cursor, menu.cursor);
      assert.deepEqual(await keptKeys(), []);
      // A reload in the same tab goes straight on.
      await tab.page.reload();
      await idle(tab.page);
      assert.deepEqual((await snapshot(tab.page)).rows, menu.rows, 'the menu after a reload');
    } else {
      assert.equal(after.picture, true, 'the title of a new game');
      assert.equal(await storage('ravoliiga-save'), null);
      assert.deepEqual(await keptKeys(), [KEPT]);
      assert.equal(await storage(KEPT), before, 'the old game kept as it was');
      // In the page's list, and downloaded under its date.
      const options = await tab.page.$$eval('#saves option', (list) =>
        list.map((o) => [o.value, o.textContent]));
      assert.deepEqual(options, [['ravoliiga-save', 'Nykyinen peli'],
                                 [KEPT, 'Talteen 2.1.2027 klo 21.05']]);
      await tab.page.select('#saves', KEPT);
      assert.equal(await download(tab.page, 'ravoliiga-2027-01-02-2105.json'), before);
    }
    await checkClean(tab);
    await tab.page.close();
  }

  // A finished game in the storage: kept aside (a second of the same minute numbered) and a
  // new game started, nothing asked.
  const finished = join(work, 'finished-aside.json');
  const whole = plainGame(['--seed', '3', '--save', finished], returnsAnswers(3, join(work, 'a3f')),
                          work);
  assert.equal(whole.status, 0, whole.stderr);
  const finishedText = readFileSync(finished, 'utf8');
  await page.evaluate((text) => localStorage.setItem('ravoliiga-save', text), finishedText);
  const tab = await newTab();
  assert.equal((await snapshot(tab.page)).picture, true, 'the title of a new game');
  assert.equal(await storage('ravoliiga-save'), null);
  assert.deepEqual(await keptKeys(), [KEPT, `${KEPT}-2`]);
  assert.equal(await storage(`${KEPT}-2`), finishedText);
  await checkClean(tab);
  await checkClean(opened);
  await opened.context.close();
});

// Answers the page's questions (window.confirm) in turn, true accepting, and keeps what they
// asked; a question beyond the replies is refused and kept too, so that it shows in the checks.
function answerQuestions(page, replies) {
  const asked = [];
  const reply = (dialog) => {
    asked.push(dialog.message());
    return replies.shift() ? dialog.accept() : dialog.dismiss();
  };
  page.on('dialog', reply);
  return { asked, stop: () => page.off('dialog', reply) };
}

// Everything in the page's storage, by key.
function storageNow(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort()
    .map((k) => [k, localStorage.getItem(k)])));
}

// The controls beside the list: its entries, the one chosen, and the delete button.
function savesControls(page) {
  return page.evaluate(() => {
    const list = document.getElementById('saves');
    const button = document.getElementById('remove');
    return { options: [...list.options].map((o) => [o.value, o.textContent]), chosen: list.value,
             listShown: !list.hidden, button: button.textContent, buttonShown: !button.hidden,
             enabled: !button.disabled, tag: button.tagName,
             message: document.getElementById('message').textContent };
  });
}

// A new game to the main menu of its first match day, in Helsinki's time zone.
async function toFirstMenu(lang) {
  const opened = await open(browser, null, undefined, null, lang === 'en' ? 'en-GB' : 'fi-FI');
  await opened.page.emulateTimezone('Europe/Helsinki');
  await opened.page.goto(`${server.url}?seed=${SEED}&lang=${lang}`);
  const prompt = lang === 'en' ? 'YOUR CHOICE, MANAGER...' : MENU_PROMPT;
  await play(opened.page, answers, (shot) =>
    shot.rows[shot.cursor.row - 1].startsWith(prompt) ? 'stop' : '');
  return opened;
}

test('"Poista tallennus" deletes the kept game chosen, after a question, and never the running game',
     async () => {
  const texts = {
    fi: { button: 'Poista tallennus', running: 'Nykyinen peli',
          kept: ['Talteen 2.1.2027 klo 21.05 (2)', 'Talteen 2.1.2027 klo 21.05',
                 'Talteen 31.12.2026 klo 23.59'],
          ask: (when) => `Poistetaanko peli, joka jäi talteen ${when}? Poistettua ei saa takaisin; ` +
                         'Lataa tallennus tekee siitä tiedoston.',
          told: (when) => `Talteen ${when} jäänyt peli poistettiin.`,
          when: ['2.1.2027 klo 21.05 (2)', '2.1.2027 klo 21.05', '31.12.2026 klo 23.59'] },
    en: { button: 'Delete save', running: 'Current game',
          kept: ['Kept 2.1.2027 at 21.05 (2)', 'Kept 2.1.2027 at 21.05', 'Kept 31.12.2026 at 23.59'],
          ask: (when) => `Delete the game kept ${when}? It cannot be brought back; Download save ` +
                         'makes a file of it.',
          told: (when) => `The game kept ${when} was deleted.`,
          when: ['2.1.2027 at 21.05 (2)', '2.1.2027 at 21.05', '31.12.2026 at 23.59'] },
  };
  const KEPT = ['ravoliiga-save-2027-01-02-2105-2', 'ravoliiga-save-2027-01-02-2105',
                'ravoliiga-save-2026-12-31-2359'];
  for (const lang of ['fi', 'en']) {
    const t = texts[lang];
    const opened = await toFirstMenu(lang);
    const { page } = opened;
    // Nothing kept: neither the list nor the button, which is a real button all the same.
    assert.deepEqual(await savesControls(page), {
      options: [['ravoliiga-save', t.running]], chosen: 'ravoliiga-save', listShown: false,
      button: t.button, buttonShown: false, enabled: false, tag: 'BUTTON', message: '' }, lang);
    // Three kept games (two of the same minute) and another program's key on the origin; the
    // reload goes on at the menu with them in the list.
    await page.evaluate((keys) => {
      keys.forEach((k, i) => localStorage.setItem(k, `kept game ${i}`));
      localStorage.setItem('another-program', 'its own');
    }, KEPT);
    await page.reload();
    await idle(page);
    const menu = await snapshot(page);
    const before = await storageNow(page);
    const controls = { options: [['ravoliiga-save', t.running], ...KEPT.map((k, i) => [k, t.kept[i]])],
                       chosen: 'ravoliiga-save', listShown: true, button: t.button, buttonShown: true,
                       enabled: false, tag: 'BUTTON', message: '' };
    assert.deepEqual(await savesControls(page), controls, `${lang}: the running game chosen`);

    // The running game's entry: the button takes no click, and one forced on it (the
    // disabled mark taken off) deletes nothing either.
    const questions = answerQuestions(page, []);
    await page.click('#remove');
    await page.$eval('#remove', (b) => { b.disabled = false; b.click(); b.disabled = true; });
    questions.stop();
    assert.deepEqual(questions.asked, [], `${lang}: nothing asked for the running game`);
    assert.deepEqual(await storageNow(page), before);

    // The middle one chosen: asked, refused, nothing deleted; asked, agreed, that one gone.
    await page.select('#saves', KEPT[1]);
    assert.equal((await savesControls(page)).enabled, true, `${lang}: a kept game chosen`);
    const replies = answerQuestions(page, [false, true]);
    await page.click('#remove');
    assert.deepEqual(await storageNow(page), before, `${lang}: refused`);
    assert.deepEqual(await savesControls(page), { ...controls, chosen: KEPT[1], enabled: true });
    await page.click('#remove');
    replies.stop();
    assert.deepEqual(replies.asked, [t.ask(t.when[1]), t.ask(t.when[1])]);
    const left = { ...before };
    delete left[KEPT[1]];
    assert.deepEqual(await storageNow(page), left, `${lang}: only the chosen one deleted`);
    // The list without it, the running game chosen again and the button off, and the deletion
    // told in the status line.
    assert.deepEqual(await savesControls(page), {
      ...controls, options: controls.options.filter(([k]) => k !== KEPT[1]), message: t.told(t.when[1]) });

    // From the keyboard: the button focused and Enter; the Enter is the button's, not the
    // game's, and the game's keys then go to the game again.
    await page.select('#saves', KEPT[0]);
    const keyed = answerQuestions(page, [true]);
    await page.focus('#remove');
    await page.keyboard.press('Enter');
    keyed.stop();
    assert.deepEqual(keyed.asked, [t.ask(t.when[0])]);
    delete left[KEPT[0]];
    assert.deepEqual(await storageNow(page), left, `${lang}: deleted from the keyboard`);
    assert.deepEqual(await snapshot(page), menu, `${lang}: the game had no key`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'touch');
    await page.keyboard.type('9');
    await idle(page);
    const typed = await snapshot(page);
    assert.deepEqual([[...typed.rows[typed.cursor.row - 1]][menu.cursor.col - 1], typed.cursor],
                     ['9', { row: menu.cursor.row, col: menu.cursor.col + 1 }], `${lang}: typed at the game`);
    await page.keyboard.press('Backspace');
    await idle(page);

    // The last kept one: the list and the button go; the running game's save and the other
    // program's key are as they were.
    await page.select('#saves', KEPT[2]);
    const last = answerQuestions(page, [true]);
    await page.click('#remove');
    last.stop();
    assert.deepEqual(last.asked, [t.ask(t.when[2])]);
    delete left[KEPT[2]];
    assert.deepEqual(await storageNow(page), left);
    assert.deepEqual(Object.keys(left), ['another-program', 'ravoliiga-save', 'ravoliiga-saved-at']);
    assert.deepEqual(await savesControls(page), {
      options: [['ravoliiga-save', t.running]], chosen: 'ravoliiga-save', listShown: false,
      button: t.button, buttonShown: false, enabled: false, tag: 'BUTTON', message: t.told(t.when[2]) });
    await checkClean(opened);
    await opened.context.close();
  }
});

test('"Uusi peli" with a full storage: the oldest kept games deleted one by one if the player agrees',
     async () => {
  const opened = await toFirstMenu('fi');
  const { page } = opened;
  const save = await page.evaluate(() => localStorage.getItem('ravoliiga-save'));
  // Saved at 21.05 on 2 January 2027 in Helsinki: kept under that time.
  const SAVED_AT = Date.UTC(2027, 0, 2, 19, 5, 30);
  const KEPT = 'ravoliiga-save-2027-01-02-2105';
  const askNew = 'Aloitetaanko uusi peli? Käynnissä oleva jää talteen listaan.';
  const askThrow = 'Selaimeen ei mahdu enää tallennusta. Heitetäänkö peli pois?';
  const askRoom = (when) => 'Selaimeen ei mahdu enää tallennusta. Poistetaanko vanhin talteen ' +
                            `jäänyt peli (${when}), jotta käynnissä oleva mahtuu talteen?`;
  const askRoomEn = (when) => 'The browser has no room left for a save. Delete the oldest kept ' +
                              `game (${when}) to make room for the current one?`;
  // The origin's real quota (about 5 MB) filled with kept games as large as the running
  // game's save, a minute apart, or with another program's keys; what is left of it then with
  // another program's small ones, so that less than a kilobyte is free.
  const fill = (filler) => page.evaluate((text, kept) => {
    const two = (n) => String(n).padStart(2, '0');
    const key = (n) => (kept ? `ravoliiga-save-2020-01-01-${two(Math.floor(n / 60))}${two(n % 60)}`
                             : `other-${n}`);
    const fillWith = (name, value) => {
      for (let n = 0; n < 1000; ++n) {
        try {
          localStorage.setItem(name(n), value);
        } catch (e) {
          return n;
        }
      }
      return -1;
    };
    return [fillWith(key, text), fillWith((n) => `other-small-${n}`, 'x'.repeat(1000))];
  }, save, filler === 'kept');
  const cases = [
    // Refused room and no throwing away: nothing changes.
    { filler: 'kept', replies: [true, false, false],
      asked: [askNew, askRoom('1.1.2020 klo 00.00'), askThrow], deleted: 0, newGame: false },
    // The oldest deleted, the running game kept in its room, a new game.
    { filler: 'kept', replies: [true, true], asked: [askNew, askRoom('1.1.2020 klo 00.00')],
      deleted: 1, newGame: true },
    // In English, a save larger than one kept game: the two oldest, each asked about.
    { filler: 'kept', lang: 'en', larger: true, replies: [true, true, true],
      asked: ['Start a new game? The current one is kept in the list.',
              askRoomEn('1.1.2020 at 00.00'), askRoomEn('1.1.2020 at 00.01')],
      deleted: 2, newGame: true },
    // The second refused: the oldest, agreed to, is gone; the running game stays unless
    // thrown away, and here it is not.
    { filler: 'kept', larger: true, replies: [true, true, false, false],
      asked: [askNew, askRoom('1.1.2020 klo 00.00'), askRoom('1.1.2020 klo 00.01'), askThrow],
      deleted: 1, newGame: false },
    // Another program's keys fill it: none of them offered; thrown away, a new game.
    { filler: 'other', replies: [true, true], asked: [askNew, askThrow], deleted: 0, newGame: true,
      thrown: true },
  ];
  for (const { filler, lang = 'fi', larger, replies, asked, deleted, newGame, thrown } of cases) {
    const what = JSON.stringify(asked.slice(1));
    await page.evaluate((text) => {
      localStorage.clear();
      localStorage.setItem('ravoliiga-save', text);
    }, save);
    // The same tab goes straight on at the menu.
    await page.goto(`${server.url}?seed=${SEED}&lang=${lang}`);
    await idle(page);
    const menu = await snapshot(page);
    assert.equal(menu.picture, false, what);
    // Larger by half: one kept game deleted is not room enough for it.
    await page.evaluate((t, pad) => {
      localStorage.setItem('ravoliiga-saved-at', String(t));
      localStorage.setItem('ravoliiga-save', localStorage.getItem('ravoliiga-save') + ' '.repeat(pad));
    }, SAVED_AT, larger ? Math.floor(save.length / 2) : 0);
    const [games, small] = await fill(filler);
    assert.ok(games > 20 && small >= 0, `${what}: ${games} saves and ${small} small keys fill the storage`);
    const before = await storageNow(page);
    const questions = answerQuestions(page, replies);
    if (newGame) {
      await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
    } else {
      await page.click('#new-game');
    }
    await idle(page);
    questions.stop();
    assert.deepEqual(questions.asked, asked, what);
    const after = await storageNow(page);
    // The oldest ones gone, all else kept as it was.
    const gone = Object.keys(before).filter((k) => !(k in after));
    const expectedGone = filler !== 'kept' ? [] : Object.keys(before)
      .filter((k) => k.startsWith('ravoliiga-save-')).slice(0, deleted);
    if (!newGame) {
      assert.deepEqual(gone, expectedGone, what);
      assert.deepEqual((await snapshot(page)).rows, menu.rows, `${what}: the game goes on`);
    } else if (thrown) {
      assert.deepEqual(gone, ['ravoliiga-save', 'ravoliiga-saved-at'], what);
    } else {
      assert.deepEqual(gone, [...expectedGone, 'ravoliiga-save', 'ravoliiga-saved-at'].sort(), what);
      assert.equal(after[KEPT], before['ravoliiga-save'], `${what}: the running game kept aside`);
    }
    for (const [key, text] of Object.entries(after)) {
      if (key !== KEPT) {
        assert.equal(text, before[key], `${what}: ${key} as it was`);
      }
    }
    if (newGame) {
      assert.equal((await snapshot(page)).picture, true, `${what}: the title of a new game`);
    }
  }
  await checkClean(opened);
  await opened.context.close();
});

test('?lang=en: the English game, read by read the plain English transcript, "y" and "n" answering',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}&lang=en`);
  const { page } = opened;
  const EN_MENU_PROMPT = 'YOUR CHOICE, MANAGER...';
  const reads = [];
  let menus = 0;
  let first = 0;
  await play(page, answers, (shot, index) => {
    if (shot.rows[shot.cursor.row - 1].startsWith(EN_MENU_PROMPT) && ++menus === 2) {
      first = index;
      return 'stop';
    }
    reads.push({ shot, index });
    return '';
  });
  assert.equal(menus, 2, 'the English main menu');
  // The special measures (7): the cheering squad hired with "y", then kept with "n" to the
  // question whether to fire it, and back to the menu.
  const measures = ['7', '1', 'y', '1', 'n', ''];
  const more = [];
  await play(page, measures, (shot, index) => more.push({ shot, index: first + index }));
  const given = answers.slice(0, first).concat(measures);
  const plain = plainGame(['--seed', String(SEED), '--lang', 'en'], given, work);
  assert.doesNotMatch(plain.stderr, /catalogue/, 'the terminal has its catalogue');
  assert.deepEqual(compareWithTranscript(reads.concat(more), given, plain.transcript).slice(0, 10),
                   []);
  const squad = (shot) => shot.rows.find((r) => r.startsWith('1. '));
  // At the reads of 7 (the menu), 1, y, 1, n and RETURN: hired after "y", still after "n".
  assert.match(squad(more[0].shot), /^1\. League table/);
  assert.deepEqual(more.slice(1).map(({ shot }) => squad(shot)),
                   ['1. Hire a cheering squad', '1. Hire a cheering squad',
                    '1. Fire the cheering squad', '1. Fire the cheering squad',
                    '1. Fire the cheering squad'], 'the squad\'s line at each read');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.$eval('#new-game', (b) => b.textContent), 'New game');
  // The control: Finnish loads the page again in it, on at the same menu.
  const atMenu = await snapshot(page);
  await Promise.all([page.waitForNavigation(), page.select('#language', 'fi')]);
  await idle(page);
  const finnish = await snapshot(page);
  assert.equal(new URL(page.url()).searchParams.get('lang'), 'fi');
  assert.ok(atMenu.rows[atMenu.cursor.row - 1].startsWith(EN_MENU_PROMPT));
  assert.ok(finnish.rows[finnish.cursor.row - 1].startsWith(MENU_PROMPT), finnish.rows.join('\n'));
  assert.equal(await page.$eval('#new-game', (b) => b.textContent), 'Uusi peli');
  await checkClean(opened);
  await opened.context.close();

  // The language by the browser's unless the address names one.
  const cases = [
    { browserLanguage: 'en-GB', query: '', language: 'en' },
    { browserLanguage: 'en', query: '', language: 'en' },
    { browserLanguage: 'fi-FI', query: '', language: 'fi' },
    { browserLanguage: 'sv-SE', query: '', language: 'fi' },
    { browserLanguage: 'en-US', query: '?lang=fi', language: 'fi' },
    { browserLanguage: 'fi-FI', query: '?lang=en', language: 'en' },
    { browserLanguage: 'en-US', query: '?lang=de', language: 'en',
      message: '?lang= takes fi or en: the page is in English' },
  ];
  const credits = { en: "                    RAVOLIIGA'26 - ICE HOCKEY MANAGER",
                    fi: "                    RAVOLIIGA'26 - JÄÄKIEKKOMANAGERI" };
  for (const { browserLanguage, query, language, message } of cases) {
    const tab = await open(browser, `${server.url}${query}`, undefined, null, browserLanguage);
    await idle(tab.page);
    await tab.page.keyboard.press('Enter');
    await idle(tab.page, 1);
    const what = `${browserLanguage} ${query}`;
    assert.equal((await snapshot(tab.page)).rows[1], credits[language], what);
    assert.equal(await tab.page.$eval('#language', (l) => l.value), language, what);
    assert.deepEqual(await tab.page.$$eval('#keys button[data-answer]', (b) => b.map((k) => k.textContent)),
                     language === 'en' ? ['y', 'n'] : ['k', 'e'], what);
    assert.equal(await tab.page.$eval('#message', (m) => m.textContent), message || '', what);
    await checkClean(tab);
    await tab.context.close();
  }
});

test('typing: the length limit, any key at a wait, letters without keys, the touch row',
     async () => {
  const opened = await open(browser, `${server.url}?seed=${SEED}`,
                            { width: 412, height: 860, isMobile: true, hasTouch: true });
  const { page } = opened;
  await idle(page);
  // Any key ends the title's wait: here a function key.
  const before = await page.evaluate(() => window.ravoliiga.presents);
  await page.keyboard.press('F2');
  await idle(page, 1);
  // The banner's 1000 frames of a millisecond each are shown once a 16 ms refresh, as the
  // animation goes: 62 screens of it, then the credits' question.
  assert.equal(await page.evaluate(() => window.ravoliiga.presents) - before, 62 + 1);
  let shot = await snapshot(page);
  assert.equal(shot.waiting, 1, 'the name is asked');
  assert.equal(shot.picture, false);
  // The touch row is there on a touch screen.
  assert.equal(await page.$eval('#keys', (e) => getComputedStyle(e).display), 'flex');
  // A letter that comes as a finished character from a Finnish layout's own key (keydown
  // with key "ä"), and letters that come as text alone (an input method: no key event).
  await page.keyboard.sendCharacter('Ö');
  const session = await page.createCDPSession();
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'ä', code: 'Quote',
                                                  text: 'ä', unmodifiedText: 'ä' });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'ä', code: 'Quote' });
  await page.keyboard.type('x'.repeat(70));
  await idle(page);
  // The answer's limit here is the room left on the prompt's row (the console asks for at
  // most 60 characters, and no more than fit).
  const echoed = async () => {
    const { rows } = await snapshot(page);
    return rows.find((text) => text.startsWith('Kirjoita nimesi'));
  };
  const prompt = 'Kirjoita nimesi, manageri...';
  const room = 79 - prompt.length;
  assert.equal(await echoed(), `${prompt}Öä${'x'.repeat(room - 2)}`, 'the answer stops at its limit');
  await page.keyboard.press('Backspace');
  await idle(page);
  assert.equal(await echoed(), `${prompt}Öä${'x'.repeat(room - 3)}`);
  // RETURN from the touch row ends the line; the arena's question follows.
  await page.tap('#keys button[data-key="13"]');
  await idle(page, 2);
  shot = await snapshot(page);
  assert.ok(shot.rows.some((r) => r.startsWith('Anna nimi jäähallillesi!')));
  // Digits from the touch row: the level of difficulty after the arena's name.
  await page.tap('#keys button[data-key="13"]');
  await idle(page, 3);
  await page.tap('#keys button[data-key="50"]');
  await idle(page);
  shot = await snapshot(page);
  assert.equal(shot.rows[shot.cursor.row - 1], '? 2');
  await checkClean(opened);
  await opened.context.close();

  // With a mouse and a keyboard only the letters are shown, for layouts without them; a
  // seed that is no seed is told and not used.
  const desk = await open(browser, `${server.url}?seed=12x`);
  await idle(desk.page);
  assert.match(await desk.page.$eval('#message', (m) => m.textContent), /^\?seed= takes a whole/);
  await desk.page.keyboard.press('Enter');
  await idle(desk.page, 1);
  const shown = await desk.page.$$eval('#keys button', (buttons) =>
    buttons.filter((b) => getComputedStyle(b).display !== 'none').map((b) => b.textContent));
  assert.deepEqual(shown, ['ä', 'ö', 'å']);
  await desk.page.click('#keys button[data-key="229"]');
  await desk.page.keyboard.type('ke');
  await idle(desk.page);
  const rows = (await snapshot(desk.page)).rows;
  assert.ok(rows.includes('Kirjoita nimesi, manageri...åke'), rows.join('\n'));
  await checkClean(desk);
  await desk.context.close();
});

let failed = 0;
const only = process.argv[2];
for (const { name, body } of tests) {
  if (only && !name.includes(only)) {
    continue;
  }
  const start = Date.now();
  try {
    await body();
    console.log(`ok - ${name} (${Date.now() - start} ms)`);
  } catch (e) {
    ++failed;
    console.log(`not ok - ${name}\n${e.stack}`);
  }
}
await browser.close();
await server.close();
assert.ok(PREFIX);
process.exit(failed ? 1 : 0);

// Drives the page in headless Chromium (Debian's chromium) through puppeteer-core: opens
// it from the test server, answers its questions as a player types, and reads its screen
// through window.ravoliiga.
// Installed by `make test` (npm ci in tests/web); said plainly when it is not there.
const puppeteer = (await import('puppeteer-core').catch((e) => {
  console.error(`puppeteer-core is not installed (make test installs it: cd tests/web && npm ci): ${e.message}`);
  process.exit(1);
})).default;
import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

export const CHROMIUM = process.env.RAVOLIIGA_CHROMIUM || '/usr/bin/chromium';

export async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
  });
}

// A page in a context of its own (its own storage), or in a tab of its own in a context
// given (the same storage, the tab's own sessionStorage), with what it logs kept for checks.
// The browser's language is Finnish unless another is given (navigator.language).
export async function open(browser, url, viewport = { width: 1280, height: 900 },
                           shared = null, language = 'fi-FI') {
  const context = shared || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const log = { errors: [], requests: [] };
  page.on('pageerror', (e) => log.errors.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') {
      log.errors.push(`console: ${m.text()}`);
    }
  });
  page.on('request', (r) => log.requests.push(r.url()));
  // A request that a navigation of the test's own cut short is no fault of the page's.
  page.on('requestfailed', (r) => {
    if (r.failure()?.errorText !== 'net::ERR_ABORTED') {
      log.errors.push(`request failed: ${r.url()}: ${r.failure()?.errorText}`);
    }
  });
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'language', { get: () => l });
    Object.defineProperty(navigator, 'languages', { get: () => [l] });
  }, language);
  await page.evaluateOnNewDocument(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  if (url) {
    await page.goto(url);
  }
  return { context, page, log };
}

export function idle(page, answers = 0) {
  return page.evaluate((n) => window.ravoliiga.whenIdle(n), answers);
}

export function snapshot(page) {
  return page.evaluate(() => ({
    waiting: window.ravoliiga.waiting,
    rows: window.ravoliiga.screenText(),
    cursor: window.ravoliiga.cursor(),
    answers: window.ravoliiga.answers,
    over: window.ravoliiga.over,
    picture: window.ravoliiga.picture(),
  }));
}

// Types one answer as at a keyboard and waits for the game's next question.
export async function answer(page, text, options = {}) {
  const before = await page.evaluate(() => window.ravoliiga.answers);
  if (text) {
    await page.keyboard.type(text);
  }
  if (options.backspaceAfter) {
    await page.keyboard.type(options.backspaceAfter);
    for (let i = 0; i < [...options.backspaceAfter].length; ++i) {
      await page.keyboard.press('Backspace');
    }
  }
  await page.keyboard.press('Enter');
  await idle(page, before + 1);
}

// Plays the answers in order: a key wait gets a blank (no answer used), a line read the next
// answer. onRead(snapshot, index) sees the screen at every line read before it is answered;
// when it returns 'stop', play stops there, the question unanswered.
export async function play(page, answers, onRead = () => {}, typing = {}) {
  await idle(page);
  for (let i = 0; i < answers.length;) {
    const shot = await snapshot(page);
    if (shot.over !== null) {
      throw new Error(`the game ended after ${i} of ${answers.length} answers: ${shot.over}`);
    }
    if (shot.waiting === 2) {
      await page.keyboard.press('Space');
      await idle(page, shot.answers + 1);
      continue;
    }
    if (await onRead(shot, i) === 'stop') {
      break;
    }
    await answer(page, answers[i], typing[i] || {});
    ++i;
  }
  return snapshot(page);
}

// The cautious player's answers to the seeded game (tests/support/returns_game).
export function returnsAnswers(seed, file) {
  execFileSync(process.env.RAVOLIIGA_RETURNS_GAME, [String(seed), file], { stdio: 'ignore' });
  return readFileSync(file, 'utf8').split('\n').slice(0, -1);
}

// The terminal game in plain mode: its transcript and what it said on standard error.
export function plainGame(args, answers, cwd) {
  const run = spawnSync(process.env.RAVOLIIGA_BIN, args, {
    input: answers.map((a) => `${a}\n`).join(''),
    cwd,
    env: { ...process.env, LANG: 'C.UTF-8' },
    maxBuffer: 1 << 30,
  });
  return { transcript: run.stdout.toString('utf8'), stderr: run.stderr.toString('utf8'),
           status: run.status };
}

// Checks, read by read, that the screens the page showed are the plain transcript's texts:
// the prompt's row with the answer is the transcript's next such line, and every other row
// on the screen is a line of the transcript since its last clear before that prompt.
// The help's hint under the main menu is the screen's alone (a plain transcript leaves it
// out), so it is let through on its row, in Finnish or as po/en.po translates it.
// Returns a list of differences (empty when there is none).
const HELP_HINT = { row: 24, text: 'Ohjeet: kirjoita ? ja paina RETURN.' };
const HELP_HINTS = new Set([HELP_HINT.text, ...poTranslations(HELP_HINT.text)]);
export function isHelpHint(rowIndex, text) {
  return rowIndex === HELP_HINT.row - 1 && HELP_HINTS.has(text);
}
// The translations po/en.po gives a message (none when it has no translation).
function poTranslations(msgid) {
  const po = readFileSync(new URL('../../po/en.po', import.meta.url), 'utf8');
  const quoted = JSON.stringify(msgid);
  const at = po.indexOf(`\nmsgid ${quoted}\nmsgstr `);
  if (at < 0) {
    return [];
  }
  const line = po.slice(at + quoted.length + 15).split('\n')[0];
  const text = JSON.parse(line);
  return text ? [text] : [];
}
export function compareWithTranscript(reads, answers, transcript) {
  const lines = transcript.split('\n');
  const faults = [];
  let at = 0;
  let lastClear = -1;
  for (const { shot, index } of reads) {
    const row = shot.rows[shot.cursor.row - 1] || '';
    const prompt = [...row.padEnd(80)].slice(0, shot.cursor.col - 1).join('');
    const wanted = (prompt + answers[index]).replace(/ +$/, '');
    let j = at;
    while (j < lines.length && lines[j].replace(/ +$/, '') !== wanted) {
      if (lines[j] === '\f') {
        lastClear = j;
      }
      ++j;
    }
    if (j === lines.length) {
      faults.push(`read ${index}: no line "${wanted}" in the transcript after line ${at + 1}`);
      break;
    }
    const since = new Set(lines.slice(lastClear + 1, j + 1).map((l) => l.replace(/ +$/, '')));
    shot.rows.forEach((text, r) => {
      if (r !== shot.cursor.row - 1 && text !== '' && !isHelpHint(r, text) && !since.has(text)) {
        faults.push(`read ${index}, row ${r + 1}: "${text}" is not in the transcript's lines ` +
                    `${lastClear + 2}..${j + 1}`);
      }
    });
    at = j + 1;
  }
  return faults;
}

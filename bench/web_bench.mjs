// The page's figures, each beside an anchor measured in the same run:
//   - page load to the title picture (fresh browser contexts, so nothing cached) against the
//     native game's start-up to its first question in plain mode;
//   - a full-screen update in the page (every cell changed, drawn on the canvas) against the
//     same drawn by xterm.js 6 in the same browser: main-thread time per update, from
//     Chromium's own TaskDuration, and the script's wall time;
//   - the processor time of every Chromium process while the game waits for an answer (and of
//     this browser's threads to the nanosecond), against the native game waiting on a pipe.
// Usage: node web_bench.mjs WEB-BUILD NATIVE-BUILD [waiting]  (waiting: that part alone)
import { spawn, spawnSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { idle, launch, open } from '../tests/web/driver.mjs';
import { serve } from '../tests/web/server.mjs';

const [WEB, NATIVE] = process.argv.slice(2, 4).map((p) => resolve(p));
const ALL = process.argv[4] !== 'waiting';
const HERE = dirname(fileURLToPath(import.meta.url));
const XTERM = join(HERE, '../tests/web/node_modules/@xterm/xterm');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fixed = (x, n = 2) => x.toFixed(n);

const benchPage = `<!DOCTYPE html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="xterm.css"><link rel="stylesheet" href="page.css">
</head><body><div id="term"></div><script src="xterm.js"></script></body></html>`;
const server = await serve(WEB, {
  '/ravoliiga/xterm_bench.html': { type: 'text/html', body: benchPage },
  '/ravoliiga/xterm.js': { type: 'text/javascript', body: readFileSync(join(XTERM, 'lib/xterm.js')) },
  '/ravoliiga/xterm.css': { type: 'text/css', body: readFileSync(join(XTERM, 'css/xterm.css')) },
});
const browser = await launch();

async function taskMs(page) {
  const m = await page.metrics();
  return m.TaskDuration * 1000;
}

if (ALL) {
  // ---- sizes ----
  const size = (f) => statSync(join(WEB, f)).size;
  const program = size('ravoliiga.wasm') + size('ravoliiga.js');
  console.log(`page: ravoliiga.wasm ${size('ravoliiga.wasm')} + ravoliiga.js ${size('ravoliiga.js')} ` +
              `= ${program} bytes (${fixed(program / 1048576)} MiB); ravoliiga.data ` +
              `${size('ravoliiga.data')}, page.js ${size('page.js')}, font ` +
              `${size('DejaVuSansMono.woff2')}; xterm.js would add ${statSync(join(XTERM, 'lib/xterm.js')).size}`);

  // ---- page load to the title picture ----
  const nativeStart = [];
  for (let i = 0; i < 15; ++i) {
    const t = process.hrtime.bigint();
    spawnSync(join(NATIVE, 'ravoliiga'), ['--seed', '1'], { input: '', cwd: NATIVE,
                                                           env: { ...process.env, LANG: 'C.UTF-8' } });
    nativeStart.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  const loads = [];
  for (let i = 0; i < 15; ++i) {
    const opened = await open(browser, null);
    await opened.page.goto(`${server.url}?seed=1`);
    await idle(opened.page);
    loads.push(await opened.page.evaluate(() => window.ravoliiga.titleShownAt));
    await opened.context.close();
  }
  console.log(`page load to the title picture: median ${fixed(median(loads), 1)} ms of 15 ` +
              `(fastest ${fixed(Math.min(...loads), 1)}); native start-up to the first question ` +
              `(plain): median ${fixed(median(nativeStart), 1)} ms; ratio ` +
              `${fixed(median(loads) / median(nativeStart), 1)} ×`);

  // ---- a full-screen update ----
  const UPDATES = 400;
  async function canvasUpdates() {
    const opened = await open(browser, `${server.url}?seed=1`);
    const { page } = opened;
    await idle(page);
    await page.keyboard.press('Enter');  // from the title to the text screen
    await idle(page, 1);
    const before = await taskMs(page);
    const wall = await page.evaluate(async (n) => {
      // Two screens in which every cell differs: letters and colours shifted.
      const screens = [0, 1].map((k) => Uint32Array.from({ length: 2000 },
          (_, i) => ((65 + (i + k * 7) % 26) << 4) | (1 + (i + k) % 15)));
      const canvas = document.getElementById('screen').getContext('2d');
      let spent = 0;
      for (let i = 0; i < n; ++i) {
        const t = performance.now();
        window.Module.rlPresent(screens[i % 2], 25, 1, 1);
        canvas.getImageData(0, 0, 1, 1);  // the drawing done, not only recorded
        spent += performance.now() - t;
        await new Promise((r) => requestAnimationFrame(r));
      }
      return spent / n;
    }, UPDATES);
    const task = (await taskMs(page) - before) / UPDATES;
    await opened.context.close();
    return { wall, task };
  }
  async function xtermUpdates() {
    const opened = await open(browser, `${server.url}xterm_bench.html`);
    const { page } = opened;
    await page.evaluate(async () => {
      await document.fonts.load('16px RavoMono');
      window.term = new window.Terminal({ cols: 80, rows: 25, fontFamily: 'RavoMono',
                                          fontSize: 26, allowProposedApi: true });
      window.term.open(document.getElementById('term'));
    });
    const before = await taskMs(page);
    const wall = await page.evaluate(async (n) => {
      const screens = [0, 1].map((k) => {
        let s = '\x1b[H';
        for (let i = 0; i < 2000; ++i) {
          const c = 1 + (i + k) % 15;
          s += `\x1b[${c < 8 ? 30 + c : 90 + c - 8}m${String.fromCharCode(65 + (i + k * 7) % 26)}`;
        }
        return s;
      });
      let spent = 0;
      for (let i = 0; i < n; ++i) {
        const t = performance.now();
        const rendered = new Promise((r) => {
          const d = window.term.onRender(() => {
            d.dispose();
            r();
          });
        });
        window.term.write(screens[i % 2]);
        await rendered;
        spent += performance.now() - t;
      }
      return spent / n;
    }, UPDATES);
    const task = (await taskMs(page) - before) / UPDATES;
    const cells = await page.evaluate(() => window.term.buffer.active.getLine(0).translateToString());
    await opened.context.close();
    return { wall, task, check: cells.slice(0, 5) };
  }
  const canvas = await canvasUpdates();
  const xterm = await xtermUpdates();
  console.log(`full-screen update, every cell changed (${UPDATES} updates, one a frame): ` +
              `canvas ${fixed(canvas.task, 3)} ms main-thread time each (${fixed(canvas.wall, 3)} ms ` +
              `in the script), xterm.js 6 ${fixed(xterm.task, 3)} ms (${fixed(xterm.wall, 3)} ms ` +
              `from write to its render, a frame's wait included; row 1 "${xterm.check}..."); ` +
              `xterm.js / canvas ${fixed(xterm.task / canvas.task, 1)} ×`);
  console.log(`WEB_CANVAS_UPDATE_MS=${fixed(canvas.task, 4)}`);
}

// ---- the processor while the game waits ----
function chromiumTicks() {
  let ticks = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^[0-9]+$/.test(p))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (cmd.includes('chromium') && cmd.includes('--no-sandbox') || cmd.includes('--type=')) {
        const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
        ticks += Number(fields[11]) + Number(fields[12]);
      }
    } catch (e) {
      // gone meanwhile
    }
  }
  return ticks;
}
// The same to the nanosecond (the scheduler's run time of every thread, /proc/PID/task/*/
// schedstat), of this browser's own processes alone: a thread that ended meanwhile is missed,
// none while a page waits.
function browserThreadsNs() {
  const children = new Map();
  for (const pid of readdirSync('/proc').filter((p) => /^[0-9]+$/.test(p))) {
    try {
      const parent = Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      children.set(parent, [...(children.get(parent) || []), Number(pid)]);
    } catch (e) {
      // gone meanwhile
    }
  }
  let ns = 0;
  for (const todo = [browser.process().pid]; todo.length > 0;) {
    const pid = todo.pop();
    todo.push(...(children.get(pid) || []));
    try {
      for (const task of readdirSync(`/proc/${pid}/task`)) {
        ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      }
    } catch (e) {
      // gone meanwhile
    }
  }
  return ns;
}
function processTicks(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);
}
const WAIT_S = 10;
const TICK_MS = 1000 / 100;  // USER_HZ
async function waitingCost(page) {
  const t0 = chromiumTicks();
  const n0 = browserThreadsNs();
  const m0 = await taskMs(page);
  await new Promise((r) => setTimeout(r, WAIT_S * 1000));
  return { main: (await taskMs(page) - m0) / WAIT_S,
           all: (chromiumTicks() - t0) * TICK_MS / WAIT_S,
           threads: (browserThreadsNs() - n0) / 1e6 / WAIT_S };
}
{
  // The browser alone with an empty page: its own housekeeping, the anchor of the rest.
  const empty = await open(browser, 'about:blank');
  await new Promise((r) => setTimeout(r, 1000));
  const idleBrowser = await waitingCost(empty.page);
  await empty.context.close();
  const opened = await open(browser, `${server.url}?seed=1`);
  const { page } = opened;
  await idle(page);
  await page.keyboard.press('Enter');
  await idle(page, 1);  // the name's question, the cursor blinking
  const blinking = await waitingCost(page);
  await new Promise((r) => setTimeout(r, 1000));
  const still = await page.evaluate(() => window.ravoliiga.blinking());
  const after = await waitingCost(page);
  const later = await waitingCost(page);
  await opened.context.close();
  // The native game at the same question, on a pipe that stays open.
  const game = spawn(join(NATIVE, 'ravoliiga'), ['--seed', '1'], { cwd: NATIVE,
                     stdio: ['pipe', 'ignore', 'ignore'], env: { ...process.env, LANG: 'C.UTF-8' } });
  await new Promise((r) => setTimeout(r, 1000));
  const n0 = processTicks(game.pid);
  await new Promise((r) => setTimeout(r, WAIT_S * 1000));
  const native = (processTicks(game.pid) - n0) * TICK_MS / WAIT_S;
  game.kill();
  const line = (what, c) => `${what}: the page's main thread ${fixed(c.main, 3)} ms a second ` +
                            `(TaskDuration), every Chromium process ${fixed(c.all, 1)} ms a second ` +
                            `(this browser's threads ${fixed(c.threads, 1)})`;
  console.log(`waiting for an answer, ${WAIT_S} s each (/proc in ${TICK_MS} ms ticks):`);
  console.log(`  ${line('an empty page (the anchor)', idleBrowser)}`);
  console.log(`  ${line('the first 10 s, the cursor blinking', blinking)}`);
  console.log(`  ${line(`the next 10 s, the blink over (${still ? 'still blinking!' : 'stopped'})`, after)}`);
  console.log(`  ${line('the 10 s after those', later)}`);
  console.log(`  the native game on a pipe: ${fixed(native, 1)} ms a second`);
}

await browser.close();
await server.close();

// The page's side of the game: draws the 80 x 25 cells the game sends (src/platform/web),
// hands it the keys one at a time, shows the pictures and keeps the save in the browser's
// storage. Nothing of the game itself is here.
'use strict';

(function () {
  const COLS = 80;
  const ROWS = 25;
  // The 16 text colours, the classic VGA values.
  const PALETTE = [
    '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
    '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
  ];
  const SAVE_KEY = 'ravoliiga-save';
  // When the game under SAVE_KEY was saved (milliseconds since 1970, as Date.now() gives).
  const SAVED_AT_KEY = 'ravoliiga-saved-at';
  // The games kept aside: SAVE_KEY, the local date and time they were saved, and a number
  // from 2 on when two have the same minute ("ravoliiga-save-2027-01-02-2105-2"), as the
  // terminal names its kept files.
  const KEPT_KEY = /^ravoliiga-save-([0-9]{4})-([0-9]{2})-([0-9]{2})-([0-9]{2})([0-9]{2})(-[0-9]+)?$/;
  // In this tab's sessionStorage once the game has started in it: a reload goes on at once.
  const TAB_KEY = 'ravoliiga-started';
  // DejaVu Sans Mono: advance 0.602 em, ascent 0.928 em, descent 0.236 em.
  const FONT = 'RavoMono';
  const EM_PER_CELL_WIDTH = 1 / 0.602;
  const MAX_SAVE_BYTES = 16 * 1024 * 1024;

  // The language: ?lang=fi|en, else the browser's (English for en*, Finnish for any other).
  // The game's texts come from the game's own catalogue; these are the page's own.
  const TEXTS = {
    fi: {
      newGame: 'Uusi peli', download: 'Lataa tallennus', open: 'Avaa tallennus',
      remove: 'Poista tallennus',
      saves: 'Tallennukset', language: 'Kieli', screen: 'Pelin ruutu', keyboard: 'Näppäimistö',
      keys: 'Näppäimet', running: 'Nykyinen peli',
      kept: (date, time) => `Talteen ${date} klo ${time}`,
      askNew: 'Aloitetaanko uusi peli? Käynnissä oleva jää talteen listaan.',
      askThrow: 'Selaimeen ei mahdu enää tallennusta. Heitetäänkö peli pois?',
      askRemove: (date, time) => `Poistetaanko peli, joka jäi talteen ${date} klo ${time}? ` +
                                 'Poistettua ei saa takaisin; Lataa tallennus tekee siitä tiedoston.',
      askRoom: (date, time) => 'Selaimeen ei mahdu enää tallennusta. Poistetaanko vanhin ' +
                               `talteen jäänyt peli (${date} klo ${time}), ` +
                               'jotta käynnissä oleva mahtuu talteen?',
      removed: (date, time) => `Talteen ${date} klo ${time} jäänyt peli poistettiin.`,
      askOpen: 'Jatketaanko tallennuksesta? Käynnissä oleva peli jää talteen listaan.',
      noSave: 'Selaimessa ei ole tallennusta.', refused: 'Selain ei ota tallennusta vastaan.',
      over: 'Peli päättyi. Uusi peli alkaa napista.', yes: 'k', no: 'e',
    },
    en: {
      newGame: 'New game', download: 'Download save', open: 'Open save',
      remove: 'Delete save',
      saves: 'Saves', language: 'Language', screen: 'The game\'s screen', keyboard: 'Keyboard',
      keys: 'Keys', running: 'Current game',
      kept: (date, time) => `Kept ${date} at ${time}`,
      askNew: 'Start a new game? The current one is kept in the list.',
      askThrow: 'The browser has no room left for a save. Throw the game away?',
      askRemove: (date, time) => `Delete the game kept ${date} at ${time}? ` +
                                 'It cannot be brought back; Download save makes a file of it.',
      askRoom: (date, time) => 'The browser has no room left for a save. Delete the oldest ' +
                               `kept game (${date} at ${time}) to make room for the current one?`,
      removed: (date, time) => `The game kept ${date} at ${time} was deleted.`,
      askOpen: 'Go on from this save? The current game is kept in the list.',
      noSave: 'There is no save in the browser.', refused: 'The browser does not take the save.',
      over: 'The game is over. The button starts a new one.', yes: 'y', no: 'n',
    },
  };
  const address = new URLSearchParams(location.search);
  const browserLanguage = (navigator.language || '').toLowerCase().startsWith('en') ? 'en' : 'fi';
  const LANGUAGE = Object.hasOwn(TEXTS, address.get('lang')) ? address.get('lang') : browserLanguage;
  const T = TEXTS[LANGUAGE];

  const screenCanvas = document.getElementById('screen');
  const pictureCanvas = document.getElementById('picture');
  const cursorBox = document.getElementById('cursor');
  const blinkPicture = cursorBox.querySelector('img');
  const touchInput = document.getElementById('touch');
  const messageLine = document.getElementById('message');
  const context = screenCanvas.getContext('2d', { alpha: false });
  const pictureContext = pictureCanvas.getContext('2d', { alpha: false });

  // The cells the game sent (character * 16 + colour) and the ones drawn on the canvas.
  const cells = new Uint32Array(ROWS * COLS).fill(32 * 16 + 7);
  const drawn = new Uint32Array(ROWS * COLS).fill(0xffffffff);
  let cursorRow = 1;
  let cursorCol = 1;
  let waiting = 0;  // 0: the game runs, 1: it reads a line, 2: it waits for a key
  let pictureShown = false;
  let leavePicture = false;
  let cellWidth = 8;
  let cellHeight = 16;
  let fontPixels = 13;
  let baseline = 12;

  // What the tests read (and nothing the game needs).
  const state = {
    waiting: 0,
    idle: false,     // the game waits for a key that is not there yet
    answers: 0,      // lines ended with RETURN and key waits answered
    presents: 0,     // screens the game handed over
    titleShownAt: 0,  // performance.now() when the first picture was drawn
    over: null,       // the game's end: its message ('' for a normal end)
    screenText() {
      const rows = [];
      for (let r = 0; r < ROWS; ++r) {
        let row = '';
        for (let c = 0; c < COLS; ++c) {
          row += String.fromCodePoint(cells[r * COLS + c] >>> 4);
        }
        rows.push(row.replace(/ +$/, ''));
      }
      return rows;
    },
    cursor() { return { row: cursorRow, col: cursorCol }; },
    // Resolves when the game waits for a key that is not there and at least `answers` answers
    // were given (or the game is over).
    whenIdle(answers = 0) {
      return new Promise((resolve) => {
        const check = () => {
          if ((state.idle && state.answers >= answers) || state.over !== null) {
            resolve();
            return true;
          }
          return false;
        };
        if (!check()) {
          idleWaiters.push(check);
        }
      });
    },
    picture() { return pictureShown; },
  };
  window.ravoliiga = state;
  let idleWaiters = [];
  function tellIdle() {
    idleWaiters = idleWaiters.filter((check) => !check());
  }

  // ---- drawing ----

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const controls = document.getElementById('controls').offsetHeight +
                     document.getElementById('keys').offsetHeight + 24;
    const width = window.innerWidth * ratio;
    const height = Math.max(100, window.innerHeight - controls) * ratio;
    // Whole device pixels a cell, twice as high as wide: the screen grows a pixel at a time.
    cellWidth = Math.max(4, Math.floor(Math.min(width / COLS, height / (2 * ROWS))));
    cellHeight = 2 * cellWidth;
    fontPixels = Math.floor(cellWidth * EM_PER_CELL_WIDTH);
    baseline = Math.round((cellHeight - 1.164 * fontPixels) / 2 + 0.928 * fontPixels);
    screenCanvas.width = COLS * cellWidth;
    screenCanvas.height = ROWS * cellHeight;
    screenCanvas.style.width = `${COLS * cellWidth / ratio}px`;
    screenCanvas.style.height = `${ROWS * cellHeight / ratio}px`;
    // The picture at its own 320 x 200, scaled by a whole number within the screen's area.
    const scale = Math.max(1, Math.floor(Math.min(COLS * cellWidth / 320, ROWS * cellHeight / 200)));
    pictureCanvas.style.width = `${320 * scale / ratio}px`;
    pictureCanvas.style.height = `${200 * scale / ratio}px`;
    pictureCanvas.style.left = `${(COLS * cellWidth - 320 * scale) / 2 / ratio}px`;
    pictureCanvas.style.top = `${(ROWS * cellHeight - 200 * scale) / 2 / ratio}px`;
    cursorBox.style.width = `${cellWidth / ratio}px`;
    cursorBox.style.height = `${Math.max(2, Math.round(cellHeight / 8)) / ratio}px`;
    drawn.fill(0xffffffff);
    draw();
  }

  function draw() {
    context.textBaseline = 'alphabetic';
    context.font = `${fontPixels}px ${FONT}`;
    for (let i = 0; i < ROWS * COLS; ++i) {
      const cell = cells[i];
      if (cell === drawn[i]) {
        continue;
      }
      drawn[i] = cell;
      const x = (i % COLS) * cellWidth;
      const y = Math.floor(i / COLS) * cellHeight;
      context.fillStyle = '#000000';
      context.fillRect(x, y, cellWidth, cellHeight);
      const ch = cell >>> 4;
      if (ch !== 32) {
        context.fillStyle = PALETTE[cell & 15];
        context.fillText(String.fromCodePoint(ch), x, y + baseline);
      }
    }
    placeCursor();
  }

  // The cursor blinks by an animated picture, cursor.gif: a column of the 16 colours, then
  // nothing, half a second each, for ever. The browser's compositor changes its frame at those
  // times by itself, so a blinking cursor costs the page's own thread nothing (a timer that
  // toggled a class cost a restyle, a paint and a commit at each change; a CSS animation of
  // the opacity, though on the compositor too, made it draw every frame). The picture keeps
  // its own phase: a key shows the cursor steady, and the blink comes back half a second
  // after the last one. As GTK's cursors do, it stops, the cursor shown, ten seconds after the
  // last key: from then on a waiting game costs the page nothing at all.
  const TOUCH = window.matchMedia('(pointer: coarse)');
  const BLINK_AFTER_MS = 500;
  const BLINK_FOR_MS = 10000;
  let blinkTimer = 0;  // the blink's next step, its start or its end
  function restartBlink() {
    clearTimeout(blinkTimer);
    cursorBox.classList.remove('blinking');
    blinkTimer = setTimeout(() => {
      cursorBox.classList.toggle('blinking', !cursorBox.hidden);
      blinkTimer = setTimeout(endBlink, BLINK_FOR_MS - BLINK_AFTER_MS);
    }, BLINK_AFTER_MS);
  }
  function endBlink() {
    blinkTimer = 0;
    cursorBox.classList.remove('blinking');
    // The hidden field's own caret blinks too while it has the focus, even unseen, and every
    // blink of it redraws the page: a keyboard's next key gives the focus back (a phone keeps
    // it, or its keyboard would close).
    if (!TOUCH.matches && document.activeElement === touchInput) {
      touchInput.blur();
    }
  }
  state.blinking = () => blinkTimer !== 0;

  function placeCursor() {
    const ratio = window.devicePixelRatio || 1;
    const col = Math.min(cursorCol, COLS);
    cursorBox.hidden = waiting === 0 || pictureShown;
    cursorBox.style.left = `${(col - 1) * cellWidth / ratio}px`;
    cursorBox.style.top = `${(cursorRow * cellHeight - Math.max(2, Math.round(cellHeight / 8))) / ratio}px`;
    // In the colour of what is typed there: the cell's, or the prompt's left of it.
    const at = (cursorRow - 1) * COLS + col - 1;
    const from = (cells[at] >>> 4) !== 32 || col === 1 ? at : at - 1;
    const colour = (cells[from] & 15) || 7;
    cursorBox.style.backgroundColor = PALETTE[colour];
    // The blink's picture at its row of that colour (its rows are the cursor's height).
    blinkPicture.style.top = `${-colour * Math.max(2, Math.round(cellHeight / 8)) / ratio}px`;
    // Hidden too (a picture, a key wait without it), as the field's caret blinks then.
    restartBlink();
  }

  function showPicture(rgb) {
    const image = pictureContext.createImageData(320, 200);
    for (let p = 0, q = 0; p < 320 * 200; ++p, q += 3) {
      image.data[4 * p] = rgb[q];
      image.data[4 * p + 1] = rgb[q + 1];
      image.data[4 * p + 2] = rgb[q + 2];
      image.data[4 * p + 3] = 255;
    }
    pictureContext.putImageData(image, 0, 0);
    pictureShown = true;
    leavePicture = false;
    pictureCanvas.hidden = false;
    screenCanvas.style.visibility = 'hidden';
    cursorBox.hidden = true;
    if (!state.titleShownAt) {
      state.titleShownAt = performance.now();
    }
  }

  function hidePicture() {
    pictureShown = false;
    leavePicture = false;
    pictureCanvas.hidden = true;
    screenCanvas.style.visibility = 'visible';
  }

  // ---- keys ----

  const keys = [];
  let keyWaiter = null;

  function pushKey(code) {
    if (keyWaiter) {
      const resolve = keyWaiter;
      keyWaiter = null;
      state.idle = false;
      if (code === 13 || waiting === 2) {
        ++state.answers;
      }
      resolve(code);
    } else {
      keys.push(code);
    }
  }

  function nextKey() {
    if (keys.length > 0) {
      const code = keys.shift();
      if (code === 13 || waiting === 2) {
        ++state.answers;
      }
      return Promise.resolve(code);
    }
    state.idle = true;
    const key = new Promise((resolve) => { keyWaiter = resolve; });
    tellIdle();
    return key;
  }

  const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'Dead',
                             'Unidentified', 'Process', 'Compose', 'NumLock', 'ScrollLock']);

  document.addEventListener('keydown', (event) => {
    if (event.isComposing || event.target.tagName === 'BUTTON' || event.target.tagName === 'SELECT' ||
        (event.target.tagName === 'INPUT' && event.target !== touchInput)) {
      return;
    }
    const shortcut = (event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph');
    let code = null;
    if (event.key === 'Enter') {
      code = 13;
    } else if (event.key === 'Backspace') {
      code = 8;
    } else if ([...event.key].length === 1 && !shortcut) {
      code = event.key.codePointAt(0);
    } else if (waiting === 2 && !MODIFIERS.has(event.key) && !shortcut) {
      code = 0;  // any key ends a key wait
    }
    if (document.activeElement !== touchInput && !event.target.closest('button')) {
      focusTyping();
    }
    if (code === null) {
      return;
    }
    event.preventDefault();
    pushKey(code);
  });

  // A phone's keyboard types into the hidden field (its key events say nothing).
  touchInput.addEventListener('input', () => {
    for (const ch of touchInput.value) {
      pushKey(ch === '\n' ? 13 : ch.codePointAt(0));
    }
    touchInput.value = '';
  });
  // Typing goes to the hidden field wherever the player clicks, so that what a keyboard
  // gives without a key of its own (a composed letter, an input method) arrives too.
  function focusTyping() {
    touchInput.focus({ preventScroll: true });
  }
  document.addEventListener('click', (event) => {
    if (!['LABEL', 'INPUT', 'SELECT', 'OPTION'].includes(event.target.tagName)) {
      focusTyping();
    }
  });
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('click', (event) => {
      event.preventDefault();
      pushKey(Number(button.dataset.key));
    });
  }

  // ---- saves ----

  function say(text) {
    messageLine.textContent = text;
  }

  function stored(key) {
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;  // no storage
    }
  }

  function keptKeys() {
    const kept = [];
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        if (KEPT_KEY.test(localStorage.key(i))) {
          kept.push(localStorage.key(i));
        }
      }
    } catch (e) {
      // no storage, nothing kept
    }
    // The newest first: the names sort by their time, then by their number.
    return kept.sort((a, b) => b.localeCompare(a, 'en', { numeric: true }));
  }

  // Moves the stored game under a key of its own, named by when it was saved. Throws when
  // the storage refuses (then nothing is moved). Returns the key, or null when no game is
  // stored.
  function keepAside() {
    const text = localStorage.getItem(SAVE_KEY);
    if (text === null) {
      return null;
    }
    const when = new Date(Number(localStorage.getItem(SAVED_AT_KEY)) || Date.now());
    const two = (n) => String(n).padStart(2, '0');
    const base = `${SAVE_KEY}-${when.getFullYear()}-${two(when.getMonth() + 1)}-` +
                 `${two(when.getDate())}-${two(when.getHours())}${two(when.getMinutes())}`;
    let key = base;
    for (let n = 2; localStorage.getItem(key) !== null; ++n) {
      key = `${base}-${n}`;
    }
    localStorage.setItem(key, text);
    localStorage.removeItem(SAVE_KEY);
    localStorage.removeItem(SAVED_AT_KEY);
    listKept();
    return key;
  }

  // A kept game's date and time as the page shows them ("2.1.2027", "21.05", or "21.05 (2)"
  // for a second one of that minute).
  function keptWhen(key) {
    const [, year, month, day, hour, minute, n] = KEPT_KEY.exec(key);
    return [`${Number(day)}.${Number(month)}.${year}`,
            `${hour}.${minute}` + (n ? ` (${n.slice(1)})` : '')];
  }

  // The list beside "Lataa tallennus": the running game's save and the kept ones. "Poista
  // tallennus" beside it is there with the list and takes a kept game only.
  const savesList = document.getElementById('saves');
  const removeButton = document.getElementById('remove');
  function listKept() {
    const chosen = savesList.value;
    savesList.replaceChildren(new Option(T.running, SAVE_KEY));
    for (const key of keptKeys()) {
      savesList.add(new Option(T.kept(...keptWhen(key)), key));
    }
    savesList.value = chosen;
    if (savesList.selectedIndex < 0) {
      savesList.selectedIndex = 0;
    }
    savesList.hidden = savesList.length < 2;
    showRemovable();
  }
  function showRemovable() {
    removeButton.hidden = savesList.hidden;
    removeButton.disabled = !KEPT_KEY.test(savesList.value);
  }
  savesList.addEventListener('change', showRemovable);

  // Removes a kept game (never the running game's save, whose key is no kept one's).
  // Returns whether the storage let it go.
  function removeKept(key) {
    if (!KEPT_KEY.test(key)) {
      return false;
    }
    try {
      localStorage.removeItem(key);
    } catch (e) {
      return false;  // no storage
    }
    listKept();
    return true;
  }

  removeButton.addEventListener('click', () => {
    const key = savesList.value;
    if (!KEPT_KEY.test(key) || !window.confirm(T.askRemove(...keptWhen(key)))) {
      return;
    }
    if (removeKept(key)) {
      say(T.removed(...keptWhen(key)));
    }
  });

  // Keeps the stored game aside. When the storage has no room for that, offers to delete the
  // oldest kept games one at a time, each named and asked about, until the game fits; throws
  // when it still does not (the player said no, or nothing kept is left).
  function keepAsideMakingRoom() {
    for (;;) {
      try {
        return keepAside();
      } catch (e) {
        const oldest = keptKeys().pop();
        if (oldest === undefined || !window.confirm(T.askRoom(...keptWhen(oldest))) ||
            !removeKept(oldest)) {
          throw e;
        }
      }
    }
  }

  document.getElementById('new-game').addEventListener('click', () => {
    if (state.over !== null ||
        window.confirm(T.askNew)) {
      try {
        keepAsideMakingRoom();
      } catch (e) {
        if (!window.confirm(T.askThrow)) {
          return;
        }
        try {
          localStorage.removeItem(SAVE_KEY);
          localStorage.removeItem(SAVED_AT_KEY);
        } catch (e2) {
          // nothing stored, nothing to remove
        }
      }
      location.reload();
    }
  });

  document.getElementById('download').addEventListener('click', () => {
    const key = savesList.value || SAVE_KEY;
    const text = stored(key);
    if (text === null) {
      say(T.noSave);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = `${key.replace(SAVE_KEY, 'ravoliiga')}.json`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });

  // The checks of --save, in the game's own code; the running game is left as it is unless
  // the file is good and the player agrees.
  function checkSave(name, text) {
    const nameBytes = Module.lengthBytesUTF8(name) + 1;
    const textBytes = Module.lengthBytesUTF8(text) + 1;
    const namePointer = Module._malloc(nameBytes);
    const textPointer = Module._malloc(textBytes);
    try {
      Module.stringToUTF8(name, namePointer, nameBytes);
      Module.stringToUTF8(text, textPointer, textBytes);
      return Module.UTF8ToString(Module._rl_web_check_save(namePointer, textPointer));
    } finally {
      Module._free(namePointer);
      Module._free(textPointer);
    }
  }

  const openFile = document.getElementById('open-file');
  openFile.addEventListener('change', async () => {
    const file = openFile.files[0];
    openFile.value = '';
    if (!file) {
      return;
    }
    if (file.size > MAX_SAVE_BYTES) {
      say(`cannot resume the game: ${file.name}: too large for a save`);
      return;
    }
    const text = await file.text();
    const refusal = checkSave(file.name, text);
    if (refusal) {
      say(refusal);
      return;
    }
    if (!window.confirm(T.askOpen)) {
      return;
    }
    try {
      keepAside();
      localStorage.setItem(SAVE_KEY, text);
      localStorage.setItem(SAVED_AT_KEY, String(file.lastModified || Date.now()));
    } catch (e) {
      say(T.refused);
      return;
    }
    location.reload();
  });

  // ---- the program ----

  window.Module = {
    rlSaveKey: SAVE_KEY,
    rlLanguage() {
      return LANGUAGE;
    },
    rlFirstInTab() {
      try {
        return sessionStorage.getItem(TAB_KEY) === null;
      } catch (e) {
        return true;
      }
    },
    rlStartedInTab() {
      try {
        sessionStorage.setItem(TAB_KEY, '1');
      } catch (e) {
        // every load of this tab is then a first one
      }
    },
    rlSavedNow() {
      localStorage.setItem(SAVED_AT_KEY, String(Date.now()));
    },
    rlSavedAt() {
      return (Number(stored(SAVED_AT_KEY)) || 0) / 1000;
    },
    rlKeepAside() {
      try {
        keepAside();
        return true;
      } catch (e) {
        return false;
      }
    },
    rlSeed() {
      const seed = address.get('seed');
      if (seed === null) {
        return -1;
      }
      if (/^[0-9]{1,10}$/.test(seed) && Number(seed) <= 4294967295) {
        return Number(seed);
      }
      say('?seed= takes a whole number from 0 to 4294967295: this game is not seeded');
      return -1;
    },
    rlPresent(view, row, col, how) {
      ++state.presents;
      cells.set(view);
      cursorRow = row;
      cursorCol = col;
      waiting = how;
      state.waiting = how;
      if (leavePicture) {
        hidePicture();
      }
      if (!pictureShown) {
        draw();
      }
    },
    rlNextKey: nextKey,
    rlDiscardKeys() {
      keys.length = 0;
    },
    rlPicture: showPicture,
    rlTextMode() {
      leavePicture = true;
    },
    rlGameOver(text) {
      waiting = 0;
      state.waiting = 0;
      state.over = text;
      placeCursor();
      say(text || T.over);
      document.getElementById('new-game').classList.add('offer');
      tellIdle();
    },
    print(text) {
      console.log(text);
    },
    printErr(text) {
      console.warn(text);
    },
  };

  // The page's texts in its language, and its control: another language loads the page
  // again in it, which goes on with the stored game as a reload does.
  function showLanguage() {
    document.documentElement.lang = LANGUAGE;
    document.getElementById('new-game').textContent = T.newGame;
    document.getElementById('download').textContent = T.download;
    removeButton.textContent = T.remove;
    document.querySelector('label[for="open-file"]').textContent = T.open;
    savesList.setAttribute('aria-label', T.saves);
    languageList.setAttribute('aria-label', T.language);
    screenCanvas.setAttribute('aria-label', T.screen);
    touchInput.setAttribute('aria-label', T.keyboard);
    document.getElementById('keys').setAttribute('aria-label', T.keys);
    for (const [letter, answer] of [['k', T.yes], ['e', T.no]]) {
      const button = document.querySelector(`#keys button[data-answer="${letter}"]`);
      button.textContent = answer;
      button.dataset.key = String(answer.codePointAt(0));
    }
    languageList.value = LANGUAGE;
    const asked = address.get('lang');
    if (asked !== null && asked !== LANGUAGE) {
      say(`?lang= takes fi or en: the page is in ${LANGUAGE === 'en' ? 'English' : 'Finnish'}`);
    }
  }
  const languageList = document.getElementById('language');
  languageList.addEventListener('change', () => {
    const url = new URL(location.href);
    url.searchParams.set('lang', languageList.value);
    location.assign(url.href);
  });

  window.addEventListener('resize', layout);
  showLanguage();
  listKept();
  layout();
  focusTyping();
  // The cells drawn before the font came are drawn again with it.
  document.fonts.load(`${fontPixels}px ${FONT}`).then(() => {
    drawn.fill(0xffffffff);
    draw();
  });
})();

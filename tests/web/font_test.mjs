// The page's bundled font has a glyph for every character the game prints: the characters
// of the texts in src/ and of the data files (clubs, managers, arenas), read from the font's
// own character map (the 'cmap' table, format 4 or 12).
// Usage: node font_test.mjs FONT.ttf SRC-FOLDER DATA-FOLDER
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

const [fontFile, srcFolder, dataFolder] = process.argv.slice(2);
const font = readFileSync(fontFile);

function covered(buffer) {
  const tables = buffer.readUInt16BE(4);
  let cmap = -1;
  for (let i = 0; i < tables; ++i) {
    const at = 12 + 16 * i;
    if (buffer.toString('latin1', at, at + 4) === 'cmap') {
      cmap = buffer.readUInt32BE(at + 8);
    }
  }
  if (cmap < 0) {
    throw new Error('the font has no cmap table');
  }
  const codes = new Set();
  const subtables = buffer.readUInt16BE(cmap + 2);
  for (let i = 0; i < subtables; ++i) {
    const platform = buffer.readUInt16BE(cmap + 4 + 8 * i);
    const at = cmap + buffer.readUInt32BE(cmap + 4 + 8 * i + 4);
    const format = buffer.readUInt16BE(at);
    if (platform !== 0 && platform !== 3) {
      continue;
    }
    if (format === 4) {
      const segments = buffer.readUInt16BE(at + 6) / 2;
      const ends = at + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const offsets = deltas + 2 * segments;
      for (let s = 0; s < segments; ++s) {
        const end = buffer.readUInt16BE(ends + 2 * s);
        const start = buffer.readUInt16BE(starts + 2 * s);
        const delta = buffer.readInt16BE(deltas + 2 * s);
        const offset = buffer.readUInt16BE(offsets + 2 * s);
        for (let c = start; c <= end && c !== 0xffff; ++c) {
          let glyph;
          if (offset === 0) {
            glyph = (c + delta) & 0xffff;
          } else {
            const g = buffer.readUInt16BE(offsets + 2 * s + offset + 2 * (c - start));
            glyph = g === 0 ? 0 : (g + delta) & 0xffff;
          }
          if (glyph !== 0) {
            codes.add(c);
          }
        }
      }
    } else if (format === 12) {
      const groups = buffer.readUInt32BE(at + 12);
      for (let g = 0; g < groups; ++g) {
        const start = buffer.readUInt32BE(at + 16 + 12 * g);
        const end = buffer.readUInt32BE(at + 16 + 12 * g + 4);
        const glyph = buffer.readUInt32BE(at + 16 + 12 * g + 8);
        for (let c = start; c <= end; ++c) {
          if (glyph + (c - start) !== 0) {
            codes.add(c);
          }
        }
      }
    }
  }
  return codes;
}

function files(folder, pattern) {
  const out = [];
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) {
      out.push(...files(path, pattern));
    } else if (pattern.test(name)) {
      out.push(path);
    }
  }
  return out;
}

const codes = covered(font);
const wanted = new Map();  // character -> a file that prints it
for (const file of [...files(srcFolder, /\.(cpp|h)$/), ...files(dataFolder, /\.(lge|div|lst)$/)]) {
  for (const ch of readFileSync(file, 'utf8')) {
    const c = ch.codePointAt(0);
    if (c >= 0x20 && c !== 0x7f && !wanted.has(c)) {
      wanted.set(c, file);
    }
  }
}
// What a player types is printed too: the letters of the game's narrow rows, U+00A0..U+00FF.
for (let c = 0xa0; c <= 0xff; ++c) {
  wanted.set(c, 'the narrow letters a player may type');
}
const missing = [...wanted].filter(([c]) => !codes.has(c));
// A check that cannot fail is no check: the map must hold the printable ASCII and no more
// than a font has.
if (codes.size < 200 || !codes.has(0x41) || codes.has(0x110000)) {
  console.log(`FAIL: ${codes.size} characters read from ${fontFile}: the map was misread`);
  process.exit(1);
}
for (const [c, file] of missing) {
  console.log(`FAIL: U+${c.toString(16).toUpperCase().padStart(4, '0')} ` +
              `"${String.fromCodePoint(c)}" (${file}) has no glyph in ${fontFile}`);
}
console.log(`${wanted.size} characters wanted, ${codes.size} in the font, ${missing.length} missing`);
process.exit(missing.length ? 1 : 0);

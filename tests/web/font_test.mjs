// The page's bundled font, the Debian font cut to what the page can show, against the whole
// font it was cut from:
// - a glyph for every character the game and the page print: the characters of the texts in
//   src/, of the English catalogue, of the data files (clubs, managers, arenas) and of the
//   page's own files, read from the font's own character map (the 'cmap' table, format 4 or
//   12);
// - a glyph for every letter a player may type into a name (Latin-1, Latin Extended-A), for
//   every character a data file's byte may be read as (the program's own code page 437
//   table, src/platform/text.cpp), and for the common punctuation and currency signs that
//   the whole font has;
// - the metrics the page lays its cells out by, the hinting and the names of the whole font.
// Both TrueType (.ttf) and WOFF2 (.woff2, its tables read out of the Brotli stream) are read.
// Usage: node font_test.mjs FONT WHOLE-FONT SOURCE-FOLDER
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync } from 'node:zlib';

const [fontFile, wholeFile, sourceFolder] = process.argv.slice(2);
if (!sourceFolder) {
  console.log('usage: node font_test.mjs FONT WHOLE-FONT SOURCE-FOLDER');
  process.exit(2);
}

// WOFF2's table directory names the common tables by their index in this list.
const WOFF2_TAGS = [
  'cmap', 'head', 'hhea', 'hmtx', 'maxp', 'name', 'OS/2', 'post', 'cvt ', 'fpgm', 'glyf', 'loca',
  'prep', 'CFF ', 'VORG', 'EBDT', 'EBLC', 'gasp', 'hdmx', 'kern', 'LTSH', 'PCLT', 'VDMX', 'vhea',
  'vmtx', 'BASE', 'GDEF', 'GPOS', 'GSUB', 'EBSC', 'JSTF', 'MATH', 'CBDT', 'CBLC', 'COLR', 'CPAL',
  'SVG ', 'sbix', 'acnt', 'avar', 'bdat', 'bloc', 'bsln', 'cvar', 'fdsc', 'feat', 'fmtx', 'fvar',
  'gvar', 'hsty', 'just', 'lcar', 'mort', 'morx', 'opbd', 'prop', 'trak', 'Zapf', 'Silf', 'Glat',
  'Gloc', 'Feat', 'Sill'];

// The font's tables by tag: { data, transformed } (WOFF2 may store glyf, loca and hmtx
// transformed; the others are as in a TrueType file).
function readTables(buffer) {
  const tables = new Map();
  const signature = buffer.toString('latin1', 0, 4);
  if (signature === 'wOF2') {
    const count = buffer.readUInt16BE(12);
    const compressedLength = buffer.readUInt32BE(20);
    let at = 48;
    const base128 = () => {
      let value = 0;
      for (let i = 0; i < 5; ++i) {
        const b = buffer[at++];
        value = value * 128 + (b & 0x7f);
        if ((b & 0x80) === 0) {
          return value;
        }
      }
      throw new Error('a WOFF2 number longer than 5 bytes');
    };
    const entries = [];
    for (let i = 0; i < count; ++i) {
      const flags = buffer[at++];
      let tag = WOFF2_TAGS[flags & 0x3f];
      if ((flags & 0x3f) === 0x3f) {
        tag = buffer.toString('latin1', at, at + 4);
        at += 4;
      }
      const version = flags >> 6;
      const length = base128();
      // glyf and loca are transformed unless their version is 3, the others if it is not 0.
      const transformed = tag === 'glyf' || tag === 'loca' ? version !== 3 : version !== 0;
      entries.push({ tag, transformed, length: transformed ? base128() : length });
    }
    const stream = brotliDecompressSync(buffer.subarray(at, at + compressedLength));
    let offset = 0;
    for (const { tag, transformed, length } of entries) {
      tables.set(tag, { data: stream.subarray(offset, offset + length), transformed });
      offset += length;
    }
    if (offset !== stream.length) {
      throw new Error(`the WOFF2 tables take ${offset} bytes of a stream of ${stream.length}`);
    }
  } else if (buffer.readUInt32BE(0) === 0x00010000) {
    const count = buffer.readUInt16BE(4);
    for (let i = 0; i < count; ++i) {
      const at = 12 + 16 * i;
      const offset = buffer.readUInt32BE(at + 8);
      tables.set(buffer.toString('latin1', at, at + 4),
                 { data: buffer.subarray(offset, offset + buffer.readUInt32BE(at + 12)),
                   transformed: false });
    }
  } else {
    throw new Error(`neither TrueType nor WOFF2 (signature ${JSON.stringify(signature)})`);
  }
  return tables;
}

function table(tables, tag) {
  const t = tables.get(tag);
  if (!t) {
    throw new Error(`the font has no ${tag} table`);
  }
  if (t.transformed) {
    throw new Error(`the ${tag} table is stored transformed, which this test does not read`);
  }
  return t.data;
}

// The characters the character map gives a glyph.
function covered(cmap) {
  const codes = new Set();
  const subtables = cmap.readUInt16BE(2);
  for (let i = 0; i < subtables; ++i) {
    const platform = cmap.readUInt16BE(4 + 8 * i);
    const at = cmap.readUInt32BE(4 + 8 * i + 4);
    const format = cmap.readUInt16BE(at);
    if (platform !== 0 && platform !== 3) {
      continue;
    }
    if (format === 4) {
      const segments = cmap.readUInt16BE(at + 6) / 2;
      const ends = at + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const offsets = deltas + 2 * segments;
      for (let s = 0; s < segments; ++s) {
        const end = cmap.readUInt16BE(ends + 2 * s);
        const start = cmap.readUInt16BE(starts + 2 * s);
        const delta = cmap.readInt16BE(deltas + 2 * s);
        const offset = cmap.readUInt16BE(offsets + 2 * s);
        for (let c = start; c <= end && c !== 0xffff; ++c) {
          let glyph;
          if (offset === 0) {
            glyph = (c + delta) & 0xffff;
          } else {
            const g = cmap.readUInt16BE(offsets + 2 * s + offset + 2 * (c - start));
            glyph = g === 0 ? 0 : (g + delta) & 0xffff;
          }
          if (glyph !== 0) {
            codes.add(c);
          }
        }
      }
    } else if (format === 12) {
      const groups = cmap.readUInt32BE(at + 12);
      for (let g = 0; g < groups; ++g) {
        const start = cmap.readUInt32BE(at + 16 + 12 * g);
        const end = cmap.readUInt32BE(at + 16 + 12 * g + 4);
        const glyph = cmap.readUInt32BE(at + 16 + 12 * g + 8);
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

// What lays the text out: the em, the ascent and descent of hhea and OS/2, whether OS/2's
// typographic ones are to be used, and the set of advances but the combining marks' zero (one,
// in a monospace font).
function metrics(tables) {
  const head = table(tables, 'head');
  const hhea = table(tables, 'hhea');
  const os2 = table(tables, 'OS/2');
  const hmtx = table(tables, 'hmtx');
  const advances = new Set();
  for (let i = 0, n = hhea.readUInt16BE(34); i < n; ++i) {
    if (hmtx.readUInt16BE(4 * i) !== 0) {
      advances.add(hmtx.readUInt16BE(4 * i));
    }
  }
  return {
    unitsPerEm: head.readUInt16BE(18),
    hheaAscender: hhea.readInt16BE(4), hheaDescender: hhea.readInt16BE(6),
    hheaLineGap: hhea.readInt16BE(8), advanceWidthMax: hhea.readUInt16BE(10),
    typoAscender: os2.readInt16BE(68), typoDescender: os2.readInt16BE(70),
    typoLineGap: os2.readInt16BE(72), winAscent: os2.readUInt16BE(74),
    winDescent: os2.readUInt16BE(76), useTypoMetrics: (os2.readUInt16BE(62) & 0x80) !== 0,
    advances: [...advances].sort((a, b) => a - b),
  };
}

// The Windows (platform 3, UTF-16) names by name ID.
function names(tables) {
  const name = table(tables, 'name');
  const out = new Map();
  const count = name.readUInt16BE(2);
  const strings = name.readUInt16BE(4);
  for (let i = 0; i < count; ++i) {
    const at = 6 + 12 * i;
    if (name.readUInt16BE(at) !== 3) {
      continue;
    }
    const offset = strings + name.readUInt16BE(at + 10);
    const bytes = Buffer.from(name.subarray(offset, offset + name.readUInt16BE(at + 8)));
    out.set(name.readUInt16BE(at + 6), bytes.swap16().toString('utf16le'));
  }
  return out;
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

const hex = (c) => `U+${c.toString(16).toUpperCase().padStart(4, '0')}`;
const failures = [];
const fail = (text) => failures.push(text);

const tables = readTables(readFileSync(fontFile));
const whole = readTables(readFileSync(wholeFile));
const codes = covered(table(tables, 'cmap'));
const wholeCodes = covered(table(whole, 'cmap'));
// A check that cannot fail is no check: the map must hold the printable ASCII and no more
// than a font has.
for (const [file, set] of [[fontFile, codes], [wholeFile, wholeCodes]]) {
  if (set.size < 200 || !set.has(0x41) || set.has(0x110000)) {
    console.log(`FAIL: ${set.size} characters read from ${file}: the map was misread`);
    process.exit(1);
  }
}

// ---- what the game and the page print ----
const wanted = new Map();  // character -> why it is wanted
const want = (c, why) => {
  if (c >= 0x20 && c !== 0x7f && !(c >= 0x80 && c < 0xa0) && !wanted.has(c)) {
    wanted.set(c, why);
  }
};
const texts = [
  ...files(join(sourceFolder, 'src'), /\.(cpp|h)$/),
  join(sourceFolder, 'po', 'en.po'),
  ...files(join(sourceFolder, 'data'), /\.(lge|div|lst)$/),
  ...files(join(sourceFolder, 'web'), /\.(html|js|css)$/),
];
for (const file of texts) {
  const text = readFileSync(file, 'utf8');
  for (const ch of text) {
    want(ch.codePointAt(0), file);
  }
  // The page's HTML writes a few of its characters as references (the Backspace key's ⌫).
  if (file.endsWith('.html')) {
    for (const [, h, d] of text.matchAll(/&#(?:x([0-9a-fA-F]+)|([0-9]+));/g)) {
      want(h ? parseInt(h, 16) : Number(d), `${file} (a character reference)`);
    }
  }
}
const printed = wanted.size;

// ---- what a player may type and a data file may hold ----
for (let c = 0xa0; c <= 0x17f; ++c) {
  want(c, 'a letter of Latin-1 or Latin Extended-A that a player may type');
}
const textCpp = readFileSync(join(sourceFolder, 'src/platform/text.cpp'), 'utf8');
const cp437 = (textCpp.match(/kCp437High\[128\] = \{([^}]*)\}/) ?? ['', ''])[1].match(/0x[0-9A-Fa-f]+/g) ?? [];
if (cp437.length !== 128) {
  fail(`the code page 437 table of src/platform/text.cpp read as ${cp437.length} characters, not 128`);
}
for (const c of cp437) {
  want(Number(c), 'what a data file\'s byte outside UTF-8 is read as (code page 437)');
}
// The punctuation and currency signs a name may have, where the whole font draws them.
for (const [first, last, what] of [[0x2010, 0x205e, 'punctuation'], [0x20a0, 0x20c0, 'currency'],
                                   [0x0218, 0x021b, 'a comma-below letter']]) {
  for (let c = first; c <= last; ++c) {
    if (wholeCodes.has(c)) {
      want(c, `${what} that a player may type`);
    }
  }
}
for (const [c, why] of wanted) {
  if (!codes.has(c)) {
    fail(`${hex(c)} "${String.fromCodePoint(c)}" (${why}) has no glyph in ${fontFile}`);
  }
}
if (wholeCodes.size > 1000 && codes.size * 2 > wholeCodes.size) {
  fail(`${codes.size} of the whole font's ${wholeCodes.size} characters kept: the font was not cut`);
}

// ---- the metrics, the hinting, the names ----
const m = metrics(tables);
const wm = metrics(whole);
for (const key of Object.keys(wm)) {
  if (JSON.stringify(m[key]) !== JSON.stringify(wm[key])) {
    fail(`${key} is ${JSON.stringify(m[key])}, in the whole font ${JSON.stringify(wm[key])}`);
  }
}
// page.js lays its cells out by an advance of 0.602 em, an ascent of 0.928 em and a descent of
// 0.236 em.
const em = (units) => (units / m.unitsPerEm).toFixed(3);
const advance = m.advances;
for (const [what, got, page] of [['advance', advance.length === 1 ? em(advance[0]) : advance, '0.602'],
                                 ['hhea ascent', em(m.hheaAscender), '0.928'],
                                 ['hhea descent', em(-m.hheaDescender), '0.236'],
                                 ['OS/2 ascent', em(m.winAscent), '0.928'],
                                 ['OS/2 descent', em(m.winDescent), '0.236']]) {
  if (String(got) !== page) {
    fail(`the ${what} is ${got} em, the page takes ${page}`);
  }
}
for (const tag of ['fpgm', 'prep', 'cvt ', 'gasp']) {
  if (whole.has(tag) && !tables.has(tag)) {
    fail(`the hinting's ${tag} table was dropped`);
  }
}
// The names and the copyright notice as in the whole font; the licence asks a modified font
// only not to be named Bitstream or Vera.
const n = names(tables);
const wn = names(whole);
for (const id of [0, 1, 2, 4, 6, 13]) {
  if (n.get(id) !== wn.get(id)) {
    const shown = (t) => (t === undefined ? 'missing' : JSON.stringify(t.slice(0, 60)));
    fail(`name ${id} is ${shown(n.get(id))}, in the whole font ${shown(wn.get(id))}`);
  }
}
for (const id of [1, 4, 6, 16]) {
  if (/Bitstream|Vera/.test(n.get(id) ?? '')) {
    fail(`name ${id} "${n.get(id)}" takes a name the licence keeps for the unmodified fonts`);
  }
}

for (const f of failures) {
  console.log(`FAIL: ${f}`);
}
console.log(`${wanted.size} characters wanted (${printed} printed), ${codes.size} in the font ` +
            `(${wholeCodes.size} in the whole font), advance ${em(advance[0])} em, ascent ` +
            `${em(m.hheaAscender)} em, descent ${em(-m.hheaDescender)} em; ` +
            `${failures.length} faults`);
process.exit(failures.length ? 1 : 0);

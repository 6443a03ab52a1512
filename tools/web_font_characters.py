#!/usr/bin/env python3
"""The characters the page's font keeps, as a code-point list for pyftsubset --unicodes-file.

Usage: web_font_characters.py OUTPUT SOURCE-FOLDER

Two kinds of character:
- every character the game and the page print: those of the texts in src/, of the English
  catalogue (po/en.po), of the data files (clubs, managers, arenas) and of the page's own
  files in web/ (an HTML character reference counted as its character);
- every character a player may type into a name and see echoed, as far as a hockey league's
  names go: Latin-1, Latin Extended-A and the comma-below letters of Latin Extended-B, the
  common punctuation, the currency signs, and the 128 characters that a data file's byte
  outside UTF-8 is read as (code page 437: box drawing, blocks, a few Greek letters and
  mathematical signs).
A character the Debian font has no glyph for is left out by pyftsubset; the page's test
web.font_covers_the_game checks the bundled font against the same sources.
"""
import html
import pathlib
import re
import sys

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0218, 0x021B),  # S and T with comma below
    (0x2010, 0x205E),  # dashes, quotes, bullets, the ellipsis, primes, the per mille sign
    (0x20A0, 0x20C0),  # currency signs
    (0x2116, 0x2116),  # numero sign
    (0x2122, 0x2122),  # trade mark sign
    (0x2212, 0x2212),  # minus sign
]

# (folder, the file names taken, whether HTML character references count)
TEXT_FILES = [
    ('src', re.compile(r'\.(cpp|h)$'), False),
    ('po', re.compile(r'^en\.po$'), False),
    ('data', re.compile(r'\.(lge|div|lst)$'), False),
    ('web', re.compile(r'\.(html|js|css)$'), True),
]


def printable(c):
    return c >= 0x20 and c != 0x7F and not 0x80 <= c < 0xA0


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: web_font_characters.py OUTPUT SOURCE-FOLDER')
    output, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    codes = set()
    for first, last in RANGES:
        codes.update(range(first, last + 1))
    codes.update(ord(ch) for ch in bytes(range(0x80, 0x100)).decode('cp437'))
    for folder, names, references in TEXT_FILES:
        files = [p for p in sorted((source / folder).rglob('*')) if names.search(p.name)]
        if not files:
            sys.exit(f'no text files in {source / folder}')
        for path in files:
            text = path.read_text(encoding='utf-8')
            if references:
                text += html.unescape(' '.join(re.findall(r'&#?\w+;', text)))
            codes.update(ord(ch) for ch in text)
    codes = sorted(c for c in codes if printable(c))
    lines = [f'U+{c:04X}' for c in codes]
    output.write_text('# The page font\'s characters (tools/web_font_characters.py)\n' +
                      '\n'.join(lines) + '\n', encoding='ascii')


if __name__ == '__main__':
    main()

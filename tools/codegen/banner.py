"""Block-letter banner comments: GetComment(text, tabSize) over the font in data/banner-font.txt.

The alphabet (165 characters): the 35 Cyrillic capitals А to Я with Ё, Ө and Ү, the same in lower
case, the 26 Latin capitals and small letters, the back-quote, the digits 1 to 9 and 0, the 31 other
punctuation characters of a US keyboard from the minus sign to the question mark in keyboard order,
and a space. Each has a cell of 6 characters in each of 5 rows; row 0 holds only the marks above Ё
and Й.
"""
import os
import re

CYRILLIC = "АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯ"
LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
PUNCTUATION = "-=~!@#$%^&*()_+[]\\{}|;':\",./<>?"
ALPHABET = CYRILLIC + CYRILLIC.lower() + LATIN + LATIN.lower() + "`1234567890" + PUNCTUATION + " "
CELL = 6
ROWS = 5
MAX_TAB = 16  # tab stops wider than this are no tab size anyone means (and 10**7 of them fill memory)
FONT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "banner-font.txt")

assert len(ALPHABET) == 165, len(ALPHABET)


def load_font(path=FONT_FILE):
    """(alphabet, rows): the font file's first line and its five glyph rows of 6 x 165 characters."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    alphabet, rows = lines[0], lines[1 : 1 + ROWS]
    if alphabet != ALPHABET or len(rows) != ROWS or any(len(r) != CELL * len(ALPHABET) for r in rows):
        raise ValueError(f"{path}: not a banner font of {len(ALPHABET)} cells of {CELL} by {ROWS}")
    return alphabet, rows


def check_tab_size(tab_size):
    """tab_size as an int; ValueError unless it is a whole number from 1 to MAX_TAB (a text of digits
    is taken, as the command line gives it)."""
    if isinstance(tab_size, str) and re.fullmatch(r"\s*[0-9]+\s*", tab_size):
        tab_size = int(tab_size)
    if isinstance(tab_size, bool) or not isinstance(tab_size, int) or not 1 <= tab_size <= MAX_TAB:
        raise ValueError(f"the tab size must be a whole number from 1 to {MAX_TAB}, got {tab_size!r}")
    return tab_size


def get_comment(text, tab_size=4, font=None):
    """The banner of text: for each line of text and each glyph row (from row 0 when the text holds
    Ё or Й, else from row 1) a line break, a tab and "// " followed by the row's slices of the line's
    characters. A tab advances to the next multiple of tab_size glyphs with spaces; characters outside
    the alphabet are skipped. ValueError unless tab_size is a whole number from 1 to MAX_TAB."""
    tab_size = check_tab_size(tab_size)
    alphabet, rows = font or load_font()
    index = {ch: i for i, ch in enumerate(alphabet)}
    space = rows[0][CELL * index[" "] : CELL * index[" "] + CELL]
    first = 0 if ("Ё" in text or "Й" in text) else 1
    out = []
    for line in text.split("\n"):
        for r in range(first, ROWS):
            space = rows[r][CELL * index[" "] : CELL * (index[" "] + 1)]
            parts, column = ["\n\t// "], 0
            for ch in line:
                if ch == "\t":
                    step = tab_size - column % tab_size
                    parts.append(space * step)
                    column += step
                elif ch in index:
                    k = index[ch]
                    parts.append(rows[r][CELL * k : CELL * (k + 1)])
                    column += 1
            out.append("".join(parts))
    return "".join(out)

#!/usr/bin/env python3
"""Builds tools/codegen/data/banner-font.txt, the block-letter font of the banner comments, from the
public-domain 5x8 "fixed" bitmap font of the X11 misc fonts (Debian package xfonts-base).

    tools/codegen/make_banner_font.py [/usr/share/fonts/X11/misc/5x8.pcf.gz]

Each glyph is a cell of 6 characters (5 pixels and a space) by 5 rows. Rows 1 to 4 carry the glyph's
8 pixel rows two at a time, drawn with the half blocks ▀ (top), ▄ (bottom) and █ (both); row 0 carries
only the marks above Ё and Й, whose bodies are those of Е and И. The file is committed: the generators
read it and never the system font, so this script is run only to change the font.
"""
import gzip
import os
import struct
import sys

from banner import ALPHABET, CELL, ROWS

FONT = "/usr/share/fonts/X11/misc/5x8.pcf.gz"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "banner-font.txt")
WIDTH, HEIGHT = 5, 8

# Row 0 of the two letters with a mark above; their other rows come from these letters' glyphs.
MARKED = {"Ё": ("Е", " ▄ ▄  "), "Й": ("И", " ▀▄▀  ")}

PCF_METRICS, PCF_BITMAPS, PCF_BDF_ENCODINGS, PCF_BDF_ACCELERATORS = 4, 8, 32, 256
PCF_COMPRESSED_METRICS = 0x100


class Pcf:
    """The parts of a PCF bitmap font the banner needs: per code point, an 8-row bitmap of the cell."""

    def __init__(self, data):
        if data[:4] != b"\x01fcp":
            raise ValueError("not a PCF font")
        (count,) = struct.unpack_from("<i", data, 4)
        self.data = data
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            self.tables[kind] = offset
        self.metrics = self._metrics()
        self.offsets, self.bitmaps, self.pad, self.msb_bits = self._bitmaps()
        self.encoding = self._encodings()
        self.ascent = self._ascent()

    def _fmt(self, kind):
        offset = self.tables[kind]
        (fmt,) = struct.unpack_from("<i", self.data, offset)
        return offset + 4, fmt, ">" if fmt & 4 else "<"

    def _metrics(self):
        at, fmt, bo = self._fmt(PCF_METRICS)
        out = []
        if fmt & PCF_COMPRESSED_METRICS:
            (n,) = struct.unpack_from(bo + "h", self.data, at)
            at += 2
            for i in range(n):
                lsb, rsb, width, asc, desc = (b - 0x80 for b in self.data[at + 5 * i : at + 5 * i + 5])
                out.append((lsb, rsb, asc, desc))
        else:
            (n,) = struct.unpack_from(bo + "i", self.data, at)
            at += 4
            for i in range(n):
                lsb, rsb, width, asc, desc, _ = struct.unpack_from(bo + "hhhhhH", self.data, at + 12 * i)
                out.append((lsb, rsb, asc, desc))
        return out

    def _bitmaps(self):
        at, fmt, bo = self._fmt(PCF_BITMAPS)
        (n,) = struct.unpack_from(bo + "i", self.data, at)
        offsets = struct.unpack_from(bo + "%di" % n, self.data, at + 4)
        start = at + 4 + 4 * n + 16
        return offsets, start, 1 << (fmt & 3), bool(fmt & 8)

    def _encodings(self):
        at, fmt, bo = self._fmt(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _default = struct.unpack_from(bo + "hhhhh", self.data, at)
        cols = max2 - min2 + 1
        count = cols * (max1 - min1 + 1)
        indices = struct.unpack_from(bo + "%dH" % count, self.data, at + 10)
        table = {}
        for i, glyph in enumerate(indices):
            if glyph != 0xFFFF:
                table[(min1 + i // cols) * 256 + min2 + i % cols] = glyph
        return table

    def _ascent(self):
        at, fmt, bo = self._fmt(PCF_BDF_ACCELERATORS)
        (ascent,) = struct.unpack_from(bo + "i", self.data, at + 8)
        return ascent

    def cell(self, ch):
        """The cell of ch as HEIGHT rows of WIDTH booleans; KeyError when the font lacks it."""
        glyph = self.encoding[ord(ch)]
        lsb, rsb, asc, desc = self.metrics[glyph]
        width = rsb - lsb
        stride = ((width + 7) // 8 + self.pad - 1) // self.pad * self.pad
        rows = [[False] * WIDTH for _ in range(HEIGHT)]
        base = self.bitmaps + self.offsets[glyph]
        for r in range(asc + desc):
            y = self.ascent - asc + r
            for c in range(width):
                byte = self.data[base + r * stride + c // 8]
                bit = (byte >> (7 - c % 8)) & 1 if self.msb_bits else (byte >> (c % 8)) & 1
                x = lsb + c
                if bit and 0 <= x < WIDTH and 0 <= y < HEIGHT:
                    rows[y][x] = True
        return rows


def blocks(cell):
    """Rows 1 to 4 of a glyph from its 8 pixel rows."""
    out = []
    for pair in range(4):
        top, bottom = cell[2 * pair], cell[2 * pair + 1]
        line = "".join(" ▀▄█"[int(t) + 2 * int(b)] for t, b in zip(top, bottom))
        out.append(line + " " * (CELL - WIDTH))
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else FONT
    with gzip.open(path, "rb") as f:
        font = Pcf(f.read())
    rows = [[] for _ in range(ROWS)]
    for ch in ALPHABET:
        body, mark = MARKED.get(ch, (ch, " " * CELL))
        glyph = [mark] + blocks(font.cell(body))
        for r in range(ROWS):
            rows[r].append(glyph[r])
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(ALPHABET + "\n")
        for r in rows:
            f.write("".join(r) + "\n")
    print(OUT)


if __name__ == "__main__":
    main()

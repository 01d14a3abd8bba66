#!/usr/bin/env python3
"""Draws the sample gallery's textures into assets/textures (run again after changing a drawing):

  Checker.png     a checker whose tint follows u (red) and v (green), so texture coordinates show
  LevelSheet.png  five levels outlined in red on one sheet, for the texture level reader's sample

Pure Python (zlib only), so it runs wherever the repository does.
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures")


def write_png(path, width, height, rows):
    """rows: top row first, each a list of (r, g, b, a) bytes."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def checker():
    size, cells = 256, 8
    rows = []
    for y in range(size):
        v = 1 - y / (size - 1)  # texture v grows upwards
        row = []
        for x in range(size):
            u = x / (size - 1)
            dark = ((x * cells // size) + (y * cells // size)) % 2 == 1
            k = 0.55 if dark else 1.0
            row.append((int(255 * k * (0.35 + 0.65 * u)), int(255 * k * (0.35 + 0.65 * v)), int(255 * k * 0.85), 255))
        rows.append(row)
    write_png(os.path.join(ROOT, "Checker.png"), size, size, rows)


# Each level: its interior, top row first. '.' empty, letters tile colours.
LEVELS = [
    # band 1
    ["............",
     ".bbbbbbbbbb.",
     ".b........b.",
     ".b.gggggg.b.",
     ".b.g....g.b.",
     ".b.g.oo.g.b.",
     ".b.g....g.b.",
     ".b.gggggg.b.",
     ".b........b.",
     ".bbbbbbbbbb.",
     "............"],
    ["..........",
     "....oo....",
     "....oo....",
     "..oooooo..",
     "..oooooo..",
     "....oo....",
     "....oo....",
     "....oo....",
     "..........",
     ".........."],
    ["............",
     ".bbb........",
     ".bbbbb......",
     "...bbbbb....",
     ".....bbbbb..",
     ".......bbbb.",
     ".........bb.",
     "............"],
    # band 2
    ["..............",
     ".gggggg..gggg.",
     ".g....g..g..g.",
     ".g.gg.gggg..g.",
     ".g.gg.......g.",
     ".g....ggggggg.",
     ".gggggg.......",
     ".............."],
    ["............",
     "..pppp..pp..",
     ".pppppppppp.",
     ".pp.pppp.pp.",
     ".pppppppppp.",
     "..pp....pp..",
     "..pp.pp.pp..",
     "............"],
]
COLOURS = {".": (255, 255, 255, 255), "b": (60, 110, 220, 255), "g": (70, 170, 90, 255),
           "o": (240, 150, 40, 255), "p": (200, 80, 170, 255)}
BORDER, BACK = (255, 0, 0, 255), (30, 30, 38, 255)


def level_sheet():
    width, height = 64, 32
    pic = [[BACK] * width for _ in range(height)]

    def place(level, left, top):
        h, w = len(level) + 2, len(level[0]) + 2
        for y in range(h):
            for x in range(w):
                edge = y in (0, h - 1) or x in (0, w - 1)
                pic[top + y][left + x] = BORDER if edge else COLOURS[level[y - 1][x - 1]]

    # The top row holds no level; levels of a band share their top row, bands and neighbours are apart.
    left = 1
    for level in LEVELS[:3]:
        place(level, left, 1)
        left += len(level[0]) + 3
    left = 1
    for level in LEVELS[3:]:
        place(level, left, 15)
        left += len(level[0]) + 3
    write_png(os.path.join(ROOT, "LevelSheet.png"), width, height, pic)


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    checker()
    level_sheet()

#!/usr/bin/env python3
"""Tests of web/pack-assets.py: the PNG re-encoding keeps every pixel and every other chunk (an opaque
image loses only its alpha channel), and a broken PNG or a picture the page cannot decode stops the
pack instead of reaching the page."""

import os
import runpy
import struct
import subprocess
import sys
import tempfile
import types
import unittest
import zlib

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "pack-assets.py")
# The tool's file name is not a module name: its functions are taken from running it as a script
# under another name than "__main__", which defines them and packs nothing.
pack = types.SimpleNamespace(**runpy.run_path(TOOL, run_name="pack_assets"))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, colour, rows, depth=8, extra=b""):
    """A PNG whose rows are stored unfiltered (filter 0), so its pixels are plainly `rows`."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0))
    data = b"".join(b"\0" + bytes(r) for r in rows)
    return pack.PNG_SIGNATURE + header + extra + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def gradient(width, height):
    return [bytes(v for x in range(width) for v in (x * 4 & 255, y * 4 & 255, (x + y) * 2 & 255, 255))
            for y in range(height)]


class Filters(unittest.TestCase):
    def test_each_filter_makes_the_bytes_png_defines(self):
        # Worked by hand from the PNG rules for a 3x2 grey image (one byte a pixel).
        rows = [bytearray([10, 20, 30]), bytearray([15, 5, 40])]
        cases = {
            0: [0, 10, 20, 30, 0, 15, 5, 40],
            1: [1, 10, 10, 10, 1, 15, 246, 35],
            2: [2, 10, 20, 30, 2, 5, 241, 10],
            3: [3, 10, 15, 20, 3, 10, 244, 23],
            4: [4, 10, 10, 10, 4, 5, 241, 20],
        }
        for kind, expected in cases.items():
            with self.subTest(filter=kind):
                data = pack.filtered(rows, kind, 1)
                self.assertEqual(list(data), expected)
                self.assertEqual(pack.png_rows(data, 2, 3, 1), rows)


class PackFolder(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.src = os.path.join(self.dir.name, "src")
        self.dst = os.path.join(self.dir.name, "dst")
        os.makedirs(os.path.join(self.src, "textures"))

    def write(self, name, data):
        with open(os.path.join(self.src, "textures", name), "wb") as f:
            f.write(data)

    def run_pack(self):
        return subprocess.run([sys.executable, TOOL, self.src, self.dst, os.path.join(self.dir.name, "stamp")],
                              capture_output=True, text=True)

    def packed(self, name):
        with open(os.path.join(self.dst, "textures", name), "rb") as f:
            return f.read()

    def test_gradient_gets_smaller_and_keeps_its_pixels_and_chunks(self):
        rows = gradient(48, 40)
        transparency = chunk(b"tRNS", b"\0\1\0\2\0\3")
        self.write("Gradient.png", png(48, 40, 6, rows) + b"bytes after the end, which readers ignore")
        rgb = [bytes(b for x in range(48) for b in r[x * 4:x * 4 + 3]) for r in rows]
        self.write("Keyed.png", png(48, 40, 2, rgb, extra=transparency))
        self.assertEqual(self.run_pack().returncode, 0)

        # Opaque everywhere: stored as RGB, the same colours.
        out = self.packed("Gradient.png")
        self.assertLess(len(out), len(png(48, 40, 6, rows)))
        chunks = list(pack.png_chunks(out))
        self.assertEqual([k for k, _ in chunks], [b"IHDR", b"IDAT", b"IEND"])
        self.assertEqual(chunks[0][1][9], 2)
        self.assertEqual(pack.png_rows(zlib.decompress(chunks[1][1]), 40, 48 * 3, 3), rgb)

        keyed = [k for k, _ in pack.png_chunks(self.packed("Keyed.png"))]
        self.assertEqual(keyed, [b"IHDR", b"tRNS", b"IDAT", b"IEND"])

    def test_one_translucent_pixel_keeps_the_alpha_channel(self):
        rows = gradient(16, 8)
        rows[5] = rows[5][:-1] + b"\x80"
        self.write("Translucent.png", png(16, 8, 6, rows))
        self.assertEqual(self.run_pack().returncode, 0)
        chunks = list(pack.png_chunks(self.packed("Translucent.png")))
        self.assertEqual(chunks[0][1][9], 6)
        self.assertEqual(pack.png_rows(zlib.decompress(chunks[1][1]), 8, 16 * 4, 4), rows)

    def test_kinds_not_read_are_copied_byte_for_byte(self):
        deep = png(2, 2, 0, [b"\1\2\3\4", b"\5\6\7\10"], depth=16)
        self.write("Deep.png", deep)
        self.assertEqual(self.run_pack().returncode, 0)
        self.assertEqual(self.packed("Deep.png"), deep)

    def test_a_broken_png_fails_the_pack_with_its_name(self):
        broken = bytearray(png(4, 4, 6, gradient(4, 4)))
        broken[-20] ^= 0xFF  # inside the image data: its checksum no longer matches
        self.write("Broken.png", bytes(broken))
        result = self.run_pack()
        self.assertEqual(result.returncode, 1)
        self.assertIn("Broken.png: corrupt chunk", result.stderr)

    def test_a_picture_the_page_cannot_decode_fails_the_pack_with_its_name(self):
        for name in ("Photo.jpg", "Photo.JPEG", "Sprite.tga", "Icon.bmp"):
            with self.subTest(name=name):
                self.write(name, b"not decoded here")
                result = self.run_pack()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{name}: the web page decodes PNG pictures only", result.stderr)
                os.remove(os.path.join(self.src, "textures", name))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Copies the asset folder for the web page's data file, with every .json file minified and every
PNG file stored with the row filter that compresses best.

Usage: web/pack-assets.py SRC_DIR DST_DIR STAMP

The JSON files keep their values, keys and key order; only white space and comments (// and /* */,
which the game's reader accepts) go. A PNG keeps its pixels exactly: its rows are filtered again with
each of PNG's five filters and the smallest result is kept (a painted gradient saved with no filter is
ten times smaller with Paeth's), unless the file as it is was smaller; an image with an alpha channel
that is opaque everywhere is stored without it (the same pixels: a reader makes them opaque); PNGs
this packer does not read (interlaced, palette, 16-bit) are copied as they are, as are all other
files. Pictures of another kind (JPEG, TGA, BMP) are refused: the page decodes PNG alone (the desktop
reads them all), so such a file is an error here rather than a magenta placeholder in the browser. Files in DST_DIR that
SRC_DIR no longer has are removed. STAMP is written last, so a build notices an interrupted run.
"""
import json
import os
import shutil
import struct
import sys
import zlib

PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'
# Bytes per pixel of the 8-bit colour types read here: grey, RGB, grey with alpha, RGBA.
PNG_PIXEL_BYTES = {0: 1, 2: 3, 4: 2, 6: 4}
# The colour type with alpha -> the same without it.
PNG_WITHOUT_ALPHA = {4: 0, 6: 2}
# Picture files the desktop reads and the page does not (engine/render/Texture.cpp).
NOT_FOR_THE_PAGE = ('.jpg', '.jpeg', '.tga', '.bmp')


def strip_comments(text):
    """The text without // and /* */ comments outside strings."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            if j < 0:
                raise ValueError('unterminated /* comment')
            i = j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def minify(path):
    with open(path, encoding='utf-8') as f:
        value = json.loads(strip_comments(f.read()))
    return json.dumps(value, ensure_ascii=False, separators=(',', ':'), allow_nan=False)


def png_chunks(data):
    """The (type, body) pairs of a PNG file up to its IEND; ValueError for a truncated or corrupt
    chunk."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError('not a PNG file')
    i = len(PNG_SIGNATURE)
    while i < len(data):
        if i + 12 > len(data):
            raise ValueError('truncated chunk')
        (length,) = struct.unpack('>I', data[i:i + 4])
        kind, body = data[i + 4:i + 8], data[i + 8:i + 8 + length]
        if len(body) != length or zlib.crc32(kind + body) != struct.unpack('>I', data[i + 8 + length:i + 12 + length])[0]:
            raise ValueError('corrupt chunk')
        yield kind, body
        if kind == b'IEND':
            return  # what follows the end is not the image's (readers ignore it too)
        i += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def predict(kind, line, prev, x, bpp):
    """What filter `kind` predicts for byte x of `line` from its left, upper and upper-left bytes."""
    a = line[x - bpp] if x >= bpp else 0
    b = prev[x]
    if kind == 1:
        return a
    if kind == 2:
        return b
    if kind == 3:
        return (a + b) >> 1
    if kind == 4:
        return paeth(a, b, prev[x - bpp] if x >= bpp else 0)
    return 0


def png_rows(raw, height, stride, bpp):
    """The pixel rows of a non-interlaced image's inflated data, each undone from its filter."""
    if len(raw) != height * (stride + 1):
        raise ValueError('image data of the wrong size')
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind > 4:
            raise ValueError(f'unknown row filter {kind}')
        for x in range(stride):
            line[x] = (line[x] + predict(kind, line, prev, x, bpp)) & 0xFF
        rows.append(line)
        prev = line
    return rows


def filtered(rows, kind, bpp):
    """The rows filtered with one filter for every row, as a PNG's image data before deflating."""
    out, prev = bytearray(), bytearray(len(rows[0]))
    for line in rows:
        out.append(kind)
        out.extend((line[x] - predict(kind, line, prev, x, bpp)) & 0xFF for x in range(len(line)))
        prev = line
    return bytes(out)


def png_chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def repack_png(data):
    """The PNG with the same pixels in the fewest bytes this packer finds, or `data` itself when it is
    already the smallest or is a kind of PNG not read here. Every chunk but the image data stays as
    it is, where it was (a transparency chunk changes the pixels a reader makes), but for the header
    of an opaque image whose alpha channel goes."""
    chunks = list(png_chunks(data))
    if not chunks or chunks[0][0] != b'IHDR':
        raise ValueError('no IHDR chunk first')
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', chunks[0][1])
    if depth != 8 or interlace != 0 or colour not in PNG_PIXEL_BYTES or width == 0 or height == 0:
        return data
    bpp = PNG_PIXEL_BYTES[colour]
    rows = png_rows(zlib.decompress(b''.join(body for kind, body in chunks if kind == b'IDAT')), height,
                    width * bpp, bpp)
    if colour in PNG_WITHOUT_ALPHA and all(line[x] == 255 for line in rows for x in range(bpp - 1, len(line), bpp)):
        # Opaque: the colour channels alone, the header saying so.
        rows = [bytearray(b for x, b in enumerate(line) if x % bpp != bpp - 1) for line in rows]
        bpp -= 1
        header = bytearray(chunks[0][1])
        header[9] = PNG_WITHOUT_ALPHA[colour]
        chunks[0] = (b'IHDR', bytes(header))
    first = next(i for i, (kind, _) in enumerate(chunks) if kind == b'IDAT')
    before = b''.join(png_chunk(kind, body) for kind, body in chunks[:first])
    after = b''.join(png_chunk(kind, body) for kind, body in chunks[first:] if kind != b'IDAT')
    best = data
    for kind in range(5):
        image = zlib.compress(filtered(rows, kind, bpp), 9)
        candidate = PNG_SIGNATURE + before + png_chunk(b'IDAT', image) + after
        if len(candidate) < len(best):
            best = candidate
    return best


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    src, dst, stamp = argv[1:]
    wanted = set()
    for root, _, files in os.walk(src):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), src)
            wanted.add(rel)
            target = os.path.join(dst, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if name.endswith('.json'):
                try:
                    text = minify(os.path.join(root, name))
                except (ValueError, UnicodeDecodeError) as e:
                    print(f'pack-assets: {os.path.join(root, name)}: {e}', file=sys.stderr)
                    return 1
                with open(target + '.tmp', 'w', encoding='utf-8') as f:
                    f.write(text)
                os.replace(target + '.tmp', target)
            elif name.lower().endswith(NOT_FOR_THE_PAGE):
                print(f'pack-assets: {os.path.join(root, name)}: the web page decodes PNG pictures only; '
                      'store it as a PNG', file=sys.stderr)
                return 1
            elif name.lower().endswith('.png'):
                with open(os.path.join(root, name), 'rb') as f:
                    original = f.read()
                try:
                    packed = repack_png(original)
                except (ValueError, zlib.error) as e:
                    print(f'pack-assets: {os.path.join(root, name)}: {e}', file=sys.stderr)
                    return 1
                with open(target + '.tmp', 'wb') as f:
                    f.write(packed)
                os.replace(target + '.tmp', target)
            else:
                shutil.copyfile(os.path.join(root, name), target)
    for root, _, files in os.walk(dst):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), dst)
            if rel not in wanted:
                os.remove(os.path.join(root, name))
    with open(stamp, 'w') as f:
        f.write(f'{len(wanted)} files\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

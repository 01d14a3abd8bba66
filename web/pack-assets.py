#!/usr/bin/env python3
"""Copies the asset folder for the web page's data file, with every .json file minified.

Usage: web/pack-assets.py SRC_DIR DST_DIR STAMP

The JSON files keep their values, keys and key order; only white space and comments (// and /* */,
which the game's reader accepts) go. Other files are copied as they are. Files in DST_DIR that SRC_DIR
no longer has are removed. STAMP is written last, so a build notices an interrupted run.
"""
import json
import os
import shutil
import sys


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

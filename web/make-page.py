#!/usr/bin/env python3
"""Makes the installable page from the web build's files: content-hashed names, the web app manifest,
the service worker and its registration.

    make-page.py BUILD_OUTPUT PAGE_STAGE

BUILD_OUTPUT holds what the link writes (index.html, spotlight-run.js/.wasm/.data, DejaVuSans.ttf,
icon-192.png, icon-512.png); PAGE_STAGE is emptied and receives the page:

- spotlight-run.HASH.wasm and .data, whose names the script is rewritten to load, then
  spotlight-run.HASH.js (its hash taken after that), icon-192.HASH.png, icon-512.HASH.png and
  manifest.HASH.webmanifest: HASH is the first 12 hex digits of the file's SHA-256, so a file that
  changes changes its name and a browser may keep any of them for a year (web/serve.py, docs/web.md);
- index.html, rewritten to name those files and to tell its loader their sizes (for the loading
  bar), with the manifest linked and the service worker registered; it keeps its name and is never kept stale: served "no-cache", fetched network first;
- sw.js (web/sw.js with the release's name and file list filled in): caches the page on the first
  visit so that it plays offline, and on the next visit after a new release caches the new files and
  drops the old cache;
- DejaVuSans.ttf as it is (the game fetches it by that name, only when a text needs it).
"""
import hashlib
import importlib.util
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HASH_DIGITS = 12

# The manifest: what a phone shows for the installed game. The colours are the page's background.
MANIFEST = {
    "name": "Spotlight Run",
    "short_name": "Spotlight",
    "description": "Run, pick your gates, gain followers and become the next social-media star.",
    "start_url": "./",
    "scope": "./",
    "display": "fullscreen",
    "orientation": "portrait",
    "theme_color": "#1b1030",
    "background_color": "#1b1030",
}


def repack_png(data):
    """The PNG stored again with the row filter that compresses best (web/pack-assets.py's)."""
    packer_loader = importlib.util.spec_from_file_location("pack_assets", os.path.join(HERE, "pack-assets.py"))
    packer = importlib.util.module_from_spec(packer_loader)
    packer_loader.loader.exec_module(packer)
    return packer.repack_png(data)


def digest(data):
    return hashlib.sha256(data).hexdigest()[:HASH_DIGITS]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def replace_once(text, old, new, where):
    if text.count(old) != 1:
        sys.exit(f"make-page.py: expected {old} once in {where}, found it {text.count(old)} times")
    return text.replace(old, new)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    read = lambda name: open(os.path.join(src, name), "rb").read()
    files = {}  # name in the page -> bytes

    renamed = {}
    for name in ("spotlight-run.wasm", "spotlight-run.data"):
        data = read(name)
        renamed[name] = hashed_name(name, data)
        files[renamed[name]] = data
    script = read("spotlight-run.js").decode("utf-8")
    for name in ("spotlight-run.wasm", "spotlight-run.data"):
        # "name" once minified, 'name' as Emscripten writes it (the web-dev build).
        quote = '"' if f'"{name}"' in script else "'"
        script = replace_once(script, f"{quote}{name}{quote}", f"{quote}{renamed[name]}{quote}", "spotlight-run.js")
    script = script.encode("utf-8")
    renamed["spotlight-run.js"] = hashed_name("spotlight-run.js", script)
    files[renamed["spotlight-run.js"]] = script

    icons = []
    for size in (192, 512):
        name = f"icon-{size}.png"
        data = repack_png(read(name))
        renamed[name] = hashed_name(name, data)
        files[renamed[name]] = data
        icons.append({"src": renamed[name], "sizes": f"{size}x{size}", "type": "image/png",
                      "purpose": "any maskable"})
    manifest = json.dumps(dict(MANIFEST, icons=icons), indent=2).encode("utf-8") + b"\n"
    manifest_name = hashed_name("manifest.webmanifest", manifest)
    files[manifest_name] = manifest

    page = read("index.html").decode("utf-8")
    for name in ("spotlight-run.js", "spotlight-run.wasm", "spotlight-run.data"):
        page = page.replace(f'"{name}"', f'"{renamed[name]}"').replace(f"'{name}'", f"'{renamed[name]}'")
        if name in page:
            sys.exit(f"make-page.py: index.html names {name} in a way this step does not rewrite")
    # The loader's sizes of the three (its loading bar counts their bytes as they stream in).
    sizes = {renamed[n]: len(files[renamed[n]]) for n in ("spotlight-run.js", "spotlight-run.wasm", "spotlight-run.data")}
    marker = re.findall(r'\{"@sizes@": ?0\}', page)
    if len(marker) != 1:
        sys.exit(f"make-page.py: expected the sizes marker once in index.html, found it {len(marker)} times")
    page = page.replace(marker[0], json.dumps(sizes, separators=(",", ":")))
    head = (f'<link rel="manifest" href="{manifest_name}">\n'
            f'<link rel="apple-touch-icon" href="{renamed["icon-192.png"]}">\n')
    page = replace_once(page, "</head>", head + "</head>", "index.html")
    # Registered once the page has loaded, so that the worker's own downloads (from the browser's
    # cache: every hashed file is kept a year) never compete with the game's. Each load also asks whether sw.js changed (a new release), past the HTTP cache.
    register = ("<script>if ('serviceWorker' in navigator) addEventListener('load', function () {"
                " navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })"
                ".then(function (r) { return r.update(); })"
                ".catch(function (e) { console.log('no offline play: ' + e); }); });"
                "</script>\n")
    page = replace_once(page, "</body>", register + "</body>", "index.html")
    files["index.html"] = page.encode("utf-8")
    files["DejaVuSans.ttf"] = read("DejaVuSans.ttf")

    # The worker: its release is named by every file it caches, so any change installs a new one.
    cached = ["./"] + sorted(n for n in files if n not in ("index.html", "DejaVuSans.ttf"))
    release = digest("\n".join(f"{n} {digest(files[n if n != './' else 'index.html'])}" for n in cached).encode())
    # Without its comment lines and indentation: 0.3 KB less brotli for every first visit.
    source = open(os.path.join(HERE, "sw.js"), encoding="utf-8").read()
    worker = "".join(line.strip() + "\n" for line in source.splitlines() if not line.strip().startswith("//"))
    worker = replace_once(worker, "'@RELEASE@'", json.dumps(release), "web/sw.js")
    worker = replace_once(worker, "['@FILES@']", json.dumps(cached), "web/sw.js")
    files["sw.js"] = worker.encode("utf-8")

    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print(f"make-page: release {release}: " + ", ".join(sorted(files)))


if __name__ == "__main__":
    main()

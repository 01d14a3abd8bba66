#!/usr/bin/env python3
"""Serves the web page folder (build-web/page) on http://127.0.0.1:8080.

Only regular files inside the folder are served: no directory listings, nothing outside it (".."
segments, encoded or not, and symbolic links that lead out are refused with 404). Each file goes
out with the type a WebAssembly page needs and, when the browser accepts it, as the precompressed
copy next to it (NAME.br, else NAME.gz) with the matching Content-Encoding, as a static server
configured for such a folder would.

Caching: a file whose name carries its content's hash (spotlight-run.0123456789ab.wasm, made by
web/make-page.py) never changes under that name, so browsers may keep it a year without asking
again; every other file (index.html, sw.js, the font) goes out "no-cache": a browser may keep it but
asks each time whether it changed, so a new release's index.html is seen on the next load.

    serve.py [FOLDER] [PORT]    (PORT 0 picks a free one; the address is printed)
"""
import http.server
import os
import re
import shutil
import sys
import urllib.parse

MIME = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".ttf": "font/ttf",
}

# NAME.HASH.EXT with the 12 hex digits of web/make-page.py.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")


def cache_control(full):
    """Long-lived for content-hashed names, revalidated every time for the rest."""
    return "public, max-age=31536000, immutable" if HASHED.search(os.path.basename(full)) else "no-cache"

# Precompressed copies in the order they are preferred: (Content-Encoding, file suffix).
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def encoding_weights(header):
    """The weight an Accept-Encoding header gives each content coding it names ("*" included)."""
    weights = {}
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        weight = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name.strip():
            weights[name.strip().lower()] = weight
    return weights


def accepts(weights, encoding):
    """Whether the coding is allowed: named with a weight above zero, or covered by "*"."""
    return weights.get(encoding, weights.get("*", 0.0)) > 0


def resolve(root, url_path):
    """The file inside root that a request path names, or None when it names nothing servable."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
    parts = [p for p in path.split("/") if p not in ("", ".")]
    if any(p == ".." or "\\" in p or "\0" in p for p in parts):
        return None
    full = os.path.realpath(os.path.join(root, *(parts or ["index.html"])))
    if os.path.commonpath([full, root]) != root or not os.path.isfile(full):
        return None
    return full


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."

    def do_GET(self):
        self.respond(send_body=True)

    def do_HEAD(self):
        self.respond(send_body=False)

    def respond(self, send_body):
        full = resolve(self.root, self.path)
        if full is None:
            try:
                self.send_error(404)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser gave up on it (a favicon asked for by a page being closed)
            return
        body, encoding = self.pick_variant(full)
        self.send_response(200)
        self.send_header("Content-Type", MIME.get(os.path.splitext(full)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.path.getsize(body)))
        self.send_header("Cache-Control", cache_control(full))
        self.end_headers()
        if send_body:
            try:
                with open(body, "rb") as f:
                    shutil.copyfileobj(f, self.wfile)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser stopped reading (a reload, a closed tab)

    def pick_variant(self, full):
        """The file to send for full (a precompressed copy when accepted) and its Content-Encoding."""
        weights = encoding_weights(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            if accepts(weights, encoding) and os.path.isfile(full + suffix):
                return full + suffix, encoding
        return full, None

    def log_message(self, fmt, *args):
        pass


def main():
    root = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else ".")
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(root, "index.html")):
        sys.exit(f"serve.py: no index.html in {root} (build it with tools/build-web.sh)")
    Handler.root = root
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler) as httpd:
        port = httpd.server_address[1]  # the one chosen when 0 was asked for
        print(f"Spotlight Run: http://127.0.0.1:{port}/", flush=True)
        httpd.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Builds the web version and gathers the page into build-web/page (or BUILD_DIR/page for
# `tools/build-web.sh BUILD_DIR`): only what the page loads
# (index.html, spotlight-run.HASH.js/.wasm/.data, the manifest, its icons and the service worker made by
# web/make-page.py, and the font fetched on demand), each with a brotli (.br) and a gzip (.gz) copy, so that
# any static server can publish that folder as it is (docs/web.md).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds acorn there
build=${1:-build-web}
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DSR_TESTS=OFF >/dev/null
ninja -C "$build" -j"${SR_JOBS:-4}" spotlight-run

# The installable page: content-hashed names, the manifest and its icons, the service worker
# (web/make-page.py) staged apart, then published below. DejaVuSans.ttf is not loaded with the page: the
# page draws from the atlas in its data file and fetches the font only when a text needs a character
# outside it (engine/render/Font.h).
out=$build/stage
python3 web/make-page.py "$build/game" "$out" >/dev/null
page=$build/page
files=()
for f in "$out"/*; do files+=("$(basename "$f")"); done
mkdir -p "$page"
# Nothing but the page's files and their compressed copies: leftovers of older builds go.
for f in "$page"/* "$page"/.[!.]*; do
  [ -e "$f" ] || continue
  name=$(basename "$f"); keep=0
  for k in "${files[@]}"; do
    case "$name" in "$k" | "$k.br" | "$k.gz") keep=1 ;; esac
  done
  [ "$keep" = 1 ] || rm -rf "$f"
done
# The copies are made before the file itself is replaced, so an interrupted run redoes them.
for f in "${files[@]}"; do
  if cmp -s "$out/$f" "$page/$f" && [ -f "$page/$f.br" ] && [ -f "$page/$f.gz" ]; then continue; fi
  brotli -q 11 -c "$out/$f" >"$page/$f.br.tmp"
  gzip -9 -n -c "$out/$f" >"$page/$f.gz.tmp"
  mv "$page/$f.br.tmp" "$page/$f.br"
  mv "$page/$f.gz.tmp" "$page/$f.gz"
  cp "$out/$f" "$page/$f.tmp"
  mv "$page/$f.tmp" "$page/$f"
done

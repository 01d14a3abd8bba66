#!/usr/bin/env bash
# Builds the web version into build-web/game (index.html, spotlight-run.js/.wasm/.data).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds acorn there
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DSR_TESTS=OFF >/dev/null
ninja -C build-web spotlight-run

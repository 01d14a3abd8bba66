#!/usr/bin/env bash
# The drawn end-to-end test: the windowed game (GLFW, OpenGL ES) built with AddressSanitizer and
# UBSan plays a whole level with the autoplay bot under a virtual display (xvfb-run): gates, follower
# labels that are created, rise and are destroyed, the level-completed panel and the reload into the
# next level, with screenshots on the way. It fails on any sanitizer report, crash or bad exit, when
# the level was not completed or no label was made, or when a screenshot is not a real picture.
#
# The shipped levels place no collectables yet, so the run uses the game's assets with one change,
# through --assets: every normal track tile carries a row of collectables (Collectable/
# CollectableGroup1) on its centre line. Each one the runner takes shows a "+" label on the HUD
# canvas, which merges with the next and is destroyed at the end of a frame.
#
#     tools/drawn-test.sh              # builds build-asan (the asan preset) when needed, then runs
#     SR_ASAN_BUILD=build-x tools/drawn-test.sh    # another sanitizer build folder
#     SR_DRAWN_OUT=shots tools/drawn-test.sh       # keep the screenshots and logs there
#     SR_DRAWN_BUILD=0 ...                         # use the built binary as it is (ctest)
#
# Exit codes: 0 passed, 1 failed, 77 skipped (no xvfb-run or python3 on this machine).
#
# Each screenshot is its own run to that frame: with --screenshot the window runs fixed 1/60 s
# frames, so the same seed replays the same game and the pictures are stills of one playthrough.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${SR_ASAN_BUILD:-$ROOT/build-asan}"
[[ "$BUILD" = /* ]] || BUILD="$ROOT/$BUILD"
SEED="${SR_DRAWN_SEED:-7}"
MODE="${SR_DRAWN_AUTOPLAY:-random}"  # random: good and bad gates, so gain and loss labels
# Frame of each still: "+" labels just after the first gate, the finish stage, and the
# next level's first frames after the reload (the longest run, which covers the whole level).
SHOTS=(${SR_DRAWN_FRAMES:-620 2850 3200})

fail() {
    echo "drawn-test: FAIL: $*" >&2
    exit 1
}

skip() {
    echo "drawn-test: SKIP: $*" >&2
    exit 77
}

command -v xvfb-run > /dev/null || skip "xvfb-run is not installed (Debian package xvfb)"
command -v python3 > /dev/null || skip "python3 is needed to check the screenshots"

# Build (a no-op when up to date). A folder configured without the sanitizers is refused.
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSR_WERROR=ON \
        -DSR_SANITIZE=ON > /dev/null
fi
grep -q '^SR_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt" || fail "$BUILD is not a sanitizer build (SR_SANITIZE=ON)"
grep -q '^SR_HEADLESS_ONLY:BOOL=ON' "$BUILD/CMakeCache.txt" && fail "$BUILD has no window (SR_HEADLESS_ONLY=ON)"
if [[ "${SR_DRAWN_BUILD:-1}" != 0 ]] && ! build_log="$(ninja -C "$BUILD" -j"${SR_JOBS:-2}" spotlight-run 2>&1)"; then
    echo "$build_log" | grep -E -A5 'error|FAILED' | head -n 30 >&2
    fail "build of $BUILD failed"
fi
BIN="$BUILD/game/spotlight-run"
[[ -x "$BIN" ]] || fail "$BIN is not built"

OUT="${SR_DRAWN_OUT:-}"
if [[ -z "$OUT" ]]; then
    OUT="$(mktemp -d)"
    trap 'rm -rf "$OUT"' EXIT
fi
mkdir -p "$OUT"

# Every report stops the run with a non-zero exit (leaks with their own, 23); the logs are also
# searched, so a report that a library swallowed still fails the test.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# GLFW unloads the GL driver (Mesa's GLX library and its software rasteriser) in glfwTerminate,
# before the leak check runs; the driver's live allocations, no longer reachable from its unmapped
# globals, would then be reported as leaks. Preloading the driver pins it in memory, so the leak
# check sees what it sees in any other library. The sanitizer runtime must come first in the list.
PRELOAD=""
glx="$(ldconfig -p 2> /dev/null | awk '/libGLX_mesa\.so\.0 / {print $NF; exit}')"
asan_rt="$(ldd "$BIN" | awk '/libasan\.so/ {print $3; exit}')"
if [[ -n "$glx" && -n "$asan_rt" ]]; then
    PRELOAD="$asan_rt $glx"
    for dri in "$(dirname "$glx")/dri/swrast_dri.so" "$(dirname "$glx")/dri/kms_swrast_dri.so"; do
        if [[ -f "$dri" ]]; then PRELOAD="$PRELOAD $dri"; fi
    done
else
    # Without Mesa's GLX library the driver is unknown: leaks cannot be told apart, so they are not checked.
    echo "drawn-test: no libGLX_mesa found; leak checking off for the window runs" >&2
    export ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}"
fi

# The assets: links to the game's own, but for the tile template, which gains the collectables.
ASSETS="$OUT/assets"
make_assets() {
    local src="$ROOT/assets" e
    rm -rf "$ASSETS"
    mkdir -p "$ASSETS/templates/Tiles"
    for e in "$src"/*; do [[ "$(basename "$e")" == templates ]] || ln -s "$e" "$ASSETS/"; done
    for e in "$src"/templates/*; do [[ "$(basename "$e")" == Tiles ]] || ln -s "$e" "$ASSETS/templates/"; done
    for e in "$src"/templates/Tiles/*; do
        [[ "$(basename "$e")" == TIlePrefab.json ]] || ln -s "$e" "$ASSETS/templates/Tiles/"
    done
    # The root's first "children" list gains the group as its first child.
    sed '0,/"children": \[/s//"children": [ { "template": "Collectable\/CollectableGroup1", "p": [0, 0, 0] },/' \
        "$src/templates/Tiles/TIlePrefab.json" > "$ASSETS/templates/Tiles/TIlePrefab.json"
    grep -q 'Collectable/CollectableGroup1' "$ASSETS/templates/Tiles/TIlePrefab.json" ||
        fail "the tile template has no children list to add collectables to"
}
make_assets

run_to() {
    local frames="$1"
    local dir="$OUT/run-$frames"
    mkdir -p "$dir"
    local rc=0
    # A virtual screen larger than the window, so the framebuffer is exactly 540 x 960.
    xvfb-run -a -s "-screen 0 1024x1024x24" env LD_PRELOAD="$PRELOAD" "$BIN" --autoplay "$MODE" --seed "$SEED" \
        --prefs "$dir/prefs.json" --events "$dir/events.jsonl" --assets "$ASSETS" \
        --size 540x960 --frames "$frames" --screenshot "$OUT/shot-$frames.png" \
        > "$dir/stdout.log" 2> "$dir/stderr.log" || rc=$?
    echo "$rc" > "$dir/rc"
}

start=$SECONDS
pids=()
for f in "${SHOTS[@]}"; do
    run_to "$f" &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done

status=0
for f in "${SHOTS[@]}"; do
    dir="$OUT/run-$f"
    rc="$(cat "$dir/rc")"
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$dir/stderr.log"; then
        echo "drawn-test: sanitizer report in the run to frame $f:" >&2
        grep -m1 -A14 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/stderr.log" >&2 || true
        status=1
    elif [[ "$rc" != 0 ]]; then
        echo "drawn-test: the run to frame $f exited with $rc" >&2
        tail -n 5 "$dir/stderr.log" >&2
        status=1
    fi
done
[[ $status == 0 ]] || fail "see above (logs in $OUT)"

# The longest run must have finished the level: the store holds level 2 and the stream a completion.
last="${SHOTS[-1]}"
grep -q '"state":"LevelCompleted"' "$OUT/run-$last/events.jsonl" ||
    fail "the run to frame $last never completed its level"
gates="$(grep -c '"type":"gate"' "$OUT/run-$last/events.jsonl" || true)"
# Followers change at gates and at collectables: the changes beyond the gates are labels made.
labels=$(($(grep -c '"type":"followers"' "$OUT/run-$last/events.jsonl" || true) - gates))
((labels > 0)) || fail "no collectable was taken, so no label was made and destroyed"

# A real picture: the window's size, many colours, no colour covering nearly all of it.
python3 - "$OUT" "${SHOTS[@]}" << 'EOF' || fail "a screenshot is blank or unreadable"
import struct, sys, zlib
from collections import Counter

def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError("unexpected PNG format")
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows

out, frames = sys.argv[1], sys.argv[2:]
bad = False
for f in frames:
    path = f"{out}/shot-{f}.png"
    w, h, bpp, rows = read_png(path)
    pixels = Counter(r[x:x + 3] for r in rows for x in range(0, len(r), bpp))
    top = pixels.most_common(1)[0][1] / (w * h)
    ok = (w, h) == (540, 960) and len(pixels) >= 200 and top < 0.8
    print(f"drawn-test: shot-{f}.png {w}x{h}, {len(pixels)} colours, most common {top:.0%}"
          f"{'' if ok else '  <- not a real picture'}")
    bad |= not ok
sys.exit(1 if bad else 0)
EOF

echo "drawn-test: OK: ${#SHOTS[@]} runs to frames ${SHOTS[*]} (seed $SEED, autoplay $MODE), level completed," \
    "$gates gates passed, $labels collectables taken (a label each), no sanitizer report," \
    "$((SECONDS - start)) s"
if [[ -n "${SR_DRAWN_OUT:-}" ]]; then echo "drawn-test: screenshots in $OUT"; fi
exit 0

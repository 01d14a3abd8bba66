#!/usr/bin/env bash
# The play recorder end to end: the game runs in a real window under a virtual display (xvfb-run) with
# --record, xdotool taps to start and drags the runner left and right, and the recording is then
# replayed headless (`--input`, nothing about the run on the command line: the recording says its
# seed, size, store and length): both event streams
# must be byte for byte the same, and the play must have reached the game (a "state" event).
#
#     tools/record-window-test.sh [BINARY]     # default: build/game/spotlight-run
#     SR_RECORD_OUT=dir tools/record-window-test.sh   # keep the recording and both streams there
#
# Exit codes: 0 passed, 1 failed, 77 skipped (no xvfb-run or xdotool on this machine).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${1:-$ROOT/build/game/spotlight-run}"
fail() { echo "record-window-test: FAIL: $*" >&2; exit 1; }
skip() { echo "record-window-test: SKIP: $*" >&2; exit 77; }

command -v xvfb-run > /dev/null || skip "xvfb-run is not installed (Debian package xvfb)"
command -v xdotool > /dev/null || skip "xdotool is not installed (Debian package xdotool)"
[[ -x "$BIN" ]] || fail "$BIN is not built"

OUT="${SR_RECORD_OUT:-}"
if [[ -z "$OUT" && "${SR_RECORD_INSIDE:-}" != 1 ]]; then
    OUT="$(mktemp -d)"
    trap 'rm -rf "$OUT"' EXIT
fi
mkdir -p "$OUT"
FRAMES=3000  # about 12 s in Xvfb's window: long enough for the pointer steps below

# Runs inside the virtual display: the game, then the pointer through xdotool (window pixels).
play() {
    "$BIN" --frames $FRAMES --seed 5 --prefs "$OUT/window-store.json" --events "$OUT/window.jsonl" \
        --record "$OUT/recording.json" > "$OUT/window.out" 2>&1 &
    local game=$!
    local window
    window="$(xdotool search --sync --name "Spotlight Run" | head -n 1)"
    sleep 1.5  # the boot screen goes to the menu
    xdotool mousemove --window "$window" 270 600 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 270 600 mousedown 1
    for x in 280 300 320 340 360 380 360 320 280 240 200 160; do
        sleep 0.08
        xdotool mousemove --window "$window" $x 600
    done
    sleep 0.3
    xdotool mouseup 1
    wait $game
}
if [[ "${SR_RECORD_INSIDE:-}" = 1 ]]; then
    play
    exit
fi
SR_RECORD_INSIDE=1 SR_RECORD_OUT="$OUT" xvfb-run -a -s "-screen 0 1024x1200x24" "$0" "$BIN" || fail "the window run failed: $(tail -n 3 "$OUT/window.out")"
[[ -s "$OUT/recording.json" ]] || fail "no recording was written"
grep -q '"action":"down"' "$OUT/recording.json" || fail "the recording holds no press (did xdotool reach the window?)"
grep -q '"type":"state"' "$OUT/window.jsonl" || fail "the play did not start a run"

"$BIN" --headless --input "$OUT/recording.json" --prefs "$OUT/replay-store.json" \
    --events "$OUT/replay.jsonl" > "$OUT/replay.out" 2>&1 || fail "the replay failed: $(tail -n 3 "$OUT/replay.out")"
cmp -s "$OUT/window.jsonl" "$OUT/replay.jsonl" || fail "the replay's stream differs: diff $OUT/window.jsonl $OUT/replay.jsonl"
echo "record-window-test: PASS: $(grep -c . "$OUT/window.jsonl") events the same, window and replay ($(grep -c '"action"' "$OUT/recording.json") pointer steps)"

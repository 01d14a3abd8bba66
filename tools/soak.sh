#!/usr/bin/env bash
# Soak: N levels back to back in one headless process on a sanitizer build (AddressSanitizer with
# LeakSanitizer, and UBSan), with the autoplay bot. Prints the levels played, the sanitizer reports
# and the resident memory over the run (sampled from /proc), and fails on any report or crash.
#
#     tools/soak.sh 1000                     # builds build-asan (the asan preset) when needed
#     SR_ASAN_BUILD=build-x tools/soak.sh 200
#     SR_SOAK_AUTOPLAY=random tools/soak.sh 200   # good and bad gates (default: good)
#
# The runner has no level count of its own: it is bounded by frames. A level takes about 1,800
# frames when the bot keeps clear of the hazards (start delay, run, finish, result panel, reload) and
# up to about 2,900 when hackers hold it and ice makes it slide, so the run is given 2,000 frames a
# level in good mode and 3,200 otherwise: at least N levels are played, and the levels actually ended
# (completed or lost) are counted from the event stream and printed.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
N="${1:-}"
[[ "$N" =~ ^[1-9][0-9]*$ ]] || {
    echo "usage: tools/soak.sh LEVELS" >&2
    exit 2
}
BUILD="${SR_ASAN_BUILD:-$ROOT/build-asan}"
[[ "$BUILD" = /* ]] || BUILD="$ROOT/$BUILD"
SEED="${SR_SOAK_SEED:-1}"
MODE="${SR_SOAK_AUTOPLAY:-good}"
FRAMES_PER_LEVEL=3200
[[ "$MODE" = good ]] && FRAMES_PER_LEVEL=2000
FRAMES=$((N * FRAMES_PER_LEVEL + 150))

if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSR_WERROR=ON \
        -DSR_SANITIZE=ON > /dev/null
fi
grep -q '^SR_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt" || {
    echo "soak: $BUILD is not a sanitizer build (SR_SANITIZE=ON)" >&2
    exit 1
}
ninja -C "$BUILD" -j"${SR_JOBS:-2}" spotlight-run > /dev/null
BIN="$BUILD/game/spotlight-run"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# UBSan goes on after a report so that every report is counted; ASan stops at its first.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=0:print_stacktrace=1"

start=$SECONDS
"$BIN" --headless --autoplay "$MODE" --seed "$SEED" --frames "$FRAMES" --prefs "$WORK/prefs.json" \
    --events "$WORK/events.jsonl" --assets "$ROOT/assets" > "$WORK/stdout.log" 2> "$WORK/stderr.log" &
pid=$!
# Resident memory every half second; the kernel's high-water mark gives the peak.
: > "$WORK/rss"
while kill -0 "$pid" 2> /dev/null; do
    if s="$(grep -E '^Vm(RSS|HWM):' "/proc/$pid/status" 2> /dev/null)"; then
        echo "$((SECONDS - start)) $(echo "$s" | awk '/VmRSS/ {r=$2} /VmHWM/ {h=$2} END {print r, h}')" >> "$WORK/rss"
    fi
    sleep 0.5
done
rc=0
wait "$pid" || rc=$?
elapsed=$((SECONDS - start))

ended="$(grep -cE '"state":"(LevelCompleted|GameOver)"' "$WORK/events.jsonl" 2> /dev/null || true)"
completed="$(grep -c '"state":"LevelCompleted"' "$WORK/events.jsonl" 2> /dev/null || true)"
reports="$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$WORK/stderr.log" || true)"
peak_kb="$(awk '{if ($3 > m) m = $3} END {print m + 0}' "$WORK/rss")"

echo "soak: levels played: ${ended:-0} (${completed:-0} completed) of $N asked, $FRAMES frames, seed $SEED, autoplay $MODE"
echo "soak: sanitizer reports: $reports"
echo "soak: peak resident memory: $((peak_kb / 1024)) MB; time: ${elapsed} s; exit code: $rc"
# The memory curve at tenths of the run: levels run at a steady pace, so tenth k is about level k/10
# of those played.
awk -v n="${ended:-0}" -v t="$elapsed" 'BEGIN {k = 1}
    { while (k <= 10 && $1 >= t * k / 10) { printf "soak:   ~level %5d  resident %4d MB  peak %4d MB\n", n * k / 10, $2 / 1024, $3 / 1024; k++ } }
    END { if (k <= 10 && NR) printf "soak:   ~level %5d  resident %4d MB  peak %4d MB\n", n, $2 / 1024, $3 / 1024 }' "$WORK/rss"
tail -n 1 "$WORK/stdout.log" | cut -c1-300 | sed 's/^/soak: summary: /'

if [[ "$reports" != 0 ]]; then
    grep -m1 -A15 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$WORK/stderr.log" >&2
    exit 1
fi
[[ "$rc" == 0 ]] || {
    tail -n 5 "$WORK/stderr.log" >&2
    exit 1
}
((${ended:-0} >= N)) || {
    echo "soak: fewer levels than asked were played" >&2
    exit 1
}

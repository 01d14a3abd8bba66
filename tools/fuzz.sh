#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*Fuzz.cpp) with clang, AddressSanitizer and UBSan, and runs each
# for a given time, seeded with the files that fuzz/seeds.txt names (mostly under assets/).
# Usage: tools/fuzz.sh [SECONDS per target, default 300] [TARGET...]   (no targets: every one)
# A crash, hang, leak or sanitizer report stops that target; the input that caused it is saved in
# fuzz/findings/TARGET/ and the script exits 1 once all targets ran. Once the fault is fixed, move the
# input to fuzz/regressions/TARGET/: every ctest run replays it (see fuzz/CMakeLists.txt). The growing corpus stays in
# build-fuzz/corpus/TARGET/, so later runs start where earlier ones ended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 1; }
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSR_FUZZ=ON -DSR_TESTS=OFF \
      -DSR_HEADLESS_ONLY=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*Fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
ninja -C build-fuzz "${targets[@]}" >/dev/null
failed=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t findings=fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  seeds=$(awk -v t="$t" '$1 == t { $1 = ""; print }' fuzz/seeds.txt)
  [ -d "fuzz/regressions/$t" ] && seeds="$seeds fuzz/regressions/$t"
  for s in $seeds; do
    [ -e "$s" ] && find "$s" -type f -size -64k -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
  done
  log=build-fuzz/$t.log
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     "build-fuzz/fuzz/$t" "$corpus" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "$t: clean, $runs runs in ${seconds} s (corpus $(ls "$corpus" | wc -l) files)"
  else
    failed=1
    echo "$t: FOUND A PROBLEM, see $log and $findings/" >&2
    grep -m3 -E 'ERROR|runtime error|deadly signal|timeout' "$log" >&2 || true
  fi
done
exit $failed

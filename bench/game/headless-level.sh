#!/usr/bin/env bash
# The phases of one headless level as the player's process pays them: the start-up (the process to the
# end of its first frame, and on to the menu of "Main", after the boot scene's 121 frames), the whole
# level (the autoplay bot taking the good gates, seed 7, to the level-completed state) and the
# process's peak memory (maximum resident set). Each binary given is
# run in turn, round after round, so a shared machine's load falls on all of them alike; the medians
# are printed. With SR_CALLGRIND=1 the instructions of each phase are counted once per binary as well
# (valgrind's callgrind: steadier than the clock on a busy machine).
#
#   bench/game/headless-level.sh [ROUNDS] BINARY...
#   bench/game/headless-level.sh 5 build-before/game/spotlight-run build-bench/game/spotlight-run
set -euo pipefail
rounds=5
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  rounds=$1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [ROUNDS] BINARY..." >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run BINARY ARGS...: prints "seconds kilobytes" of one run with a fresh store.
run() {
  local bin=$1
  shift
  rm -f "$scratch"/prefs.json "$scratch"/analytics.jsonl
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$bin" --headless --seed 7 --prefs "$scratch/prefs.json" "$@" \
    >/dev/null 2>&1
  cat "$scratch/time"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for ((r = 1; r <= rounds; r++)); do
  for i in $(seq 1 $#); do
    bin=${!i}
    run "$bin" --frames 1 >>"$scratch/start-$i"
    run "$bin" --until-state Starting >>"$scratch/menu-$i"
    run "$bin" --autoplay good --until-state LevelCompleted >>"$scratch/level-$i"
  done
done

printf '%-44s %10s %10s %10s %12s\n' binary "frame 1 s" "menu s" "level s" "peak RSS KB"
for i in $(seq 1 $#); do
  start=$(cut -d' ' -f1 "$scratch/start-$i" | median)
  menu=$(cut -d' ' -f1 "$scratch/menu-$i" | median)
  level=$(cut -d' ' -f1 "$scratch/level-$i" | median)
  rss=$(cut -d' ' -f2 "$scratch/level-$i" | median)
  printf '%-44s %10s %10s %10s %12s\n' "${!i}" "$start" "$menu" "$level" "$rss"
done

if [ "${SR_CALLGRIND:-0}" = 1 ]; then
  printf '\n%-44s %14s %14s %14s\n' binary "frame 1 Ir" "menu Ir" "level Ir"
  for i in $(seq 1 $#); do
    bin=${!i}
    counts=()
    for phase in "--frames 1" "--until-state Starting" "--autoplay good --until-state LevelCompleted"; do
      rm -f "$scratch"/prefs.json "$scratch"/analytics.jsonl "$scratch"/cg.out
      # shellcheck disable=SC2086
      valgrind --tool=callgrind --callgrind-out-file="$scratch/cg.out" "$bin" --headless --seed 7 \
        --prefs "$scratch/prefs.json" $phase >/dev/null 2>"$scratch/cg.log"
      counts+=("$(grep -o 'Collected : [0-9]*' "$scratch/cg.log" | grep -o '[0-9]*$')")
    done
    printf '%-44s %14s %14s %14s\n' "$bin" "${counts[0]}" "${counts[1]}" "${counts[2]}"
  done
fi

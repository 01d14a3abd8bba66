#!/usr/bin/env python3
"""Plays levels of the level plan headless with the game's bots and prints what each player made of them.

    tools/level-sweep.py                          # levels 1..50, seeds 1..20, the thumb bot
    tools/level-sweep.py --levels 1-30 --seeds 5 --players thumb,still,bad
    tools/level-sweep.py --binary build/game/spotlight-run --assets assets -j 4

Each run is `spotlight-run --headless --level N --seed S` with a store of its own in a scratch folder
(--level leaves the store alone anyway), until the level is completed or lost. Players: `thumb`, `good`,
`bad`, `random` are the autoplay bots; `still` taps once to start and never steers. For every level the
table gives, per player, the share of runs that completed it, the mean time from the start of play to
the end of the level, and the share of gates passed on their good side. Exit code 1 when a thumb run
failed a level (the plan must never be impossible for a person-like player).
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def span(text):
    a, _, b = text.partition("-")
    return list(range(int(a), int(b or a) + 1))


def play(binary, assets, scratch, level, seed, player):
    tag = f"{level}-{seed}-{player}"
    events = os.path.join(scratch, f"e-{tag}.jsonl")
    args = [binary, "--headless", "--level", str(level), "--seed", str(seed), "--prefs",
            os.path.join(scratch, f"p-{tag}.json"), "--events", events, "--until-state", "LevelCompleted",
            "--frames", "20000"]
    if assets:
        args += ["--assets", assets]
    if player == "still":
        script = os.path.join(scratch, f"i-{tag}.json")
        with open(script, "w") as f:
            json.dump([{"frame": 200, "action": "down", "x": 270, "y": 300},
                       {"frame": 202, "action": "up", "x": 270, "y": 300}], f)
        args += ["--input", script]
    else:
        args += ["--autoplay", player]
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.strip()}")
    start = end = None
    outcome = "none"
    gates = good = 0
    with open(events) as f:
        for line in f:
            e = json.loads(line)
            if e["type"] == "state" and e.get("state") == "Playing" and start is None:
                start = e["frame"]
            elif e["type"] == "state" and e.get("state") in ("LevelCompleted", "GameOver") and end is None:
                end, outcome = e["frame"], e["state"]
            elif e["type"] == "gate":
                gates += 1
                good += 1 if e.get("good") else 0
    for name in os.listdir(scratch):
        if name.endswith(tag + ".json") or name.endswith(tag + ".jsonl"):
            os.remove(os.path.join(scratch, name))
    seconds = (end - start) / 60 if start is not None and end is not None else None
    return level, seed, player, outcome, seconds, gates, good


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "game", "spotlight-run"))
    ap.add_argument("--assets", default="", help="assets folder (default: the binary's)")
    ap.add_argument("--levels", default="1-50")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--players", default="thumb")
    ap.add_argument("-j", type=int, default=4)
    opts = ap.parse_args()
    levels, players = span(opts.levels), opts.players.split(",")
    runs = [(l, s, p) for l in levels for s in range(1, opts.seeds + 1) for p in players]
    results = {}
    with tempfile.TemporaryDirectory(prefix="level-sweep-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(opts.j) as pool:
            for r in pool.map(lambda a: play(opts.binary, opts.assets, scratch, *a), runs):
                results.setdefault((r[0], r[2]), []).append(r)
    head = "level " + "".join(f"| {p:>6} done   time  good " for p in players)
    print(head)
    failed_thumb = []
    totals = {p: [0, 0, 0.0, 0, 0] for p in players}  # done, runs, seconds of completed, gates, good
    for l in levels:
        row = f"{l:5d} "
        for p in players:
            rs = results[(l, p)]
            done = [r for r in rs if r[3] == "LevelCompleted"]
            secs = [r[4] for r in done]
            gates, good = sum(r[5] for r in rs), sum(r[6] for r in rs)
            t = totals[p]
            t[0] += len(done); t[1] += len(rs); t[2] += sum(secs); t[3] += gates; t[4] += good
            mean = f"{sum(secs) / len(secs):6.1f}" if secs else "     -"
            share = f"{good / gates:5.2f}" if gates else "    -"
            row += f"| {len(done):3d}/{len(rs):<3d} {mean} s {share} "
            if p == "thumb":
                failed_thumb += [(r[0], r[1], r[3]) for r in rs if r[3] != "LevelCompleted"]
        print(row)
    row = "  all "
    for p in players:
        d, n, s, g, gg = totals[p]
        row += f"| {d / n:7.1%} {s / d if d else 0:6.1f} s {gg / g if g else 0:5.2f} "
    print(row)
    for level, seed, outcome in failed_thumb:
        print(f"thumb did not complete level {level} (seed {seed}): {outcome}")
    return 1 if failed_thumb else 0


if __name__ == "__main__":
    sys.exit(main())

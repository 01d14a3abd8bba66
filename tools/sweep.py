#!/usr/bin/env python3
"""Headless sweeps of the game's players over seeds, as a Markdown table (docs/playing.md).

    tools/sweep.py [--binary build/game/spotlight-run] [--seeds 20] [--fps 60] [PLAYER ...]

PLAYER is `still` (taps to start each level and never steers), or an autoplay mode (good, bad, random,
thumb). Each seed plays ten minutes of game time from a fresh store; a fall ends that seed's run (the
game-over card waits for a tap). Columns: good and bad gates taken, falls off the track, levels started
and completed, and the followers gained (the store's total at the end; it starts at 0).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile


def still_script(path, seconds=600):
    # A tap in the middle of the screen every 3 s: it starts each level and never moves sideways.
    steps = []
    for t in range(1, seconds, 3):
        steps.append({"t": t, "action": "down", "x": 270, "y": 336})
        steps.append({"t": t + 0.1, "action": "up", "x": 270, "y": 336})
    with open(path, "w") as f:
        json.dump(steps, f)


def play(binary, player, seed, fps, folder):
    prefs = os.path.join(folder, f"{player}-{seed}.prefs.json")
    events = os.path.join(folder, f"{player}-{seed}.jsonl")
    args = [binary, "--headless", "--seed", str(seed), "--prefs", prefs, "--events", events]
    if fps != 60:
        args += ["--fps", str(fps)]
    if player == "still":
        script = os.path.join(folder, "still.json")
        if not os.path.exists(script):
            still_script(script)
        args += ["--input", script, "--frames", str(600 * fps)]
    else:
        args += ["--autoplay", player, "--frames", str(600 * fps)]
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    summary = json.loads(out.strip().splitlines()[-1])
    row = {"good": 0, "bad": 0, "falls": 0, "started": 0, "completed": 0}
    with open(events) as f:
        for line in f:
            e = json.loads(line)
            if e["type"] == "gate":
                row["good" if e["good"] else "bad"] += 1
            elif e["type"] == "state" and e["from"] == "Starting" and e["state"] == "Playing":
                row["started"] += 1
            elif e["type"] == "state" and e["from"] == "Playing" and e["state"] == "LevelCompleted":
                row["completed"] += 1
            elif e["type"] == "state" and e["from"] == "Playing" and e["state"] == "GameOver":
                row["falls"] += 1
    row["followers"] = summary.get("followersTotal", 0)
    return row


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default="build/game/spotlight-run")
    p.add_argument("--seeds", type=int, default=20)
    p.add_argument("--fps", type=int, default=60)
    p.add_argument("players", nargs="*", default=["still", "bad", "good", "thumb"])
    a = p.parse_args()
    print("| player | good gates | bad gates | falls | levels started | levels completed | followers gained |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        for player in a.players:
            total = {"good": 0, "bad": 0, "falls": 0, "started": 0, "completed": 0, "followers": 0}
            for seed in range(1, a.seeds + 1):
                row = play(a.binary, player, seed, a.fps, folder)
                for k in total:
                    total[k] += row[k]
            print(f"| {player} | {total['good']} | {total['bad']} | {total['falls']} | {total['started']} "
                  f"| {total['completed']} | {total['followers']:,} |")
            sys.stdout.flush()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Screenshots of the screen test's moments in a real window (xvfb-run), for docs/screenshots/screens:
the menu, play, the level card, the game-over card, the pause panel, the player's settings and the
developer panel, at the phone sizes, a landscape window and a phone with a 47 px notch inset.

Usage: xvfb-run -a -s "-screen 0 1400x1000x24" tools/screens-shots.py build/game/spotlight-run OUTDIR
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "screens"))
import screens  # noqa: E402

binary, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
CASES = [((360, 640), None), ((390, 844), None), ((412, 915), None), ((1200, 700), None), ((390, 844), (47, 0, 34, 0))]
if len(sys.argv) > 3:  # one size only: WxH[,inset]
    CASES = [c for c in CASES if "%dx%d%s" % (c[0] + (",inset" if c[1] else "",)) == sys.argv[3]]


def shot(name, size, insets, frames, args=(), inputs=None):
    work = tempfile.mkdtemp(prefix="sr-shot-")
    cmd = [binary, "--seed", "1", "--size", "%dx%d" % size, "--prefs", os.path.join(work, "prefs.json"),
           "--frames", str(frames), "--screenshot", os.path.join(out, name + ".png")] + list(args)
    if insets:
        cmd += ["--insets", ",".join(map(str, insets))]
    if inputs:
        path = os.path.join(work, "input.json")
        with open(path, "w") as f:
            import json
            json.dump(inputs, f)
        cmd += ["--input", path]
    subprocess.run(cmd, check=True, capture_output=True)


for size, insets in CASES:
    w, h = size
    tag = "%dx%d%s" % (w, h, "-inset47" if insets else "")
    menu, _, _ = screens.run(binary, size, [], frames=200, insets=insets)
    play, _, _ = screens.run(binary, size, ["--autoplay", "good"], frames=900, insets=insets)
    shot(tag + "-play", size, insets, 900, ["--autoplay", "good"])
    _, ev, _ = screens.run(binary, size, ["--autoplay", "good"], until="LevelCompleted", insets=insets)
    done = next(e["frame"] for e in ev if e["type"] == "state" and e["state"] == "LevelCompleted")
    shot(tag + "-level-card", size, insets, done + 300, ["--autoplay", "good"])
    fall = [{"frame": 150, "action": "down", "x": w * 0.75, "y": h * 0.8},
            {"frame": 170, "action": "move", "x": w * 2, "y": h * 0.8}]
    _, ev, _ = screens.run(binary, size, [], until="GameOver", inputs=fall, insets=insets)
    over = next(e["frame"] for e in ev if e["type"] == "state" and e["state"] == "GameOver")
    shot(tag + "-game-over", size, insets, over + 150,
         inputs=fall + [{"frame": over + 10, "action": "up", "x": w * 2, "y": h * 0.8}])
    pause = screens.centre(play, "/Canvas/Hud/PauseButton")
    shot(tag + "-pause", size, insets, 460, inputs=screens.tap(150, (w / 2, h / 2)) + screens.tap(420, pause))
    gear = screens.centre(menu, "/Canvas/Menu/SettingsButton")
    shot(tag + "-settings", size, insets, 240, inputs=screens.tap(200, gear))
    shot(tag + "-menu", size, insets, 200)
    dev_menu, _, _ = screens.run(binary, size, ["--dev"], frames=200, insets=insets)
    dev = screens.centre(dev_menu, "/Canvas/Menu/DevButton")
    shot(tag + "-developer", size, insets, 240, ["--dev"], inputs=screens.tap(200, dev))
    print(tag, "done")

"""Runs the game headless at phone sizes and checks the UI dumps (shared by the screen test and tools)."""
import json
import os
import subprocess
import tempfile

READABLE_CSS_PX = 6  # texts smaller than this (far gate titles) are not read, only seen
TAP_CSS_PX = 44
EDGE_PX = 8
TEXT_KINDS = ("text", "world label")
TITLE_PRIORITY = 2  # the layout priority of gate titles
GIVE_WAY_TO_TITLES = ("/Canvas/Hud/Board/", "/Canvas/Hud/Live")  # the HUD panels that hide for them
ROUNDED = 0.9  # a 1-pixel crossing as the layout saw it, from the dump's rectangles rounded to 0.1 px


def run(binary, size, args, frames=None, until=None, insets=None, prefs=None, inputs=None, workdir=None):
    """One headless run; returns (dump, events, summary)."""
    workdir = workdir or tempfile.mkdtemp(prefix="sr-screens-")
    dump = os.path.join(workdir, "dump.json")
    events = os.path.join(workdir, "events.jsonl")
    cmd = [binary, "--headless", "--seed", "1", "--size", "%dx%d" % size, "--ui-dump", dump, "--events", events,
           "--prefs", prefs or os.path.join(workdir, "prefs.json")]
    if frames:
        cmd += ["--frames", str(frames)]
    if until:
        cmd += ["--until-state", until]
    if insets:
        cmd += ["--insets", ",".join(str(i) for i in insets)]
    if inputs:
        path = os.path.join(workdir, "input.json")
        with open(path, "w") as f:
            json.dump(inputs, f)
        cmd += ["--input", path]
    out = subprocess.run(cmd + list(args), capture_output=True, text=True, check=True).stdout
    summary = json.loads(out.strip().splitlines()[-1])
    with open(dump) as f:
        d = json.load(f)
    with open(events) as f:
        ev = [json.loads(line) for line in f if line.strip()]
    return d, ev, summary


def overlap(a, b, more_than=1):
    """Two rectangles share more than `more_than` pixels each way (as the game's label layout counts)."""
    ax, ay, aw, ah = a["x"], a["y"], a["width"], a["height"]
    bx, by, bw, bh = b["x"], b["y"], b["width"], b["height"]
    return min(ax + aw, bx + bw) - max(ax, bx) > more_than and min(ay + ah, by + bh) - max(ay, by) > more_than


def readable(e, ratio):
    return e["kind"] in TEXT_KINDS and e["rect"]["height"] / ratio >= READABLE_CSS_PX and e["text"].strip()


def faults(dump, targets=True):
    """Overlapping readable texts, small or edge-hugging tap targets (unless `targets` is false: the
    developer panel's dense rows), a small image drawn over a text, controls inside the safe-area
    inset, and during play a gate title
    hidden under the rivals board or the live bar instead of the panel giving way."""
    out = []
    ratio = dump["screen"]["pixelRatio"]
    w, h = dump["screen"]["width"], dump["screen"]["height"]
    safe = dump["screen"]["safeArea"]
    texts = [e for e in dump["elements"] if readable(e, ratio)]
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if overlap(a["rect"], b["rect"]):
                out.append("text on text: %s %r and %s %r" % (a["path"], a["text"], b["path"], b["text"]))
    # A small screen image drawn after a text (over it) must not cross it: the tutorial hand on a
    # caption. Panels, cards and backdrops (a quarter of the screen or more) cover on purpose, and the
    # parts of one widget (a hand and its touch mark) go together.
    # A backdrop (an image over nearly all the screen) puts what was drawn before it behind.
    screen = [e for e in dump["elements"] if e["kind"] != "world label"]
    for i, t in enumerate(screen):
        if not readable(t, ratio):
            continue
        for img in screen[i + 1:]:
            r = img["rect"]
            if img["kind"] == "image" and r["width"] * r["height"] >= 0.9 * w * h:
                break
            if (img["kind"] == "image" and r["width"] * r["height"] < 0.25 * w * h
                    and not t["path"].startswith(img["path"].rsplit("/", 1)[0] + "/") and overlap(t["rect"], r)):
                out.append("image on text: %s over %s %r" % (img["path"], t["path"], t["text"]))
    if dump.get("state") == "Playing":
        # The corner panels (the rivals board, the live bar) make way for a gate title, never it for them.
        # A title that also lies under the rest of the HUD (the counter) gives way to that.
        panels = [e for e in screen if e["path"].startswith(GIVE_WAY_TO_TITLES)]
        fixed = [e for e in screen if not e["path"].startswith(GIVE_WAY_TO_TITLES)]
        for t in dump.get("yielded", []):
            if (t.get("priority", 0) < TITLE_PRIORITY or not readable(t, ratio)
                    or any(overlap(t["rect"], e["rect"], ROUNDED) for e in fixed)):
                continue
            out += ["gate title under the HUD: %s %r under %s" % (t["path"], t["text"], e["path"])
                    for e in panels if overlap(t["rect"], e["rect"])]
    for e in dump["elements"]:
        if not e["taps"]:
            continue
        r = e["rect"]
        if targets and (r["width"] / ratio < TAP_CSS_PX - 0.5 or r["height"] / ratio < TAP_CSS_PX - 0.5):
            out.append("small target: %s %.1fx%.1f CSS px" % (e["path"], r["width"] / ratio, r["height"] / ratio))
        if r["x"] < EDGE_PX or r["y"] < EDGE_PX or r["x"] + r["width"] > w - EDGE_PX or r["y"] + r["height"] > h - EDGE_PX:
            out.append("target at the edge: %s %s" % (e["path"], r))
        if (r["x"] < safe["x"] or r["y"] < safe["y"] or r["x"] + r["width"] > safe["x"] + safe["width"] + 0.05
                or r["y"] + r["height"] > safe["y"] + safe["height"] + 0.05):
            out.append("control in the inset: %s %s" % (e["path"], r))
    return out


def short_number(n):
    """The game's short form of a follower count (rounded to the tenth it shows)."""
    if n <= 0:
        return "0"
    if n < 1000:
        return str(n)
    for unit, suffix, limit in ((1000, "k", 10**7), (10**6, "m", 10**10), (10**9, "b", None)):
        if limit is None or n * 10 + unit // 2 < limit:
            tenths = (n * 10 + unit // 2) // unit
            whole, d = divmod(tenths, 10)
            return str(whole) + ("." + str(d) if d else "") + suffix


def centre(dump, path):
    """The centre of an element in the input script's frame (pixels from the bottom-left)."""
    for e in dump["elements"]:
        if e["path"] == path:
            r = e["rect"]
            return r["x"] + r["width"] / 2, dump["screen"]["height"] - (r["y"] + r["height"] / 2)
    raise LookupError("%s is not on the screen" % path)


def tap(frame, at):
    return [{"frame": frame, "action": "down", "x": at[0], "y": at[1]},
            {"frame": frame + 2, "action": "up", "x": at[0], "y": at[1]}]


def text_of(dump, path):
    for e in dump["elements"]:
        if e["path"] == path:
            return e["text"]
    return None


def board_caption(dump, under):
    """The caption of the result board shown under a card's path."""
    for e in dump["elements"]:
        if e["path"].startswith(under + "/") and e["path"].endswith("/Ranking/Caption"):
            return e["text"]
    return None


def player_row(dump, under, name):
    """The figure on the row of the player called `name` of the board under `under` (a result card's
    ranking, or the HUD board; rows read "place. name")."""
    rows = {}
    for e in dump["elements"]:
        if e["path"].startswith(under + "/") and ("/Ranking/Rows/" in e["path"] or under.endswith("/Board")):
            row, part = e["path"].rsplit("/", 1)
            rows.setdefault(row, {})[part] = e["text"]
    for row in rows.values():
        if row.get("Name", "").split(". ", 1)[-1] == name:
            return row.get("Score")
    return None


def read_number(text):
    """(value, half its last shown digit) of a figure as the screens write it: "590k", "1.2m", "0"."""
    units = {"k": 1000, "m": 10**6, "b": 10**9}
    unit = units.get(text[-1:], 1)
    digits = text[:-1] if text[-1:] in units else text
    decimals = len(digits.split(".", 1)[1]) if "." in digits else 0
    return float(digits) * unit, 0.5 * unit / 10**decimals

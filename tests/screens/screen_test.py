#!/usr/bin/env python3
"""The screen test: seeded levels run headless at phone sizes (and a landscape window, and with a
notch's safe-area insets), UI dumps taken during play, on the level-completed card after its count-up,
on the game-over card and on each panel. Fails on two visible texts that overlap (world labels and the
gates' emoji included), a small image over a text (the tutorial hand), a gate title hidden under the
rivals board or the live bar, a tap target under 44 CSS px or within 8 px of the edge (the developer
panel's too), a control inside the safe-area inset, and a follower figure that is not the stored
figure it names or is not labelled as this level's.

Usage: screen_test.py BINARY
"""
import concurrent.futures
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screens  # noqa: E402

BINARY = None
SIZES = [(360, 640), (390, 844), (412, 915), (1200, 700)]
INSETS = [None, (47, 0, 34, 0)]
PLAY_FRAMES = [300, 500, 700, 900, 1100, 1290, 1300, 1500]  # at 1290 a comment slides into the feed


def moments(size, insets):
    """(name, dump, summary) of every moment at one size."""
    w, h = size
    out = []

    def go(name, *args, **kw):
        d, ev, s = screens.run(BINARY, size, args, insets=insets, **kw)
        out.append((name, d, ev, s))
        return d, ev, s

    menu, _, _ = go("menu", frames=200)
    for f in PLAY_FRAMES:
        play, _, _ = go("play at frame %d" % f, "--autoplay", "good", frames=f)
    # The level card after its count-up (the frame it opened, from a first run).
    _, ev, _ = screens.run(BINARY, size, ["--autoplay", "good"], until="LevelCompleted", insets=insets)
    done = next(e["frame"] for e in ev if e["type"] == "state" and e["state"] == "LevelCompleted")
    go("level card", "--autoplay", "good", frames=done + 300)
    # The game-over card: hold the runner to the right until she walks off the track.
    fall = [{"frame": 150, "action": "down", "x": w * 0.75, "y": h * 0.8},
            {"frame": 170, "action": "move", "x": w * 2, "y": h * 0.8}]
    _, ev, _ = screens.run(BINARY, size, [], until="GameOver", inputs=fall, insets=insets)
    over = next(e["frame"] for e in ev if e["type"] == "state" and e["state"] == "GameOver")
    go("game-over card", frames=over + 150, inputs=fall + [{"frame": over + 10, "action": "up", "x": w * 2,
                                                            "y": h * 0.8}])
    # The game-over card after a gain: a saved total, the first gate's good side, then off the track, so
    # the saved total, the level's gain and the counter's total before the fall all differ.
    gain = [{"frame": 150, "action": "down", "x": w * 0.5, "y": h * 0.8},
            {"frame": 170, "action": "move", "x": w * 0.385, "y": h * 0.8},
            {"frame": 1150, "action": "move", "x": w * 2, "y": h * 0.8}]
    saved = {"Followers": 590000, "Level": 2, "Best": 10**8}  # a best above any gain: no new-best screen

    def saved_prefs():
        path = os.path.join(tempfile.mkdtemp(prefix="sr-screens-"), "prefs.json")
        with open(path, "w") as f:
            json.dump(saved, f)
        return path

    _, ev, _ = screens.run(BINARY, size, [], until="GameOver", inputs=gain, insets=insets, prefs=saved_prefs())
    over = next(e["frame"] for e in ev if e["type"] == "state" and e["state"] == "GameOver")
    go("game-over card after a gain", frames=over + 150, inputs=gain, prefs=saved_prefs())
    # The pause panel: a tap starts the run, then the HUD's pause button (the bot would take the taps).
    pause = screens.centre(play, "/Canvas/Hud/PauseButton")
    go("pause panel", frames=460, inputs=screens.tap(150, (w / 2, h / 2)) + screens.tap(420, pause))
    # The player's settings from the menu's gear, and the developer panel (--dev only).
    gear = screens.centre(menu, "/Canvas/Menu/SettingsButton")
    go("settings panel", frames=240, inputs=screens.tap(200, gear))
    dev_menu, _, _ = screens.run(BINARY, size, ["--dev"], frames=200, insets=insets)
    dev = screens.centre(dev_menu, "/Canvas/Menu/DevButton")
    panel, _, _ = go("developer panel", "--dev", frames=240, inputs=screens.tap(200, dev))
    skins = screens.centre(panel, "/Canvas/Settings/Panel/Card/Rows/PlayerSkinIdx/Dropdown")
    go("developer panel's open list", "--dev", frames=300, inputs=screens.tap(200, dev) + screens.tap(250, skins))
    return out


class Screens(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cases = [(size, insets) for size in SIZES for insets in INSETS]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            cls.results = dict(zip(cases, pool.map(lambda c: moments(*c), cases)))

    def each(self):
        for (size, insets), found in self.results.items():
            for name, dump, events, summary in found:
                yield "%dx%d%s, %s" % (size + (" with insets %s" % (insets,) if insets else "", name)), \
                    dump, events, summary

    def test_no_text_on_text_small_target_or_control_in_the_inset(self):
        problems = []
        for label, dump, _, _ in self.each():
            problems += ["%s: %s" % (label, f) for f in screens.faults(dump)]
        self.assertEqual(problems, [], "\n".join(problems))

    def test_every_moment_shows_what_it_names(self):
        states = {"menu": "Starting", "level card": "LevelCompleted", "game-over card": "GameOver",
                  "game-over card after a gain": "GameOver",
                  "pause panel": "Pause", "settings panel": "Settings", "developer panel": "Settings",
                  "developer panel's open list": "Settings"}
        for label, dump, _, _ in self.each():
            name = label.rsplit(", ", 1)[1]
            self.assertEqual(dump["state"], states.get(name, "Playing"), label)

    def test_card_figures_are_the_stored_figures(self):
        # Each follower figure on a card is the stored figure its label names: the card's total is the
        # saved total, the board's row for the player is her followers of this level, under a caption
        # that says so (after a fall the two differ, and the counter showed a third just before).
        for label, dump, events, summary in self.each():
            stored = summary["prefs"].get("Followers", 0)
            if label.endswith("level card"):
                self.assertEqual(screens.text_of(dump, "/Canvas/LevelCompleted/Total/Value"),
                                 screens.short_number(stored), label)
                board = "/Canvas/LevelCompleted"
            elif "game-over card" in label:
                panel = next((p for p in ("/Canvas/GameOverComplete", "/Canvas/GameOverUnCompleted")
                              if screens.text_of(dump, p + "/Followers") is not None), None)
                self.assertIsNotNone(panel, "%s: no game-over panel (a new best?)" % label)
                self.assertEqual(screens.text_of(dump, panel + "/FollowersCaption"), "TOTAL FOLLOWERS", label)
                self.assertEqual(screens.text_of(dump, panel + "/Followers"), screens.short_number(stored), label)
                board = panel
            else:
                continue
            self.assertEqual(screens.board_caption(dump, board), "FOLLOWERS THIS LEVEL", label)
            row = screens.player_row(dump, board, summary["prefs"].get("PlayerName", "Player"))
            shown, precision = screens.read_number(row)
            self.assertLessEqual(abs(shown - max(0, summary["followers"])), precision, "%s: %r" % (label, row))
        # During play the HUD board's figures are this level's gains beside the counter's total: a caption
        # says which is which, and the player's row is her gain.
        boards = 0
        for label, dump, events, summary in self.each():
            if dump["state"] != "Playing":
                continue
            row = screens.player_row(dump, "/Canvas/Hud/Board", summary["prefs"].get("PlayerName", "Player"))
            if row is None:
                continue
            boards += 1
            self.assertEqual(screens.text_of(dump, "/Canvas/Hud/Board/Caption"), "FOLLOWERS THIS LEVEL", label)
            shown, precision = screens.read_number(row)
            self.assertLessEqual(abs(shown - max(0, summary["followers"])), precision, "%s: %r" % (label, row))
        self.assertGreater(boards, 0, "some moment of play shows the HUD board")
        gained = [s for label, _, _, s in self.each() if label.endswith("game-over card after a gain")]
        self.assertTrue(gained and all(0 < s["followers"] < s["followersTotal"] for s in gained),
                        "the gain case gains before it falls")

    def test_the_developer_panel_needs_dev(self):
        for label, dump, _, _ in self.each():
            if label.endswith("menu"):
                self.assertIsNone(screens.text_of(dump, "/Canvas/Menu/DevButton"), label)


class ShortForm(unittest.TestCase):
    def test_the_test_rounds_as_the_game_does(self):
        for n, text in [(999, "999"), (1050, "1.1k"), (599950, "600k"), (999950, "1m"), (1199999, "1.2m")]:
            self.assertEqual(screens.short_number(n), text)

    def test_a_shown_figure_reads_back_with_its_precision(self):
        for text, value, precision in [("0", 0, 0.5), ("0k", 0, 500), ("590k", 590000, 500), ("1.2m", 1.2e6, 5e4),
                                       ("200.5k", 200500, 50)]:
            self.assertEqual(screens.read_number(text), (value, precision), text)


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2)

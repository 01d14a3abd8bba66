#!/usr/bin/env python3
"""Tests of tools/format-assets, run through its command line on files in a temporary folder."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "format-assets")


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class FormatAssets(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def formatted(self, text):
        path = self.write("a.json", text)
        r = run(path)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(path, encoding="utf-8") as f:
            out = f.read()
        again = run("--check", path)
        self.assertEqual(again.returncode, 0, "formatting twice changes the file again:\n" + out)
        return out

    def test_layout(self):
        long_names = ", ".join(f'"/Runner/Girl/Model{i}/Hips/Chest/Head"' for i in range(4))
        cases = [
            ("vectors on one line", '{"p":[\n0,\n0.5,\n0\n],"s":2}', '{ "p": [0, 0.5, 0], "s": 2 }\n'),
            (
                "object of plain values and vectors inline, list of objects one per line",
                '{"components":[{"type":"MeshFilter","mesh":"Cube"},{"type":"MeshRenderer","color":[1,0.5,0]}]}',
                textwrap.dedent("""\
                    {
                      "components": [
                        { "type": "MeshFilter", "mesh": "Cube" },
                        { "type": "MeshRenderer", "color": [1, 0.5, 0] }
                      ]
                    }
                    """),
            ),
            (
                "keys by nested objects expand",
                '{"overrides":{"Hips/Pelvis":{"s":1.2}}}',
                '{\n  "overrides": {\n    "Hips/Pelvis": { "s": 1.2 }\n  }\n}\n',
            ),
            ("lists of lists one inner list per line", "[[0,1],[2,3]]", "[\n  [0, 1],\n  [2, 3]\n]\n"),
            ("empty containers", '{"a":[],"b":{}}', '{ "a": [], "b": {} }\n'),
            (
                "a text list too long for one line goes one per line",
                '{"models":[' + long_names + "]}",
                '{\n  "models": [\n'
                + ",\n".join(f'    "/Runner/Girl/Model{i}/Hips/Chest/Head"' for i in range(4))
                + "\n  ]\n}\n",
            ),
            (
                "numbers and texts keep their spelling",
                '{"a":[1.0,-0.0,1e-3,0.50],"t":"x\\"y // not a comment"}',
                '{ "a": [1.0, -0.0, 1e-3, 0.50], "t": "x\\"y // not a comment" }\n',
            ),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.formatted(text), expected)

    def test_long_number_lists_are_packed_within_the_width(self):
        numbers = [str(1000 + i) for i in range(60)]
        out = self.formatted('{"keys":[' + ",".join(numbers) + "]}")
        lines = out.splitlines()
        self.assertEqual(lines[1], '  "keys": [')
        body = lines[2:-2]
        self.assertGreater(len(body), 1)
        self.assertLess(len(body), 10, "numbers share lines")
        self.assertTrue(all(len(line) <= 110 for line in lines))
        self.assertEqual(" ".join(line.strip() for line in body), ", ".join(numbers))

    def test_object_too_wide_for_one_line_expands(self):
        text = '[{"type":"Text","text":"' + "x" * 60 + '","fontSize":130,"color":"#FF4081","alignment":"MiddleCenter"}]'
        out = self.formatted(text)
        self.assertIn('\n    "fontSize": 130,\n', out)
        self.assertTrue(all(len(line) <= 110 for line in out.splitlines()))

    def test_comments_stay_and_keep_their_container_open(self):
        text = textwrap.dedent("""\
            // The file's comment.
            {"p": [0, 1, 2], // after p
             "list": [1, /* inside */ 2],
             /* before q
                two lines */
             "q": 3
             // before the end
            }
            """)
        out = self.formatted(text)
        self.assertEqual(
            out,
            textwrap.dedent("""\
                // The file's comment.
                {
                  "p": [0, 1, 2], // after p
                  "list": [
                    1, /* inside */
                    2
                  ],
                  /* before q
                    two lines */
                  "q": 3
                  // before the end
                }
                """),
        )

    def test_check_lists_the_files_not_formatted_and_changes_nothing(self):
        good = self.write("scenes/Good.json", '{ "p": [0, 1, 2] }\n')
        bad = self.write("templates/Bad.json", '{"p": [\n 0,\n 1,\n 2\n]}\n')
        ignored = self.write("templates/notes.txt", "not json")
        r = run("--check", self.dir.name)
        self.assertEqual(r.returncode, 1)
        self.assertIn(os.path.normpath(bad), r.stderr)
        self.assertNotIn(os.path.normpath(good), r.stderr)
        self.assertNotIn("notes.txt", r.stderr)
        with open(bad, encoding="utf-8") as f:
            self.assertEqual(f.read(), '{"p": [\n 0,\n 1,\n 2\n]}\n')
        self.assertEqual(run(self.dir.name).returncode, 0)
        self.assertEqual(run("--check", self.dir.name).returncode, 0)
        with open(ignored, encoding="utf-8") as f:
            self.assertEqual(f.read(), "not json")

    def test_malformed_files_are_named_and_left_alone(self):
        cases = [
            ("missing comma", '{"a": 1\n "b": 2}', ":2:"),
            ("comma before the end", '{"a": [1, 2,]}', ":1:"),
            ("unterminated text", '{"a": "x}', ":1:"),
            ("bare word", '{"a": yes}', ":1:"),
            ("two documents", '{}\n{}', ":2:"),
        ]
        for name, text, where in cases:
            with self.subTest(name):
                path = self.write("bad.json", text)
                r = run(path)
                self.assertEqual(r.returncode, 2)
                self.assertIn(path + where, r.stderr)
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(f.read(), text)


if __name__ == "__main__":
    unittest.main()

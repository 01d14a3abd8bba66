#!/usr/bin/env python3
"""Tests of tools/check-includes, run through its command line on small trees in a temporary folder."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-includes")

# A tree that keeps every rule: an internal header used by an engine .cpp and an engine test, a public
# header that names an internal type without including it, JSON named through json_fwd (the codecs
# too), the event stream's header allowed the whole library, game code that includes public headers
# only, and C++ streams only in a desktop sample program and a test.
CLEAN = {
    "engine/math/Vector3.h": "#pragma once\n",
    "engine/core/FieldCodec.h": "#pragma once\n#include <nlohmann/json_fwd.hpp>\n",
    "engine/core/Events.h": "#pragma once\n#include <nlohmann/json.hpp>\n",
    "engine/core/TypeInfo.h": '#pragma once\n#include <nlohmann/json_fwd.hpp>\n#include "engine/math/Vector3.h"\n',
    "engine/core/Behaviour.h": '#pragma once\n#include "engine/core/TypeInfo.h"\n',
    "engine/physics/Geometry_internal.h": '#pragma once\n#include "engine/math/Vector3.h"\n',
    "engine/physics/World.h": '#pragma once\n#include "engine/core/Behaviour.h"\nnamespace eng::geom { struct Aabb; }\n',
    "engine/physics/World.cpp": '#include "engine/physics/World.h"\n#include "engine/physics/Geometry_internal.h"\n',
    "engine/render/Mesh.h": '#pragma once\n#include "engine/core/Behaviour.h"\n',
    "engine/ui/Text.h": '#pragma once\n#include "engine/render/Mesh.h"\n',
    "tests/engine/physics/GeometryTest.cpp": '#include "engine/physics/Geometry_internal.h"\n',
    "game/Runner.h": '#pragma once\n#include "engine/physics/World.h"\n// eng::detail is named in a comment only\n',
    "game/Runner.cpp": '#include "game/Runner.h"\n#include "engine/core/FieldCodec.h"\n#include "engine/core/Events.h"\n',
    "engine/platform/sample/Sample.cpp": "#include <iostream>\n",
    # game/'s floors: features on their spine, the toolkit below, and named arrows back up (the spawner
    # builds the runner's track and its crowds; the contact rules tell the fans).
    "game/toolkit/M.h": "#pragma once\n",
    "game/main/MB.h": '#pragma once\n#include "game/toolkit/M.h"\n#include "game/Runner.h"\n',
    "game/level/LevelSpawner.cpp": '#include "game/main/MB.h"\n#include "game/gameplay/Player.h"\n'
                                   '#include "game/social/Fan.h"\n',
    "game/gameplay/Player.h": '#pragma once\n#include "game/main/MB.h"\n',
    "game/social/Fan.h": '#pragma once\n#include "game/gameplay/Player.h"\n',
    "game/gameplay/PlayerCollissionController.cpp": '#include "game/gameplay/Player.h"\n#include "game/social/Fan.h"\n',
    "tests/engine/physics/WorldTest.cpp": "#include <sstream>\n",
}

# Each case: what it breaks, the files it adds or replaces, and the rule and file the report names.
BROKEN = [
    (
        "game code reads a file through a stream",
        {"game/Runner.cpp": '#include "game/Runner.h"\n#include <fstream>\n'},
        "streams",
        "game/Runner.cpp:2",
    ),
    (
        "an engine header formats with a string stream",
        {"engine/render/Mesh.h": '#pragma once\n#include <sstream>\n'},
        "streams",
        "engine/render/Mesh.h:2",
    ),
    (
        "game includes an internal header",
        {"game/Runner.cpp": '#include "engine/physics/Geometry_internal.h"\n'},
        "internal",
        "game/Runner.cpp:1",
    ),
    (
        "a public engine header includes an internal one",
        {"engine/physics/World.h": '#pragma once\n#include "engine/physics/Geometry_internal.h"\n'},
        "internal",
        "engine/physics/World.h:2",
    ),
    (
        "a header in an internal folder reaches a fuzz target",
        {"engine/core/internal/Slots.h": "#pragma once\n", "fuzz/SlotsFuzz.cpp": '#include "engine/core/internal/Slots.h"\n'},
        "internal",
        "fuzz/SlotsFuzz.cpp:1",
    ),
    (
        "the engine includes a game header",
        {"engine/physics/World.cpp": '#include "game/Runner.h"\n'},
        "engine-game",
        "engine/physics/World.cpp:1",
    ),
    (
        "core includes physics",
        {"engine/core/Behaviour.h": '#pragma once\n#include "engine/physics/World.h"\n'},
        "layers",
        "engine/core/Behaviour.h:2",
    ),
    (
        "math includes core",
        {"engine/math/Vector3.h": '#pragma once\n#include "engine/core/TypeInfo.h"\n'},
        "layers",
        "engine/math/Vector3.h:2",
    ),
    (
        "the renderer includes the UI",
        {"engine/render/Mesh.cpp": '#include "engine/render/Mesh.h"\n#include "engine/ui/Text.h"\n'},
        "render-ui",
        "engine/render/Mesh.cpp:2",
    ),
    (
        "game code names eng::detail",
        {"game/Runner.cpp": '#include "game/Runner.h"\nvoid F() { eng::detail::NoReader r; }\n'},
        "detail",
        "game/Runner.cpp:2",
    ),
    (
        "a component header reaches the JSON library through the event stream",
        {"engine/render/Mesh.h": '#pragma once\n#include "engine/core/Events.h"\n'},
        "json",
        "engine/ui/Text.h:1: json: pulls in the JSON library: engine/ui/Text.h -> engine/render/Mesh.h -> "
        "engine/core/Events.h -> <nlohmann/json.hpp>",
    ),
    (
        "the codec header brings the JSON library back to every file that binds fields",
        {"engine/core/FieldCodec.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
        "json",
        "engine/core/FieldCodec.h:1",
    ),
    (
        "the spine's header includes a feature (a header loop in the making)",
        {"game/main/MB.h": '#pragma once\n#include "game/gameplay/Player.h"\n'},
        "game-order",
        "game/main/MB.h:2",
    ),
    (
        "a header makes an include that only named .cpp files may make",
        {"game/gameplay/Player.h": '#pragma once\n#include "game/main/MB.h"\n#include "game/social/Fan.h"\n'},
        "game-order",
        "game/gameplay/Player.h:3",
    ),
    (
        "the spine's controller reaches the screens past ScreenFlow (the spine has no arrow back up)",
        {"game/main/GameController.cpp": '#include "game/main/MB.h"\n#include "game/ui/CanvasController.h"\n'},
        "game-order",
        "game/main/GameController.cpp:2",
    ),
    (
        "a source not named on the arrow points back up",
        {"game/rivals/Bot.cpp": '#include "game/main/MB.h"\n#include "game/gameplay/Player.h"\n'},
        "game-order",
        "game/rivals/Bot.cpp:2",
    ),
    (
        "the toolkit includes the spine",
        {"game/toolkit/M.cpp": '#include "game/toolkit/M.h"\n#include "game/main/MB.h"\n'},
        "game-order",
        "game/toolkit/M.cpp:2",
    ),
    (
        "a source on a named arrow no longer makes its include (the table goes stale)",
        {"game/level/LevelSpawner.cpp": '#include "game/main/MB.h"\n#include "game/gameplay/Player.h"\n'},
        "game-order",
        "game/level/LevelSpawner.cpp:1",
    ),
    (
        "a new folder stands on no floor",
        {"game/minigames/Quiz.cpp": '#include "game/main/MB.h"\n'},
        "game-order",
        "game/minigames/Quiz.cpp:1",
    ),
    (
        "a game header includes the JSON library itself",
        {"game/Runner.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
        "json",
        "game/Runner.h:1",
    ),
]


class CheckIncludes(unittest.TestCase):
    def tree(self, files):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        for name, text in files.items():
            path = os.path.join(d.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return d.name

    def run_tool(self, root):
        return subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)

    def test_a_tree_that_keeps_the_rules_passes(self):
        r = self.run_tool(self.tree(CLEAN))
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(r.stdout, "")

    def test_each_broken_rule_is_reported_with_its_file_and_line(self):
        for what, changes, rule, where in BROKEN:
            with self.subTest(what):
                r = self.run_tool(self.tree({**CLEAN, **changes}))
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                lines = [l for l in r.stdout.splitlines() if l.startswith(where)]
                self.assertTrue(lines, f"no report at {where}:\n{r.stdout}")
                self.assertIn(f": {rule}: ", lines[0])


if __name__ == "__main__":
    unittest.main()

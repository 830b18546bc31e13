#!/usr/bin/env python3
"""Runs check_layers.py on the small tree in scripts/layer-fixture and holds it to the
problems planted there: a wrong direction in src/ and in tests, between the engine's layers
and between the game's (board on level, a common header on board, level on menus, the
adverts on the menus, tracking and content on the game, the rules on the engine), an outside
library in the wrong layer, an include that names no file, the game driving the engine, and
a file no library builds. The fine includes beside them (engine on base, a helper beside its
file, a shared test helper, each game layer on those below it, the adverts on the level and
tracking) must pass unremarked."""
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
expected = [
    'src/ads/Refill.cpp:3: ads may not include menus ("menus/Panel.h")',
    'src/board/Grid.cpp:3: "board/Missing.h" names no file under src/ (spell includes from src/)',
    'src/board/Grid.cpp:4: board may not drive the engine ("platform/engine/EngineDriver.h")',
    'src/board/Grid.cpp:6: board may not include level ("level/Screen.h")',
    'src/common/Keys.h:3: common may not include board ("board/Grid.h")',
    'src/content/Art.cpp:2: content may not include rules ("rules/Rule.h")',
    'src/level/Screen.cpp:2: level may not include menus ("menus/Panel.h")',
    'src/platform/base/Uses.h:3: base may not include engine ("platform/engine/Engine.h")',
    "src/platform/net/Get.cpp:2: net may not include <SDL2/SDL.h> (only sdl uses it)",
    'src/rules/Rule.h:3: rules may not include engine ("platform/engine/Engine.h")',
    'src/tracking/Post.h:3: tracking may not include level ("level/Screen.h")',
    'tests/level/ScreenTest.cpp:3: level may not include menus ("menus/Panel.h")',
    "tests/platform/Stray.cpp: in no layer folder, so no library or test suite builds it",
    'tests/platform/engine/EngineTest.cpp:2: engine may not include board ("board/Grid.h")',
    "14 problem(s) with the layers (see README, Layout)",
]
run = subprocess.run([sys.executable, str(here / "check_layers.py"), str(here / "layer-fixture")],
                     capture_output=True, text=True)
lines = run.stdout.splitlines()
if run.returncode != 1 or lines != expected:
    print(f"exit {run.returncode}, output:\n{run.stdout}{run.stderr}expected:\n" + "\n".join(expected))
    sys.exit(1)

#!/usr/bin/env python3
"""Runs check_layers.py on the small tree in scripts/layer-fixture and holds it to the
problems planted there: a wrong direction in src/ and in a test, an outside library in the
wrong layer, an include that names no file, the game driving the engine, a game header
reaching into another game folder, and a file no library builds. The fine includes beside
them (engine on base, a helper beside its file, a shared test helper, a game header on
board and the platform, a game source reaching into another game folder) must pass
unremarked."""
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
expected = [
    'src/board/Grid.cpp:3: "board/Missing.h" names no file under src/ (spell includes from src/)',
    'src/board/Grid.cpp:4: game may not drive the engine ("platform/engine/EngineDriver.h")',
    'src/platform/base/Uses.h:3: base may not include engine ("platform/engine/Engine.h")',
    "src/platform/net/Get.cpp:2: net may not include <SDL2/SDL.h> (only sdl uses it)",
    'src/ui/Panel.h:4: a ui/ header may include only ui/, board/ and platform/ ("play/Keys.h")',
    "tests/platform/Stray.cpp: in no layer folder, so no library or test suite builds it",
    'tests/platform/engine/EngineTest.cpp:2: engine may not include game ("board/Grid.h")',
    "7 problem(s) with the layers (see README, Layout)",
]
run = subprocess.run([sys.executable, str(here / "check_layers.py"), str(here / "layer-fixture")],
                     capture_output=True, text=True)
lines = run.stdout.splitlines()
if run.returncode != 1 or lines != expected:
    print(f"exit {run.returncode}, output:\n{run.stdout}{run.stderr}expected:\n" + "\n".join(expected))
    sys.exit(1)

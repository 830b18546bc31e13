#!/usr/bin/env python3
"""Holds every #include under src/ and tests/ to the direction the layers allow.

Usage: check_layers.py <source root>

Project includes are spelled from src/ ("platform/engine/Engine.h", "board/GridManager.h");
test helpers from tests/ ("support/LevelFixture.h") or beside the including file. Prints
"file:line: ..." for every include against the direction (the game's layers included:
rules, common, board, level, menus, each on those before it) and exits 1 if there is any.
<root>/scripts/layer-exceptions.txt may list "file include" pairs tolerated for now; a
listed pair that no longer occurs is reported too, so the list only shrinks.
"""
import re
import sys
from pathlib import Path

PLATFORM = ["base", "engine", "paint", "sdl", "store", "net", "json", "device", "adservice"]
# The game's own layers from the bottom up: each may include those before it.
GAME_LAYERS = ["rules", "common", "board", "level", "menus"]

# The layers each layer may include besides itself: the engine stands on base, its backends
# and the advert service on the engine, the stand-alone services on base alone. The game's
# pictures and sounds stand on drawing and the engine; the game's rules on base alone;
# every game layer above them on the platform, the content and the game layers before it;
# tracking on the platform; the adverts on the level and tracking; scenes, tools and app
# each on everything below them.
USES = {
    "base": [],
    "engine": ["base"],
    "sdl": ["engine", "base"],
    "store": ["engine", "base"],
    "adservice": ["engine", "base"],
    "paint": ["base"],
    "net": ["base"],
    "json": ["base"],
    "device": ["base"],
    "content": ["paint", "engine", "base"],
    "rules": ["base"],
    "tracking": list(PLATFORM),
}
_below = ["rules"]
for _layer in GAME_LAYERS[1:]:
    USES[_layer] = PLATFORM + ["content"] + _below
    _below = _below + [_layer]
USES["ads"] = USES["level"] + ["level", "tracking"]
_below = PLATFORM + ["content"] + GAME_LAYERS + ["tracking", "ads"]
for _layer in ["scenes", "tools", "app"]:
    USES[_layer] = list(_below)
    _below.append(_layer)

# Outside libraries whose headers one layer alone may include, by the start of the include.
OUTSIDE = {
    "SDL2/": "sdl",
    "fontconfig/": "sdl",
    "sqlite3.h": "store",
    "curl/": "net",
    "box2d/": "engine",
}

# Headers for what drives an engine (frames, frame hooks, physics steps), which the game,
# its content and its scenes never reach for.
DRIVER_HEADERS = {"platform/engine/EngineDriver.h"}
DRIVEN_LAYERS = {"content", *GAME_LAYERS, "tracking", "ads", "scenes"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    """The layer of a path relative to src/ or to a tests/ mirror of it; None if none."""
    parts = Path(relative).parts
    if len(parts) >= 2 and parts[0] == "platform" and parts[1] in PLATFORM:
        return parts[1]
    if parts and parts[0] in USES:
        return parts[0]
    return None


def check_file(root, path, problems, seen):
    relative = path.relative_to(root)
    in_tests = relative.parts[0] == "tests"
    mirrored = Path(*relative.parts[1:])
    if in_tests and mirrored.parts[0] == "support":
        own = "app"  # shared test helpers may stand on anything
    else:
        own = layer_of(mirrored)
        if own is None:
            # Nothing builds a file outside the layer folders: it would be silently left out.
            problems.append(f"{relative}: in no layer folder, so no library or test suite builds it")
            return
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, name = match.groups()
        where = f"{relative}:{number}"
        if quote == "<":
            for prefix, user in OUTSIDE.items():
                if name.startswith(prefix) and own is not None and own != user and not in_tests:
                    report(problems, seen, str(relative), name,
                           f"{where}: {own} may not include <{name}> (only {user} uses it)")
            continue
        if (root / "src" / name).is_file():
            target = layer_of(name)
        elif (path.parent / name).is_file() or (in_tests and (root / "tests" / name).is_file()):
            continue
        else:
            problems.append(f"{where}: \"{name}\" names no file under src/ (spell includes from src/)")
            continue
        if name in DRIVER_HEADERS and own in DRIVEN_LAYERS and not in_tests:
            problems.append(f"{where}: {own} may not drive the engine (\"{name}\")")
            continue
        if not (own is None or target is None or target == own or target in USES[own]):
            report(problems, seen, str(relative), name, f"{where}: {own} may not include {target} (\"{name}\")")
            continue


def report(problems, seen, relative, name, message):
    if (relative, name) in EXCEPTIONS:
        seen.add((relative, name))
    else:
        problems.append(message)


def load_exceptions(root):
    listed = root / "scripts" / "layer-exceptions.txt"
    pairs = set()
    if listed.is_file():
        for line in listed.read_text(encoding="utf-8").splitlines():
            line = line.split("#", 1)[0].strip()
            if line:
                file, name = line.split()
                pairs.add((file, name))
    return pairs


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    global EXCEPTIONS
    root = Path(sys.argv[1]).resolve()
    EXCEPTIONS = load_exceptions(root)
    problems, seen = [], set()
    for top in ("src", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                check_file(root, path, problems, seen)
    for file, name in sorted(EXCEPTIONS - seen):
        problems.append(f"scripts/layer-exceptions.txt: {file} no longer includes {name}; drop the line")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the layers (see README, Layout)")
        return 1
    return 0


EXCEPTIONS = set()

if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Cuts the page's font down to the glyphs the game can write.

Usage: subset-font.py FONT OUT SOURCE_ROOT

Kept: every character of the game's sources and data (its texts are written there), of
every translation catalogue in po/ present at build time, and a floor of Latin, Greek and
Cyrillic letters with common punctuation, so a text added later in a language of those
scripts still shows. Hinting goes too: the game draws its letters scaled, never at
screen-pixel sizes where hints would help.
"""
import pathlib
import subprocess
import sys
import tempfile

FLOOR = "U+0020-007E,U+00A0-024F,U+0370-03FF,U+0400-04FF,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2212,U+2713,U+2715"
FOLDERS = [("src", ("*.cpp", "*.h")), ("data", ("*",)), ("po", ("*.po",))]


def written_characters(root: pathlib.Path) -> str:
    seen = set()
    for folder, patterns in FOLDERS:
        for pattern in patterns:
            for path in (root / folder).rglob(pattern):
                if path.is_file():
                    seen.update(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in seen if c.isprintable()))


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    font, out, root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as text:
        text.write(written_characters(root))
    try:
        run = subprocess.run(["pyftsubset", str(font), f"--text-file={text.name}", f"--unicodes={FLOOR}",
                              "--no-hinting", "--desubroutinize", "--layout-features=*", f"--output-file={out}"],
                             capture_output=True, text=True)
    finally:
        pathlib.Path(text.name).unlink()
    if run.returncode != 0:
        print(f"cannot cut down the font {font}:\n{run.stderr}", file=sys.stderr)
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())

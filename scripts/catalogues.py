#!/usr/bin/env python3
"""The translation catalogues in po/: the template made from the sources, and the checks.

Usage: catalogues.py pot <source root>     writes po/hexpop.pot from the sources
       catalogues.py check <source root>   fails unless po/hexpop.pot is what `pot` would
                                           write and every language of po/LINGUAS translates
                                           every text of it (placeholders kept, none fuzzy)

A text is marked in C++ with tr("..."), trn("one", "many", n) or N_("..."), in the web
page's scripts with _("...") or N_("..."); the desktop entry and the AppStream metainfo
give theirs by their own rules. The puzzle world's boards (data/layouts/*.txt) give their
`name:` and `teaches:` lines, each with a note for the translator saying what it is.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

KEYWORDS = ["--keyword=tr", "--keyword=trn:1,2", "--keyword=N_"]


def sources(root):
    code = sorted(p.relative_to(root) for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h"))
    page = [Path("web/page.js"), Path("web/runtime.js")]
    packaging = [Path("packaging/hexpop.desktop.in"), Path("packaging/hexpop.metainfo.xml.in")]
    return [str(p) for p in code + page + packaging]


# The layout fields a player reads, and what the translator is told of each.
LAYOUT_FIELDS = {
    "name": "the name of a puzzle (a designed board), the title of the card shown as it starts; keep it short",
    "teaches": "what the puzzle \"{name}\" teaches, shown under its name on that card; keep it short "
               "(at most three lines on a phone's width)",
}


def po_quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def layout_entries(root):
    """The puzzle boards' texts as a catalogue of their own, for xgettext to read with the code."""
    entries = ['msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n']
    for path in sorted((root / "data" / "layouts").glob("*.txt")):
        found = {}
        for number, line in enumerate(path.read_text(encoding="utf-8-sig").splitlines(), 1):
            if line.strip() == "board:":
                break
            key, colon, value = line.partition(":")
            if colon and key.strip() in LAYOUT_FIELDS and value.strip():
                found[key.strip()] = (number, value.strip())
        for field, note in LAYOUT_FIELDS.items():
            if field in found:
                number, value = found[field]
                name = found.get("name", (0, path.stem))[1]
                entries.append(f"#. TRANSLATORS: {note.format(name=name)}\n#: {path.relative_to(root)}:{number}\n"
                               f"msgid {po_quoted(value)}\nmsgstr \"\"\n")
    return "\n".join(entries)


def make_pot(root, out):
    with tempfile.TemporaryDirectory() as scratch:
        boards = Path(scratch) / "layouts.po"
        boards.write_text(layout_entries(root), encoding="utf-8")
        subprocess.run(["xgettext", "--from-code=UTF-8", "--add-comments=TRANSLATORS:", "--sort-by-file",
                        "--package-name=hexpop", "--msgid-bugs-address=maintainers@hexpop.invalid",
                        "--no-wrap", *KEYWORDS, "-o", str(out), *sources(root), str(boards)],
                       cwd=root, check=True)
    # The creation time changes at every run and says nothing: left out, so the file
    # only changes when a text does.
    text = re.sub(r'"POT-Creation-Date: [^"]*\\n"\n', "", out.read_text(encoding="utf-8"))
    out.write_text(text, encoding="utf-8")


def ids(po_text):
    """The msgids (with their plurals) of a catalogue, header left out."""
    found = set()
    for block in po_text.split("\n\n"):
        lines = [l for l in block.splitlines() if not l.startswith("#")]
        key = []
        part = None
        for l in lines:
            m = re.match(r'(msgctxt|msgid|msgid_plural|msgstr(\[\d+\])?) "(.*)"$', l)
            if m:
                part = m.group(1)
                if part in ("msgctxt", "msgid", "msgid_plural"):
                    key.append(m.group(3))
            elif l.startswith('"') and part in ("msgctxt", "msgid", "msgid_plural"):
                key[-1] += l[1:-1]
        if key and key != [""]:
            found.add(tuple(key))
    return found


def check(root):
    problems = []
    pot = root / "po" / "hexpop.pot"
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / "hexpop.pot"
        make_pot(root, fresh)
        wanted = ids(fresh.read_text(encoding="utf-8"))
        if not pot.exists() or ids(pot.read_text(encoding="utf-8")) != wanted:
            problems.append("po/hexpop.pot is not up to date with the sources: run `cmake --build build --target pot`")
        languages = [l.strip() for l in (root / "po" / "LINGUAS").read_text().splitlines()
                     if l.strip() and not l.startswith("#")]
        for lang in languages:
            po = root / "po" / f"{lang}.po"
            if not po.exists():
                problems.append(f"po/LINGUAS names {lang}, but po/{lang}.po is missing")
                continue
            have = ids(po.read_text(encoding="utf-8"))
            for missing in sorted(wanted - have):
                problems.append(f"po/{lang}.po: no entry for {missing[0]!r}")
            for stale in sorted(have - wanted):
                problems.append(f"po/{lang}.po: {stale[0]!r} is no longer in the sources")
            run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(po)],
                                 capture_output=True, text=True)
            report = (run.stdout + run.stderr).strip()
            if run.returncode != 0 or "untranslated" in report or "fuzzy" in report:
                problems.append(f"po/{lang}.po: {report}")
        for po in sorted((root / "po").glob("*.po")):
            if po.stem not in languages:
                problems.append(f"po/{po.name} is not listed in po/LINGUAS")
    for p in problems:
        print(p)
    return 1 if problems else 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("pot", "check"):
        print(__doc__)
        return 2
    root = Path(sys.argv[2]).resolve()
    if sys.argv[1] == "pot":
        make_pot(root, root / "po" / "hexpop.pot")
        return 0
    return check(root)


if __name__ == "__main__":
    sys.exit(main())

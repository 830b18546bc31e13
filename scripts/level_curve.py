#!/usr/bin/env python3
"""Checks a level report against the designed difficulty curve and prints it by tens.

Usage: scripts/level_curve.py REPORT.md LEVELS.csv

The casual player's win rate follows a saw-tooth: at least 95 % on levels 1-5, then a
base that eases down to about 44 % at level 100, and in every run of five levels a
breather (+9) that falls step by step to a hard level (-8). A level passes when the
designed rate lies within its 95 % interval widened by TOLERANCE points; the whole
curve passes when at least PASS_SHARE of the levels do, no level is under 20 %, and
the star shots of every level fall from one star to three. Exit 0 on a pass, 1 else.
"""
import csv
import re
import sys

TOLERANCE = 6.0
PASS_SHARE = 0.9
FLOOR = 20.0


def target(level):
    """The designed casual win rate of a level, in per cent."""
    if level <= 5:
        return 97.0
    base = 94.0 - 50.0 * ((level - 5) / 95.0) ** 0.85
    offset = [9, 4, 0, -4, -8][(level - 6) % 5]
    return max(25.0, min(97.0, base + offset))


def read_report(path):
    """{player: {level: (wins, runs, low, high)}} from the report's table."""
    rows = {}
    players = []
    for line in open(path, encoding="utf-8"):
        if line.startswith("| Level |"):
            players = [c.strip()[: -len(" win")] for c in line.split("|") if c.strip().endswith(" win")]
            continue
        m = re.match(r"\| (\d+) \|", line)
        if not m or not players:
            continue
        cells = re.findall(r"(\d+)% \((\d+)-(\d+)\) (\d+)/(\d+)", line)
        for player, (rate, low, high, wins, runs) in zip(players, cells):
            rows.setdefault(player, {})[int(m.group(1))] = (int(wins), int(runs), float(low), float(high))
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    report = read_report(sys.argv[1])
    if "casual" not in report:
        sys.exit("level_curve: the report has no casual column")
    print("| levels | target | " + " | ".join(report) + " |")
    print("|---|---:|" + "---:|" * len(report))
    for tens in range(0, 100, 10):
        levels = range(tens + 1, tens + 11)
        cells = []
        for player in report:
            got = [report[player][l] for l in levels if l in report[player]]
            cells.append(f"{100.0 * sum(w for w, *_ in got) / max(1, sum(n for _, n, *_ in got)):.0f}%" if got else "-")
        print(f"| {tens + 1}-{tens + 10} | {sum(map(target, levels)) / 10:.0f}% | " + " | ".join(cells) + " |")
    casual = report["casual"]
    passed, problems = 0, []
    for level, (wins, runs, low, high) in sorted(casual.items()):
        rate = 100.0 * wins / runs
        if low - TOLERANCE <= target(level) <= high + TOLERANCE:
            passed += 1
        else:
            problems.append(f"level {level}: casual {rate:.0f}% ({low:.0f}-{high:.0f}), designed {target(level):.0f}%")
        if rate < FLOOR:
            problems.append(f"level {level}: casual {rate:.0f}% is under {FLOOR:.0f}%")
    with open(sys.argv[2], newline="", encoding="utf-8-sig") as table:
        for number, row in enumerate(csv.DictReader(table), start=1):
            shots = [int(row.get(f"starShots{i}", 0) or 0) for i in (1, 2, 3)]
            if not shots[0] > shots[1] > shots[2] > 0:
                problems.append(f"level {number}: star shots {shots} do not fall")
    share = passed / max(1, len(casual))
    print(f"\ncasual on the designed curve: {passed} of {len(casual)} levels ({100 * share:.0f}%)")
    for p in problems:
        print(p)
    ok = share >= PASS_SHARE and not any("under" in p or "star shots" in p for p in problems)
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

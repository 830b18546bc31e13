#!/usr/bin/env python3
"""Chooses the level table's push-downs, rows and colours for the designed casual curve.

Usage: scripts/tune_levels.py BINARY OLD_LEVELS.csv OUT_LEVELS.csv [SEEDS [WORKERS]]

1. Measures the casual player's win rate once for every combination of the grid below
   (SEEDS runs each, default 64), on WORKERS worker processes (default 6): the grid is
   cut into level tables of 100 rows, each played by a copy of BINARY with that table
   beside it (`--report - --player casual`).
2. Pools the runs of each (push, colours) over the rows, which matter little, and keeps
   the rows' small slope from a logistic fit.
3. Walks the levels and gives each the combination whose rate is nearest the designed
   one (scripts/level_curve.py), with rows rising from 2 to 9 across the game, no
   combination twice in a row, repeats kept rare, and the last levels' hard ones on
   three colours. The background sets are kept from OLD_LEVELS.csv.
The result has no star columns: `hexpop --report` computes them from casual wins.
"""
import collections
import math
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_curve import target  # noqa: E402

GRID = [(p, r, c) for c in (2, 3) for r in range(1, 10) for p in range(2, 16) if not (c == 3 and p < 5)]
ROWS = range(2, 10)
HEADER = "_timeToPushDown,_initRows,_numberOfDifferentColors,backgroundSet"


def measure(binary, seeds, workers):
    """{(push, rows, colours): [wins, runs]} for the whole grid."""
    work = tempfile.mkdtemp(prefix="hexpop-tune-")
    jobs = []
    for t in range(0, len(GRID), 100):
        rows = GRID[t:t + 100]
        folder = os.path.join(work, f"t{t}")
        os.makedirs(os.path.join(folder, "data"))
        with open(os.path.join(folder, "data", "levels.csv"), "w") as f:
            f.write(HEADER + "\n")
            for p, r, c in rows + [rows[-1]] * (100 - len(rows)):
                f.write(f"{p},{r},{c},0\n")
        shutil.copy(binary, folder)
        for first in range(1, len(rows) + 1, 4):
            jobs.append((t, folder, first, min(first + 3, len(rows))))

    def play(job):
        t, folder, first, last = job
        out = subprocess.run([os.path.join(folder, os.path.basename(binary)), "--report", "-", "--levels",
                              f"{first}-{last}", "--seeds", str(seeds), "--player", "casual", "--data-dir",
                              os.path.join(folder, f"d{first}")], capture_output=True, text=True, check=True)
        return t, out.stdout

    results = collections.defaultdict(lambda: [0, 0])
    with ThreadPoolExecutor(workers) as pool:
        for t, text in pool.map(play, jobs):
            for line in text.splitlines():
                w = line.split()
                if w and w[0] == "run":
                    combo = GRID[t + int(w[1]) - 1]
                    results[combo][0] += int(w[3])
                    results[combo][1] += 1
    shutil.rmtree(work)
    return results


def rows_slope(results, colours):
    """The logistic slope of the win rate per row, from a fit (Newton's method) of
    logit = a + b*push + c*push^2 + s*rows on pushes of 5 seconds and more."""
    data = [(p, r, *results[(p, r, c)]) for p, r, c in GRID if c == colours and p >= 5]
    w = [0.0] * 4
    for _ in range(50):
        g = [0.0] * 4
        h = [[1e-9 * (i == j) for j in range(4)] for i in range(4)]
        for p, r, wins, n in data:
            x = (1.0, p / 10.0, (p / 10.0) ** 2, r / 10.0)
            mu = 1.0 / (1.0 + math.exp(-sum(a * b for a, b in zip(w, x))))
            for i in range(4):
                g[i] += (wins - n * mu) * x[i]
                for j in range(4):
                    h[i][j] += n * mu * (1 - mu) * x[i] * x[j]
        w = [a + b for a, b in zip(w, solve(h, g))]
    return w[3] / 10.0


def solve(m, v):
    n = len(v)
    rows = [m[i][:] + [v[i]] for i in range(n)]
    for i in range(n):
        pivot = max(range(i, n), key=lambda k: abs(rows[k][i]))
        rows[i], rows[pivot] = rows[pivot], rows[i]
        for k in range(n):
            if k != i:
                f = rows[k][i] / rows[i][i]
                rows[k] = [x - f * y for x, y in zip(rows[k], rows[i])]
    return [rows[i][n] / rows[i][i] for i in range(n)]


def predictions(results):
    """The casual win rate (per cent) of every combination the table may use."""
    slope = {c: rows_slope(results, c) for c in (2, 3)}
    pooled = collections.defaultdict(lambda: [0, 0, 0])
    for (p, r, c), (wins, n) in results.items():
        if r in ROWS:
            pooled[(p, c)][0] += wins
            pooled[(p, c)][1] += n
            pooled[(p, c)][2] += r * n
    out = {}
    for (p, c), (wins, n, row_sum) in pooled.items():
        q = (wins + 0.5) / (n + 1)
        for r in ROWS:
            logit = math.log(q / (1 - q)) + slope[c] * (r - row_sum / n)
            out[(p, r, c)] = 100.0 / (1.0 + math.exp(-logit))
    return out


def choose(rate):
    """One combination per level, nearest the designed curve."""
    table, used, previous = [], collections.Counter(), None
    for level in range(1, 101):
        want = target(level)
        rows_wanted = 2 + 7 * (level - 1) / 99

        def cost(k):
            p, r, c = k
            late_two_colours = c == 2 and level > 75 and want < 50
            return abs(rate[k] - want) + 0.5 * abs(r - rows_wanted) + 4 * used[k] + (4 if late_two_colours else 0)

        best = min((k for k in rate if k != previous and k[0] >= 3), key=cost)
        table.append(best)
        used[best] += 1
        previous = best
    return table


def main():
    if len(sys.argv) not in (4, 5, 6):
        sys.exit(__doc__)
    binary, old, out = sys.argv[1:4]
    seeds = int(sys.argv[4]) if len(sys.argv) > 4 else 64
    workers = int(sys.argv[5]) if len(sys.argv) > 5 else 6
    rate = predictions(measure(os.path.abspath(binary), seeds, workers))
    backgrounds = [line.split(",")[3].strip() for line in open(old, encoding="utf-8-sig").read().splitlines()[1:] if line.strip()]
    with open(out, "w") as f:
        f.write(HEADER + "\n")
        for level, ((p, r, c), background) in enumerate(zip(choose(rate), backgrounds), start=1):
            f.write(f"{p},{r},{c},{background}\n")
            print(f"level {level}: {p},{r},{c} casual about {rate[(p, r, c)]:.0f}%, designed {target(level):.0f}%")


if __name__ == "__main__":
    main()

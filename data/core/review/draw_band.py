#!/usr/bin/env python3
"""Draws the review sample of a band of added records: the Spanish core
headwords that the files held at AT (a commit, the files of the worktree when
left out) and did not hold at BASE, in file and record order, 30 of them
uniformly at random with a fixed seed, so the draw can be repeated.

    python3 data/core/review/draw_band.py BASE [AT] > data/core/review/sample-15k-40k-es.txt"""

import glob
import os
import random
import subprocess
import sys

SEED = 20270105
base = sys.argv[1]
at = sys.argv[2] if len(sys.argv) > 2 else None


def Heads(text):
    return [line[2:].strip() for line in text.split("\n") if line.startswith("@ ")]


def Text(commit, path):
    if commit is None:
        with open(path, encoding="utf-8") as f:
            return f.read()
    return subprocess.run(["git", "show", "%s:%s" % (commit, path)], capture_output=True, text=True).stdout


paths = sorted(glob.glob("data/core/es/*.txt"))
old = set()
for path in paths:
    old.update(Heads(Text(base, path)))
population = []
for path in paths:
    population += [h for h in Heads(Text(at, path)) if h not in old]
sample = random.Random(SEED).sample(population, 30)
print("# 30 of the %d Spanish core headwords added since %s, seed %d; in draw order"
      % (len(population), base[:7], SEED))
for h in sample:
    print(h)

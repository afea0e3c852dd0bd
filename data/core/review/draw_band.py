#!/usr/bin/env python3
"""Draws the review sample of a band of added records: the Spanish core
headwords that the files hold now and did not hold at BASE (a commit), in file
and record order, 30 of them uniformly at random with a fixed seed, so the
draw can be repeated.

    python3 data/core/review/draw_band.py BASE > data/core/review/sample-15k-40k-es.txt"""

import glob
import os
import random
import subprocess
import sys

SEED = 20270105
base = sys.argv[1]


def Heads(text):
    return [line[2:].strip() for line in text.split("\n") if line.startswith("@ ")]


old = set()
for path in sorted(glob.glob("data/core/es/*.txt")):
    shown = subprocess.run(["git", "show", "%s:%s" % (base, path)], capture_output=True, text=True)
    old.update(Heads(shown.stdout))
population = []
for path in sorted(glob.glob("data/core/es/*.txt")):
    with open(path, encoding="utf-8") as f:
        population += [h for h in Heads(f.read()) if h not in old]
sample = random.Random(SEED).sample(population, 30)
print("# 30 of the %d Spanish core headwords added since %s, seed %d; in draw order"
      % (len(population), base[:7], SEED))
for h in sample:
    print(h)

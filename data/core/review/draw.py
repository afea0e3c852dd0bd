#!/usr/bin/env python3
"""Draws the review sample: 300 of the 3,000 highest-ranked headwords of a
language (the rank column of data/englspan.txt or data/spanengl.txt),
uniformly at random with a fixed seed, so the draw can be repeated.

    python3 data/core/review/draw.py en > data/core/review/sample-en.txt"""

import random
import sys

SEED = 20261222
lang = sys.argv[1]
source = {"en": "data/englspan.txt", "es": "data/spanengl.txt"}[lang]
rank = {}
with open(source, encoding="utf-8") as f:
    for line in f:
        if line.startswith("#"):
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) >= 3 and fields[2]:
            head = fields[0].split("{", 1)[0]
            rank[head] = min(int(fields[2]), rank.get(head, 1 << 30))
population = sorted(rank, key=lambda h: (rank[h], h))[:3000]
sample = random.Random(SEED + (0 if lang == "en" else 1)).sample(population, 300)
print("# %d of the %d highest-ranked %s headwords, seed %d; rank<TAB>headword, in draw order"
      % (len(sample), len(population), lang, SEED))
for h in sample:
    print("%d\t%s" % (rank[h], h))

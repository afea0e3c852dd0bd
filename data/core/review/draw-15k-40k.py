#!/usr/bin/env python3
"""Draws the review sample of the English records added for frequency ranks
15,001-40,000: 30 of the headwords listed in band-15k-40k-en-added.tsv (in
the order they were added), uniformly at random with a fixed seed, so the
draw can be repeated.

    python3 data/core/review/draw-15k-40k.py > data/core/review/sample-15k-40k-en.txt"""

import os
import random

SEED = 20270105
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "band-15k-40k-en-added.tsv"), encoding="utf-8") as f:
    heads = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
sample = random.Random(SEED).sample(heads, 30)
print("# 30 of the %d records added for ranks 15,001-40,000, seed %d; headword<TAB>kind, in draw order"
      % (len(heads), SEED))
for h, kind in sample:
    print("%s\t%s" % (h, kind))

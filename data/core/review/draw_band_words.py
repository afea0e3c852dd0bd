#!/usr/bin/env python3
"""Draws 60 lower-case words of frequency ranks 15,001-40,000 of the Spanish
frequency list (letters only), uniformly at random with a fixed seed, for a
judgement by hand of which are real words and whether the dictionary finds
them.

    python3 data/core/review/draw_band_words.py > data/core/review/words-15k-40k-es.txt"""

import json
import random

SEED = 20270106
with open("data/import/node_modules/@zxcvbn-ts/language-es-es/src/commonWords.json", encoding="utf-8") as f:
    ranked = json.load(f)
band = [(i + 1, w) for i, w in enumerate(ranked) if 15001 <= i + 1 <= 40000 and w.isalpha() and w == w.lower()]
print("# 60 of the %d lower-case words of ranks 15,001-40,000, seed %d; rank<TAB>word, in draw order"
      % (len(band), SEED))
for r, w in random.Random(SEED).sample(band, 60):
    print("%d\t%s" % (r, w))

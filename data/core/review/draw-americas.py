#!/usr/bin/env python3
"""Draws the review sample of the records the Americas-and-phrases change
added: 20 headwords a language, uniformly at random with a fixed seed, from
the curated headwords that are not in the core of the commit before it
(sorted, so the draw can be repeated).

    python3 data/core/review/draw-americas.py en > data/core/review/sample-americas-en.txt"""

import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "import"))
import core  # noqa: E402

BASE = "913c039"  # the core before the change
SEED = 20270105
lang = sys.argv[1]


def Heads(texts):
    return {line[2:].strip() for text in texts for line in text.splitlines() if line.startswith("@ ")}


names = subprocess.run(["git", "ls-tree", "--name-only", BASE, "data/core/%s/" % lang], capture_output=True,
                       text=True, check=True).stdout.split()
before = Heads(subprocess.run(["git", "show", "%s:%s" % (BASE, n)], capture_output=True, text=True,
                              check=True).stdout for n in names)
now = {r.headword for r in core.Load(lang, [])}
added = sorted(now - before, key=core.SortKeyOf)
sample = random.Random(SEED + (0 if lang == "en" else 1)).sample(added, 20)
print("# 20 of the %d %s headwords added since %s, seed %d; in draw order" % (len(added), lang, BASE, SEED))
for h in sample:
    print(h)

#!/usr/bin/env python3
"""Draws the review sample of the records the Americas-and-phrases change
added: 20 headwords a language, uniformly at random with a fixed seed, from
the curated headwords of the core at commit AT (where the draw was made)
that are not in the core of commit BASE (the one before the change), sorted,
so the draw can be repeated.

    python3 data/core/review/draw-americas.py en > data/core/review/sample-americas-en.txt"""

import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "import"))
import core  # noqa: E402

BASE = "913c039"  # the core before the change
AT = "e62a3f9"  # the core the sample was drawn from
SEED = 20270105
lang = sys.argv[1]


def Heads(texts):
    return {line[2:].strip() for text in texts for line in text.splitlines() if line.startswith("@ ")}




def HeadsAt(commit):
    names = subprocess.run(["git", "ls-tree", "--name-only", commit, "data/core/%s/" % lang], capture_output=True,
                           text=True, check=True).stdout.split()
    return Heads(subprocess.run(["git", "show", "%s:%s" % (commit, n)], capture_output=True, text=True,
                                check=True).stdout for n in names)


before, now = HeadsAt(BASE), HeadsAt(AT)
added = sorted(now - before, key=core.SortKeyOf)
sample = random.Random(SEED + (0 if lang == "en" else 1)).sample(added, 20)
print("# 20 of the %d %s headwords added from %s to %s, seed %d; in draw order" % (len(added), lang, BASE, AT, SEED))
for h in sample:
    print(h)

#!/usr/bin/env python3
"""Draws the second reader's sample: the curated records new or changed
since BASE on main and on the band branches (en-band for English, es-band
for Spanish), as those branches stand when it runs, and from their union
300 records a language, uniformly at random with a fixed seed.

A record counts as changed when its text (as core.RecordText writes it)
differs from the record of the same headword at BASE. A headword changed on
two branches in two different ways is two records of the union; the same
text on both counts once, under the first source listed.

    python3 data/core/review/draw_second.py en > data/core/review/second-sample-en.txt
    python3 data/core/review/draw_second.py es > data/core/review/second-sample-es.txt

Each output line: headword, source branch, the commit the record was read from.
The branches move on; to repeat a draw, give the commits of its header:

    python3 data/core/review/draw_second.py en 0c4483f eff06b2"""

import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "import"))
import core  # noqa: E402

BASE = "913c039"  # the core before this week's records
SEED = 20270106
N = 300
SOURCES = {"en": ["main", "en-band"], "es": ["main", "es-band"]}


def Git(*args):
    return subprocess.run(["git"] + list(args), capture_output=True, text=True, check=True).stdout


def RecordsAt(commit, lang):
    """headword -> record text, for the core of one commit."""
    out = {}
    for name in sorted(Git("ls-tree", "--name-only", commit, "data/core/%s/" % lang).split()):
        if not name.endswith(".txt"):
            continue
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(Git("show", "%s:%s" % (commit, name)))
        try:
            for rec in core.Parse(f.name, lang, []):
                out.setdefault(rec.headword, core.RecordText(rec))
        finally:
            os.unlink(f.name)
    return out


def main():
    lang = sys.argv[1]
    at = dict(zip(SOURCES[lang], sys.argv[2:]))  # branch -> commit to read instead of its tip
    before = RecordsAt(BASE, lang)
    union = []  # (headword, branch, commit, text)
    seen = set()
    for branch in SOURCES[lang]:
        commit = Git("rev-parse", "--short", at.get(branch, branch)).strip()
        for head, text in RecordsAt(commit, lang).items():
            if before.get(head) != text and (head, text) not in seen:
                seen.add((head, text))
                union.append((head, branch, commit, text))
    union.sort(key=lambda u: (core.SortKeyOf(u[0]), u[1]))
    sample = random.Random(SEED + (0 if lang == "en" else 1)).sample(union, min(N, len(union)))
    counts = {}
    for u in union:
        counts[u[1]] = counts.get(u[1], 0) + 1
    print("# %d of the %d %s records new or changed since %s (%s), seed %d; in draw order"
          % (len(sample), len(union), lang, BASE, ", ".join("%s %s: %d" % (b, Git("rev-parse", "--short", at.get(b, b)).strip(),
                                                                          counts.get(b, 0)) for b in SOURCES[lang]),
             SEED + (0 if lang == "en" else 1)))
    for head, branch, commit, _ in sample:
        print("%s | %s | %s" % (head, branch, commit))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Lists the lower-case words of English frequency ranks 15,001-40,000 (their
place in the subtitle list) that are words by freq.Classify's rules, with
whether the compiled dictionary finds each, and prints the found share for
the whole band and for two narrow bands. Run after data/import/run:

    python3 data/core/review/band15k40k.py [missing.tsv]"""

import os
import sys

sys.path.insert(0, "data/import")
import freq  # noqa: E402
import sources  # noqa: E402

NM = "data/import/node_modules"
words = freq.Load(NM, "en")
band = [(i + 1, w) for i, (w, _) in enumerate(words[:40000]) if i >= 15000 and w.isalpha() and w == w.lower()]
enHun = sources.ReadWordList("data/cache/hunspell-en_US.txt")
esHun = sources.ReadWordList("data/cache/hunspell-es_ES.txt")
classes = freq.Classify("en", [w for _, w in band], dict(words), enHun, esHun, {})
real = [(r, w) for r, w in band if classes[w] == "word"]
glossa = os.environ.get("GLOSSA", "build/import-native/bin/glossa")
found = freq.Lookup("en", "data/cache/ENGLSPAN.DIC", glossa, [w for _, w in real])


def Share(lo, hi):
    sel = [w for r, w in real if lo <= r <= hi]
    n = sum(1 for w in sel if found[w])
    return "%d-%d: %d of %d real words found (%.1f %%)" % (lo, hi, n, len(sel), 100.0 * n / max(1, len(sel)))


for lo, hi in ((15001, 40000), (15001, 15500), (35001, 35500)):
    print(Share(lo, hi))
if len(sys.argv) > 1:
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        for r, w in real:
            f.write("%d\t%s\t%s\n" % (r, w, "|".join(found[w])))

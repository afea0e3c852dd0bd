#!/usr/bin/env python3
"""Draws the held-out words: running text the dictionaries were never tuned
on (the quotations and sayings of Debian's fortunes and fortunes-es
packages), cut into words, 2,000 words drawn at random with a fixed seed.
Words are drawn from running text, so a frequent word is drawn as often as a
reader meets it. The draw is written once to data/heldout/<lang>.txt and
the importer only measures it; it is never used to choose what to import.

    python3 data/heldout/draw.py en > data/heldout/en.txt   (needs fortunes)
    python3 data/heldout/draw.py es > data/heldout/es.txt   (needs fortunes-es)

Each line: the word, a tab, and its class: `word`, or `name` for a
capitalised word that does not begin a sentence (names of people and places,
which a dictionary does not list; the report counts them apart)."""

import glob
import os
import random
import re
import sys

SEED = 20261222
COUNT = 2000
ROOT = "/usr/share/games/fortunes"
# Quotations, sayings and prose; not the collections of code, verse
# fragments, jokes in dialect or offensive material.
ENGLISH = ["fortunes", "literature", "love", "people", "platitudes", "wisdom", "work", "humorists",
           "men-women", "miscellaneous", "education", "politics", "science", "medicine", "food", "pets"]
WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")


def Texts(lang):
    paths = [os.path.join(ROOT, n) for n in ENGLISH] if lang == "en" else \
        sorted(p for p in glob.glob(os.path.join(ROOT, "es", "*.fortunes")))
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            quote = []
            for line in f.read().split("\n") + ["%"]:
                if line.strip() == "%":
                    yield " ".join(quote)
                    quote = []
                elif not re.match(r"\s*--", line) and not line.startswith(("\t\t", "        ")):
                    quote.append(line.strip())


def Tokens(text):
    """(word, class) of each word of a text."""
    start = True
    for m in re.finditer(r"%s|[.!?¿¡:;]" % WORD.pattern, text):
        t = m.group(0)
        if not WORD.fullmatch(t):
            start = t in ".!?¿¡:"
            continue
        if t.endswith("'s"):
            t = t[:-2]
        name = t[:1].isupper() and not start and t != "I"
        start = False
        if t.isupper() and len(t) > 1:
            continue  # acronyms and shouted headings
        yield t, "name" if name else "word"


def main():
    lang = sys.argv[1]
    tokens = [t for text in Texts(lang) for t in Tokens(text)]
    sample = random.Random(SEED + (0 if lang == "en" else 1)).sample(tokens, COUNT)
    print("# %d of %d running words of the %s held-out text, seed %d; word<TAB>class"
          % (COUNT, len(tokens), lang, SEED))
    for w, c in sample:
        print("%s\t%s" % (w, c))


if __name__ == "__main__":
    main()

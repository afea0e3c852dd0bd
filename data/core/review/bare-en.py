"""List the English headwords of data/englspan.txt with a frequency rank of
1 to 15,000 (or the rank given) that have no curated record in
data/core/en/*.txt, most frequent first, with their generated entry.
Word forms listed in data/core/skipped-en.txt are counted apart.
Run from the repository root: python3 data/core/review/bare-en.py [MAXRANK]"""
import glob
import re
import sys

maxrank = int(sys.argv[1]) if len(sys.argv) > 1 else 15000
curated = set()
for name in glob.glob("data/core/en/*.txt"):
    with open(name, encoding="utf-8") as f:
        curated.update(l[2:].strip() for l in f if l.startswith("@ "))
with open("data/core/skipped-en.txt", encoding="utf-8") as f:
    skipped = {l.split("\t")[0] for l in f if not l.startswith("#")}
bare, forms, total = [], 0, 0
with open("data/englspan.txt", encoding="utf-8") as f:
    for line in f:
        cols = line.rstrip("\n").split("\t")
        if line.startswith("#") or len(cols) < 3 or not cols[2].isdigit():
            continue
        rank, head = int(cols[2]), re.sub(r"\{.*$", "", cols[0])
        if rank > maxrank:
            continue
        total += 1
        if head in curated:
            continue
        if head in skipped:
            forms += 1
        else:
            bare.append((rank, head, cols[1]))
bare.sort()
for rank, head, entry in bare:
    print(rank, head, entry, sep="\t")
print(f"ranks 1-{maxrank}: {total} headwords, {len(bare)} without a curated record, "
      f"{forms} more that are word forms of skipped-en.txt", file=sys.stderr)

"""Counts the Spanish headwords of frequency ranks 1-15,000 in data/spanengl.txt
that have no curated record (a -se verb counts as curated when its base verb's
record has a reflexive part), at a given commit of the core and now."""
import glob, re, subprocess, sys, unicodedata


def Plain(s):
    return "".join(c for c in unicodedata.normalize("NFD", s) if unicodedata.category(c) != "Mn")


def Records(ref):
    if ref is None:
        texts = [open(f, encoding="utf-8").read() for f in glob.glob("data/core/es/*.txt")]
    else:
        names = subprocess.run(["git", "ls-tree", "--name-only", ref, "data/core/es/"],
                               capture_output=True, text=True).stdout.split()
        texts = [subprocess.run(["git", "show", "%s:%s" % (ref, n)], capture_output=True, text=True).stdout
                 for n in names if n.endswith(".txt")]
    recs = {}
    for t in texts:
        for rec in re.split(r"^(?=@ )", t, flags=re.M):
            if rec.startswith("@ "):
                recs[rec.split("\n")[0][2:].strip()] = rec
    return recs


def Bare(recs, ranks):
    out = []
    for h, r in ranks.items():
        if h in recs:
            continue
        if h.endswith("se") and any("reflexive verb" in recs[c] for c in recs if Plain(c) == Plain(h[:-2])):
            continue
        out.append((r, h))
    return sorted(out)


ranks = {}
for line in open("data/spanengl.txt", encoding="utf-8"):
    p = line.rstrip("\n").split("\t")
    if not line.startswith("#") and len(p) >= 3 and p[2] and int(p[2]) <= 15000:
        ranks[re.sub(r"\{\d+\}$", "", p[0])] = int(p[2])
for ref in sys.argv[1:] + [None]:
    recs = Records(ref)
    print(ref or "working tree", "curated records:", len(recs), "generated in ranks 1-15000:", len(Bare(recs, ranks)))

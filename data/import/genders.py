"""The genders of the Spanish nouns in both dictionaries, measured against
the Apertium analyser (sources.AnalyseSpanish) and mended where the data
allows: the noun genders of the Spanish headwords (noun, m) and the genders
printed after the one-word Spanish noun translations of the English
headwords (reina f). Curated records are measured, never rewritten: their
faults are listed for the core's editors."""

import re

import entries

# A one-word translation with its gender, where a translation starts: at
# the start of a sense, after its label or after a comma.
TRANSLATION = re.compile(r"(?:^|(?<=\\r )|(?<=, ))([^\s,\\()]+) \\i(m/f|mpl|fpl|m|f)\\r")
NOUN_LABEL = re.compile(r"^noun, (m/f|mpl|fpl|m|f)(?: \(([^)]+)\))?$")


def NounGenders(analyses):
    """The genders (m, f, mf) the analyser gives a word as a noun."""
    out = set()
    for _, tags in analyses or ():
        if tags and tags[0] == "n":
            out.update(t for t in tags if t in ("m", "f", "mf"))
    return out


def Feminine(generators, word):
    """The feminine singular the generators give a masculine noun (abuelo:
    abuela), or None."""
    for gen in generators:
        rows = gen.get((word, "n"), ())
        masc = [s for tags, s in rows if "m" in tags and ("sg" in tags or "sp" in tags)]
        fem = [s for tags, s in rows if "f" in tags and ("sg" in tags or "sp" in tags)]
        if word in masc and fem and fem[0] != word:
            return fem[0]
    return None


def Agrees(claimed, known):
    """Whether a claimed gender (m, f, m/f, mpl, fpl) is one the analyser
    knows (a set of m, f, mf)."""
    base = claimed[:-2] if claimed.endswith("pl") else claimed
    if base == "m/f":
        return "mf" in known or {"m", "f"} <= known
    return base in known or "mf" in known


class Claim:
    """One gender claim: the noun, the gender, and where it stands (a
    record and its part; for an English translation the sense and the
    match)."""

    def __init__(self, word, gender, rec, part, sense=None, match=None, pair=None):
        self.word, self.gender, self.rec, self.part = word, gender, rec, part
        self.sense, self.match = sense, match
        self.pair = pair  # the feminine shown with a Spanish headword


def Claims(enRecords, esRecords):
    """Every gender claim of both dictionaries, in record order."""
    out = []
    for r in esRecords:
        if "see" in r or " " in r["word"]:
            continue
        pair = _ShownFeminine(r)
        for k, (label, _) in enumerate(r["parts"]):
            m = NOUN_LABEL.match(label)
            if m:
                # The feminine part of a headword shown with its feminine
                # (aviador, -a: noun, f airwoman) is the feminine's.
                word = m.group(2) or (pair if pair and m.group(1).startswith("f") else r["word"])
                out.append(Claim(word, m.group(1), r, k, pair=pair if word == r["word"] else None))
    for r in enRecords:
        if "see" in r:
            continue
        for k, (_, senses) in enumerate(r["parts"]):
            for j, s in enumerate(senses):
                first = s.split("\\n", 1)[0]
                for m in TRANSLATION.finditer(first):
                    out.append(Claim(m.group(1), m.group(2), r, k, j, m))
    return out


def _ShownFeminine(rec):
    """The feminine a Spanish headword shows (hijo, -a; actor, actriz)."""
    shown = rec.get("display", "")
    if ", " not in shown:
        return None
    w, tail = shown.split(", ", 1)
    if tail == "-a":
        # -a takes the place of a final o or e (hijo, -a; jefe, -a) and
        # follows a consonant, the last syllable losing its accent (alemán,
        # alemana).
        if w.endswith(("o", "e")):
            return w[:-1] + "a"
        return w[:-2] + UNACCENTED.get(w[-2], w[-2]) + w[-1] + "a"
    return tail if " " not in tail else None


UNACCENTED = {"á": "a", "é": "e", "í": "i", "ó": "o", "ú": "u"}
VOWELS = re.compile(r"[aeiouáéíóúü]+")


def StressedA(word):
    """Whether a noun starts with a stressed a (el agua, el hacha, el
    ánfora): feminine nouns the analysers often file as masculine."""
    w = word[1:] if word.startswith("h") else word
    if w.startswith("á"):
        return True
    if not w.startswith("a") or any(c in word for c in "éíóú"):
        return False
    groups = VOWELS.findall(word)
    return len(groups) == 2 and word[-1] in "aeiouns"


class Measure:
    """The two figures over all claims: genders agreeing with the analyser
    (of the nouns it knows) and feminines written as the masculine with f."""

    def __init__(self, claims, analyses, generators):
        self.claims, self.analyses, self.generators = claims, analyses, generators
        self.agree, self.disagree, self.unknown, self.masculineF = [], [], [], []
        for c in claims:
            known = NounGenders(analyses.get(c.word))
            if c.sense is not None and c.gender == "f" and self.MasculineWithF(c.word, known):
                self.masculineF.append(c)
            if not known:
                self.unknown.append(c)
            elif self.PairAgrees(c, known) if c.pair else Agrees(c.gender, known):
                self.agree.append(c)
            else:
                self.disagree.append(c)

    def PairAgrees(self, c, known):
        """A headword shown with its feminine (amigo, -a): m/f is the
        masculine and the feminine word (when the analyser knows it)."""
        if c.gender != "m/f":
            return Agrees(c.gender, known)
        fem = NounGenders(self.analyses.get(c.pair))
        return ("m" in known or "mf" in known) and (not fem or "f" in fem or "mf" in fem)

    def MasculineWithF(self, word, known):
        return (word.endswith("o") and known == {"m"}) or Feminine(self.generators, word) is not None


def Words(claims, generators):
    """The words the analyser is asked about: the nouns and the feminines
    the mends may put in their place."""
    words = set()
    for c in claims:
        words.add(c.word)
        if c.pair:
            words.add(c.pair)
        fem = Feminine(generators, c.word)
        if fem:
            words.add(fem)
        if c.word.endswith("o"):
            words.add(c.word[:-1] + "a")
    return words


def Mend(measure, esRecords):
    """Rewrites the generated records where the analyser and the generators
    settle a claim; returns [(word, was, now)] of what changed.

    - an English translation "X f" with X a masculine: the generators'
      feminine, or X's -a form when the analyser knows it as X's feminine;
    - a Spanish headword's "noun, f" part on a masculine with a feminine of
      its own: the part names that feminine (noun, f (abuela));
    - a generated Spanish headword "noun, m/f" that is masculine only but
      has its own feminine: shown with that feminine (bandido, -a);
    - an English "X m/f" of the same kind: "X m, X' f";
    - any other claim the analyser contradicts with one gender (an m/f
      with no feminine of its own too: audio m): that gender, unless the
      Spanish headword X has noun parts of both genders (el caza, la caza),
      the analyser's own generator gives X the claimed gender too (la
      cometa, a kite) or X is a feminine starting with a stressed a (el
      ánfora)."""
    analyses, gens = measure.analyses, measure.generators
    bothGenders = _BothGenders(esRecords)
    done = []
    for c in sorted({id(c): c for c in measure.masculineF + measure.disagree}.values(), key=_Order):
        if c.rec.get("curated"):
            continue
        known = NounGenders(analyses.get(c.word))
        fem = Feminine(gens, c.word) or _AnalysedFeminine(analyses, c.word)
        if c.sense is not None:
            if c.gender == "f" and fem and fem != c.word:
                done.append(_SetTranslation(c, entries.Translation(fem, "f")))
            elif c.gender == "m/f" and fem and known <= {"m"}:
                done.append(_SetTranslation(c, entries.Translation(c.word, "m") + ", "
                                            + entries.Translation(fem, "f")))
            elif _Fixable(c, known, gens, bothGenders):
                done.append(_SetTranslation(c, entries.Translation(c.word, _Fixed(c, known))))
        else:
            if c.gender == "f" and fem and known <= {"m"} and not c.pair:
                done.append(_SetLabel(c, "noun, f (%s)" % fem))
            elif c.gender == "m/f" and fem and known <= {"m"} and not c.pair:
                c.rec["display"] = _Display(c.word, fem)
                done.append((c.word, "shown as " + c.word, "shown as " + c.rec["display"]))
            elif _Fixable(c, known, gens, bothGenders) and not c.pair:
                done.append(_SetLabel(c, "noun, " + _Fixed(c, known)))
    _MergeParts(esRecords)
    return sorted(d for d in done if d[1] != d[2])


def _Fixable(c, known, generators, bothGenders):
    """Whether an m or f claim may take the analyser's one gender: not when
    the Spanish dictionary has the word as a noun of both genders, the
    analyser's own generator (the last one) lists the claimed gender too
    (la cometa, a kite) or the noun starts with a stressed a (el ánfora is
    feminine)."""
    settled = _Settled(known)
    if not settled or c.word in bothGenders:
        return False
    if c.gender == "m/f" and c.word.endswith(("nte", "ista")):
        return False  # el/la contralmirante: nouns of persons in -nte and -ista take both
    claimed = {"m", "f", "mf"} - {settled} if c.gender == "m/f" else {c.gender[0]}
    if any(claimed & set(tags) for tags, s in generators[-1].get((c.word, "n"), ()) if s == c.word):
        return False
    return not (settled == "m" and StressedA(c.word))


def _Fixed(c, known):
    """The analyser's gender, keeping a plural's pl."""
    return _Settled(known) + (c.gender[1:] if c.gender.endswith("pl") else "")


def Run(enRecords, esRecords, generators, analyse):
    """Measures, mends and measures again. Returns {"before": Measure,
    "after": Measure, "changes": [(headword, was, now)]}."""
    claims = Claims(enRecords, esRecords)
    analyses = analyse(sorted(Words(claims, generators)))
    before = Measure(claims, analyses, generators)
    changes = Mend(before, esRecords)
    claims = Claims(enRecords, esRecords)
    missing = Words(claims, generators) - set(analyses)
    analyses = dict(analyses, **analyse(sorted(missing)))
    return {"before": before, "after": Measure(claims, analyses, generators), "changes": changes}


def _Order(c):
    # Later matches of one sense first, so earlier positions stay valid.
    return (id(c.rec), c.part, c.sense if c.sense is not None else -1, -(c.match.start() if c.match else 0))


def _Settled(known):
    """The one gender the analyser gives, or None."""
    return next(iter(known)) if len(known) == 1 and known <= {"m", "f"} else None


def _AnalysedFeminine(analyses, word):
    """X's -a form where the analyser knows it as the feminine of the noun X."""
    if not word.endswith("o"):
        return None
    fem = word[:-1] + "a"
    return fem if any(l == word and t[:2] == ["n", "f"] for l, t in analyses.get(fem, ())) else None


def _Display(word, fem):
    if word.endswith("o") and fem == word[:-1] + "a":
        return word + ", -a"
    if fem == word + "a":
        return word + ", -a"
    return word + ", " + fem


def _BothGenders(esRecords):
    """Spanish headwords with noun parts of both genders (el cometa, la cometa)."""
    out = set()
    for r in esRecords:
        genders = {m.group(1)[0] for label, _ in r.get("parts", ()) for m in [NOUN_LABEL.match(label)] if m}
        if {"m", "f"} <= genders:
            out.add(r["word"])
    return out


def _SetTranslation(c, text):
    label, senses = c.rec["parts"][c.part]
    s = senses[c.sense]
    was = s[c.match.start():c.match.end()]
    senses = list(senses)
    senses[c.sense] = s[:c.match.start()] + text + s[c.match.end():]
    c.rec["parts"][c.part] = (label, senses)
    return (c.rec["word"], was, text)


def _SetLabel(c, label):
    was, senses = c.rec["parts"][c.part]
    c.rec["parts"][c.part] = (label, senses)
    return (c.rec["word"], was, label)


def _MergeParts(records):
    """Joins the parts a relabelling gave the same label, senses in order."""
    for r in records:
        if "see" in r:
            continue
        merged, order = {}, []
        for label, senses in r["parts"]:
            if label not in merged:
                merged[label] = []
                order.append(label)
            merged[label] += [s for s in senses if s not in merged[label]]
        if len(order) != len(r["parts"]):
            r["parts"] = [(label, merged[label]) for label in order]

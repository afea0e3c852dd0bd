"""The curated core (data/core) merged over the generated entries.

Each core record is checked first: every word by hunspell (en_US for
English, es_ES for Spanish; a Spanish word hunspell rejects may pass through
the Apertium analyser), every gender against the analyser, no empty or
duplicated sense (core.Parse). A record that fails keeps the generated entry
and is listed in the report with its reasons."""

import os
import subprocess

import core
import entries
import sources

# The Apertium tag a core part of speech stands for, where the importer
# makes codes from it (plurals, verb forms, comparatives).
POS_TAGS = {"noun": "n", "verb": "vblex", "reflexive verb": "vblex", "adjective": "adj"}
ANALYSER = sources.APERTIUM_ENG_SPA + "/spa-eng.automorf.bin"


class Core:
    def __init__(self, lang):
        self.lang = lang
        self.problems = []
        self.records = core.Load(lang, self.problems)
        self.rejected = {}  # headword -> [reason]
        self.applied = 0
        self.byHead = {}
        self.derived = set()  # headwords whose entry comes from another record (irse from ir)
        for r in self.records:
            self.byHead.setdefault(r.headword, r)


def Analyse(words):
    """Spanish analyses: {word: [(lemma, [tags])]}; no entry for an unknown
    word."""
    words = sorted(set(words))
    if not words:
        return {}
    # Plain text in, one word a line: the analyser tokenises it itself (the
    # ^...$ stream syntax is for its generator and is refused here).
    out = subprocess.run(["lt-proc", "-a", ANALYSER], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    result = {}
    for chunk in out.split("$"):
        chunk = chunk.strip()
        if not chunk.startswith("^"):
            continue
        surface, *analyses = chunk[1:].split("/")
        found = []
        for a in analyses:
            if a.startswith("*"):
                continue
            lemma = a.split("<", 1)[0]
            tags = [t.rstrip(">") for t in a.split("<")[1:]]
            found.append((lemma, tags))
        if found:
            result[surface] = found
    return result


def NounGenders(analyses):
    """The genders the analyser gives a word as a noun."""
    out = set()
    for _, tags in analyses or ():
        if tags and tags[0] == "n":
            for t in tags:
                if t in ("m", "f", "mf"):
                    out.add(t)
    return out


def ListedGenders():
    """{(word, gender)} from data/core/genders.tsv: genders checked by hand
    that the analyser does not list (cliente m/f, el parte)."""
    listed = set()
    with open(os.path.join(core.CORE, "genders.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                word, gender, _ = line.rstrip("\n").split("\t", 2)
                listed.add((word, gender))
    return listed


def ListedSpellings():
    """{lang: {word}} from data/core/spellings.tsv: words the spell checkers
    lack that are right (ADN, whisky)."""
    listed = {"en": set(), "es": set()}
    with open(os.path.join(core.CORE, "spellings.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                lang, word, _ = line.rstrip("\n").split("\t", 2)
                listed[lang].add(word)
    return listed


def GenderAgrees(claimed, genders):
    if not genders:
        return True  # the analyser does not know the word as a noun: nothing to disagree with
    if claimed in ("m/f",):
        return "mf" in genders or {"m", "f"} <= genders
    base = claimed.rstrip("pl")
    return base in genders or "mf" in genders


def NounTranslations(rec):
    """The one-word Spanish noun translations of an English record, with
    their genders: those the analyser can judge."""
    for p in rec.parts:
        for s in p.senses:
            for t, g in s.translations:
                if g and " " not in t:
                    yield t, g


def Check(cores):
    """Checks every record of both cores; fills each core's rejected map."""
    other = {"en": "es", "es": "en"}
    words = {(c.lang, r.headword): core.Words(r, c.lang) for c in cores for r in c.records}
    pool = {"en": set(), "es": set()}
    for (lang, _), (own, theirs) in words.items():
        pool[lang].update(own)
        pool[other[lang]].update(theirs)
    bad = {lang: core.Rejected(sorted(pool[lang]), lang) for lang in ("en", "es")}
    # A Spanish word hunspell does not know may still be one the analyser
    # knows; the analyser also judges the genders of the Spanish nouns.
    nouns = {r.headword for c in cores if c.lang == "es" for r in c.records}
    nouns |= {t for c in cores if c.lang == "en" for r in c.records for t, _ in NounTranslations(r)}
    analyses = Analyse(bad["es"] | nouns)
    bad["es"] = {w for w in bad["es"] if w not in analyses and w.lower() not in analyses}
    for lang, right in ListedSpellings().items():
        bad[lang] -= right
    listed = ListedGenders()
    for c in cores:
        for r in c.records:
            reasons = []
            own, theirs = words[(c.lang, r.headword)]
            wrong = sorted(set(own) & bad[c.lang]) + sorted(set(theirs) & bad[other[c.lang]])
            if wrong:
                reasons.append("spelling: " + ", ".join(wrong))
            if c.lang == "es":
                g = NounGenders(analyses.get(r.headword))
                for p in r.parts:
                    # With a feminine of its own (esclavo, esclava) the headword is the
                    # masculine: noun m/f then means both forms, translated alike.
                    claimed = "m" if r.feminine and p.gender == "m/f" else p.gender
                    if p.pos == "noun" and p.gender and not GenderAgrees(claimed, g) and (r.headword, p.gender) not in listed \
                            and not (r.feminine and p.gender == "f"):
                        reasons.append("gender %s, analyser %s" % (p.gender, "/".join(sorted(g))))
            else:
                for t, gender in NounTranslations(r):
                    g = NounGenders(analyses.get(t))
                    if not GenderAgrees(gender, g) and (t, gender) not in listed:
                        reasons.append("gender of %s: %s, analyser %s" % (t, gender, "/".join(sorted(g))))
            if reasons:
                c.rejected[r.headword] = reasons
    # A 'see:' line points at other records of the same core.
    for c in cores:
        for r in c.records:
            missing = UnknownTargets(r, c.byHead)
            if missing:
                c.rejected.setdefault(r.headword, []).append("see also: no record for " + ", ".join(missing))
    # The syntax problems of a record's own lines.
    for c in cores:
        for r in c.records:
            for p in r.problems:
                if ": warning:" not in p:
                    c.rejected.setdefault(r.headword, []).append(p.split(":", 2)[2].strip())


def UnknownTargets(rec, heads):
    """The headwords of a record's 'see:' line that have no record in
    `heads`: a pointer to nothing is refused, not shown."""
    return [t for t in rec.see if t not in heads]


def Usable(c):
    return {h: r for h, r in c.byHead.items() if h not in c.rejected}


def _Region(region):
    """A region mark as shown: in italics and parentheses, (Méx.)."""
    return "\\i(" + entries.Escape(region) + ")\\r"


def _Translations(s, lang):
    out = []
    for (t, g), r in zip(s.translations, s.regions):
        text = entries.Translation(t, g) if lang == "en" else entries.Escape(t)
        out.append(text + (" " + _Region(r) if r else ""))
    return ", ".join(out)


def _Sense(s, lang):
    text = _Translations(s, lang)
    if s.label:
        text = "\\i(" + entries.Escape(s.label) + ")\\r " + text
    if s.region:
        text = _Region(s.region) + " " + text
    if s.example:
        text += "\\n\\i" + entries.Escape(s.example) + "\\r \u2014 " + entries.Escape(s.example_translation)
    return text


def SeeAlso(rec):
    """The note of a record's 'see:' line, in italics: See also: take part,
    take a seat."""
    return "\\iSee also: " + entries.Escape(", ".join(rec.see)) + "\\r"


def Display(rec):
    """The headword as shown: hijo, -a; actor, actriz."""
    w, f = rec.headword, rec.feminine
    if not f:
        return w
    if w.endswith("o") and f == w[:-1] + "a":
        return w + ", -a"
    if f == w + "a":
        return w + ", -a"
    return w + ", " + f


def Parts(rec, lang):
    parts = []
    for p in rec.parts:
        label = p.pos
        if lang == "es" and p.pos == "noun" and p.gender:
            label = "noun, " + p.gender
            if p.gender == "f" and rec.feminine:
                label += " (" + rec.feminine + ")"
        if lang == "es" and p.pos == "reflexive verb" and not rec.headword.endswith("se"):
            label += " (" + rec.headword + "se)"
        parts.append((entries.Escape(label), [_Sense(s, lang) for s in p.senses]))
    return parts


def InjectEnglish(heads, c, am):
    """Adds the core's headwords and parts of speech to the generated ones
    before their codes are made, so a core verb or noun gets its forms."""
    usable = Usable(c)
    # A phrase led by a verb (take a seat, get better) inflects that verb, so
    # that took a seat finds it; its entry keeps the record's parts.
    verbs = {h for h, r in usable.items() if any(p.pos in ("verb", "auxiliary verb") for p in r.parts)}
    lower = {}
    for w in heads:
        lower.setdefault(w.lower(), []).append(w)
    for h, r in usable.items():
        if h not in heads:
            # A capitalised core headword (English, Christmas) takes the place
            # of its lower-case twin.
            twins = [w for w in lower.get(h.lower(), []) if w != h]
            if twins and twins[0] in heads:
                heads[h] = heads.pop(twins[0])
            else:
                heads[h] = {"parts": {}, "british": [], "pos": {}}
        rec = heads[h]
        for p in r.parts:
            tag = POS_TAGS.get(p.pos)
            if tag and not any(entries.POS_LABELS.get(t) == entries.POS_LABELS[tag] for t in rec["pos"]):
                rec["pos"][tag] = (h, h, "")
            rec["parts"].setdefault(p.pos, [])
        if " " in h and all(p.pos == "phrase" for p in r.parts) and h.split(" ", 1)[0] in verbs \
                and not any(entries.POS_LABELS.get(t) == "verb" for t in rec["pos"]):
            rec["pos"]["vblex"] = (h, h, "")


def InjectSpanish(heads, c):
    usable = Usable(c)
    for h, r in usable.items():
        rec = heads.setdefault(h, {"parts": {}, "pos": {}, "genders": [], "senseGender": {}})
        for p in r.parts:
            tag = POS_TAGS.get(p.pos)
            if tag and tag not in rec["pos"]:
                rec["pos"][tag] = (h, "")
            label = "verb" if p.pos == "reflexive verb" else p.pos
            rec["parts"].setdefault(label, [])
            if p.pos == "noun" and p.gender and p.gender not in rec["genders"]:
                rec["genders"].append(p.gender.rstrip("pl") if p.gender != "m/f" else "m/f")


def ReflexiveBase(word, usable):
    """The core record whose reflexive part is the entry of a -se headword
    with no record of its own (irse under ir, reírse under reír)."""
    if not word.endswith("se") or word in usable:
        return None
    base = usable.get(word[:-2])
    if base and any(p.pos == "reflexive verb" for p in base.parts):
        return base
    return None


def Replace(records, c, lang):
    """Gives each record of a core headword the core's entry; a Spanish -se
    headword gets the reflexive part of its verb's record."""
    usable = Usable(c)
    for r in records:
        core_rec = usable.get(r["word"])
        base = ReflexiveBase(r["word"], usable) if lang == "es" and core_rec is None else None
        if base is not None:
            r.pop("see", None)
            r.pop("why", None)
            r["parts"] = [(entries.Escape(p.pos), [_Sense(s, lang) for s in p.senses])
                          for p in base.parts if p.pos == "reflexive verb"]
            r.setdefault("notes", [])
            r["curated"] = True
            c.derived.add(r["word"])
            continue
        if core_rec is None:
            continue
        r.pop("see", None)
        r.pop("why", None)
        r["parts"] = Parts(core_rec, lang)
        r.setdefault("notes", [])
        if core_rec.see:
            r["notes"] = r["notes"] + [SeeAlso(core_rec)]
        r["display"] = Display(core_rec)
        r["curated"] = True
        c.applied += 1
    return records

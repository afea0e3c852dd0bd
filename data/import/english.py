"""English headwords and their morphology codes.

Each English lemma gets the codes that make our own engine produce its real
forms: {V} or {1} (doubling) or a five-form group for verbs, {N} or a group
of irregular plurals for nouns, {A} or {2} (doubling) or a group for
adjectives. Reference forms come from the Apertium generator, WordNet's
exception lists and the npm irregular lists; hunspell en-US judges every
form a rule makes."""

import os
import re

import sources

CODE_CHARS = set("VNA12")

# Joins the words of a multiword form (took off). The recognition splits a
# group at ordinary blanks, so an ordinary blank would make each word a form
# of its own (went would find go along); the compiler writes this as the OEM
# byte 0xFF, which collation drops and the conjugation dialog shows as a space.
NO_BREAK_SPACE = "\u00a0"


def GroupText(forms, separator):
    """A brace group of ready-made forms. A form that starts with a code
    character gets a leading blank so the group is not read as that code;
    the blanks inside a form become no-break spaces."""
    text = separator.join(f.replace(" ", NO_BREAK_SPACE) for f in forms)
    if text[:1] in CODE_CHARS:
        text = " " + text
    return "{" + text + "}"


# Irregular verbs with a regular homograph the data gives one headword:
# their regular past and participle are found too.
REGULAR_HOMOGRAPHS = {"lie": ["lied"], "ring": ["ringed"], "shine": ["shined"], "wind": ["winded"]}


class EnglishMorphology:
    """Decides the codes of English lemmas. `gen` is the English generator
    table {(lemma, pos): [(tags, surface)]} with British spelling; `am` the
    Americanizer; `hun` the hunspell en-US word set."""

    def __init__(self, gen, am, hun, irregularVerbs, irregularPlurals, wnVerb, wnNoun, wnAdj, engine):
        self.gen, self.am, self.hun, self.engine = gen, am, hun, engine
        self.evi, self.plurals = irregularVerbs, irregularPlurals
        self.wnVerb, self.wnNoun, self.wnAdj = wnVerb, wnNoun, wnAdj
        self.ruleCache = {}
        # Forms the rules made that no source accepted (for the report).
        self.rejected = []
        self.checkedForms = 0
        self.acceptedForms = 0
        self.irregularReport = []  # (lemma, part, note)
        self.irregularVerbs = []  # (verb, [disagreement, ...])

    # -- engine -----------------------------------------------------------
    def PrimeRules(self, words):
        """Computes the rule forms of every word under each code in one run."""
        texts = []
        for w in sorted(set(words)):
            for code in ("V", "1", "N", "A", "2"):
                t = w + "{" + code + "}"
                if t not in self.ruleCache:
                    texts.append(t)
        try:
            from engine import Encodable
        except ImportError:
            Encodable = lambda t: True
        texts = [t for t in texts if Encodable(t) and len(t) <= 127]
        for t, forms in zip(texts, self.engine.EnglishForms(texts)):
            self.ruleCache[t] = forms

    def Rule(self, word, code):
        t = word + "{" + code + "}"
        if t not in self.ruleCache:
            self.PrimeRules([word])
        return self.ruleCache.get(t, [word])

    # -- references ---------------------------------------------------------
    def _Gen(self, lemmas, pos, tags):
        out = []
        for lemma in lemmas:
            for p in pos:
                for t, surface in self.gen.get((lemma, p), ()):
                    if t[: len(tags)] == tags and surface not in out:
                        out.append(surface)
        return [self.am.Text(s) for s in out]

    def _GenRaw(self, lemmas, pos, tagSets):
        out = []
        for lemma in lemmas:
            for p in pos:
                for t, surface in self.gen.get((lemma, p), ()):
                    if any(t[: len(tags)] == tags for tags in tagSets) and surface not in out:
                        out.append(surface)
        return out

    def _Known(self, form, *others):
        return form in self.hun or any(form in o for o in others)

    def _BritishOk(self, form):
        """True when hunspell en-US knows the form, or the form is the British
        spelling of a word it knows (travelled, realised, coloured)."""
        return form in self.hun or (self.am is not None and self.am.Word(form) in self.hun)

    def _Count(self, lemma, part, forms, confirmations):
        for f in forms:
            self.checkedForms += 1
            last = re.split(r"[ \-]", f)[-1]
            if f in self.hun or last in self.hun or f in confirmations:
                self.acceptedForms += 1
            else:
                self.rejected.append((lemma, part, f))

    # -- verbs ------------------------------------------------------------
    VERB_POS = ("vblex", "vbmod", "vaux", "vbser", "vbhaver", "vbdo")

    def VerbForms(self, verb, british, record=True):
        """(s3, past, ing, pp, extras, code) for a one-word verb. code is 'V',
        '1' or None for a five-form group."""
        lemmas = [british, verb] if british != verb else [verb]
        apS3 = self._Gen(lemmas, self.VERB_POS, ("pri", "p3", "sg"))
        apPast = self._Gen(lemmas, self.VERB_POS, ("past",))
        apPP = self._Gen(lemmas, self.VERB_POS, ("pp",))
        apGer = self._Gen(lemmas, self.VERB_POS, ("ger",))
        wn = set(self.wnVerb.get(verb, []))
        eviPairs = [tuple(p) for p in self.evi.get(verb, [])]
        eviForms = {f for p in eviPairs for f in p}
        # Candidate (past, pp) pairs, each form accepted by hunspell or by a
        # second source.
        cands = []
        if apPast and apPP:
            pair = (apPast[0], apPP[0])
            if all(self._Known(f, wn, eviForms) for f in pair):
                cands.append(pair)
        for pair in eviPairs:
            if all(self._Known(f, wn, apPast + apPP) for f in pair) and pair not in cands:
                cands.append(pair)
        rules = {}
        for code in ("V", "1"):
            f = self.Rule(verb, code)
            if len(f) >= 4:
                rules[code] = f  # [base, s3, past, ing]
        good = [c for c in ("V", "1") if c in rules and all(x in self.hun for x in rules[c][1:4])]

        # British spellings of the forms (travelled) are forms of the same
        # headword.
        # The generator's own forms are not trusted alone (abateed,
        # invoiceing): each must be a word hunspell knows, or the British
        # spelling of one (travelled for traveled, realised for realized).
        british = [f for f in self._GenRaw(lemmas, self.VERB_POS, (("past",), ("pp",), ("ger",), ("pri", "p3", "sg")))
                   if " " not in f and self._BritishOk(f)]

        def Extras(used):
            return [f for p in cands for f in p if f not in used] + [f for f in british if f not in used]

        # Which pair leads: the generator's when the irregular list agrees or
        # when it is just the rule form (the list's forms then come as
        # extras); else the list's first pair that is not a rule form; else
        # whatever pair there is.
        ruleForms = {rules[c][2] for c in rules}
        apPair = (apPast[0], apPP[0]) if apPast and apPP else None
        listed = [p for p in eviPairs if p in cands and not (p[0] == p[1] and p[0] in ruleForms)]
        if apPair in cands and (apPair in eviPairs or (apPair[0] == apPair[1] and apPair[0] in ruleForms)):
            primary = apPair
        elif listed:
            primary = listed[0]
        else:
            primary = cands[0] if cands else None
        for code in sorted(good, key=lambda c: (0 if apPast and rules[c][2] == apPast[0] else 1, c)):
            r = rules[code]
            if primary is None or primary == (r[2], r[2]):
                used = set(r)
                return r[1], r[2], r[3], r[2], sorted(set(Extras(used))), code
        if primary is None:
            # No source knows irregular forms and hunspell does not know the
            # rule forms either: follow the generator.
            code = "V"
            if "1" in rules and apPast and rules["1"][2] == apPast[0]:
                code = "1"
            r = rules.get(code, [verb, verb + "s", verb + "ed", verb + "ing"])
            return r[1], r[2], r[3], r[2], [], code
        s3 = next((f for f in apS3 if self._Known(f)), None) or rules.get("V", [None, verb + "s"])[1]
        ing = next((f for f in apGer if self._Known(f)), None)
        if ing is None:
            # A rule's -ing form that hunspell knows, even when the rule's
            # other forms are not the verb's (quitting, not quiting).
            known = [rules[c][3] for c in ("V", "1") if c in rules and rules[c][3] in self.hun]
            ing = next((rules[c][3] for c in good), None) or next(iter(known), None) or \
                rules.get("V", [0, 0, 0, verb + "ing"])[3]
        used = {verb, s3, primary[0], ing, primary[1]}
        # Compare the group with each source that knows the verb.
        diffs = []
        for name, mine, theirs in (("s3", s3, apS3), ("past", primary[0], apPast), ("ing", ing, apGer),
                                   ("pp", primary[1], apPP)):
            if theirs and mine not in theirs:
                diffs.append("%s %s / Apertium %s" % (name, mine, "|".join(theirs)))
        if eviPairs and primary not in eviPairs:
            diffs.append("past, pp %s, %s / irregular list %s" % (primary[0], primary[1],
                                                                    "|".join(",".join(p) for p in eviPairs)))
        if record:
            self.irregularVerbs.append((verb, diffs))
        return s3, primary[0], ing, primary[1], sorted(set(Extras(used))), None

    def VerbCodes(self, lemma, british, head, tail):
        """Codes of a verb headword; multiword verbs inflect their head."""
        if tail or " " in lemma:
            if not head or " " in head:
                head, tail = lemma.split(" ", 1)[0], lemma[len(lemma.split(" ", 1)[0]):]
            bHead = british.split(" ", 1)[0] if british else head
            s3, past, ing, pp, _, _ = self.VerbForms(head, bHead, record=False)
            fields = [head + tail, s3 + tail, past + tail, ing + tail, pp + tail]
            self._Count(lemma, "verb", [s3, past, ing, pp], set())
            return [GroupText(fields, ",")]
        s3, past, ing, pp, extras, code = self.VerbForms(lemma, british)
        # An irregular verb whose homograph is regular (lie, lay: be lying;
        # lie, lied: tell lies) accepts the regular past too.
        extras = sorted(set(extras) | set(REGULAR_HOMOGRAPHS.get(lemma, ())))
        self._Count(lemma, "verb", [s3, past, ing, pp] + extras, set(extras))
        if lemma == "be":
            # Field 0 serves every person but he/she/it; the engine makes the
            # future "will be" itself.
            return [GroupText(["are", "is", "was", "being", "been"], ","), GroupText(["am", "were"], " ")]
        if code:
            groups = ["{" + code + "}"]
        else:
            groups = [GroupText([lemma, s3, past, ing, pp], ",")]
            self.irregularReport.append((lemma, "verb", ", ".join([lemma, s3, past, ing, pp])))
        if extras:
            groups.append(GroupText(extras, " "))
        return groups

    # -- nouns ------------------------------------------------------------
    def NounCodes(self, lemma, british, head, tail):
        if tail:
            return []  # the inflecting word is not the last one
        lemmas = [british, lemma] if british != lemma else [lemma]
        apPl = [p for p in self._Gen(lemmas, ("n",), ("pl",)) if p != lemma]
        apSg = self._Gen(lemmas, ("n",), ("sg",))
        last = lemma.split(" ")[-1]
        prefix = lemma[: len(lemma) - len(last)]
        listed = []
        if last in self.plurals:
            listed.append(prefix + self.plurals[last])
        listed += [prefix + p for p in self.wnNoun.get(last, [])]
        accepted = []
        for p in apPl + listed:
            pLast = p.split(" ")[-1]
            sources = (p in apPl) + (p in listed)
            if p not in accepted and p != lemma and (pLast in self.hun or sources >= 2 or p in self.hun):
                accepted.append(p)
        rule = self.Rule(lemma, "N")
        rulePl = rule[1] if len(rule) > 1 else None
        codes = []
        ruleOk = rulePl is not None and (rulePl in accepted or (rulePl.split(" ")[-1] in self.hun and (apPl or not apSg)))
        if not ruleOk and not accepted and " " not in lemma:
            # A noun no list knows (a curated headword the open data
            # lacks) whose rule plural the spell checker rejects: the plain
            # -s plural (tacos, not tacoes) or -men for -man (businessmen),
            # when the spell checker has it.
            for p in [lemma + "s"] + ([lemma[:-3] + "men"] if lemma.endswith("man") else []):
                if p in self.hun:
                    accepted.append(p)
                    break
        if ruleOk:
            codes.append("{N}")
        extras = [p for p in accepted if p != rulePl]
        if " " in lemma:
            # A phrase inflects its last word by rule only: the lists'
            # plurals of phrases are too often wrong (half brethren).
            extras = []
        if extras:
            codes.append(GroupText(extras, " "))
            self.irregularReport.append((lemma, "noun", " ".join(extras)))
        forms = ([rulePl] if ruleOk else []) + extras
        self._Count(lemma, "noun", forms, set(apPl) | set(listed))
        return codes

    # -- adjectives ---------------------------------------------------------
    def AdjectiveCodes(self, lemma, british, head, tail):
        if tail or " " in lemma:
            return []
        lemmas = [british, lemma] if british != lemma else [lemma]
        comp = self._Gen(lemmas, ("adj",), ("sint", "comp"))
        sup = self._Gen(lemmas, ("adj",), ("sint", "sup"))
        wn = set(self.wnAdj.get(lemma, []))
        if wn:
            # WordNet's own comparative and superlative of the lemma win over
            # rule forms hunspell happens to know (bad: worse, worst, not
            # badder), and give the forms the generator lacks (sad: sadder).
            rules = {c: self.Rule(lemma, c) for c in ("A", "2")}
            for code, r in rules.items():
                if len(r) >= 3 and r[1] in wn and r[2] in wn:
                    self._Count(lemma, "adjective", r[1:3], wn)
                    return ["{" + code + "}"]
            wnSup = sorted(f for f in wn if f.endswith("st"))
            wnComp = sorted(f for f in wn if not f.endswith("st"))
            if wnComp and wnSup:
                forms = [wnComp[0], wnSup[0]]
                self._Count(lemma, "adjective", forms, wn)
                self.irregularReport.append((lemma, "adjective", " ".join(forms)))
                return [GroupText(forms, " ")]
        if not comp and not sup:
            return []
        accepted = [f for f in comp + sup if f in self.hun or f in wn]
        rules = {c: self.Rule(lemma, c) for c in ("A", "2")}
        rules = {c: r for c, r in rules.items() if len(r) >= 3}
        # A rule code whose forms the generator gives (and hunspell or
        # WordNet confirms), else one whose forms hunspell knows (the
        # generator's British forms, cosier, have American rule forms).
        for test in (lambda f: f in accepted, lambda f: f in self.hun):
            for code, r in rules.items():
                if test(r[1]) and test(r[2]):
                    self._Count(lemma, "adjective", r[1:3], wn)
                    return ["{" + code + "}"]
        if comp and sup and all(f in self.hun or f in wn for f in (comp[0], sup[0])):
            forms = [comp[0], sup[0]]
            self._Count(lemma, "adjective", forms, wn | set(comp) | set(sup))
            self.irregularReport.append((lemma, "adjective", " ".join(forms)))
            return [GroupText(forms, " ")]
        return []


# -- headword casing, vetting and part-of-speech order ---------------------------

# WordNet's part of speech for an Apertium tag and for an entry label.
WORDNET_POS = {"n": "n", "vblex": "v", "vbmod": "v", "vaux": "v", "vbser": "v", "vbhaver": "v", "vbdo": "v",
               "adj": "a", "adv": "r", "preadv": "r"}
LABEL_WORDNET = {"noun": "n", "verb": "v", "adjective": "a", "adverb": "r"}
TOKEN = re.compile(r"[ \-]")


def _Capitalised(word):
    return word[:1].upper() + word[1:]


class HeadwordCasing:
    """Capitalises the proper adjectives and nouns the bilingual data writes
    in lower case (american, monday). `wn` is WordNet's {lower-case lemma:
    {pos: {lemma as WordNet spells it}}}, `hun` the hunspell en-US word set.

    A lemma hunspell accepts capitalised only is proper unless WordNet
    knows it in lower case (savannah the grassland); one hunspell accepts in
    lower case too is proper when WordNet spells it with a capital as this
    part of speech and in lower case as another only (Danish the adjective,
    danish the pastry); one hunspell does not know is proper when WordNet
    spells it with a capital only. A phrase is cased word by word (a
    hyphenated word by its last part: co-owner stays, pre-Columbian; a
    letter stays), and lemmas with a capital letter are the data's own
    casing and stay."""

    def __init__(self, wn, hun):
        self.wn, self.hun = wn, hun

    def Proper(self, word, wnPos=None):
        """True when the lower-case word is, as WordNet's part of speech
        wnPos (or as any), a proper adjective or noun."""
        known = self.wn.get(word, {})
        every = set().union(*known.values()) if known else set()
        spellings = known.get(wnPos) or every
        cap = _Capitalised(word)
        if word in self.hun:
            return cap in self.hun and cap in spellings and word not in spellings and word in every
        if cap in self.hun:
            return word not in spellings
        return cap in spellings and word not in spellings

    def LowerWord(self, word):
        """True when the lower-case spelling is a word of its own: WordNet
        spells it so, or hunspell does and WordNet does not know it."""
        known = self.wn.get(word)
        return word in set().union(*known.values()) if known else word in self.hun

    def _Word(self, word, wnPos):
        if len(re.sub(r"'s?$", "", word)) < 2:
            return word  # a letter (dot the i's): the pronoun I is the closed-class table's
        parts = word.split("-")
        if not self.Proper(parts[-1], wnPos if len(parts) == 1 else None):
            return word
        last = len(parts) - 1
        return "-".join(_Capitalised(p) if k == last or self.Proper(p) else p for k, p in enumerate(parts))

    def Case(self, text, pos=None):
        if text != text.lower():
            return text
        wnPos = WORDNET_POS.get(pos)
        if " " in text and text in self.wn:
            # A phrase WordNet knows is cased as WordNet spells it.
            spellings = self.wn[text].get(wnPos) or set().union(*self.wn[text].values())
            return text if text in spellings else min(spellings)
        return " ".join(self._Word(w, wnPos if " " not in text else None) for w in text.split(" "))


def RecaseLike(british, american):
    """The British spelling with the capitals of its American headword
    (americanised -> Americanised for Americanized): the two have the same
    words, and only their first letters are recased."""
    bw, aw = british.split(" "), american.split(" ")
    if len(bw) != len(aw):
        return british
    return " ".join(_Capitalised(b) if a[:1].isupper() and b[:1].islower() else b for b, a in zip(bw, aw))


def MergeCaseTwins(heads, curatedWords, lowerWord):
    """Folds a lower-case headword into its capitalised twin when the lower
    case is no word of its own (basque, asturian: `lowerWord` says), or when
    each of its parts of speech is the twin's too, with the same senses or
    with the twin's curated entry (catholic into Catholic). A twin with
    senses of its own (the modal may and the month May, the orthodox view
    and the Orthodox Church) stays apart, as does one with a curated record
    of its own. Returns [(lower, capitalised)] merged, and [(lower,
    capitalised)] kept."""
    merged, kept = [], []
    for word in sorted(heads):
        twin = next((w for w in (_Capitalised(word), word.title()) if w != word and w in heads), None)
        if word != word.lower() or twin is None:
            continue
        rec, into = heads[word], heads[twin]

        def Covered(label, senses):
            return label in into["parts"] and (twin in curatedWords or set(senses) <= set(into["parts"][label]))

        if word in curatedWords or (lowerWord(word) and not all(Covered(*p) for p in rec["parts"].items())):
            kept.append((word, twin))
            continue
        for label, senses in rec["parts"].items():
            have = into["parts"].setdefault(label, [])
            have += [s for s in senses if s not in have]
        for pos, value in rec["pos"].items():
            into["pos"].setdefault(pos, value)
        for b in rec["british"]:
            if RecaseLike(b, twin) not in into["british"]:
                into["british"].append(RecaseLike(b, twin))
        del heads[word]
        merged.append((word, twin))
    return merged, kept


# English headwords kept although no spelling source knows them.
ALLOWED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "allowed-en.tsv")


def ReadAllowed(path=ALLOWED):
    """{word: reason}: the English headwords kept although no spelling source
    knows them."""
    return sources.ReadReasons(path)


class HeadwordVetting:
    """Finds the generated English headwords no English source knows: each
    word of the headword (split at blanks and hyphens, without a possessive
    's) is looked up in hunspell en-US in every casing, in WordNet and in
    the pronouncing dictionary, and a whole phrase in WordNet and the
    pronouncing dictionary first. A headword with an unknown word is
    foreign when hunspell es_ES or the Apertium Spanish analyser (`spanish`,
    a function of a word list giving the words it knows) knows every such
    word, else misspelt."""

    def __init__(self, hun, wn, cmu, esHun, spanish):
        self.hun, self.wn, self.cmu, self.esHun, self.spanish = hun, wn, cmu, esHun, spanish

    def _Casings(self, word):
        return (word, word.lower(), _Capitalised(word.lower()), word.upper())

    def Unknown(self, headword):
        """The words of the headword no English source knows."""
        lower = headword.lower()
        if lower in self.wn or lower in self.cmu:
            return []
        out = []
        for token in TOKEN.split(headword):
            token = re.sub(r"'s?$", "", token)
            if not token or any(c in self.hun for c in self._Casings(token)):
                continue
            if token.lower() not in self.wn and token.lower() not in self.cmu:
                out.append(token)
        return out

    def Classify(self, headwords):
        """{headword: ("foreign" or "misspelt", [unknown word, ...])} for the
        headwords with an unknown word."""
        unknown = {h: self.Unknown(h) for h in headwords}
        unknown = {h: u for h, u in unknown.items() if u}
        words = sorted({t for u in unknown.values() for t in u})
        analysed = self.spanish([t.lower() for t in words])
        spanish = {t for t in words if any(c in self.esHun for c in self._Casings(t)) or t.lower() in analysed}
        return {h: ("foreign" if all(t in spanish for t in u) else "misspelt", u) for h, u in unknown.items()}


def OrderParts(parts, counts, fixed=()):
    """The parts of speech [(label, senses)] with the noun, verb, adjective
    and adverb ordered by WordNet's tagged-sense counts of the lemma
    (`counts`: {wordnet pos: count}), most first; they take one another's
    places, ties keep their order, and every other part (and each label in
    `fixed`, a closed-class word's) keeps its own place."""
    movable = [i for i, (label, _) in enumerate(parts) if label in LABEL_WORDNET and label not in fixed]
    ranked = sorted(movable, key=lambda i: -counts.get(LABEL_WORDNET[parts[i][0]], 0))
    out = list(parts)
    for slot, i in zip(movable, ranked):
        out[slot] = parts[i]
    return out

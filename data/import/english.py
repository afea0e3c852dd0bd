"""English headwords and their morphology codes.

Each English lemma gets the codes that make our own engine produce its real
forms: {V} or {1} (doubling) or a five-form group for verbs, {N} or a group
of irregular plurals for nouns, {A} or {2} (doubling) or a group for
adjectives. Reference forms come from the Apertium generator, WordNet's
exception lists and the npm irregular lists; hunspell en-US judges every
form a rule makes."""

import re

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

"""Checks of the Spanish headwords the bilingual data brings, against
sources made apart from it: hunspell es_ES's word list and the Apertium
analyser of the Spanish-Catalan pair (sources.AnalyseSpanish). The
English-Spanish pair's own analyser knows every word of its bilingual data,
misspelt or not, so it cannot judge them.

- misspelt or foreign headwords: both reject the word, unless
  data/import/allowed-es.tsv keeps it (a misspelling the analyser lists,
  as it does recojedor, stays);
- adjectives that are a verb's gerund (desconcertando{92} would make
  desconcertanda): the verb's forms find the gerund already;
- form cross-references our inflection codes do not make and neither
  source knows (amadoa, harénes): the generators' paradigms append endings
  where they do not belong."""

import os
import re

import sources

ALLOWED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "allowed-es.tsv")
GERUND = re.compile(r"^(.+?)(ando|anda|iendo|ienda|yendo|yenda)$")


AllowedError = sources.TableError


def ReadAllowed(path=ALLOWED):
    """{word: reason}: the Spanish headwords kept although no spelling source
    knows them."""
    return sources.ReadReasons(path)


class Judge:
    """Whether hunspell es_ES (its expanded word list) or the analyser knows
    a word. `analyse` maps a list of words to {word: analyses} for those the
    analyser knows; Ask hands it the words before they are judged. With
    `written` (the surface forms of the same pair's generator), a word the
    analyser reads but its generator never writes does not count: such
    entries are the input variants the pair accepts without using them
    (estatut, modem, tweet)."""

    def __init__(self, hunspell, analyse, written=None):
        self.hunspell = hunspell
        self.analyse = analyse
        self.written = written
        self.analyses = {}
        self.asked = set()

    def Ask(self, words):
        """Analyses the words, and those the rules of Accepted derive from
        them, in one batch."""
        need = set()
        for w in words:
            for p in Words(w):
                need.update((p, p.lower()))
                need.update(p.split("-"))
                if p.endswith("mente"):
                    need.update((p[:-5], p[:-6] + "o"))
                if p.endswith("se"):
                    need.add(p[:-2])
        need -= self.asked
        self.asked |= need
        found = self.analyse(sorted(w for w in need if w))
        self.analyses.update((w, a) for w, a in found.items() if self.written is None or w in self.written)

    def Known(self, word):
        return any(w in self.hunspell or w in self.analyses for w in (word, word.lower()))

    def Accepted(self, word):
        """Known, or made by a rule from a known word: an adverb in -mente
        from its adjective's feminine (hunspell lists few adverbs), a
        reflexive infinitive from its verb, a hyphenated compound part by
        part."""
        if self.Known(word):
            return True
        if "-" in word.strip("-"):
            return all(len(p) < 2 or self.Accepted(p) for p in word.split("-") if p)
        if word.endswith("mente") and len(word) > 7:
            base = word[:-5]
            return self.Known(base) or (base.endswith("a") and self.Known(base[:-1] + "o"))
        if word.endswith(("arse", "erse", "irse", "írse")):
            return self.Known(word[:-2])
        return False


def Words(headword):
    """The words of a headword the checks look up (a phrase word by word)."""
    return [w for w in headword.split(" ") if w]


def Misspelt(words, judge, allowed):
    """(dropped, kept): the one-word headwords of `words` both sources
    reject, those the allowed list does not keep and those it keeps, each
    sorted. Phrases are not judged: many hold a word found only in them
    (a borbotones, al alimón) or a Latin one (ad hoc)."""
    words = [w for w in words if " " not in w]
    judge.Ask(words)
    rejected = [w for w in sorted(words) if not judge.Accepted(w)]
    return [w for w in rejected if w not in allowed], [w for w in rejected if w in allowed]


def GerundAdjectives(heads, verbs):
    """[(headword, verb)]: adjective headwords spelled as a gerund of a verb
    of the dictionary (desconcertando, permaneciendo), or as such a gerund
    given a feminine ending (desconcertanda)."""
    out = []
    for w in sorted(heads):
        m = GERUND.match(w)
        if not m or "adjective" not in heads[w]["parts"]:
            continue
        stem, ending = m.groups()
        endings = ("ar",) if ending.startswith("and") else ("er", "ir", "ír")
        for e in endings:
            verb = stem + e
            if verb in verbs or verb + "se" in verbs:
                out.append((w, verb if verb in verbs else verb + "se"))
                break
    return out


def BogusForms(crossRefs, forms, judge, allowed=()):
    """[(form, lemma)] of the form cross-references to drop: the lemma's
    inflection code does not make the form (`forms`: {lemma: set of the
    forms its code makes}), neither hunspell nor the analyser knows it and
    the allowed list does not keep it."""
    judge.Ask(crossRefs)
    return [(f, lemma) for f, lemma in sorted(crossRefs.items())
            if f not in forms.get(lemma, ()) and not judge.Known(f) and f not in allowed]

"""Checks of the generated entries (the curated ones are written by hand
and only looked at). What fails is rewritten or dropped, and listed in the
report:

- false friends (false_friends.tsv, our own list both ways): a look-alike of
  the other language given as a translation (suggestive: sugestivo;
  realización: realization) is replaced by the right translations; so is a
  wrong sense that is no look-alike (wrong_senses.tsv: entablar: board;
  breather: respiradero), which no rule tells from a right one;
- a translation that is no phrase of its language (Foreign): a word of the
  headword's language left inside it (informe adverse), an English adverb
  made by rule (shavedly), a misspelling (ladscape); the spell checker of
  the translation's language (and, for Spanish, the analyser) judges its
  words; the translation is dropped;
- a rare sense alone: an entry of one sense for a word of everyday use whose
  translations are all far rarer in their own language than the headword
  in its own (infarto: infarct; renuncia: renunciation): the translation is
  a technical or rare sense, not what the reader of an everyday word looks
  for; judged where the translations' frequency list is deep enough, and
  listed for review rather than dropped, since subtitles rank formal and
  British words (granary, motorway) as low as technical ones (see the
  importer);
- an English headword made backwards from a Spanish gloss, no phrase of
  English (have a long endurance: tener mucho fondo; have a flavor on its
  own: tener un sabor particular): those of our own list (not_english.tsv),
  and by rule those that render propio or particular as "its own" and
  those with the bilingual data's stand-in for a pronoun; the headword is
  dropped. (English shares many phrases word for word with Spanish: day
  and night, out of control; a rule on word-for-word renderings alone would
  drop them, so the list is judged by hand.)"""

import os
import re

import entries
import sources

HERE = os.path.dirname(os.path.abspath(__file__))
FALSE_FRIENDS = os.path.join(HERE, "false_friends.tsv")
# Wrong senses that are no look-alikes (entablar: board; breather:
# respiradero), in the same format, judged by hand.
WRONG_SENSES = os.path.join(HERE, "wrong_senses.tsv")
GENDERS = ("m", "f", "m/f", "mpl", "fpl")
TOKEN = re.compile(r"^(.*?)(?: \\i(m/f|mpl|fpl|m|f)\\r)?$")


def LoadFalseFriends(path=FALSE_FRIENDS):
    """{lang: {headword: [(look-alike, [(translation, gender)])]}}; a bad
    row raises ValueError naming its line."""
    table = {"en": {}, "es": {}}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4 or fields[0] not in table or not all(x.strip() for x in fields):
                raise ValueError("%s:%d: want lang, headword, look-alike, right translations" % (path, n))
            lang, word, wrong, right = fields
            out = []
            for t in right.split(", "):
                words = t.split(" ")
                gender = None
                if lang == "en" and len(words) > 1 and words[-1] in GENDERS:
                    gender, t = words[-1], " ".join(words[:-1])
                out.append((t, gender))
            if wrong in [t for t, _ in out]:
                raise ValueError("%s:%d: the look-alike %s is among the right translations" % (path, n, wrong))
            table[lang].setdefault(word, []).append((wrong, out))
    return table


def Tokens(sense):
    """The translations of a generated sense: [(word, gender)]."""
    out = []
    for t in sense.split(", "):
        m = TOKEN.match(t)
        out.append((m.group(1), m.group(2)))
    return out


def Join(tokens, lang):
    return ", ".join(entries.Translation(t, g) if lang == "en" else entries.Escape(t) for t, g in tokens)


LABEL = re.compile(r"\\i\([^)]*\)\\r ?")


def CuratedTranslations(sense):
    """The translations of a curated sense, without its label, region marks
    and example."""
    return LABEL.sub("", sense.split("\\n", 1)[0]).strip()


def Generated(records, keep=()):
    """The records whose entries come from the open data: no cross-
    reference, no curated record, none of `keep` (the closed-class words,
    whose senses our own table gives)."""
    return [r for r in records if "see" not in r and not r.get("curated") and r.get("parts")
            and r["word"] not in keep]


def ReplaceFalseFriends(records, table, lang):
    """Rewrites the generated senses that give a false friend. Returns
    (replaced [(headword, look-alike, right)], curated [(headword,
    look-alike)]: curated records that give one, for their editors)."""
    replaced, curated = [], []
    for r in records:
        if "see" in r or r["word"] not in table:
            continue
        for wrong, right in table[r["word"]]:
            if r.get("curated"):
                if any(wrong in [t for t, _ in Tokens(CuratedTranslations(s))] for _, ss in r["parts"] for s in ss):
                    curated.append((r["word"], wrong))
                continue
            hit = False
            parts = []
            for label, senses in r["parts"]:
                have = {t for s in senses for t, _ in Tokens(s)}
                out = []
                for s in senses:
                    tokens = Tokens(s)
                    if wrong not in [t for t, _ in tokens]:
                        out.append(s)
                        continue
                    hit = True
                    new = []
                    for t, g in tokens:
                        if t != wrong:
                            new.append((t, g))
                            continue
                        for x in right:
                            if x[0] not in have:
                                new.append(x)
                                have.add(x[0])
                    if new:
                        out.append(Join(new, lang))
                if out:
                    parts.append((label, out))
            if hit:
                r["parts"] = parts
                replaced.append((r["word"], wrong, ", ".join(t for t, _ in right)))
    return replaced, curated


LETTERS = "abcdefghijklmnopqrstuvwxyz"
# The frequent English words (by rank) whose misspellings are caught.
COMMON = 30000


def NearMiss(word, known):
    """Whether one letter changed, added, dropped or two swapped make a
    known word (ladscape: landscape): a misspelling."""
    w = word.lower()
    for i in range(len(w) + 1):
        if i < len(w) and known(w[:i] + w[i + 1:]):
            return True
        if i + 1 < len(w) and known(w[:i] + w[i + 1] + w[i] + w[i + 2:]):
            return True
        for c in LETTERS:
            if known(w[:i] + c + w[i:]) or (i < len(w) and c != w[i] and known(w[:i] + c + w[i + 1:])):
                return True
    return False


def Foreign(headword, translation, target, source, english, common):
    """Why a translation is no phrase of its language, or None. target
    judges the words of the translation's language, source those of the
    headword's; english: the translation is English; common: the frequent
    words of English, whose misspellings are caught.
    - a phrase that leaves a word of the headword's language in it (informe
      adverse);
    - English: an -ly adverb made by rule from a -mente one that no English
      source knows (shavedly, accessorily), or a misspelling of a frequent
      word (ladscape: landscape)."""
    # Words apart; a hyphenated compound (agro-industrial) is one word.
    words = [w for w in translation.split(" ") if w]
    unknown = [w for w in words if not target(w) and not all(target(p) for p in w.split("-") if p)]
    if not unknown:
        return None
    # Names (Avogadro) and Latin carried over whole (ad hoc, in situ) are
    # no fault.
    if len(words) > 1 and len(unknown) < len(words) and translation.lower() != headword.lower() and \
            any(source(w) and w.islower() and len(w) > 3 for w in unknown):
        return "half translated"
    if english and len(words) == 1 and words[0].islower():
        w = words[0]
        if w.endswith("ly") and len(w) > 6:
            return "adverb made by rule"
        if len(w) > 4 and NearMiss(w, common):
            return "misspelt"
    return None


def NotOfTheLanguage(records, lang, target, source, common=lambda w: False, keep=()):
    """Drops the generated translations that are no phrase of their
    language (Foreign). Returns [(headword, translation, why)] dropped, and
    the headwords left with no translation, which are dropped too."""
    dropped, emptied = [], []
    for r in Generated(records, keep):
        parts = []
        for label, senses in r["parts"]:
            out = []
            for s in senses:
                if "\\i(" in s or "\\n" in s:
                    out.append(s)  # a sense of our own tables (numerals), labelled
                    continue
                tokens = Tokens(s)
                why = [Foreign(r["word"], t, target, source, lang == "es", common) for t, _ in tokens]
                good = [tg for tg, w in zip(tokens, why) if w is None]
                dropped += [(r["word"], t, w) for (t, _), w in zip(tokens, why) if w]
                if good:
                    out.append(Join(good, lang) if len(good) < len(tokens) else s)
            if out:
                parts.append((label, out))
        r["parts"] = parts
        if not parts:
            emptied.append(r["word"])
    return dropped, emptied


def WordRanks(words):
    """{word (lower case): rank} of a frequency list [(word, weight)]."""
    ranks = {}
    for w, _ in words:
        ranks.setdefault(w.lower(), len(ranks) + 1)
    return ranks


# A word of everyday use: among the most frequent of its list. A
# translation far rarer: ranked past both a bound and a multiple of the
# headword's rank (the two lists are of different sizes and corpora, so
# only a wide gap is taken as proof).
EVERYDAY, RARER, FAR = 8000, 15000, 5


def RareSoleSense(records, own, other, keep=()):
    """The generated records of one sense whose headword is of everyday use
    (own: its list's word ranks) and whose one-word translations are all far
    rarer in theirs (other); multiword translations are not judged. Returns [(headword, translations)]."""
    out = []
    for r in Generated(records, keep):
        senses = [s for _, ss in r["parts"] for s in ss]
        rank = own.get(r["word"].lower())
        if len(senses) != 1 or rank is None or rank > EVERYDAY:
            continue
        tokens = [t for t, _ in Tokens(senses[0])]
        if any(" " in t or "-" in t for t in tokens):
            continue
        bound = max(RARER, FAR * rank)
        # A translation the other list lacks is not judged: the lists are
        # of subtitles and miss many ordinary words (pensativo, rodillo).
        if all(t.lower() in other and other[t.lower()] > bound for t in tokens):
            out.append((r["word"], ", ".join(tokens)))
    return out


NOT_ENGLISH = os.path.join(HERE, "not_english.tsv")


def LoadNotEnglish(path=NOT_ENGLISH):
    """{headword: why} of not_english.tsv (the importer's one reader of
    word<TAB>reason lists); a bad or repeated row raises ValueError."""
    return sources.ReadReasons(path)


# "its own", "their own" for Spanish propio, particular (have a flavor on
# its own: tener un sabor particular; as its own: como propio); and the
# bilingual data's stand-in for a pronoun left in a phrase (as prn go along).
POSSESSIVE = re.compile(r"\b(its|their) own\b")
PROPIO = re.compile(r"\b(propi[oa]s?|particular(es)?)\b")


def NotEnglish(records, listed, keep=()):
    """The generated English headwords that are no phrase of English:
    listed ones (not_english.tsv) and those the rules above catch. Returns
    [(headword, why)]."""
    out = []
    for r in Generated(records, keep):
        w = r["word"]
        senses = " ".join(s for _, ss in r["parts"] for s in ss)
        if w in listed:
            out.append((w, listed[w]))
        elif POSSESSIVE.search(w) and PROPIO.search(senses):
            out.append((w, "its own for propio"))
        elif re.search(r"\bprn\b", w):
            out.append((w, "a pronoun's stand-in left in it"))
    return out


def Drop(records, words):
    """The records but the generated ones of the given headwords."""
    words = set(words)
    return [r for r in records if "see" in r or r.get("curated") or r["word"] not in words]

"""Spanish headwords and their codes: a conjugation class 01-80 for every
verb, fitted with our own engine against the reference tables, and the
inflection codes 90-93 for nouns and adjectives."""

import re
# Apertium tense tags -> the tense numbers of the recognised form table.
TENSES = {"pri": 0, "pii": 1, "ifi": 2, "fti": 3, "cni": 4, "prs": 5}
PERSONS = {("p1", "sg"): 0, ("p2", "sg"): 1, ("p3", "sg"): 2, ("p1", "pl"): 3, ("p2", "pl"): 4, ("p3", "pl"): 5}
RA_ENDINGS = ("ra", "ras", "ramos", "rais", "ran")
SE_ENDINGS = ("se", "ses", "semos", "seis", "sen")
FORMS = 61

CELL_NAMES = (
    [t + " " + p for t in ("Pres", "Impf", "Pret", "Fut", "Cond", "PSub", "ISub1", "ISub2")
     for p in ("yo", "tú", "usted", "nosotros", "vosotros", "ustedes")]
    + ["ImpAff " + p for p in ("tú", "usted", "nosotros", "vosotros", "ustedes")]
    + ["ImpNeg " + p for p in ("tú", "usted", "nosotros", "vosotros", "ustedes")]
    + ["PP", "Ger", "Inf"]
)


def FormNumbers(tags, surface):
    """The form numbers (0-60) an Apertium verb analysis fills."""
    if not tags:
        return []
    t = tags[0]
    if t == "inf":
        return []  # the infinitive cell is the headword itself
    if t == "ger":
        return [59]
    if t == "pp":
        return [58] if tags[1:3] == ("m", "sg") else []
    person = PERSONS.get(tuple(tags[1:3]))
    if person is None:
        return []
    if t in TENSES:
        k = [6 * TENSES[t] + person]
        if t == "prs" and person >= 1:
            k.append(53 + person - 1)  # the negative imperative
        return k
    if t == "pis":
        if surface.endswith(RA_ENDINGS):
            return [36 + person]
        if surface.endswith(SE_ENDINGS):
            return [42 + person]
        return []
    if t == "imp" and person >= 1:
        return [48 + person - 1]
    return []


# After ñ and ll the unstressed i of the endings -ió, -ieron, -iendo, -iera,
# -iese is not written (gruñó, zambulleron); the generators sometimes keep it.
ABSORBED_I = re.compile(r"(ñ|ll)i(?=[aeoó])")


def SpellAbsorbedI(form):
    return ABSORBED_I.sub(r"\1", form)


def VerbTables(generators, infinitive):
    """Reference cells of one verb: for each form number, the forms the
    generators give (several generators are merged)."""
    base = infinitive[:-2] if infinitive.endswith("se") and not infinitive.endswith(("ese",)) else infinitive
    cells = [[] for _ in range(FORMS)]
    found = False
    for gen in generators:
        for lemma in (infinitive, base):
            rows = gen.get((lemma, "vblex")) or gen.get((lemma, "vbser")) or gen.get((lemma, "vbhaver")) \
                or gen.get((lemma, "vbmod"))
            if not rows:
                continue
            found = True
            for tags, surface in rows:
                if " " in surface:
                    continue
                surface = SpellAbsorbedI(surface)
                for k in FormNumbers(tags, surface):
                    if surface not in cells[k]:
                        cells[k].append(surface)
            break
    # The tables give only the -ra imperfect subjunctive; the -se one has
    # the same stem.
    for p in range(6):
        if not cells[42 + p]:
            for f in cells[36 + p]:
                for ra, se in zip(RA_ENDINGS[::-1], SE_ENDINGS[::-1]):
                    if f.endswith(ra):
                        cells[42 + p].append(f[: -len(ra)] + se)
                        break
    cells[60] = [infinitive]
    return cells, found


def JudgedCells(cells, judge):
    """The cells handed to the class fit. `judge` holds the forms hunspell
    gives for this verb. Where it knows the verb, a cell keeps the table's
    forms it accepts; a cell whose forms it all rejects takes those forms or
    any form it knows; a cell without table forms is left to it alone.
    Where hunspell does not know the verb, the table alone decides, and a
    cell without any reference takes any form."""
    known = len(judge) > 10
    judged = []
    for k, c in enumerate(cells):
        if k == 60:
            judged.append(c)
        elif known:
            ok = [f for f in c if f in judge]
            judged.append(ok if ok else (c + ["*"] if c else []))
        else:
            judged.append(c if c else ["?"])
    return judged


def CellAgrees(cell, form, judge):
    """The same test as the class fit of the batch tool."""
    if not form:
        return False
    if "?" in cell:
        return True
    if form in cell:
        return True
    judged = "*" in cell or not [f for f in cell if f not in ("*", "?")]
    return judged and form in judge


def EsPlural(word):
    """The -es plural of the inflection codes 91 and 93."""
    if len(word) >= 2 and word.endswith("ís"):
        return word + "es"
    plain = {"á": "a", "é": "e", "í": "i", "ó": "o", "ú": "u"}
    if len(word) >= 2 and word[-2] in plain and word[-1] in "sn":
        return word[:-2] + plain[word[-2]] + word[-1] + "es"
    if word.endswith("z"):
        return word[:-1] + "ces"
    return word + "es"


def CollationKey(word):
    """What the recognition compares: lower case, accents and everything
    but letters dropped, ñ kept apart."""
    import unicodedata
    out = []
    for c in word.lower():
        if c == "ñ":
            out.append(c)
            continue
        base = unicodedata.normalize("NFD", c)[0]
        if base.isalpha():
            out.append(base)
    return "".join(out)


def InflectionForms(generators, lemma, pos):
    """Reference forms of a noun or adjective: set of (gender, number, form)."""
    out = []
    for gen in generators:
        for tags, surface in gen.get((lemma, pos), ()):
            if "sup" in tags or (" " in surface) != (" " in lemma):
                continue
            if surface not in out:
                out.append(surface)
    return out


def NounSurface(gen, lemma, gender):
    """A Spanish noun translation as the generator spells it: the bilingual
    data names a feminine by its masculine lemma (rey with gender f is
    reina) and sometimes gives a gender the noun does not have (espacio f).
    Returns [(word, gender)]: the feminine's own word; the generator's one
    gender where the given one is not among its; a masculine and feminine
    pair for a noun of both genders with its own feminine (amigo m, amiga f)."""
    singular = {}
    for tags, surface in gen.get((lemma, "n"), ()):
        if "sg" in tags or "sp" in tags:
            for g in ("m", "f", "mf"):
                if g in tags:
                    singular.setdefault(g, surface)
    if not singular:
        return [(lemma, gender)]
    if gender == "m/f":
        if singular.get("f", lemma) != lemma and singular.get("m") == lemma:
            return [(lemma, "m"), (singular["f"], "f")]
        return [(lemma, gender)]
    if gender in singular:
        return [(singular[gender], gender)]
    if "mf" in singular:
        return [(lemma, gender)]
    if len(singular) == 1:
        g = next(iter(singular))
        return [(singular[g], g)]
    return [(lemma, gender)]

"""Entry texts in the dictionary source escapes: \\b bold, \\i italic, \\s
special, \\r normal, \\n line break. Lines stay short so an entry reads well
in a narrow view (about 30 characters a line)."""

POS_LABELS = {
    "n": "noun", "vblex": "verb", "vbmod": "verb", "vaux": "verb", "vbser": "verb", "vbhaver": "verb",
    "vbdo": "verb", "adj": "adjective", "adv": "adverb", "pr": "preposition", "cnjcoo": "conjunction",
    "cnjsub": "conjunction", "cnjadv": "conjunction", "prn": "pronoun", "det": "determiner",
    "ij": "interjection", "num": "numeral", "preadv": "adverb", "predet": "determiner", "rel": "pronoun",
    "itg": "pronoun",
}
POS_ORDER = ["noun", "verb", "modal verb", "article", "adjective", "adverb", "pronoun", "determiner",
             "preposition", "contraction", "conjunction", "numeral", "interjection"]
GENDERS = {"m": "m", "f": "f", "mf": "m/f", "GD": "m/f"}


def Escape(text):
    return text.replace("\\", "\\\\").replace("\t", " ")


def Gender(tags):
    for t in tags:
        if t in GENDERS:
            return GENDERS[t]
    return None


def Head(headword, pron, american=None):
    """The headword in bold and its pronunciation in the special face; a
    Spanish headword's American pronunciation, where it differs from the
    Castilian, follows it after "Am.": \\sθeluˈlaɾ\\r, \\iAm.\\r \\sseluˈlaɾ\\r."""
    text = "\\b" + Escape(headword) + "\\r"
    if pron:
        text += " \\s" + Escape(pron) + "\\r"
        if american:
            text += ", \\iAm.\\r \\s" + Escape(american) + "\\r"
    return text


def Senses(label, senses):
    """A part of speech with its translations: one on the label's line, or
    several numbered ones below it. Each sense is already escaped."""
    if len(senses) == 1:
        return "\\i" + label + "\\r " + senses[0]
    lines = ["\\i" + label + "\\r"]
    for n, s in enumerate(senses, 1):
        lines.append("%d. %s" % (n, s))
    return "\\n".join(lines)


def Translation(word, gender):
    text = Escape(word)
    if gender:
        text += " \\i" + gender + "\\r"
    return text


def Entry(headword, pron, parts, notes=(), american=None):
    """parts: [(label, [sense, ...])] in display order."""
    lines = [Head(headword, pron, american)]
    for label, senses in parts:
        lines.append(Senses(label, senses))
    lines.extend(notes)
    return "\\n".join(lines)


def CrossReference(headword, pron, target, why=None, parts=(), lemma=None, american=None):
    """A headword whose entry is another's: a British spelling ("British
    spelling of color") or a form ("see ese"), then the target's parts, so
    the translation shows where the reader looked. lemma: the headword the
    target is a form of, whose parts these are."""
    lines = [Head(headword, pron, american)]
    if why == "British":
        line = "\\iBritish spelling of\\r \\b" + Escape(target) + "\\r"
    else:
        line = ("\\i" + why + "\\r " if why else "") + "see \\b" + Escape(target) + "\\r"
    if lemma:
        line += " \\i(a form of\\r \\b" + Escape(lemma) + "\\r\\i)\\r"
    lines.append(line)
    for label, senses in parts:
        lines.append(Senses(label, senses))
    return "\\n".join(lines)

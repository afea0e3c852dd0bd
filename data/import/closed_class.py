"""The hand-written supplement of closed-class words (closed_class.tsv):
articles, pronouns, possessives, demonstratives, quantifiers, contractions,
conjunctions and English modal verbs. Its words are merged into the
headwords built from the bilingual data: one headword per lemma, the
table's senses taking the place of the data's for every part of speech but
nouns, verbs and numerals."""

import os

import entries

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "closed_class.tsv")
# Parts of speech the bilingual data keeps for a word of the table.
KEPT = ("noun", "verb", "numeral")


class TableError(Exception):
    pass


def Load(path=PATH):
    """{lang: {word: {"text": headword text or None, "parts": {label:
    [sense, ...]}, "see": [(why, target)], "formOf": lemma or None}}}, in
    table order."""
    table = {"en": {}, "es": {}}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 4 or cols[0] not in table or not all(c.strip() for c in cols):
                raise TableError("%s:%d: want lang<TAB>headword<TAB>part<TAB>senses" % (path, n))
            lang, text, part, senses = cols
            word = text.split("{", 1)[0]
            rec = table[lang].setdefault(word, {"text": None, "parts": {}, "see": [], "formOf": None})
            if "{" in text:
                if rec["text"] not in (None, text):
                    raise TableError("%s:%d: %s has other codes above" % (path, n, word))
                rec["text"] = text
            if part == "form of":
                rec["formOf"] = senses
                continue
            if part == "see" or part.startswith("see "):
                rec["see"].append((part[4:] or None, senses))
                continue
            if part not in entries.POS_ORDER:
                raise TableError("%s:%d: unknown part of speech %r" % (path, n, part))
            if part in rec["parts"]:
                raise TableError("%s:%d: %s %s given twice" % (path, n, word, part))
            rec["parts"][part] = [entries.Escape(s.strip()) for s in senses.split(" ; ")]
    return table


def _Kept(label, supplied):
    base = label.split(",")[0]
    if base == "verb phrase":
        base = "verb"
    if base not in KEPT or label in supplied:
        return False
    return not (base == "verb" and "modal verb" in supplied)


def _Ordered(parts):
    return sorted(parts, key=lambda p: entries.POS_ORDER.index(p[0].split(",")[0]
                                                               if p[0] != "verb phrase" else "verb"))


def StripVerbCodes(text):
    """English codes without the verb ones ({V}, {1}, a five-form group),
    for a headword left with no verb sense."""
    word, _, rest = text.partition("{")
    if not rest:
        return text
    kept = []
    for group in ("{" + rest).split("{")[1:]:
        body = group.rstrip("}")
        if body in ("V", "1") or body.count(",") == 4:
            continue
        kept.append("{" + group)
    return word + "".join(kept)


def Merge(records, table, stats, english, modals=()):
    """Merges one language's table into its records (dicts with text, word,
    parts, notes; cross-references with see and why). `modals` are the words
    the report already counts as modal verbs. Returns the records."""
    byWord = {}
    for r in records:
        byWord.setdefault(r["word"], []).append(r)
    out = []
    for r in records:
        sup = table.get(r["word"])
        if sup and sup["formOf"]:
            # A form the lemma's code makes, listed on its own by the data:
            # the lemma's entry holds its senses.
            stats.Add("form headwords folded into their lemma")
            for label in {p[0].split(",")[0] for p in r.get("parts", [])}:
                stats.Add(label, -1)
            continue
        if sup and "see" in r:
            stats.Add("form cross-references", -1)  # the table's entry replaces it
        else:
            out.append(r)
    for word, sup in table.items():
        if sup["formOf"]:
            continue
        old = [r for r in byWord.get(word, []) if "see" not in r]
        supplied = set(sup["parts"])
        if not supplied:
            if old:
                # The word is a headword of its own already: the pointer
                # goes into its entry.
                for why, target in sup["see"]:
                    old[0]["notes"].append(_SeeNote(why, target))
            else:
                for why, target in sup["see"]:
                    out.append({"text": word, "word": word, "see": target, "why": why})
                    stats.Add("form cross-references" if not english else "closed-class cross-references")
            continue
        if old:
            rec = old[0]
            before = {p[0].split(",")[0] for p in rec["parts"]}
            parts = [p for p in rec["parts"] if _Kept(p[0], supplied)]
            stats.Add("closed-class words merged into a headword")
        else:
            rec = {"text": word, "word": word, "parts": [], "notes": []}
            out.append(rec)
            before, parts = set(), []
            stats.Add("closed-class words added")
        parts += [(label, senses) for label, senses in sup["parts"].items()]
        rec["parts"] = _Ordered(parts)
        after = {p[0].split(",")[0] for p in rec["parts"]}
        if word in modals:
            before = {"modal verb" if b == "verb" else b for b in before} | {"modal verb"}
        for label in after - before:
            stats.Add(label)
        for label in before - after:
            stats.Add(label, -1)
        if sup["text"]:
            rec["text"] = sup["text"]
        elif english and not any(p[0] == "verb" for p in rec["parts"]):
            rec["text"] = StripVerbCodes(rec["text"])
        rec["notes"] = rec["notes"] + [_SeeNote(why, target) for why, target in sup["see"]]
    return out


def _SeeNote(why, target):
    return ("\\i" + entries.Escape(why) + "\\r " if why else "") + "see \\b" + entries.Escape(target) + "\\r"


def CheckTargets(records, table):
    """Every cross-reference of the table points at a headword."""
    words = {r["word"] for r in records if "see" not in r}
    for word, sup in sorted(table.items()):
        if sup["formOf"] and sup["formOf"] not in words:
            raise TableError("closed-class form %s of %s: no such headword" % (word, sup["formOf"]))
        for _, target in sup["see"]:
            if target not in words:
                raise TableError("closed-class cross-reference %s -> %s: no such headword" % (word, target))

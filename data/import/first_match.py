"""The first match of a typed word. A lookup lists the headword spelled as
typed first, so a generated headword spelled like a form of a curated lemma
(the noun closing, the adjective killed, the Spanish participle acordado, the
reflexive acercarse) would hide the lemma the reader means (close, kill,
acordar). Such a headword is merged into the lemma's record: it is no
headword of its own any more (the lookup finds the lemma by the form), and
its senses are shown at the end of the lemma's entry under its own spelling.
A headword whose own forms outweigh the lemma's (ajo, garlic, beside ajarse:
the rank shares the word between them, see freq.Weights) is a word in its
own right and keeps its record; those are listed in the report."""

import re

import entries

VERB_CLASS = re.compile(r"\{(\d\d)")


# A Spanish verb's participle and gerund among its forms (SpanishFormAt).
PARTICIPLE, GERUND = 58, 59


def LemmaForms(lang, text, forms):
    """The forms of a curated headword that a generated headword spelled
    like them stands for. English: every form (closing, killed, clutches).
    Spanish: a verb's participle and gerund (acordado, acordando) and its
    reflexive (acercarse beside acercar); a word spelled like a finite form
    is mostly a word of its own (ahorro, barro, cobre beside ahorrar,
    barrer, cobrar), and so are the nouns spelled like a feminine
    participle (subida, portada, balada) and the feminine or plural of a
    noun or adjective (electrónica)."""
    if lang == "en":
        return forms
    m = VERB_CLASS.search(text)
    if m is None or not 1 <= int(m.group(1)) <= 80 or len(forms) <= GERUND:
        return []
    return [forms[PARTICIPLE], forms[GERUND], text.split("{", 1)[0].lower() + "se"]


def FormHeadwords(lang, records, formTable, keep):
    """[(form record, [lemma records])]: each generated record (no curated
    entry, no closed-class word, not in `keep`) whose headword is spelled,
    accents and all, like a form of a curated record's headword or like the
    reflexive of a curated Spanish verb."""
    byForm = {}
    for r in records:
        if r.get("curated") and "see" not in r:
            for f in LemmaForms(lang, r["text"], formTable.get(r["text"], ())):
                byForm.setdefault(f, []).append(r)
    out = []
    for r in records:
        if r.get("curated") or "see" in r or r["word"] in keep:
            continue
        # Case twins (May, may) are two words, and both are spelled as typed.
        lemmas = [l for l in byForm.get(r["word"].lower(), ()) if l["word"].lower() != r["word"].lower()]
        if lemmas:
            out.append((r, lemmas))
    return out


def Best(lemmas, ranks):
    return min(lemmas, key=lambda l: (ranks.get(l["text"], 1 << 30), l["text"]))


def Merge(lang, records, formTable, ranks, keep):
    """Merges the form headwords that rank after their lemma (or have no
    rank) into the lemma's record. Returns (records, merged, kept): merged
    [(form, lemma)], kept [(form, lemma)] the ones whose own rank is higher."""
    merged, kept, drop = [], [], set()
    for r, lemmas in FormHeadwords(lang, records, formTable, keep):
        lemma = Best(lemmas, ranks)
        own, theirs = ranks.get(r["text"]), ranks.get(lemma["text"], 1 << 30)
        if own is not None and own < theirs:
            kept.append((r["word"], lemma["word"]))
            continue
        lemma.setdefault("notes", [])
        head = "\\b" + entries.Escape(r["word"]) + "\\r "
        for label, senses in r["parts"]:
            # Two records of one form (the noun and the adjective banking)
            # go under one head.
            shown = any(n.startswith(head) for n in lemma["notes"])
            lemma["notes"].append(("" if shown else head) + entries.Senses(label, senses))
        merged.append((r["word"], lemma["word"]))
        drop.add(id(r))
    return [r for r in records if id(r) not in drop], sorted(merged), sorted(kept)

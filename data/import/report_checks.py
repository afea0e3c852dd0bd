"""The report's sections on the first match of a lookup, the checks of the
generated entries, the region marks of the curated core and the two
pronunciations of Spanish."""


def _Listed(pairs, limit=60):
    shown = ["%s (%s)" % p if isinstance(p, tuple) else p for p in pairs[:limit]]
    return ", ".join(shown) + (" ..." if len(pairs) > limit else "") if pairs else "none"


def FirstMatchSection(ctx, coverage):
    out = ["## The first match", "",
           "A lookup lists the headword spelled as typed first, then the headwords the word is a form of, in "
           "rank order. A headword's rank shares a listed word that is a form of several headwords between them "
           "by the weight each has from its forms no other headword has (freq.Weights): closing goes mostly to "
           "close, not to the noun closing. A generated headword spelled like a form of a curated lemma (the "
           "noun closing, the adjective killed, the participle acordado, the reflexive acercarse) is merged into "
           "the lemma's record when the lemma outranks it: the lookup then finds the lemma, whose entry ends with "
           "the merged senses under their own spelling (data/import/first_match.py).", "",
           "| figure | English | Spanish |", "|---|---|---|"]
    fm = {lang: ctx.firstMatch[lang] for lang in ("en", "es")}
    row = lambda name, f: out.append("| %s | %s | %s |" % (name, f("en"), f("es")))
    row("generated headwords spelled like a form of a curated lemma", lambda l: len(fm[l][0]) + len(fm[l][1]))
    row("of those, merged into the lemma's record", lambda l: len(fm[l][0]))
    row("of those, kept (their own forms outweigh the lemma's)", lambda l: len(fm[l][1]))
    if coverage:
        row("lookups of a generated headword that list it before a curated match: before the merge",
            lambda l: len(coverage[l]["firstMatch"][0]))
        row("the same, after the merge", lambda l: len(coverage[l]["firstMatch"][1]))
    out.append("")
    for lang, name in (("en", "English"), ("es", "Spanish")):
        out.append("- %s, merged (form, lemma): %s" % (name, _Listed(fm[lang][0])))
        out.append("- %s, kept: %s" % (name, _Listed(fm[lang][1], 200)))
        if coverage:
            out.append("- %s, still listed before a curated match after the merge: %s"
                       % (name, _Listed(coverage[lang]["firstMatch"][1], 200)))
    out.append("")
    return out

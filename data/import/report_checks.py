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
           "by how often each is used, estimated from the forms no other headword has and spread over all its "
           "forms (freq.Weights): closing goes mostly to close, whose closes, closed are its own, not to the noun "
           "closing; reina to the noun (reinas), not to reinar, whose reina is one form of sixty. A generated "
           "headword spelled like a form of a curated lemma (the noun closing, the adjective killed; in Spanish "
           "a participle, a gerund or a reflexive: acordado, acercarse) is merged into the lemma's record when "
           "the lemma outranks it: the lookup then finds the lemma, whose entry ends with the merged senses under "
           "their own spelling (data/import/first_match.py). A Spanish noun spelled like a finite form of a verb "
           "(ahorro, barro, duelo beside ahorrar, barrer, doler) is a word of its own and keeps its record, and "
           "so its place first when typed: those make most of the Spanish lookups still listed first below. A "
           "written accent the headword cannot carry rules it out of the matches (casó: casar, not caso).", "",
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
    if hasattr(ctx, "crossRefs"):
        row("cross-references (British spellings, forms) showing their target's translation",
            lambda l: ctx.crossRefs[l][0])
        row("cross-references whose target is no headword (dropped)", lambda l: len(ctx.crossRefs[l][1]))
    out.append("")
    for lang, name in (("en", "English"), ("es", "Spanish")):
        if hasattr(ctx, "crossRefs") and ctx.crossRefs[lang][1]:
            out.append("- %s, cross-references dropped (headword, target): %s" % (name, _Listed(ctx.crossRefs[lang][1])))
        out.append("- %s, merged (form, lemma): %s" % (name, _Listed(fm[lang][0])))
        out.append("- %s, kept: %s" % (name, _Listed(fm[lang][1], 200)))
        if coverage:
            out.append("- %s, still listed before a curated match after the merge: %s"
                       % (name, _Listed(coverage[lang]["firstMatch"][1], 200)))
    out.append("")
    return out


def ChecksSection(ctx):
    c = ctx.checks
    out = ["## Checks of the generated entries", "",
           "Each generated entry (no curated record) is checked (data/import/entry_checks.py): a false friend of "
           "our own list (data/import/false_friends.tsv, %d headwords English, %d Spanish) given as a translation "
           "is replaced by the list's right translations, and so is a wrong sense of our list "
           "data/import/wrong_senses.tsv (no look-alike, which no rule tells from a right sense: entablar: board); "
           "a translation that is no phrase of its language is "
           "dropped: one that leaves a word of the headword's language in it (informe adverse), an English -ly "
           "adverb made by rule that no English source knows (shavedly), an English misspelling (one letter from "
           "a word hunspell knows: ladscape), judged by hunspell (for Spanish also the Apertium analyser); an entry of one sense "
           "for a word of everyday use (among the %d most frequent of its list) whose one-word translations are "
           "all rarer than rank %d and %d times the headword's rank in their own list is listed for review (a "
           "rare or technical sense alone: infarto: infarct; not dropped, as subtitles rank formal and British "
           "words such as granary, motorway as low as technical ones; the wrong ones go into "
           "data/import/wrong_senses.tsv; the Spanish list, 40,000 words of subtitles, ranks ordinary words such "
           "as discrepar or sauce too far down to judge the English headwords this way); an English headword made "
           "backwards from a Spanish gloss is dropped: those of our list data/import/not_english.tsv, judged by "
           "hand, and by rule those that render propio or particular as its own or their own (have a flavor on "
           "its own) or keep the bilingual data's stand-in for a pronoun. Curated records are only checked for "
           "false friends." % (c["sizes"]["en"], c["sizes"]["es"],
                                                              c["limits"][0], c["limits"][1], c["limits"][2]), "",
           "| check | English-Spanish | Spanish-English |", "|---|---|---|"]
    row = lambda name, key: out.append("| %s | %s | %s |" % (name, len(c["en"].get(key, [])) if key in c["en"] else "-",
                                                             len(c["es"].get(key, [])) if key in c["es"] else "-"))
    row("false friends replaced", "false friends")
    row("wrong senses of our list (data/import/wrong_senses.tsv) replaced", "wrong senses")
    row("curated records giving a listed look-alike (left to their editors)", "curated false friends")
    row("translations dropped: no phrase of their language", "foreign")
    row("entries of a rare sense alone, listed for review", "rare sense")
    row("English headwords dropped: no phrase of English", "calques")
    out.append("")
    for lang, name in (("en", "English-Spanish"), ("es", "Spanish-English")):
        d = c[lang]
        out.append("- %s, false friends replaced (headword: look-alike -> right): %s" % (name, _Listed(
            ["%s: %s -> %s" % x for x in d["false friends"]], 400)))
        out.append("- %s, wrong senses replaced: %s" % (name, _Listed(["%s: %s -> %s" % x for x in d["wrong senses"]])))
        out.append("- %s, curated records giving a listed look-alike: %s" % (name, _Listed(d["curated false friends"])))
        out.append("- %s, translations dropped as no phrase of their language: %s" % (name, _Listed(
            ["%s: %s (%s)" % x for x in d["foreign"]], 300)))
        if "rare sense" in d:
            out.append("- %s, entries of a rare sense alone (for review): %s" % (name, _Listed(d["rare sense"], 300)))
        if "calques" in d:
            out.append("- %s, headwords that are no phrase of English: %s" % (name, _Listed(d["calques"], 300)))
    out.append("")
    return out


def RegionCounts(core):
    """{mark: (senses, translations)} of a curated core: the senses marked
    whole and the translations marked alone."""
    counts = {}
    for r in core.records:
        for p in r.parts:
            for s in p.senses:
                if s.region:
                    counts.setdefault(s.region, [0, 0])[0] += 1
                for m in s.regions:
                    if m:
                        counts.setdefault(m, [0, 0])[1] += 1
    return counts


def RegionSection(ctx, marks):
    out = ["## Region marks of the curated core", "",
           "A curated sense or translation may carry a region mark (data/core/README.md), shown in italics: "
           "(Méx.). Counted per mark: the senses marked whole / the translations marked alone.", "",
           "| mark | English-Spanish | Spanish-English |", "|---|---|---|"]
    counts = {lang: RegionCounts(ctx.core[lang]) for lang in ("en", "es")}
    for m in marks + sorted(set(counts["en"]) | set(counts["es"]) - set(marks)):
        cell = lambda lang: "%d / %d" % tuple(counts[lang].get(m, (0, 0)))
        out.append("| [%s] | %s | %s |" % (m, cell("en"), cell("es")))
    total = lambda lang: "%d / %d" % (sum(v[0] for v in counts[lang].values()), sum(v[1] for v in counts[lang].values()))
    out.append("| all | %s | %s |" % (total("en"), total("es")))
    out.append("")
    return out

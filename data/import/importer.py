#!/usr/bin/env python3
"""Builds the two dictionary sources (English->Spanish, Spanish->English)
and the import report from the open data sets. Output is the same, byte for
byte, on every run over the same data."""

import argparse
import os
import re
import subprocess
import sys
import time
import unicodedata

import american
import closed_class
import curated
import engine
import english
import entries
import entry_checks
import first_match
import freq
import genders
import pron
import spanish_pron
import report
import numerals
import sources
import spanish
import spanish_checks

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
MAX_HEADWORD = 127
MAX_ENTRY = 6143

DUMPS = {
    "eng-spa.autobil": sources.APERTIUM_ENG_SPA + "/eng-spa.autobil.bin",
    "spa-eng.autobil": sources.APERTIUM_ENG_SPA + "/spa-eng.autobil.bin",
    "spa-eng.autogen": sources.APERTIUM_ENG_SPA + "/spa-eng.autogen.bin",
    "eng-spa.autogen": sources.APERTIUM_ENG_SPA + "/eng-spa.autogen.bin",
    "cat-spa.autogen": sources.APERTIUM_SPA_CAT + "/cat-spa.autogen.bin",
}
MODALS = {"may", "might", "must", "shall", "should", "would", "ought", "could"}
ENGLISH_WORD = re.compile(r"^[A-Za-z][A-Za-z'\- ]*$")
SPANISH_WORD = re.compile(r"^[a-záéíóúüñ][a-záéíóúüñ'\- ]*$")
# The bilingual data's stand-in lemma for personal pronouns, no word of
# either language; the closed-class table gives those pronouns.
PLACEHOLDER = "prpers"


def Dump(cache, name):
    path = os.path.join(cache, name + ".att")
    if not os.path.exists(path):
        with open(path + ".tmp", "w") as f:
            subprocess.run(["lt-print", DUMPS[name]], stdout=f, check=True)
        os.replace(path + ".tmp", path)
    return path


def Unmunch(cache, lang):
    path = os.path.join(cache, "hunspell-" + lang + ".txt")
    if not os.path.exists(path):
        base = os.path.join(sources.HUNSPELL, lang)
        with open(path + ".tmp", "w") as f:
            subprocess.run(["unmunch", base + ".dic", base + ".aff"], stdout=f, stderr=subprocess.DEVNULL,
                           check=True)
        os.replace(path + ".tmp", path)
    return path


def SortKey(text):
    word = text.split("{", 1)[0]
    plain = "".join(c for c in unicodedata.normalize("NFD", word.lower()) if not unicodedata.combining(c))
    return (plain, word, text)


def DropUnmapped(entry, stats):
    """Leaves out the characters code page 1252 cannot hold (the special
    face's C1 bytes are kept), counting them for the report."""
    out = []
    for c in entry:
        if "\x80" <= c <= "\x9f" or ord(c) < 0x80:
            out.append(c)
            continue
        try:
            c.encode("cp1252")
            out.append(c)
        except UnicodeEncodeError:
            stats.Add("unmapped character U+%04X dropped from entries" % ord(c))
    return "".join(out)


def Fits(headword, entry):
    try:
        h = headword.encode("cp437")
    except UnicodeEncodeError:
        return False
    return len(h) <= MAX_HEADWORD and len(entry) <= MAX_ENTRY


class Stats:
    def __init__(self):
        self.values = {}

    def Add(self, key, n=1):
        self.values[key] = self.values.get(key, 0) + n


# -- English to Spanish ------------------------------------------------------

def BuildEnglish(ctx):
    am, stats = ctx.am, ctx.enStats
    heads = {}  # American lemma, proper ones capitalised -> record
    casing = english.HeadwordCasing(ctx.wnLemmas, ctx.enHun)
    spelled = {}  # headword -> the lemma spellings it was made from
    for (enLemma, enTags, enHead, enTail, esLemma, esTags, _, _) in ctx.enBil:
        pos = enTags[0]
        label = entries.POS_LABELS.get(pos)
        if label is None or "acr" in enTags or not ENGLISH_WORD.match(enLemma):
            continue
        if not SPANISH_WORD.match(esLemma.lower()) or PLACEHOLDER in (enLemma, esLemma):
            continue
        if numerals.FromData(pos, enTags, enLemma, ctx.ordinals):
            continue  # numerals.Merge makes the numerals by rule
        american = am.Text(enLemma)
        word = casing.Case(american, pos)
        spelled.setdefault(word, set()).add(american)
        rec = heads.setdefault(word, {"parts": {}, "british": [], "pos": {}})
        british = english.RecaseLike(enLemma, word)
        if american != enLemma and british not in rec["british"]:
            rec["british"].append(british)
        if american != enLemma:
            # The parts the British spelling has (tyre: the noun only; the
            # verb tire is spelled alike in Britain).
            rec.setdefault("britishParts", {}).setdefault(british, set()).add(label)
        gender = entries.Gender(esTags) if esTags[0] == "n" else None
        if gender:
            sense = ", ".join(entries.Translation(w, g) for w, g in spanish.NounSurface(ctx.esGen, esLemma, gender))
        else:
            sense = entries.Translation(esLemma, gender)
        senses = rec["parts"].setdefault(label, [])
        if sense not in senses:
            senses.append(sense)
        rec["pos"].setdefault(pos, (enLemma, enHead, enTail))
    curated.InjectEnglish(heads, ctx.core["en"], am)
    ctx.enHeadwords = VetEnglish(ctx, heads, spelled, casing)

    morph = ctx.enMorph
    morph.PrimeRules(w for w in heads if " " not in w)
    morph.PrimeRules(w.split(" ")[0] for w in heads if " " in w)
    records = []
    for word in sorted(heads):
        rec = heads[word]
        codes = []
        # Modal verbs (can, may, must) have no forms to make.
        verbPos = [p for p in rec["pos"] if entries.POS_LABELS[p] == "verb" and p != "vbmod"
                   and word not in MODALS]
        if ("vbmod" in rec["pos"] or word in MODALS) and not verbPos:
            stats.Add("modal verb")
        elif verbPos:
            brit, head, tail = rec["pos"][verbPos[0]]
            codes += morph.VerbCodes(word, brit, am.Text(head), tail)
            stats.Add("verb")
        if "n" in rec["pos"]:
            brit, head, tail = rec["pos"]["n"]
            codes += morph.NounCodes(word, brit, head, tail)
            stats.Add("noun")
        if "adj" in rec["pos"]:
            brit, head, tail = rec["pos"]["adj"]
            codes += morph.AdjectiveCodes(word, brit, head, tail)
            stats.Add("adjective")
        for label in set(rec["parts"]) - {"verb", "noun", "adjective"}:
            stats.Add(label)
        text = word + "".join(codes)
        while len(text) > MAX_HEADWORD and codes:
            codes.pop()
            text = word + "".join(codes)
            stats.Add("codes cut for length")
        parts = [(label, rec["parts"][label]) for label in entries.POS_ORDER if label in rec["parts"]]
        notes = []
        if rec["british"]:
            notes.append("\\iBritish\\r " + ", ".join(entries.Escape(b) for b in rec["british"]))
        records.append({"text": text, "word": word, "parts": parts, "notes": notes})
        for brit in rec["british"]:
            simple = "".join(c for c in codes if c in ("{V}", "{1}", "{N}", "{A}", "{2}"))
            records.append({"text": brit + simple, "word": brit, "see": word, "why": "British",
                            "only": sorted(rec.get("britishParts", {}).get(brit, ()))})
            stats.Add("British cross-references")
    # The closed-class table adds its own words and senses; the modal verbs
    # counted above are not counted again.
    modals = {w for w, r in heads.items() if w in MODALS or "vbmod" in r["pos"]}
    records = numerals.Merge(records, "en", stats)
    records = closed_class.Merge(records, ctx.closed["en"], stats, True, modals)
    closed_class.CheckTargets(records, ctx.closed["en"])
    ctx.enHeadwords["reordered"] = OrderEnglishParts(ctx, records)
    return curated.Replace(records, ctx.core["en"], "en")


def VetEnglish(ctx, heads, spelled, casing):
    """Merges the case twins and drops the headwords no English source
    knows (see english.HeadwordCasing and english.HeadwordVetting); the
    curated and closed-class headwords are left alone. Returns what it did,
    for the report."""
    usable = set(curated.Usable(ctx.core["en"]))
    # A headword made from a lower-case lemma only is one the casing
    # capitalised; one made from both spellings, a twin it merged.
    recased = {w: s for w, s in spelled.items() if w in heads and any(x != w for x in s)}
    done = {"capitalised": sorted(w for w, s in recased.items() if w not in s),
            "merged": sorted(w for w, s in recased.items() if w in s)}
    merged, kept = english.MergeCaseTwins(heads, usable, casing.LowerWord)
    done["merged"] = sorted(done["merged"] + [twin for _, twin in merged])
    done["twins kept"] = kept
    vetting = english.HeadwordVetting(ctx.enHun, ctx.wnLemmas, ctx.cmu, ctx.esHun, curated.Analyse)
    found = vetting.Classify(sorted(w for w in heads if w not in usable and w not in ctx.closed["en"]))
    allowed = english.ReadAllowed()
    done["allowed"] = sorted(w for w in found if w in allowed)
    done["unused allowances"] = sorted(w for w in allowed if w not in found)
    for kind in ("foreign", "misspelt"):
        done[kind] = [(w, found[w][1]) for w in sorted(found) if found[w][0] == kind and w not in allowed]
        for w, _ in done[kind]:
            del heads[w]
    return done


def OrderEnglishParts(ctx, records):
    """Orders the parts of speech of each generated headword by WordNet's
    tagged-sense counts (english.OrderParts); a closed-class word's own
    parts keep their places, a curated record keeps its order. Returns the
    headwords whose order changed."""
    usable = curated.Usable(ctx.core["en"])
    changed = []
    for r in records:
        if "see" in r or r["word"] in usable or len(r["parts"]) < 2:
            continue
        fixed = ctx.closed["en"].get(r["word"], {}).get("parts", {})
        parts = english.OrderParts(r["parts"], ctx.wnCounts.get(r["word"].lower(), {}), fixed)
        if parts != r["parts"]:
            r["parts"] = parts
            changed.append(r["word"])
    return sorted(changed)


# -- Spanish to English --------------------------------------------------------

def BuildSpanish(ctx):
    am, stats = ctx.am, ctx.esStats
    heads = {}
    for (esLemma, esTags, esHead, esTail, enLemma, enTags, _, _) in ctx.esBil:
        pos = esTags[0]
        label = entries.POS_LABELS.get(pos)
        if label is None or not SPANISH_WORD.match(esLemma) or not engine.Encodable(esLemma):
            continue
        if numerals.FromData(pos, esTags, enLemma, ctx.ordinals):
            continue  # numerals.Merge makes the numerals by rule
        if not ENGLISH_WORD.match(enLemma) or PLACEHOLDER in (enLemma, esLemma):
            continue
        rec = heads.setdefault(esLemma, {"parts": {}, "pos": {}, "genders": [], "senseGender": {}})
        sense = entries.Escape(am.Text(enLemma))
        senses = rec["parts"].setdefault(label, [])
        if sense not in senses:
            senses.append(sense)
        rec["pos"].setdefault(pos, (esHead, esTail))
        if pos == "n":
            g = entries.Gender(esTags)
            if g and g not in rec["genders"]:
                rec["genders"].append(g)
            if g:
                rec["senseGender"].setdefault(sense, g)
    curated.InjectSpanish(heads, ctx.core["es"])
    screen = ScreenSpanish(ctx, heads)

    gens = [ctx.esGen, ctx.caGen]
    # Verbs: fit a class with our engine.
    verbs, phrases = [], []
    for word, rec in heads.items():
        if "verb" in rec["parts"]:
            base = word[:-2] if word.endswith("se") else word
            if " " not in word and base.endswith(("ar", "er", "ir", "ír")) and len(word) <= 30:
                verbs.append(word)
            else:
                phrases.append(word)
    verbs.sort()
    stems = sources.HunspellStemForms("es_ES", verbs + [v[:-2] for v in verbs if v.endswith("se")], ctx.cache)
    rows, tables = [], {}
    for v in verbs:
        cells, found = spanish.VerbTables(gens, v)
        tables[v] = (cells, found)
        judge = {f for f in stems.get(v, set()) | (stems.get(v[:-2], set()) if v.endswith("se") else set())
                 if engine.Encodable(f)}
        rows.append((v, spanish.JudgedCells(cells, judge), judge))
    fits = ctx.engine.SpanishFit(rows)
    classes = {}
    for (v, judged, judge), (score, best) in zip(rows, fits):
        if not best:
            stats.Add("verbs the fit could not place (given class 01)")
        classes[v] = (best[0] if best else 1, score, judged, judge)
    forms = ctx.engine.SpanishForms(["%s{%02d}" % (v, classes[v][0]) for v in verbs])
    verbReport = []
    for v, f in zip(verbs, forms):
        cls, score, judged, judge = classes[v]
        found = tables[v][1]
        bad = []
        for k in range(spanish.FORMS):
            if not spanish.CellAgrees(judged[k], f[k], judge):
                bad.append((k, f[k], "|".join(tables[v][0][k]) or "-"))
        verbReport.append((v, cls, found, bad))

    # Nouns and adjectives: codes 90-93 where a code fits.
    nominal = sorted(w for w, r in heads.items() if ("n" in r["pos"] or "adj" in r["pos"]) and " " not in w)
    candidates = [w + "{%d}" % c for w in nominal for c in (90, 91, 92, 93)]
    candForms = dict(zip(candidates, ctx.engine.SpanishForms(candidates)))
    inflection, crossRefs, madeAll, refs = {}, {}, set(), {}
    for w in nominal:
        ref = []
        for pos in ("n", "adj"):
            if pos in heads[w]["pos"]:
                for f in spanish.InflectionForms(gens, w, pos):
                    if f not in ref:
                        ref.append(f)
        # A code fits when each form it makes is, as the recognition compares
        # words (without accents), one of the reference forms: examen{91}
        # makes examenes, which a lookup of exámenes matches.
        if ref:
            judge = {spanish.CollationKey(f) for f in ref}
        else:
            if ctx.esHunKeys is None:
                ctx.esHunKeys = {spanish.CollationKey(f) for f in ctx.esHun}
            judge = ctx.esHunKeys
        best, bestScore = None, 1
        for c in (90, 91, 92, 93):
            g = {spanish.CollationKey(f) for f in candForms[w + "{%d}" % c]}
            if g <= judge and len(g) > bestScore:
                best, bestScore = c, len(g)
        made = set(candForms[w + "{%d}" % best]) if best else {w}
        inflection[w] = best
        if w not in classes:  # a verb's class wins: its noun's plural (poderes) needs a cross-reference
            madeAll.update(made)
        refs[w] = ref
        stats.Add("nouns and adjectives with code %s" % (best or "none"))
        if "n" in heads[w]["pos"] and not heads[w]["genders"]:
            for gen in gens:
                for tags, _ in gen.get((w, "n"), ()):
                    g = entries.Gender(tags)
                    if g and g not in heads[w]["genders"]:
                        heads[w]["genders"].append(g)
            if "m" in heads[w]["genders"] and "f" in heads[w]["genders"]:
                heads[w]["genders"] = ["m/f"]
    # A form the codes cannot make gets a cross-reference headword, unless
    # another headword's code makes it already.
    for w in nominal:
        for f in refs[w]:
            if f not in madeAll and f not in heads and engine.Encodable(f):
                crossRefs.setdefault(f, w)
    codeForms = {w: set(candForms[w + "{%d}" % inflection[w]]) if inflection[w] else {w} for w in nominal}
    ctx.esScreened["bogus forms"] = spanish_checks.BogusForms(crossRefs, codeForms, screen,
                                                                    spanish_checks.ReadAllowed())
    for f, _ in ctx.esScreened["bogus forms"]:
        del crossRefs[f]
    ctx.esScreened["unused allowances"] = [w for w in ctx.esScreened["unused allowances"] if w not in crossRefs]

    records = []
    for word in sorted(heads):
        rec = heads[word]
        text = word
        if word in classes:
            text += "{%02d}" % classes[word][0]
        elif word in inflection and inflection[word]:
            text += "{%d}" % inflection[word]
        parts = []
        for label in entries.POS_ORDER:
            if label not in rec["parts"]:
                continue
            shown = label
            if label == "verb" and word in phrases:
                shown = "verb phrase"
            if label == "noun":
                # Senses grouped by the gender the noun has in each (el
                # capital, la capital).
                fallback = "/".join(rec["genders"]) if rec["genders"] else None
                if fallback and fallback not in ("m", "f", "m/f"):
                    fallback = "m/f" if {"m", "f"} <= set(fallback.split("/")) else rec["genders"][0]
                byGender = {}
                for s in rec["parts"][label]:
                    byGender.setdefault(rec["senseGender"].get(s, fallback), []).append(s)
                for g in sorted(byGender, key=lambda g: ["m", "f", "m/f", None].index(g)
                                if g in ("m", "f", "m/f", None) else 9):
                    parts.append(("noun, " + g if g else "noun", byGender[g]))
            else:
                parts.append((shown, rec["parts"][label]))
            stats.Add(label if not (label == "verb" and word in phrases) else "verb phrase")
        entry = {"text": text, "word": word, "parts": parts, "notes": []}
        # A noun of both genders whose code makes its own feminine (abogado:
        # abogada; doctor: doctora) shows it: "abogado, -a" beside "noun, m/f".
        if word not in classes and inflection.get(word) in (92, 93) and any(p[0] == "noun, m/f" for p in parts):
            entry["display"] = word + ", -a"
            stats.Add("nouns of both genders shown with their feminine (abogado, -a)")
        records.append(entry)
    for form in sorted(crossRefs):
        records.append({"text": form, "word": form, "see": crossRefs[form], "why": None})
        stats.Add("form cross-references")
    records = numerals.Merge(records, "es", stats)
    records = closed_class.Merge(records, ctx.closed["es"], stats, False)
    closed_class.CheckTargets(records, ctx.closed["es"])
    return curated.Replace(records, ctx.core["es"], "es"), verbReport, phrases


def ScreenSpanish(ctx, heads):
    """Drops the generated headwords hunspell es_ES and the Apertium
    analyser both reject and the adjectives that are a verb's gerund (see
    spanish_checks); curated and closed-class headwords are left alone.
    Returns the judge, which also screens the form cross-references."""
    keep = set(curated.Usable(ctx.core["es"])) | set(ctx.closed["es"])
    generated = sorted(w for w in heads if w not in keep)
    allowed = spanish_checks.ReadAllowed()
    written = {surface for rows in ctx.caGen.values() for _, surface in rows}
    judge = spanish_checks.Judge(ctx.esHun, sources.AnalyseSpanish, written)
    done = {}
    done["misspelt"], done["allowed"] = spanish_checks.Misspelt(generated, judge, allowed)
    for w in done["misspelt"]:
        del heads[w]
    verbs = {w for w, r in heads.items() if "verb" in r["parts"]}
    gerunds = spanish_checks.GerundAdjectives({w: heads[w] for w in generated if w in heads}, verbs)
    done["gerunds"] = [(w, v) for w, v in gerunds if w not in allowed]
    done["allowed"] += [w for w, _ in gerunds if w in allowed]
    for w, _ in done["gerunds"]:
        del heads[w]["parts"]["adjective"]
        heads[w]["pos"].pop("adj", None)
        if not heads[w]["parts"]:
            del heads[w]
    done["unused allowances"] = sorted(set(allowed) - set(done["allowed"]))
    ctx.esScreened = done
    return judge


def ResolveCrossReferences(records, merged):
    """Gives each cross-reference (a British spelling, a form) the parts of
    its target, so its entry shows the translation; a target merged into its
    lemma (first_match) gives the lemma's parts. Returns (resolved, [cross-
    references whose target is no headword])."""
    byWord = {}
    for r in records:
        if "see" not in r and r.get("parts"):
            byWord.setdefault(r["word"], r)
    lemmaOf = dict(merged)
    resolved, missing = 0, []
    for r in records:
        if "see" not in r:
            continue
        target = byWord.get(r["see"])
        if target is None and r["see"] in lemmaOf:
            target = byWord.get(lemmaOf[r["see"]])
            if target is not None:
                r["targetLemma"] = target["word"]
        if target is None:
            missing.append((r["word"], r["see"]))
            continue
        parts = target["parts"]
        if r.get("only"):
            parts = [p for p in parts if p[0] in r["only"]] or parts
        r["targetParts"] = parts
        resolved += 1
    return resolved, sorted(missing)


def CheckGenerated(ctx, enRecords, esRecords, nodeModules):
    """The checks of the generated entries (entry_checks): false friends
    rewritten; translations that are no phrase of their language, rare
    senses alone and English headwords that are no phrase of English
    dropped; the closed-class words are our own and left alone. Leaves what
    each caught in ctx.checks for the report."""
    table = entry_checks.LoadFalseFriends()
    wrong = entry_checks.LoadFalseFriends(entry_checks.WRONG_SENSES)
    checks = {}
    for lang, recs in (("en", enRecords), ("es", esRecords)):
        checks[lang] = {}
        checks[lang]["false friends"], checks[lang]["curated false friends"] = \
            entry_checks.ReplaceFalseFriends(recs, table[lang], lang)
        checks[lang]["wrong senses"], _ = entry_checks.ReplaceFalseFriends(recs, wrong[lang], lang)
    # A Spanish word hunspell es_ES lacks may be one the analyser knows.
    spanishWords = {w for r in entry_checks.Generated(enRecords) for _, ss in r["parts"] for s in ss
                    for t, _ in entry_checks.Tokens(s) for w in re.split(r"[ \-]", t) if w}
    spanishWords |= {w for r in entry_checks.Generated(esRecords) for _, ss in r["parts"] for s in ss
                     for t, _ in entry_checks.Tokens(s) for w in re.split(r"[ \-]", t) if w}
    unknown = [w for w in spanishWords if w not in ctx.esHun and w.lower() not in ctx.esHun]
    analysed = sources.AnalyseSpanish(unknown)
    spanishKnown = lambda w: w in ctx.esHun or w.lower() in ctx.esHun or w in analysed
    englishKnown = lambda w: w in ctx.enHun or w.lower() in ctx.enHun or w.capitalize() in ctx.enHun \
        or w.lower() in ctx.wnLemmas
    keep = {lang: set(ctx.closed[lang]) for lang in ("en", "es")}
    checks["en"]["foreign"], emptied = entry_checks.NotOfTheLanguage(enRecords, "en", spanishKnown, englishKnown,
                                                                     keep=keep["en"])
    enRecords = entry_checks.Drop(enRecords, emptied)
    ranks = {lang: entry_checks.WordRanks(freq.Load(nodeModules, lang)) for lang in ("en", "es")}
    common = lambda w: ranks["en"].get(w, 1 << 30) <= entry_checks.COMMON and w in ctx.enHun
    checks["es"]["foreign"], emptied = entry_checks.NotOfTheLanguage(esRecords, "es", englishKnown, spanishKnown,
                                                                     common, keep["es"])
    esRecords = entry_checks.Drop(esRecords, emptied)
    # The rare senses are judged where the translations' list is deep
    # enough to tell rare from unlisted: the English list (74,000 words)
    # judges the Spanish headwords; the Spanish one (40,000 words from
    # subtitles) ranks ordinary words such as discrepar, sauce far down, so
    # it judges none. Even so a subtitle corpus ranks formal and British
    # words (granary, motorway) as low as technical ones (infarct), so what
    # the rule finds is listed for review, not dropped: the wrong ones go
    # into wrong_senses.tsv, which rewrites them above.
    checks["es"]["rare sense"] = entry_checks.RareSoleSense(esRecords, ranks["es"], ranks["en"], keep["es"])
    checks["en"]["calques"] = entry_checks.NotEnglish(enRecords, entry_checks.LoadNotEnglish(), keep["en"])
    enRecords = entry_checks.Drop(enRecords, [w for w, _ in checks["en"]["calques"]])
    checks["sizes"] = {lang: len(table[lang]) for lang in table}
    checks["limits"] = (entry_checks.EVERYDAY, entry_checks.RARER, entry_checks.FAR)
    ctx.checks = checks
    return enRecords, esRecords


# -- pronunciations and output -------------------------------------------------

def EnglishPronunciations(ctx, words):
    result, need = {}, []
    for w in words:
        parts = re.split(r"[ \-]", w.lower())
        ipa = []
        for p in parts:
            arpa = ctx.cmu.get(p)
            conv = pron.ArpabetToIpa(arpa[0]) if arpa else None
            if conv is None:
                ipa = None
                break
            ipa.append(conv)
        if ipa:
            result[w] = " ".join(ipa)
            ctx.pronSource["cmu"] = ctx.pronSource.get("cmu", 0) + 1
        else:
            need.append(w)
    for w, ipa in pron.Espeak("en-us", need, ctx.cache).items():
        if ipa:
            result[w] = pron.EspeakEnglishToIpa(ipa)
            ctx.pronSource["espeak en-us"] = ctx.pronSource.get("espeak en-us", 0) + 1
    return result


def Write(path, header, records, prons, encoding, stats, ranks, american=None):
    """american: a Spanish headword's American pronunciation where it
    differs from the Castilian of `prons`."""
    records.sort(key=lambda r: SortKey(r["text"]))
    lines = [header]
    withPron = 0
    for r in records:
        p = prons.get(r["word"])
        sp = encoding.Encode(p) if p else None
        am = (american or {}).get(r["word"]) if sp else None
        am = encoding.Encode(am) if am else None
        if sp:
            withPron += 1
        if "see" in r:
            entry = entries.CrossReference(r["word"], sp, r["see"], r["why"], r.get("targetParts", ()),
                                           r.get("targetLemma"), am)
        else:
            entry = entries.Entry(r.get("display", r["word"]), sp, r["parts"], r["notes"], am)
        entry = DropUnmapped(entry, stats)
        if not Fits(r["text"], entry):
            stats.Add("records left out (too long or not OEM)")
            continue
        rank = ranks.get(r["text"]) if "see" not in r else None
        lines.append(r["text"] + "\t" + entry + ("\t%d" % rank if rank else ""))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return len(lines) - 1, withPron


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--tool", required=True, help="the morphbatch program")
    ap.add_argument("--cache", default=os.path.join(DATA, "cache"))
    ap.add_argument("--node-modules", default=os.path.join(HERE, "node_modules"))
    ap.add_argument("--out", default=DATA)
    args = ap.parse_args()
    os.makedirs(args.cache, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)
    started = time.time()

    class Ctx:
        pass

    ctx = Ctx()
    ctx.cache = args.cache
    ctx.engine = engine.Engine(args.tool)
    ctx.enStats, ctx.esStats = Stats(), Stats()
    ctx.ordinals = numerals.EnglishOrdinals()
    ctx.pronSource = {}
    ctx.closed = closed_class.Load()
    ctx.core = {lang: curated.Core(lang) for lang in ("en", "es")}
    curated.Check(list(ctx.core.values()))
    print("import: reading sources", file=sys.stderr)
    ctx.enBil = sources.ReadBilingual(Dump(args.cache, "eng-spa.autobil"))
    ctx.esBil = sources.ReadBilingual(Dump(args.cache, "spa-eng.autobil"))
    enGen = sources.ReadGenerator(Dump(args.cache, "spa-eng.autogen"))
    ctx.esGen = sources.ReadGenerator(Dump(args.cache, "eng-spa.autogen"))
    ctx.caGen = sources.ReadGenerator(Dump(args.cache, "cat-spa.autogen"))
    enHun = sources.ReadWordList(Unmunch(args.cache, "en_US"))
    ctx.esHun = sources.ReadWordList(Unmunch(args.cache, "es_ES"))
    ctx.esHunKeys = None
    ctx.am = american.Americanizer(enHun)
    ctx.enHun = enHun
    ctx.wnLemmas, ctx.wnCounts = sources.ReadWordNetLemmas(), sources.ReadWordNetSenseCounts()
    nm = args.node_modules
    ctx.cmu = sources.ReadCmu(nm)
    ctx.enMorph = english.EnglishMorphology(
        enGen, ctx.am, enHun, sources.ReadIrregularVerbs(nm), sources.ReadIrregularPlurals(nm),
        sources.ReadWordNetExceptions("verb"), sources.ReadWordNetExceptions("noun"),
        sources.ReadWordNetExceptions("adj"), ctx.engine)

    print("import: English headwords", file=sys.stderr)
    enRecords = BuildEnglish(ctx)
    print("import: Spanish headwords and verb classes", file=sys.stderr)
    esRecords, verbReport, phrases = BuildSpanish(ctx)

    print("import: Spanish noun genders", file=sys.stderr)
    ctx.esGenders = genders.Run(enRecords, esRecords, [ctx.esGen, ctx.caGen], sources.AnalyseSpanish)
    print("import: checks of the generated entries", file=sys.stderr)
    enRecords, esRecords = CheckGenerated(ctx, enRecords, esRecords, nm)
    print("import: pronunciations", file=sys.stderr)
    enProns = EnglishPronunciations(ctx, sorted({r["word"] for r in enRecords}))
    # Spanish by the spelling rules; espeak-ng for the words they cannot read.
    esProns, ctx.esPronEspeak, ctx.esPronEspeakHeads = spanish_pron.Pronunciations(
        sorted({r["word"] for r in esRecords}), lambda words: pron.Espeak("es", words, args.cache))
    encoding = pron.SpecialEncoding(os.path.join(DATA, "font", "encoding.tsv"))

    header = ("# %s dictionary source, generated by data/import/run from open data (see data/LICENSES.md).\n"
              "# Do not edit by hand: change the importer and run it again.")
    print("import: frequency ranks", file=sys.stderr)
    words = {lang: freq.Load(nm, lang) for lang in ("en", "es")}
    forms = {"en": freq.FormTable(enRecords, "en", ctx.engine), "es": freq.FormTable(esRecords, "es", ctx.engine)}
    ranks = {lang: freq.Ranks(recs, lang, ctx.engine, words[lang], forms[lang])
             for lang, recs in (("en", enRecords), ("es", esRecords))}
    # A generated headword spelled like a form of a curated lemma that
    # outranks it goes into the lemma's record (first_match).
    ctx.firstMatch = {}
    premerge = {}
    for lang, recs in (("en", enRecords), ("es", esRecords)):
        # A run into another folder writes there, so two runs never share a file.
        premerge[lang] = os.path.join(args.cache if os.path.abspath(args.out) == DATA else args.out,
                                      "premerge-%s.txt" % lang)
        Write(premerge[lang], "# before the merge of the form headwords", list(recs), {}, encoding, Stats(),
              ranks[lang])
    ctx.firstMatch["words"] = {lang: ({r["word"] for r in recs if not r.get("curated") and "see" not in r},
                                      {r["word"] for r in recs if r.get("curated")})
                               for lang, recs in (("en", enRecords), ("es", esRecords))}
    enRecords, merged, kept = first_match.Merge("en", enRecords, forms["en"], ranks["en"], set(ctx.closed["en"]))
    ctx.firstMatch["en"] = (merged, kept)
    esRecords, merged, kept = first_match.Merge("es", esRecords, forms["es"], ranks["es"], set(ctx.closed["es"]))
    ctx.firstMatch["es"] = (merged, kept)
    ctx.crossRefs = {"en": ResolveCrossReferences(enRecords, ctx.firstMatch["en"][0]),
                     "es": ResolveCrossReferences(esRecords, ctx.firstMatch["es"][0])}
    # A "see" to no headword (its target dropped by a check) would lead
    # nowhere.
    dangling = {lang: {w for w, _ in ctx.crossRefs[lang][1]} for lang in ("en", "es")}
    enRecords = [r for r in enRecords if "see" not in r or r["word"] not in dangling["en"]]
    esRecords = [r for r in esRecords if "see" not in r or r["word"] not in dangling["es"]]
    for lang, recs in (("en", enRecords), ("es", esRecords)):
        texts = {r["text"] for r in recs}
        ranks[lang] = {t: n for t, n in ranks[lang].items() if t in texts}
    enPath, esPath = os.path.join(args.out, "englspan.txt"), os.path.join(args.out, "spanengl.txt")
    enCount, enPron = Write(enPath, header % "English-Spanish", enRecords, enProns, encoding, ctx.enStats,
                            ranks["en"])
    esAmerican = {w: spanish_pron.American(p) for w, p in esProns.items() if spanish_pron.American(p)}
    ctx.esAmerican = len(esAmerican)
    esCount, esPron = Write(esPath, header % "Spanish-English", esRecords, esProns, encoding, ctx.esStats,
                            ranks["es"], esAmerican)
    print("import: coverage of the frequent words", file=sys.stderr)
    tools = os.path.dirname(os.path.abspath(args.tool))
    coverage = {}
    for lang, src, name in (("en", enPath, "ENGLSPAN.DIC"), ("es", esPath, "SPANENGL.DIC")):
        # A run into another folder compiles there, so two runs never share a file.
        dic = os.path.join(args.cache if os.path.abspath(args.out) == DATA else args.out, name)
        subprocess.run([os.path.join(tools, "dictc"), "--lang", lang, src, dic], check=True,
                       stdout=subprocess.DEVNULL)
        heads = set(curated.Usable(ctx.core[lang])) | ctx.core[lang].derived
        glossa = os.path.join(tools, "glossa")
        sample = freq.FrequentWords(words[lang], 5000)
        analyses = curated.Analyse(sample + [w.capitalize() for w in sample]) if lang == "es" else {}
        classes = freq.Classify(lang, sample, dict(words[lang]), enHun, ctx.esHun, analyses)
        coverage[lang] = freq.Coverage(lang, dic, glossa, sample, classes, heads)
        before = os.path.join(os.path.dirname(premerge[lang]), "premerge-" + name)
        subprocess.run([os.path.join(tools, "dictc"), "--lang", lang, premerge[lang], before], check=True,
                       stdout=subprocess.DEVNULL)
        generated, curatedWords = ctx.firstMatch["words"][lang]
        coverage[lang]["firstMatch"] = (
            freq.FirstMatches(lang, before, glossa, generated, curatedWords),
            freq.FirstMatches(lang, dic, glossa, {r["word"] for r in (enRecords if lang == "en" else esRecords)
                                                  if not r.get("curated") and "see" not in r}, curatedWords))
        drawn = os.path.join(DATA, "heldout", lang + ".txt")
        coverage[lang]["heldout"] = freq.HeldOutFigures(lang, dic, glossa, freq.HeldOut(drawn))
    report.Write(os.path.join(args.out, "REPORT.md"), ctx, enCount, enPron, esCount, esPron, verbReport, phrases,
                 encoding, ranks, coverage)
    print("import: done in %.0f s: %d English, %d Spanish headwords" % (time.time() - started, enCount, esCount),
          file=sys.stderr)


if __name__ == "__main__":
    main()

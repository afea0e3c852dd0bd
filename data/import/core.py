#!/usr/bin/env python3
"""The curated core: hand-written entries in data/core/<lang>/*.txt, one
lemma a record, merged by the importer over the generated entries.

Record syntax (data/core/README.md has the guide):

    @ headword
    fem: feminine            Spanish headwords whose feminine differs (hija)
    <part of speech>[ gender]
      [[Region]] [(label)] translation [[Region]][, translation...] [:: example = its translation]
    see: headword[, headword...]   other records of the same language to look at
                                   (a verb's phrases: take part, take a seat)

A region mark is one of REGIONS in square brackets: at the start of a sense
it marks the whole sense as used there; after a translation (and its
gender), that translation alone.

Run as a program it parses and checks core files and prints every problem:

    python3 data/import/core.py [--hunspell] FILE...

The language of a file follows its folder (core/en, core/es) or --lang."""

import argparse
import os
import re
import subprocess
import sys

POS = [
    "noun", "verb", "reflexive verb", "modal verb", "auxiliary verb", "adjective", "adverb", "pronoun",
    "determiner", "article", "preposition", "conjunction", "contraction", "numeral", "interjection",
    "abbreviation", "phrase",
]
# Genders of a Spanish noun: after a Spanish translation, or on the part of
# speech line of a Spanish headword.
GENDERS = ["m/f", "mpl", "fpl", "m", "f"]
GENDER_AFTER = re.compile(r"^(.*\S) (m/f|mpl|fpl|m|f)$")
LABEL = re.compile(r"^\(([^()]+)\)\s*(.*)$")
# The region marks, one short set: Spain, the Americas as a whole, Mexico,
# Central America, the Caribbean, the Andes, the River Plate.
REGIONS = ["Esp.", "Am.", "Méx.", "Am. C.", "Car.", "And.", "R. Pl."]
REGION_FIRST = re.compile(r"^\[([^\[\]]+)\]\s*(.*)$")
REGION_AFTER = re.compile(r"^(.*\S)\s*\[([^\[\]]+)\]$")
WORD = re.compile(r"[^\W\d_]+(?:['’-][^\W\d_]+)*")


class Sense:
    def __init__(self, label, translations, example, example_translation, line):
        self.label = label  # text inside the parentheses, or None
        self.translations = translations  # [(text, gender or None)]
        self.region = None  # region mark of the whole sense, or None
        self.regions = [None] * len(translations)  # region mark of each translation
        self.example = example
        self.example_translation = example_translation
        self.line = line


class Part:
    def __init__(self, pos, gender, line):
        self.pos = pos
        self.gender = gender
        self.senses = []
        self.line = line


class Record:
    def __init__(self, headword, path, line):
        self.headword = headword
        self.feminine = None
        self.parts = []
        self.see = []  # headwords the entry points to ("See also: ...")
        self.path = path
        self.line = line
        self.problems = []  # the problems of its own lines, as Parse lists them


def SplitTranslations(text, lang, regions=None, where="", problems=None):
    """Splits a sense's translations at commas; in English headword files
    each Spanish translation may end with its gender. A region mark after a
    translation goes to `regions`, one item a translation."""
    out = []
    for piece in text.split(","):
        piece = piece.strip()
        region = None
        m = REGION_AFTER.match(piece)
        if m:
            piece, region = m.group(1), m.group(2).strip()
            if region not in REGIONS and problems is not None:
                problems.append(where + ": unknown region mark [%s]" % region)
        if ("[" in piece or "]" in piece) and problems is not None:
            # A mark inside a translation would be shown as its brackets.
            problems.append(where + ": a region mark stands at the start of a sense or after a translation")
        if regions is not None:
            regions.append(region)
        if not piece:
            out.append(("", None))
            continue
        gender = None
        if lang == "en":
            m = GENDER_AFTER.match(piece)
            if m:
                piece, gender = m.group(1), m.group(2)
        out.append((piece, gender))
    return out


def ParseSense(text, lang, where, problems):
    label = region = None
    m = REGION_FIRST.match(text)
    if m:
        region, text = m.group(1).strip(), m.group(2)
        if region not in REGIONS:
            problems.append(where + ": unknown region mark [%s]" % region)
    m = LABEL.match(text)
    if m:
        label, text = m.group(1).strip(), m.group(2)
    example = example_translation = None
    if "::" in text:
        text, ex = text.split("::", 1)
        if " = " not in ex:
            problems.append(where + ": example without ' = ' and its translation")
            ex += " = "
        example, example_translation = (s.strip() for s in ex.split(" = ", 1))
        if not example or not example_translation:
            problems.append(where + ": empty example or example translation")
    regions = []
    translations = SplitTranslations(text.strip(), lang, regions, where, problems)
    if any(not t for t, _ in translations):
        problems.append(where + ": empty translation")
    sense = Sense(label, translations, example, example_translation, where)
    sense.region, sense.regions = region, regions
    return sense


def Parse(path, lang, problems):
    """Reads one core file into records, adding each syntax problem as
    'path:line: message'."""
    records = []
    rec = part = None
    start = 0  # where the current record's problems begin in the list
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip()
            where = "%s:%d" % (path, n)
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "\t" in line or "\\" in line:
                problems.append(where + ": tabs and backslashes are not allowed")
                continue
            if line.startswith("@ "):
                if rec is not None:
                    rec.problems += problems[start:]
                start = len(problems)
                rec = Record(line[2:].strip(), path, where)
                part = None
                if not rec.headword:
                    problems.append(where + ": empty headword")
                records.append(rec)
                continue
            if rec is None:
                problems.append(where + ": text before the first '@ headword'")
                continue
            if line.startswith("fem:"):
                if lang != "es":
                    problems.append(where + ": 'fem:' belongs to Spanish headwords")
                rec.feminine = line[4:].strip() or None
                continue
            if line.startswith("see:"):
                targets = [t.strip() for t in line[4:].split(",")]
                if not all(targets):
                    problems.append(where + ": empty headword after 'see:'")
                for t in filter(None, targets):
                    if t == rec.headword or t in rec.see:
                        problems.append(where + ": 'see:' names '%s' twice or the record itself" % t)
                    else:
                        rec.see.append(t)
                continue
            if line.startswith("  ") and not line.startswith("   "):
                if part is None:
                    problems.append(where + ": sense before any part of speech")
                    continue
                part.senses.append(ParseSense(line.strip(), lang, where, problems))
                continue
            if line.startswith(" "):
                problems.append(where + ": senses are indented by exactly two spaces")
                continue
            pos, gender = line.strip(), None
            for g in GENDERS:
                if pos.endswith(" " + g):
                    pos, gender = pos[: -len(g) - 1], g
                    break
            if pos not in POS:
                problems.append(where + ": unknown part of speech '%s'" % line.strip())
                continue
            if gender and (lang != "es" or pos != "noun"):
                problems.append(where + ": a gender on the part of speech line is for Spanish nouns")
            if lang == "es" and pos == "noun" and not gender:
                problems.append(where + ": a Spanish noun needs its gender (noun m, noun f, ...)")
            part = Part(pos, gender, where)
            rec.parts.append(part)
    if rec is not None:
        rec.problems += problems[start:]
    for r in records:
        start = len(problems)
        Validate(r, lang, problems)
        r.problems += problems[start:]
    return records


def Validate(rec, lang, problems):
    if not rec.parts:
        problems.append(rec.line + ": record without a part of speech")
    seen_pos = set()
    for p in rec.parts:
        key = (p.pos, p.gender)
        if key in seen_pos:
            problems.append(p.line + ": part of speech '%s' given twice" % " ".join(filter(None, key)))
        seen_pos.add(key)
        if not p.senses:
            problems.append(p.line + ": part of speech without a sense")
        seen = set()
        for s in p.senses:
            key = (s.label, tuple(s.translations))
            if key in seen:
                problems.append(s.line + ": duplicated sense")
            seen.add(key)
            if lang == "en" and p.pos == "noun":
                for t, g in s.translations:
                    if g is None and t and not t.startswith("("):
                        # A Spanish noun translation carries its gender; a
                        # phrase may not, so this is only a warning.
                        problems.append(s.line + ": warning: noun translation '%s' without gender" % t)


def Words(rec, lang):
    """The words of a record by language: (headword-language words,
    other-language words). Labels and examples are in the headword's
    language; translations and example translations in the other."""
    own, other = [], []
    own += WORD.findall(rec.headword)
    if rec.feminine:
        own += WORD.findall(rec.feminine)
    for t in rec.see:
        own += WORD.findall(t)
    for p in rec.parts:
        for s in p.senses:
            if s.label:
                own += WORD.findall(s.label)
            if s.example:
                own += WORD.findall(s.example)
                other += WORD.findall(s.example_translation or "")
            for t, _ in s.translations:
                other += WORD.findall(t)
    return own, other


HUNSPELL = {"en": "en_US", "es": "es_ES"}


def Rejected(words, lang):
    """The words hunspell rejects, lower-cased and capitalised forms both
    tried."""
    if not words:
        return set()
    unique = sorted(set(words))
    out = subprocess.run(["hunspell", "-d", HUNSPELL[lang], "-l"], input="\n".join(unique), capture_output=True,
                         text=True).stdout.split()
    return set(out)


def LangOf(path, given):
    if given:
        return given
    parent = os.path.basename(os.path.dirname(os.path.abspath(path)))
    if parent in ("en", "es"):
        return parent
    base = os.path.basename(path)
    for lang in ("en", "es"):
        if base.startswith(lang):
            return lang
    sys.exit("core.py: cannot tell the language of %s; give --lang" % path)


CORE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "core")


def SortKeyOf(headword):
    import unicodedata
    plain = "".join(c for c in unicodedata.normalize("NFD", headword.lower()) if not unicodedata.combining(c))
    return (plain, headword)


def RecordText(rec):
    """A record written back as core text."""
    lines = ["@ " + rec.headword]
    if rec.feminine:
        lines.append("fem: " + rec.feminine)
    for p in rec.parts:
        lines.append(p.pos + (" " + p.gender if p.gender else ""))
        for s in p.senses:
            t = ", ".join(w + (" " + g if g else "") + (" [%s]" % r if r else "")
                          for (w, g), r in zip(s.translations, s.regions))
            if s.label:
                t = "(%s) %s" % (s.label, t)
            if s.region:
                t = "[%s] %s" % (s.region, t)
            if s.example:
                t += " :: %s = %s" % (s.example, s.example_translation)
            lines.append("  " + t)
    if rec.see:
        lines.append("see: " + ", ".join(rec.see))
    return "\n".join(lines) + "\n"


def Distribute(lang, sources, problems):
    """Writes the records of the source files into data/core/<lang>/<initial>.txt,
    sorted; a headword given twice keeps its first record."""
    seen, records = set(), []
    for path in sources:
        for r in Parse(path, lang, problems):
            if r.headword in seen:
                problems.append(r.line + ": warning: '%s' given before; this record is left out" % r.headword)
                continue
            seen.add(r.headword)
            records.append(r)
    files = {}
    for r in records:
        initial = SortKeyOf(r.headword)[0][:1]
        files.setdefault(initial if initial.isalpha() else "other", []).append(r)
    folder = os.path.join(CORE, lang)
    os.makedirs(folder, exist_ok=True)
    for name, recs in files.items():
        recs.sort(key=lambda r: SortKeyOf(r.headword))
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(RecordText(r) for r in recs))
    return len(records)


def Load(lang, problems):
    """Every core record of a language, from data/core/<lang>/*.txt."""
    folder = os.path.join(CORE, lang)
    records = []
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt"):
                records += Parse(os.path.join(folder, name), lang, problems)
    return records


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--distribute", action="store_true",
                    help="write the records of FILE... into data/core/<lang>/<initial>.txt, sorted")
    ap.add_argument("--sort", action="store_true",
                    help="rewrite each FILE with its records sorted by headword (comments are dropped)")
    ap.add_argument("--lang", choices=["en", "es"])
    ap.add_argument("--hunspell", action="store_true", help="also list words hunspell rejects")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    if args.distribute:
        problems = []
        n = Distribute(args.lang, args.files, problems)
        for p in problems:
            print(p)
        print("%d records written to %s" % (n, os.path.join(CORE, args.lang)))
        sys.exit(0)
    if args.sort:
        for path in args.files:
            problems = []
            records = Parse(path, LangOf(path, args.lang), problems)
            if any(": warning:" not in p for p in problems):
                print("\n".join(problems) + "\n%s: not sorted, fix the problems first" % path)
                sys.exit(1)
            records.sort(key=lambda r: SortKeyOf(r.headword))
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write("\n".join(RecordText(r) for r in records))
            print("%s: %d records sorted" % (path, len(records)))
        sys.exit(0)
    status = 0
    for path in args.files:
        lang = LangOf(path, args.lang)
        problems = []
        records = Parse(path, lang, problems)
        heads = {}
        for r in records:
            if r.headword in heads:
                problems.append(r.line + ": headword '%s' also at %s" % (r.headword, heads[r.headword]))
            heads.setdefault(r.headword, r.line)
        if args.hunspell:
            other = "es" if lang == "en" else "en"
            words = [Words(r, lang) for r in records]
            bad_own = Rejected([w for own, _ in words for w in own], lang)
            bad_other = Rejected([w for _, oth in words for w in oth], other)
            for r, (own, oth) in zip(records, words):
                bad = sorted(set(own) & bad_own) + sorted(set(oth) & bad_other)
                if bad:
                    problems.append(r.line + ": hunspell rejects " + ", ".join(bad))
        for p in problems:
            print(p)
        errors = [p for p in problems if ": warning:" not in p]
        print("%s: %d records, %d problems (%d warnings)" % (path, len(records), len(errors), len(problems) - len(errors)))
        if errors:
            status = 1
    sys.exit(status)


if __name__ == "__main__":
    main()

"""Loads the open data sets the importer reads: the Apertium transducer
dumps, the hunspell word lists, WordNet's exception lists and the npm word
lists. Every loader returns plain dicts, lists and sets."""

import json
import os
import re

import att

APERTIUM_ENG_SPA = "/usr/share/apertium/apertium-eng-spa"
APERTIUM_SPA_CAT = "/usr/share/apertium/apertium-spa-cat"
HUNSPELL = "/usr/share/hunspell"
WORDNET = "/usr/share/wordnet"

TAG = re.compile(r"<([^>]+)>")


def SplitAnalysis(text):
    """'take# off<vblex><sep>' -> ('take off', ['vblex', 'sep'], 'take', ' off').
    The lemma is the text before the first tag with the '#' joined back; head
    and tail are the inflecting first part and the fixed rest."""
    first = text.find("<")
    if first < 0:
        return text.replace("#", ""), [], text, ""
    lemmaPart = text[:first]
    tags = TAG.findall(text[first:])
    rest = TAG.sub("", text[first:])  # a '#' tail can follow the tags
    if "#" in lemmaPart:
        head, tail = lemmaPart.split("#", 1)
    elif rest.startswith("#"):
        head, tail = lemmaPart, rest[1:]
    else:
        head, tail = lemmaPart, ""
    return head + tail, tags, head, tail


def ReadPairs(dumpPath):
    """(input, output) pairs of a dumped transducer, in dump order, without
    joined analyses ('+')."""
    pairs = []
    for inp, out in att.AllPaths(dumpPath):
        if "+" in inp or "+" in out or not inp or not out:
            continue
        pairs.append((inp, out))
    return pairs


def ReadBilingual(dumpPath):
    """Bilingual lemma pairs: list of (srcLemma, srcTags, srcHead, srcTail,
    dstLemma, dstTags, dstHead, dstTail)."""
    result = []
    for inp, out in ReadPairs(dumpPath):
        s = SplitAnalysis(inp)
        d = SplitAnalysis(out)
        if not s[1] or not d[1]:
            continue
        result.append(s + d)
    return result


def ReadGenerator(dumpPath):
    """Generator paths: {(lemma, firstTag): [(tags, surface)]}, multiword
    analyses whose '#' tail follows the tags kept with that tail in the lemma."""
    table = {}
    for inp, out in ReadPairs(dumpPath):
        lemma, tags, head, tail = SplitAnalysis(inp)
        if not tags:
            continue
        table.setdefault((lemma, tags[0]), []).append((tuple(tags[1:]), out))
    return table


class TableError(ValueError):
    pass


def ReadReasons(path):
    """{word: reason} from a hand-kept list of lines word<TAB>reason ('#'
    starts a comment); {} when the file is missing. A malformed or repeated
    line is an error naming it."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 2 or not cols[0].strip() or not cols[1].strip():
                raise TableError("%s:%d: want word<TAB>reason" % (path, n))
            if cols[0] in table:
                raise TableError("%s:%d: %s given twice" % (path, n, cols[0]))
            table[cols[0]] = cols[1].strip()
    return table


def ReadWordList(path):
    words = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            w = line.strip()
            if w:
                words.add(w.split("/")[0])
    return words


def ReadWordNetExceptions(name):
    """{base: [inflected, ...]} from WordNet's NAME.exc (lines 'form base...')."""
    table = {}
    with open(os.path.join(WORDNET, name + ".exc"), encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            form = parts[0].replace("_", " ")
            for base in parts[1:]:
                table.setdefault(base.replace("_", " "), []).append(form)
    return table


WORDNET_FILES = (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r"))


def ReadWordNetLemmas():
    """{lower-case lemma: {pos: {lemma as spelled}}} from WordNet's data
    files, whose synsets keep each word's capitals (English, Monday); pos is
    n, v, a (satellites too) or r, and blanks stand for the underscores."""
    table = {}
    for name, pos in WORDNET_FILES:
        with open(os.path.join(WORDNET, "data." + name), encoding="utf-8") as f:
            for line in f:
                if line.startswith(" "):
                    continue  # the licence at the top
                fields = line.split(" ")
                for i in range(int(fields[3], 16)):
                    # An adjective may carry its position: galore(ip).
                    word = re.sub(r"\([a-z]+\)$", "", fields[4 + 2 * i]).replace("_", " ")
                    table.setdefault(word.lower(), {}).setdefault(pos, set()).add(word)
    return table


def ReadWordNetSenseCounts():
    """{lower-case lemma: {pos: tagged-sense count}} from WordNet's index
    files (the field tagsense_cnt: how many of the lemma's senses were seen
    in the sense-tagged texts, a measure of its use as that part of speech)."""
    table = {}
    for name, pos in WORDNET_FILES:
        with open(os.path.join(WORDNET, "index." + name), encoding="utf-8") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                # lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
                tagged = int(fields[5 + int(fields[3])])
                table.setdefault(fields[0].replace("_", " "), {})[pos] = tagged
    return table


def ReadIrregularVerbs(nodeModules):
    with open(os.path.join(nodeModules, "english-verbs-irregular", "dist", "verbs.json")) as f:
        return json.load(f)


def ReadIrregularPlurals(nodeModules):
    with open(os.path.join(nodeModules, "english-plurals-list", "dist", "plurals.json")) as f:
        return json.load(f)


def ReadDoublingVerbs(nodeModules):
    path = os.path.join(nodeModules, "english-verbs-irregular", "resources", "consonantDoubled.json")
    with open(path) as f:
        data = json.load(f)
    return set(data) if isinstance(data, list) else set(data.keys())


def ReadCmu(nodeModules):
    """{word: [ARPAbet, ...]} from the CMU pronouncing dictionary package."""
    path = os.path.join(nodeModules, "cmu-pronouncing-dictionary", "index.js")
    entry = re.compile(r'^\s*"((?:[^"\\]|\\.)*)":\s*"([^"]*)",?\s*$')
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = entry.match(line)
            if not m:
                continue
            word = m.group(1)
            word = re.sub(r"\(\d+\)$", "", word)
            table.setdefault(word, []).append(m.group(2))
    return table


def PackageVersion(nodeModules, name):
    with open(os.path.join(nodeModules, name, "package.json")) as f:
        return json.load(f).get("version", "?")


def HunspellStemForms(lang, words, cacheDir):
    """{word: set of forms} expanding, with unmunch, only the dictionary
    entries whose stem is the word itself: the forms the spelling
    dictionary gives for that one lemma."""
    import concurrent.futures
    import subprocess
    import tempfile

    words = sorted(set(words))
    cachePath = os.path.join(cacheDir, "hunspell-stems-" + lang + ".tsv")
    cache = {}
    if os.path.exists(cachePath):
        with open(cachePath, encoding="utf-8") as f:
            for line in f:
                w, _, forms = line.rstrip("\n").partition("\t")
                cache[w] = set(forms.split("|")) if forms else set()
    missing = [w for w in words if w not in cache]
    if missing:
        entries = {}
        with open(os.path.join(HUNSPELL, lang + ".dic"), encoding="utf-8", errors="replace") as f:
            next(f)
            for line in f:
                line = line.rstrip("\n")
                entries.setdefault(line.split("/")[0], []).append(line)
        aff = os.path.join(HUNSPELL, lang + ".aff")

        def Expand(word):
            lines = entries.get(word, [])
            if not lines:
                return set()
            with tempfile.NamedTemporaryFile("w", suffix=".dic", encoding="utf-8", delete=False) as t:
                t.write("%d\n%s\n" % (len(lines), "\n".join(lines)))
                name = t.name
            try:
                r = subprocess.run(["unmunch", name, aff], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            finally:
                os.unlink(name)
            return {w.strip() for w in r.stdout.decode("utf-8", "replace").split("\n") if w.strip()}

        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            for w, forms in zip(missing, pool.map(Expand, missing)):
                cache[w] = forms
        with open(cachePath, "w", encoding="utf-8") as f:
            for w in sorted(cache):
                f.write(w + "\t" + "|".join(sorted(cache[w])) + "\n")
    return {w: cache[w] for w in words}


# The Spanish analyser of the Spanish-Catalan pair: its dictionary is not
# the one the English-Spanish bilingual data was made with, so it can judge
# the Spanish words that data brings.
SPANISH_ANALYSER = APERTIUM_SPA_CAT + "/spa-cat.automorf.bin"
_UNIT = re.compile(r"\^([^/$]*)/([^$]*)\$")


def AnalyseSpanish(words, analyser=SPANISH_ANALYSER):
    """{word: [(lemma, [tags])]} for the words the Apertium analyser knows
    as one word (lt-proc reads one word a line and answers a line each)."""
    import subprocess

    words = sorted({w for w in words if w and "\n" not in w and not set(w) & set("^$/<>@[]{}\\*")})
    if not words:
        return {}
    out = subprocess.run(["lt-proc", "-a", analyser], input="\n".join(words) + "\n", capture_output=True,
                         text=True, check=True).stdout.split("\n")
    if len(out) < len(words):
        raise RuntimeError("lt-proc answered %d lines for %d words" % (len(out), len(words)))
    result = {}
    for word, line in zip(words, out):
        units = _UNIT.findall(line)
        if len(units) != 1 or units[0][0] != word or line.strip() != "^%s/%s$" % units[0]:
            continue
        found = []
        for a in units[0][1].split("/"):
            if a.startswith("*") or "<" not in a:
                continue
            found.append((a.split("<", 1)[0], TAG.findall(a)))
        if found:
            result[word] = found
    return result

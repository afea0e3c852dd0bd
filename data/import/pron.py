"""Pronunciations in IPA, written in the byte encoding of the special face.

English words come from the CMU pronouncing dictionary (ARPAbet turned into
IPA with a stress mark at the start of each stressed syllable); words it
lacks, and every Spanish word, come from espeak-ng."""

import concurrent.futures
import os
import subprocess

ARPABET = {
    "AA": "ɑ", "AE": "æ", "AH": "ʌ", "AO": "ɔ", "AW": "aʊ", "AY": "aɪ", "EH": "ɛ", "ER": "ɝ",
    "EY": "eɪ", "IH": "ɪ", "IY": "i", "OW": "oʊ", "OY": "ɔɪ", "UH": "ʊ", "UW": "u",
    "B": "b", "CH": "ʧ", "D": "d", "DH": "ð", "F": "f", "G": "ɡ", "HH": "h", "JH": "ʤ", "K": "k",
    "L": "l", "M": "m", "N": "n", "NG": "ŋ", "P": "p", "R": "ɹ", "S": "s", "SH": "ʃ", "T": "t",
    "TH": "θ", "V": "v", "W": "w", "Y": "j", "Z": "z", "ZH": "ʒ",
}
# Consonant clusters that may open an English syllable (ARPAbet).
ENGLISH_ONSETS = {
    tuple(o.split()) for o in [
        "P L", "P R", "P Y", "B L", "B R", "B Y", "T R", "T W", "T Y", "D R", "D W", "D Y", "K L", "K R",
        "K W", "K Y", "G L", "G R", "G W", "G Y", "F L", "F R", "F Y", "TH R", "TH W", "SH R", "S L",
        "S M", "S N", "S P", "S T", "S K", "S W", "S F", "S P L", "S P R", "S T R", "S K R", "S K W",
        "S K Y", "S P Y", "M Y", "N Y", "H Y", "V Y", "HH Y", "L Y",
    ]
}
# Consonants (IPA) that may follow another to open a Spanish syllable.
SPANISH_LIQUIDS = {"l", "ɾ", "r"}
SPANISH_OBSTRUENTS = {"p", "b", "β", "t", "d", "ð", "k", "ɡ", "g", "ɣ", "f"}
IPA_VOWELS = set("aeiouəɪʊɛʌɔɑɒɜɝɚɐæy")


def ArpabetToIpa(arpabet):
    """'K AE1 T' -> 'ˈkæt': stress marks go before the onset of their syllable."""
    phones = arpabet.split()
    out = []  # list of (ipa, isVowel, stress)
    for p in phones:
        stress = p[-1] if p[-1].isdigit() else None
        core = p.rstrip("012")
        if core not in ARPABET:
            return None
        if core == "AH" and stress == "0":
            ipa = "ə"
        elif core == "ER" and stress == "0":
            ipa = "ɚ"
        else:
            ipa = ARPABET[core]
        out.append((core, ipa, stress is not None, stress))
    result = [ipa for _, ipa, _, _ in out]
    marks = {}
    vowels = [i for i, o in enumerate(out) if o[2]]
    for n, i in enumerate(vowels):
        stress = out[i][3]
        if stress not in ("1", "2"):
            continue
        prev = vowels[n - 1] if n > 0 else -1
        cluster = [out[j][0] for j in range(prev + 1, i)]
        start = i - len(cluster) if n == 0 else i
        if n > 0:
            for size in range(len(cluster), 0, -1):
                onset = tuple(cluster[-size:])
                if size == 1 or onset in ENGLISH_ONSETS:
                    start = i - size
                    break
        marks[start] = "ˈ" if stress == "1" else "ˌ"
    if len(vowels) == 1:
        marks = {}  # a one-syllable word needs no stress mark
    text = ""
    for i, ipa in enumerate(result):
        text += marks.get(i, "") + ipa
    return text


def MoveSpanishStress(ipa):
    """espeak puts the stress mark before the vowel; move it before the
    syllable's onset (one consonant, or an obstruent and a liquid)."""
    chars = list(ipa.replace("ᵻ", "ɪ"))
    out = []

    def IsConsonant(ch):
        return ch not in IPA_VOWELS and ch not in " ˈˌ"

    for c in chars:
        if c in "ˈˌ":
            # Walk back over the syllable's onset: a glide (j, w) after one
            # consonant or an obstruent and a liquid (pɾ, bl) or tʃ; or a
            # consonant cluster alone; or a glide alone.
            i = len(out)
            if i >= 2 and out[i - 1] in "jw" and IsConsonant(out[i - 2]) and out[i - 2] not in "jw":
                i -= 1
            if i >= 1 and IsConsonant(out[i - 1]) and out[i - 1] not in "jw":
                i -= 1
                if i >= 1 and out[i] in SPANISH_LIQUIDS and out[i - 1] in SPANISH_OBSTRUENTS:
                    i -= 1
                elif i >= 1 and out[i - 1] == "t" and out[i] == "ʃ":
                    i -= 1
            elif i == len(out) and i >= 1 and out[i - 1] in "jw":
                i -= 1
            out.insert(i, c)
        else:
            out.append(c)
    text = "".join(out).replace("tʃ", "ʧ").replace("dʒ", "ʤ")
    # A single stressed syllable does not need its mark.
    vowelGroups = sum(1 for i, c in enumerate(text) if c in IPA_VOWELS and (i == 0 or text[i - 1] not in IPA_VOWELS))
    if vowelGroups <= 1:
        text = text.replace("ˈ", "")
    return text.strip()


def _EspeakChunk(voice, words):
    data = "".join(w.replace(".", " ") + ".\n" for w in words)
    r = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", voice], input=data.encode("utf-8"),
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    lines = [l.strip() for l in r.stdout.decode("utf-8").split("\n") if l.strip()]
    if len(lines) == len(words):
        return lines
    # Line alignment lost: one call per word.
    out = []
    for w in words:
        r = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", voice, w], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, check=True)
        out.append(" ".join(r.stdout.decode("utf-8").split()))
    return out


def Espeak(voice, words, cacheDir):
    """IPA of each word (a dict), from a cache file when one exists."""
    words = sorted(set(words))
    cachePath = os.path.join(cacheDir, "espeak-" + voice + ".tsv")
    cache = {}
    if os.path.exists(cachePath):
        with open(cachePath, encoding="utf-8") as f:
            for line in f:
                w, _, ipa = line.rstrip("\n").partition("\t")
                cache[w] = ipa
    missing = [w for w in words if w not in cache]
    chunks = [missing[i:i + 400] for i in range(0, len(missing), 400)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for chunk, result in zip(chunks, pool.map(lambda c: _EspeakChunk(voice, c), chunks)):
            for w, ipa in zip(chunk, result):
                cache[w] = ipa
    if missing:
        with open(cachePath, "w", encoding="utf-8") as f:
            for w in sorted(cache):
                f.write(w + "\t" + cache[w] + "\n")
    return {w: cache[w] for w in words}


class SpecialEncoding:
    """Maps IPA text to the bytes of the special face (encoding.tsv), then to
    the characters that stand for those bytes in an ANSI entry text."""

    def __init__(self, path):
        self.byChar = {}
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) < 2 or not parts[0].startswith("0x"):
                    continue
                self.byChar[chr(int(parts[1][2:], 16))] = int(parts[0], 16)
        self.dropped = {}

    def Encode(self, ipa):
        """Source-file text (UTF-8 in the source, one ANSI byte each)."""
        out = []
        for c in ipa:
            b = self.byChar.get(c)
            if b is None:
                self.dropped[c] = self.dropped.get(c, 0) + 1
                continue
            out.append(AnsiChar(b))
        return "".join(out)


def AnsiChar(byte):
    """The character whose code page 1252 byte is `byte`. The five bytes that
    code page leaves unassigned stand for the C1 control of the same number,
    as Windows maps them."""
    if byte < 0x80:
        return chr(byte)
    try:
        return bytes([byte]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(byte)

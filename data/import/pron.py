"""Pronunciations in IPA, written in the byte encoding of the special face.

English words come from the CMU pronouncing dictionary (ARPAbet turned into
IPA with a stress mark at the start of each stressed syllable); words it
lacks come from espeak-ng, its symbols mapped into the same notation
(EspeakEnglishToIpa). Spanish words follow the spelling rules of
spanish_pron.py; this module runs espeak-ng for the words those rules cannot
read."""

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


# The same onsets in IPA, for pronunciations that come as IPA.
ENGLISH_IPA_ONSETS = {tuple(ARPABET[p] for p in o) for o in ENGLISH_ONSETS if all(p in ARPABET for p in o)}


def _MarkEnglishStress(phones):
    """The text of `phones` ((ipa, isVowel, stress) with stress "1", "2" or
    None) with a stress mark before the onset of each stressed syllable: the
    first syllable's onset is every consonant before it, a later one's the
    longest legal onset (or one consonant) of the cluster before its vowel."""
    marks = {}
    vowels = [i for i, p in enumerate(phones) if p[1]]
    for n, i in enumerate(vowels):
        stress = phones[i][2]
        if stress not in ("1", "2"):
            continue
        prev = vowels[n - 1] if n > 0 else -1
        cluster = [phones[j][0] for j in range(prev + 1, i)]
        start = i - len(cluster) if n == 0 else i
        if n > 0:
            for size in range(len(cluster), 0, -1):
                if size == 1 or tuple(cluster[-size:]) in ENGLISH_IPA_ONSETS:
                    start = i - size
                    break
        marks[start] = "ˈ" if stress == "1" else "ˌ"
    if len(vowels) == 1:
        marks = {}  # a one-syllable word needs no stress mark
    return "".join(marks.get(i, "") + p[0] for i, p in enumerate(phones))


def ArpabetToIpa(arpabet):
    """'K AE1 T' -> 'ˈkæt': stress marks go before the onset of their syllable."""
    phones = []
    for p in arpabet.split():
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
        phones.append((ipa, stress is not None, stress))
    return _MarkEnglishStress(phones)


# espeak-ng (voice en-us) symbols and what ArpabetToIpa writes for them;
# the longest match wins. Length marks go (the dictionary's i, u, ɑ, ɔ stand
# for long vowels already); the reduced vowels ɐ and ᵻ are the dictionary's
# ə and ɪ; ɜː is ɝ; oː (before r) is ɔ; the flap ɾ is written t, as the
# dictionary writes "water"; the affricates are one symbol each, so a stress
# mark never falls between their parts. ə/ʌ and ɚ/ɝ then follow the stress of
# their syllable (ESPEAK_BY_STRESS), and the r after ɚ or ɝ goes, since the
# dictionary's r-coloured vowels hold it, as does the second of two (ɑːɹɹ).
ESPEAK_ENGLISH_VOWELS = {
    "aɪ": "aɪ", "aʊ": "aʊ", "eɪ": "eɪ", "oʊ": "oʊ", "ɔɪ": "ɔɪ",
    "ɑː": "ɑ", "ɑ": "ɑ", "ɒ": "ɑ", "æ": "æ", "a": "æ", "ʌ": "ʌ", "ɔː": "ɔ", "ɔ": "ɔ", "oː": "ɔ", "o": "oʊ",
    "ɛ": "ɛ", "e": "ɛ", "eː": "ɛ", "ɪ": "ɪ", "ᵻ": "ɪ", "iː": "i", "i": "i", "ʊ": "ʊ", "uː": "u", "u": "u",
    "ə": "ə", "ɐ": "ə", "əː": "ɝ", "ɚ": "ɚ", "ɜː": "ɝ", "ɜ": "ɝ",
}
ESPEAK_ENGLISH_CONSONANTS = {
    "tʃ": "ʧ", "dʒ": "ʤ", "ɾ": "t", "r": "ɹ", "ʔ": "t", "x": "k", "ç": "h", "ɬ": "l", "ɫ": "l", "ʍ": "w",
    "g": "ɡ", "n̩": "ən", "l̩": "əl", "m̩": "əm",
}
for _c in "bdfhjklmnpstvwzŋθðʃʒɹɡ":
    ESPEAK_ENGLISH_CONSONANTS.setdefault(_c, _c)
ESPEAK_LONGEST = max(len(k) for k in list(ESPEAK_ENGLISH_VOWELS) + list(ESPEAK_ENGLISH_CONSONANTS))
ESPEAK_BY_STRESS = {"ə": ("ʌ", "ə"), "ʌ": ("ʌ", "ə"), "ɚ": ("ɝ", "ɚ"), "ɝ": ("ɝ", "ɚ")}


def _EspeakEnglishPhones(word):
    """(ipa, isVowel, stress) for one word of espeak-ng en-us output; a stress
    mark belongs to the next vowel. Unknown symbols pass through as
    consonants (the report counts any the face cannot draw)."""
    phones, stress, i = [], None, 0
    while i < len(word):
        if word[i] in "ˈˌ":
            stress = "1" if word[i] == "ˈ" else "2"
            i += 1
            continue
        for size in range(ESPEAK_LONGEST, 0, -1):
            piece = word[i:i + size]
            if piece in ESPEAK_ENGLISH_VOWELS:
                phones.append((ESPEAK_ENGLISH_VOWELS[piece], True, stress))
                stress = None
                break
            if piece in ESPEAK_ENGLISH_CONSONANTS:
                ipa = ESPEAK_ENGLISH_CONSONANTS[piece]
                if len(ipa) == 2 and ipa[0] == "ə":  # a syllabic consonant
                    phones += [("ə", True, None), (ipa[1], False, None)]
                elif not (ipa == "ɹ" and phones and phones[-1][0] in ("ɚ", "ɝ", "ɹ")):
                    phones.append((ipa, False, None))
                break
        else:
            size = 1
            if word[i] != "ː":
                phones.append((word[i], False, None))
        i += size
    out = []
    for ipa, isVowel, st in phones:
        if ipa in ESPEAK_BY_STRESS:
            ipa = ESPEAK_BY_STRESS[ipa][0 if st else 1]
        out.append((ipa, isVowel, st))
    return out


def EspeakEnglishToIpa(ipa):
    """espeak-ng en-us IPA in the notation of ArpabetToIpa, word by word."""
    return " ".join(_MarkEnglishStress(_EspeakEnglishPhones(w)) for w in ipa.split())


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

"""Spanish pronunciation from the spelling, in IPA.

The norm is Castilian (peninsular), in a broad notation that uses only
symbols of the special face (data/font/encoding.tsv); the American variety
(American) follows from it, and an entry shows it after the Castilian where
they differ: "θeluˈlaɾ, Am. seluˈlaɾ". The Castilian notation:

- vowels a e i o u; the glides j and w for an unstressed i, u (ü, final y)
  next to another vowel (luego ˈlweɣo, cantáis kanˈtajs, ciudad θjuˈðað);
  a written í or ú keeps its own syllable (país paˈis, río ˈrio);
- b d ɡ after a pause, b and ɡ after a nasal, d after a nasal or l; β ð ɣ
  everywhere else (b and v alike);
- θ for z and for c before e, i; x for j and for g before e, i; k for c, qu,
  k; ɡ for g, gu before e, i, and gü (ɡw); ks for x (s at the start of a word);
- ʧ for ch, ɲ for ñ, ʎ for ll, ʝ for y before a vowel and for hi before a
  e at the start of a word or after a consonant (hielo ˈʝelo); hu before
  a vowel is w (huevo ˈweβo); any other h is silent;
- ɾ for r, and r for rr, for r at the start of a word and after l, n, s;
- n is m before p, b and ŋ before k, ɡ, x; no other assimilation.

Syllables take the longest onset Spanish allows (one consonant, or p b f k
ɡ t d before l or ɾ, but not tl, dl). Stress goes on the syllable with the
written accent, else on the next to last when the word ends in a vowel, n or
s, and on the last otherwise. The mark ˈ stands before the onset of the
stressed syllable; there is no secondary stress. An adverb in -mente keeps
the stress of its adjective and that of -mente, so it carries two marks
(ˈrapiðaˈmente). A one-syllable headword has no mark.

A headword of several words (spaces or hyphens) is one breath group: the
pause rules above look across the spaces (a base de bien a ˈβase ðe ˈβjen),
each content word carries a mark even when it has one syllable, and the
unstressed words (articles, most prepositions and conjunctions, clitic
pronouns, possessives before a noun) carry none.

Words the rules cannot read (digits, abbreviations with a full stop,
acronyms in capitals, letters outside the Spanish alphabet with k and w,
words with no vowel, the foreign letter groups sh, ph, zz) come from
espeak-ng, one word at a time, mapped into this notation (FromEspeak)."""

import re
import unicodedata

import pron

ACCENTED = {"á": "a", "é": "e", "í": "i", "ó": "o", "ú": "u"}
VOWEL_LETTERS = set("aeiouáéíóúü")
FRONT = set("eéií")
PLAIN = {"b": "b", "v": "b", "d": "d", "f": "f", "j": "x", "k": "k", "m": "m", "n": "n", "ñ": "ɲ", "p": "p",
         "s": "s", "t": "t", "w": "w", "z": "θ"}
# Two consonants that open a syllable together (r is the tap).
ONSET_FIRST = set("pbfkɡtd")
ONSET_SECOND = {"l", "r"}
# Words that carry no stress inside a phrase (unless written with an accent).
UNSTRESSED = set("""
el la lo los las al del
a ante cabe con de desde en hacia hasta para por sin so tras
y e ni o u que pero mas sino aunque porque pues si conque
me te se nos os le les
mi mis tu tus su sus
quien quienes cuyo cuya cuyos cuyas donde cuando
don doña san fray sor
""".split())
# Words that are prepositions or conjunctions inside a phrase but a noun,
# adjective or verb at its end (bajo control, golpe bajo).
UNSTRESSED_BUT_LAST = {"bajo", "sobre", "entre", "como", "contra"}
# Words in -mente that are no adverbs (their stem is no adjective).
NOT_ADVERBS = {"", "de", "cle", "incle", "vehe"}
# Letter groups of other languages that the rules would misread; espeak-ng
# knows the common loans that hold them (show, jazz). A doubled consonant
# letter (gamma, express) is read as one.
FOREIGN = re.compile(r"(?<!de)sh|ph|zz")
DOUBLED = re.compile(r"([bdfgkmpstvz])\1|c(?=k)")


class Unreadable(ValueError):
    """A word the spelling rules cannot read."""


def _Segments(word):
    """The word (lower case) as consonants ("C", phoneme) and vowels ("V",
    vowel, strong, accented, isY). A strong vowel is a, e, o or one with a
    written accent; the weak i, u (and ü, a final y) become glides."""
    out, i, n = [], 0, len(word)

    def At(k):
        return word[k] if k < n else ""

    while i < n:
        c, nx = word[i], At(i + 1)
        step = 1
        if c in VOWEL_LETTERS:
            base = ACCENTED.get(c, "u" if c == "ü" else c)
            accent = c in ACCENTED
            out.append(("V", base, base in "aeo" or accent, accent, False))
        elif c == "y":
            if nx in VOWEL_LETTERS:
                out.append(("C", "ʝ"))
            else:
                out.append(("V", "i", False, False, True))
        elif c == "c":
            if nx == "h":
                out.append(("C", "ʧ"))
                step = 2
            else:
                out.append(("C", "θ" if nx in FRONT else "k"))
        elif c == "q":
            out.append(("C", "k"))
            if nx == "u" and At(i + 2) in FRONT:
                step = 2
        elif c == "g":
            if nx in FRONT:
                out.append(("C", "x"))
            else:
                out.append(("C", "ɡ"))
                if nx == "u" and At(i + 2) in FRONT:
                    step = 2
        elif c == "h":
            if nx == "u" and At(i + 2) in VOWEL_LETTERS:
                out.append(("C", "w"))
                step = 2
            elif nx == "i" and At(i + 2) in "eé" and (not out or out[-1][0] == "C"):
                out.append(("C", "ʝ"))
                step = 2
        elif c == "l":
            out.append(("C", "ʎ" if nx == "l" else "l"))
            step = 2 if nx == "l" else 1
        elif c == "r":
            out.append(("C", "R" if nx == "r" else "r"))  # R: the trill of rr
            step = 2 if nx == "r" else 1
        elif c == "x":
            out += [("C", "s")] if i == 0 else [("C", "k"), ("C", "s")]
        elif c in PLAIN:
            out.append(("C", PLAIN[c]))
        else:
            raise Unreadable(word)
        i += step
    return out


def _Nuclei(run):
    """A run of adjacent vowels split into syllable nuclei: two strong
    vowels part (creer, país); a weak vowel between them opens the second."""
    strong = [k for k, v in enumerate(run) if v[2]]
    if not strong:
        return [run]
    groups, start = [], 0
    for a, b in zip(strong, strong[1:]):
        cut = b - 1 if b - a > 1 else b
        groups.append(run[start:cut])
        start = cut
    groups.append(run[start:])
    return groups


def _NucleusText(group):
    """ue -> we, ai -> aj, ui -> wi, uy -> uj: the strong vowel (else the
    second weak one, unless that is a final y) is the vowel, the rest glides."""
    strong = [k for k, v in enumerate(group) if v[2]]
    if strong:
        peak = strong[0]
    else:
        peak = len(group) - 1
        if len(group) > 1 and group[peak][4]:
            peak -= 1
    return [v[1] if k == peak else ("j" if v[1] == "i" else "w") for k, v in enumerate(group)], \
        any(v[3] for v in group)


def _Onset(cluster):
    """How many consonants of a cluster between two vowels open the next syllable."""
    if len(cluster) >= 2 and cluster[-2] in ONSET_FIRST and cluster[-1] in ONSET_SECOND and \
            not (cluster[-2] in "td" and cluster[-1] == "l"):
        return 2
    return min(1, len(cluster))


def _Syllables(word):
    """[onset, nucleus, coda, accented] lists for a word of lower-case
    letters, with the stressed one flagged by a fifth item; raises
    Unreadable."""
    segs = _Segments(word)
    parts, k = [], 0  # alternating consonant clusters and vowel runs
    while k < len(segs):
        kind = segs[k][0]
        j = k
        while j < len(segs) and segs[j][0] == kind:
            j += 1
        parts.append((kind, segs[k:j]))
        k = j
    syllables, pending = [], []
    for kind, items in parts:
        if kind == "C":
            pending = [s[1] for s in items]
            continue
        for n, group in enumerate(_Nuclei(items)):
            onset = []
            if n == 0:
                if syllables:
                    keep = len(pending) - _Onset(pending)
                    syllables[-1][2] += pending[:keep]
                    onset = pending[keep:]
                else:
                    onset = pending
                pending = []
            nucleus, accent = _NucleusText(group)
            syllables.append([onset, nucleus, [], accent])
    if not syllables:
        raise Unreadable(word)
    syllables[-1][2] += pending
    accented = [k for k, s in enumerate(syllables) if s[3]]
    if accented:
        stressed = accented[-1]
    elif word[-1] in "aeiouns" or (word[-1] == "y" and len(word) > 1 and word[-2] not in VOWEL_LETTERS):
        stressed = max(0, len(syllables) - 2)
    else:
        stressed = len(syllables) - 1
    for k, s in enumerate(syllables):
        s.append(k == stressed)
    return syllables


def _WordSyllables(word):
    """_Syllables, with an adverb in -mente stressed on its adjective and on -mente."""
    if not word or (len(word) > 1 and word.isupper()) or unicodedata.normalize("NFC", word) != word:
        raise Unreadable(word)
    low = word.lower()
    if FOREIGN.search(low):
        raise Unreadable(word)
    low = DOUBLED.sub(r"\1", low)
    if low.endswith("mente") and low[:-5] not in NOT_ADVERBS and any(c in VOWEL_LETTERS for c in low[:-5]):
        return _Syllables(low[:-5]) + _Syllables("mente")
    return _Syllables(low)


def Words(headword):
    """The words of a headword: spaces and hyphens part them."""
    return [w for w in re.split(r"[ \-]+", headword) if w]


def Readable(word):
    """Whether the spelling rules can read the word."""
    try:
        _WordSyllables(word)
        return True
    except Unreadable:
        return False


def _Realize(flat):
    """Chooses the sound of each b d ɡ r n in a breath group from its
    neighbours; `flat` holds [phoneme, wordStart] items (a word taken whole
    from espeak stands there as its first and its last symbol)."""
    out = []
    for k, item in enumerate(flat):
        p, start = item
        prev = flat[k - 1][0] if k > 0 else None
        nxt = flat[k + 1][0] if k + 1 < len(flat) else None
        if p == "b":
            p = "b" if prev in (None, "m", "n") else "β"
        elif p == "d":
            p = "d" if prev in (None, "n", "l") else "ð"
        elif p == "ɡ":
            p = "ɡ" if prev in (None, "n") else "ɣ"
        elif p == "r":
            p = "r" if start or prev in ("l", "n", "s") else "ɾ"
        elif p == "R":
            p = "r"
        elif p == "n" and nxt in ("p", "b"):
            p = "m"
        elif p == "n" and nxt in ("k", "ɡ", "x"):
            p = "ŋ"
        out.append(p)
    return out


def _Stressed(word, last):
    """Whether a word of a phrase carries its stress mark."""
    low = word.lower()
    if any(c in ACCENTED for c in low):
        return True
    if low in UNSTRESSED_BUT_LAST:
        return last
    return low not in UNSTRESSED


def Transcribe(headword, fallback=None):
    """The IPA of a headword. Words the rules cannot read come from
    `fallback` (word -> IPA); None when one is missing there."""
    words = Words(headword)
    if not words:
        return None
    plans = []  # per word: syllables, or the IPA taken whole
    for w in words:
        try:
            plans.append(_WordSyllables(w))
        except Unreadable:
            ipa = (fallback or {}).get(w)
            if not ipa:
                return None
            plans.append(ipa)
    single = len(words) == 1
    flat, marks = [], []  # marks: for each flat position, the text that goes before it
    for n, (w, plan) in enumerate(zip(words, plans)):
        if isinstance(plan, str):
            bare = plan.replace("ˈ", "")
            flat += [[bare[:1], True], [bare[-1:], False]]
            marks += [("" if n == 0 else " ", plan), ("", "")]
            continue
        marked = len(plan) > 1 if single else _Stressed(w, n == len(words) - 1)
        first = True
        for onset, nucleus, coda, _, stressed in plan:
            for k, p in enumerate(onset + nucleus + coda):
                before = ""
                if first and n > 0:
                    before = " "
                if k == 0 and stressed and marked:
                    before += "ˈ"
                flat.append([p, first])
                marks.append((before, None))
                first = False
    sounds = _Realize(flat)
    text = []
    for (before, whole), sound in zip(marks, sounds):
        text.append(before + (whole if whole is not None else sound))
    return "".join(text)


# The American variety, from the Castilian transcription: seseo (s for
# the θ of z and of c before e, i) and yeísmo (ʝ for the ʎ of ll). Both hold
# across the Americas (and in the Canaries and much of Andalusia); the other
# regional features (an aspirated s, h for x) vary from country to country
# and are left out, as is the Castilian x that most of Mexico and the Andes
# share.
AMERICAN = {"θ": "s", "ʎ": "ʝ"}


def American(ipa):
    """The American pronunciation of a Castilian transcription, or None
    where the two are the same (casa, perro)."""
    if ipa is None:
        return None
    out = "".join(AMERICAN.get(c, c) for c in ipa)
    return out if out != ipa else None


def FromEspeak(ipa):
    """espeak-ng (voice es) IPA of one word in this module's notation: no
    secondary stress or length, e for ɛ, glides j and w for its ɪ and ʊ, one
    consonant for a doubled one (ʃeɾˈiff), the stress mark before the
    syllable's onset."""
    for a, b in (("ˌ", ""), ("ː", ""), ("ɛ", "e"), ("ɪ", "j"), ("ʊ", "w"), ("g", "ɡ")):
        ipa = ipa.replace(a, b)
    ipa = re.sub(r"([^aeiouˈn ])\1", r"\1", ipa)
    return pron.MoveSpanishStress(ipa)


def Pronunciations(headwords, espeak):
    """{headword: IPA} by the rules, the words given to `espeak` (a function
    from a list of words to {word: espeak IPA}) and the number of headwords
    that hold one of them."""
    words = {w for h in headwords for w in Words(h)}
    need = sorted(w for w in words if not Readable(w))
    fallback = {}
    if need:
        fallback = {w: FromEspeak(i) for w, i in espeak(need).items() if i}
    needed, result, heads = set(need), {}, 0
    for h in headwords:
        heads += any(w in needed for w in Words(h))
        ipa = Transcribe(h, fallback)
        if ipa:
            result[h] = ipa
    return result, need, heads

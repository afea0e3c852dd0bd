"""American spellings for the British English of the bilingual data, judged
by the American hunspell word list."""

import re

WHOLE_WORDS = {
    "grey": "gray", "tyre": "tire", "plough": "plow", "mould": "mold", "aluminium": "aluminum",
    "kerb": "curb", "pyjamas": "pajamas", "moustache": "mustache", "draught": "draft",
    "enrol": "enroll", "fulfil": "fulfill", "instil": "instill", "distil": "distill",
    "skilful": "skillful", "wilful": "willful", "aeroplane": "airplane", "ageing": "aging",
    "judgement": "judgment", "annexe": "annex", "sceptic": "skeptic", "sceptical": "skeptical",
    "jewellery": "jewelry", "programme": "program", "manoeuvre": "maneuver", "cosy": "cozy",
    "doughnut": "donut", "storey": "story", "gaol": "jail", "whisky": "whiskey",
}

# Substitutions tried in this order, each at every place it matches.
SUBSTITUTIONS = [
    ("our", "or"), ("isation", "ization"), ("ise", "ize"), ("ising", "izing"), ("ised", "ized"),
    ("yse", "yze"), ("tre", "ter"), ("ogue", "og"), ("ence", "ense"), ("ae", "e"), ("oe", "e"),
    ("lled", "led"), ("lling", "ling"), ("ller", "ler"), ("llor", "lor"), ("mme", "m"),
]


def _Candidates(word):
    seen = []
    if word in WHOLE_WORDS:
        seen.append(WHOLE_WORDS[word])
    for old, new in SUBSTITUTIONS:
        for m in re.finditer(re.escape(old), word):
            seen.append(word[: m.start()] + new + word[m.end():])
    # Two changes at once (colourise -> colorize).
    for first in list(seen):
        for old, new in SUBSTITUTIONS:
            for m in re.finditer(re.escape(old), first):
                seen.append(first[: m.start()] + new + first[m.end():])
    return seen


class Americanizer:
    def __init__(self, american):
        self.american = american  # set of accepted American words
        self.cache = {}

    def Word(self, word):
        if word in self.cache:
            return self.cache[word]
        result = word
        lower = word.lower()
        if lower not in self.american and word not in self.american:
            for cand in _Candidates(lower):
                if cand in self.american:
                    result = cand if word == lower else cand[:1].upper() + cand[1:]
                    break
        self.cache[word] = result
        return result

    def Text(self, text):
        """Each blank-separated word of a text."""
        return " ".join(self.Word(w) for w in text.split(" "))

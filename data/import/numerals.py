"""The numerals of both dictionaries, made by rule: the bilingual data
spells some Spanish cardinals by analogy (cincocientos, veinte y uno), has
billion as billón and lists every compound (cuarenta y dos mil) as a
headword. The importer leaves its numerals out and takes these instead:
the cardinals a user types as one word (0-30, the tens, the hundreds, mil,
millón, billón; English 0-99 and the hundreds), the one-word ordinals, and
cross-references from the feminine and shortened forms (doscientas,
veintiún) to their headwords."""

import entries

UNITS = ["cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"]
TEENS = ["diez", "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
         "diecinueve"]
TWENTIES = ["veinte", "veintiuno", "veintidós", "veintitrés", "veinticuatro", "veinticinco", "veintiséis",
            "veintisiete", "veintiocho", "veintinueve"]
TENS = {3: "treinta", 4: "cuarenta", 5: "cincuenta", 6: "sesenta", 7: "setenta", 8: "ochenta", 9: "noventa"}
HUNDREDS = {2: "doscientos", 3: "trescientos", 4: "cuatrocientos", 5: "quinientos", 6: "seiscientos",
            7: "setecientos", 8: "ochocientos", 9: "novecientos"}

EN_UNITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
            "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
EN_TENS = {2: "twenty", 3: "thirty", 4: "forty", 5: "fifty", 6: "sixty", 7: "seventy", 8: "eighty",
           9: "ninety"}
# Each scale word with its value; the English ones are the short scale
# (billion is a thousand million), the Spanish ones the long scale (billón
# is a million million).
EN_SCALES = [(10 ** 12, "trillion"), (10 ** 9, "billion"), (10 ** 6, "million"), (1000, "thousand")]

ORD_UNITS = ["", "primero", "segundo", "tercero", "cuarto", "quinto", "sexto", "séptimo", "octavo", "noveno"]
ORD_TENS = {1: "décimo", 2: "vigésimo", 3: "trigésimo", 4: "cuadragésimo", 5: "quincuagésimo", 6: "sexagésimo",
            7: "septuagésimo", 8: "octogésimo", 9: "nonagésimo"}
ORD_HUNDREDS = {1: "centésimo", 2: "ducentésimo", 3: "tricentésimo", 4: "cuadringentésimo", 5: "quingentésimo",
                6: "sexcentésimo", 7: "septingentésimo", 8: "octingentésimo", 9: "noningentésimo"}
EN_ORD = {"one": "first", "two": "second", "three": "third", "five": "fifth", "eight": "eighth", "nine": "ninth",
          "twelve": "twelfth"}


def _Feminine(word):
    """uno -> una, veintiuno -> veintiuna, doscientos -> doscientas."""
    if word.endswith("uno"):
        return word[:-1] + "a"
    if word.endswith("ientos"):
        return word[:-2] + "as"
    return word


def _Short(word):
    """The form before a masculine noun or mil: uno -> un, veintiuno -> veintiún."""
    if word == "uno" or word.endswith(" uno"):
        return word[:-1]
    if word == "veintiuno":
        return "veintiún"
    return word


def Spanish(n, form="plain"):
    """The Spanish cardinal of 0 <= n < 10**18. form: "plain" (counting:
    veintiuno, ciento uno), "short" (before a masculine noun: veintiún
    libros) or "feminine" (veintiuna casas, doscientas)."""
    if n < 0 or n >= 10 ** 18:
        raise ValueError("no Spanish cardinal for %r" % n)
    if n < 1000:
        text = _Below1000(n)
    elif n < 10 ** 6:
        high, low = divmod(n, 1000)
        head = "mil" if high == 1 else _Agree(_Below1000(high), form if form != "plain" else "short") + " mil"
        text = head + (" " + _Below1000(low) if low else "")
    else:
        for scale, one, many in ((10 ** 12, "un billón", "billones"), (10 ** 6, "un millón", "millones")):
            if n >= scale:
                high, low = divmod(n, scale)
                # millón and billón are nouns: what counts them is masculine.
                head = one if high == 1 else Spanish(high, "short") + " " + many
                return head + (" " + Spanish(low, form) if low else "")
    return _Agree(text, form)


def _Agree(text, form):
    """Applies the feminine or the short form to the parts that agree: the
    last word (or the units after y) and the hundreds."""
    if form == "plain":
        return text
    words = text.split(" ")
    if form == "feminine":
        words = [_Feminine(w) if w.endswith(("uno", "ientos")) else w for w in words]
    else:
        words[-1] = _Short(words[-1])
    return " ".join(words)


def _Below1000(n):
    hundreds, rest = divmod(n, 100)
    if hundreds == 0:
        return _Below100(rest)
    if hundreds == 1:
        return "cien" if rest == 0 else "ciento " + _Below100(rest)
    return HUNDREDS[hundreds] + (" " + _Below100(rest) if rest else "")


def _Below100(n):
    if n < 10:
        return UNITS[n]
    if n < 20:
        return TEENS[n - 10]
    if n < 30:
        return TWENTIES[n - 20]
    tens, units = divmod(n, 10)
    return TENS[tens] + (" y " + UNITS[units] if units else "")


def English(n):
    """The English cardinal of 0 <= n < 10**15 (American style: no "and";
    one hundred, two thousand)."""
    if n < 0 or n >= 10 ** 15:
        raise ValueError("no English cardinal for %r" % n)
    if n == 0:
        return "zero"
    parts = []
    for scale, name in EN_SCALES:
        if n >= scale:
            parts.append(_EnBelow1000(n // scale) + " " + name)
            n %= scale
    if n:
        parts.append(_EnBelow1000(n))
    return " ".join(parts)


def _EnBelow1000(n):
    hundreds, rest = divmod(n, 100)
    out = [EN_UNITS[hundreds] + " hundred"] if hundreds else []
    if rest:
        out.append(EN_UNITS[rest] if rest < 20 else EN_TENS[rest // 10] + ("-" + EN_UNITS[rest % 10]
                                                                           if rest % 10 else ""))
    return " ".join(out)


def EnglishOrdinal(n):
    """first, twenty-first, two hundredth, thousandth (no "one" before a
    bare scale word)."""
    words = English(n)
    if words.startswith("one ") and n in (100, 1000, 10 ** 6, 10 ** 9, 10 ** 12):
        words = words[4:]
    head, sep, last = words.rpartition(" ")
    lhead, hyphen, last = last.rpartition("-")
    if last in EN_ORD:
        last = EN_ORD[last]
    elif last.endswith("y"):
        last = last[:-1] + "ieth"
    else:
        last += "th"
    return head + sep + lhead + hyphen + last


def SpanishOrdinal(n):
    """The masculine Spanish ordinal of 1 <= n <= 999, 1,000 or 1,000,000;
    the compounds are written as two words (vigésimo primero)."""
    if n == 1000:
        return "milésimo"
    if n == 10 ** 6:
        return "millonésimo"
    if not 1 <= n <= 999:
        raise ValueError("no Spanish ordinal for %r" % n)
    hundreds, rest = divmod(n, 100)
    tens, units = divmod(rest, 10)
    out = [ORD_HUNDREDS[hundreds]] if hundreds else []
    if tens == 1 and units in (1, 2):
        out.append("undécimo" if units == 1 else "duodécimo")
    elif tens == 1 and units:
        # decimotercero ... decimonoveno, one word; decimoctavo drops an o.
        out.append(("decimo" + ORD_UNITS[units]).replace("decimoo", "decimo"))
    else:
        if tens:
            out.append(ORD_TENS[tens])
        if units:
            out.append(ORD_UNITS[units])
    return " ".join(out)


# -- the headwords -------------------------------------------------------------

CARDINALS = list(range(0, 31)) + [10 * t for t in range(4, 10)] + [100 * h for h in range(1, 10)] + [1000]
ORDINALS = list(range(1, 21)) + [10 * t for t in range(3, 10)] + [100 * h for h in range(1, 10)] + [1000, 10 ** 6]
EN_CARDINALS = list(range(0, 100)) + [100 * h for h in range(1, 10)] + [1000, 10 ** 6, 10 ** 9, 10 ** 12]


def EnglishOrdinals():
    """Every English ordinal up to the thousandth and the millionth: the
    bilingual data's ordinals the rule ones replace."""
    return {EnglishOrdinal(n) for n in list(range(1, 1001)) + [10 ** 6]}


def _Translation(n):
    """The Spanish of an English cardinal headword: the forms that differ
    by gender or before a noun are all given (uno, un, una)."""
    plain = Spanish(n)
    forms = [plain]
    for form in ("short", "feminine"):
        f = Spanish(n, form)
        if f not in forms:
            forms.append(f)
    return ", ".join(forms)


def EnglishHeadwords():
    """[(headword, [(part, [sense, ...])])] of the English numerals."""
    out = []
    for n in EN_CARDINALS:
        word = English(n)
        if n == 100:
            out.append(("hundred", [("numeral", ["cien", "\\i(followed by another number)\\r ciento"])]))
        elif n in (1000, 10 ** 9):
            out.append((word[4:], [("numeral", [Spanish(n)])]))
        elif n in (10 ** 6, 10 ** 12):
            out.append((word[4:], [("numeral", [entries.Translation(Spanish(n)[3:], "m")])]))
        else:
            out.append((word, [("numeral", [_Translation(n)])]))
    for n in ORDINALS:
        out.append((EnglishOrdinal(n), [("numeral", [SpanishOrdinal(n)])]))
    return out


def SpanishHeadwords():
    """[(text, display or None, [(part, [sense, ...])])] of the Spanish
    numerals, the text with its inflection code."""
    out = []
    for n in CARDINALS:
        word = Spanish(n)
        if n == 100:
            out.append(("cien", None, [("numeral", ["a hundred, one hundred"])]))
            out.append(("ciento{90}", None, [("numeral", ["\\i(ante otro número)\\r a hundred, one hundred"])]))
        elif n == 1000:
            out.append(("mil{91}", None, [("numeral", ["a thousand, one thousand"])]))
        elif _Feminine(word) != word:
            out.append((word, word + (", -a" if word.endswith("uno") else ", -as"),
                        [("numeral", [English(n)])]))
        else:
            out.append((word, None, [("numeral", [English(n)])]))
    out.append(("millón{91}", None, [("noun, m", ["million"])]))
    out.append(("billón{91}", None, [("noun, m", ["\\i(un millón de millones)\\r trillion"])]))
    out.append(("mil millones", None, [("numeral", ["billion"])]))
    for n in ORDINALS:
        word = SpanishOrdinal(n)
        out.append((word + "{92}", word + ", -a", [("adjective", [EnglishOrdinal(n)])]))
    return out


def SpanishCrossReferences():
    """[(form, headword, why)]: the feminine and the shortened cardinals
    and the shortened ordinals."""
    out = []
    for n in CARDINALS:
        word = Spanish(n)
        if n != 1 and _Feminine(word) != word:
            out.append((_Feminine(word), word, "feminine"))
        if n != 1 and _Short(word) != word:
            out.append((_Short(word), word, "before a masculine noun"))
    out += [("primer", "primero", "before a masculine noun"), ("tercer", "tercero", "before a masculine noun")]
    return out


# -- merged into the records ---------------------------------------------------

def FromData(pos, tags, englishLemma, ordinals):
    """Whether a bilingual pair is a numeral the rule ones replace: every
    cardinal, and the ordinals (Apertium files them as determiners)."""
    return pos == "num" or (pos == "det" and englishLemma in ordinals)


def _Base(label):
    return label.split(",")[0].split(" (")[0]


def _Ordered(parts):
    order = entries.POS_ORDER
    return sorted(parts, key=lambda p: order.index(_Base(p[0])) if _Base(p[0]) in order else len(order))


def Merge(records, lang, stats):
    """Adds the numeral headwords to one language's records (dicts with
    text, word, parts, notes; cross-references with see): a record of the
    same word keeps its other parts of speech and its codes, the numeral's
    parts take the place of its parts with the same label. Returns the
    records."""
    byWord = {}
    for r in records:
        byWord.setdefault(r["word"], []).append(r)
    if lang == "en":
        made = [(w, w, None, parts) for w, parts in EnglishHeadwords()]
    else:
        made = [(t.split("{", 1)[0], t, d, parts) for t, d, parts in SpanishHeadwords()]
    for word, text, display, parts in made:
        old = [r for r in byWord.get(word, []) if "see" not in r]
        labels = {label for label, _ in parts}
        if old:
            rec = old[0]
            before = {_Base(p[0]) for p in rec["parts"]}
            rec["parts"] = _Ordered([p for p in rec["parts"] if p[0] not in labels] + parts)
            if "{" in text and "{" not in rec["text"]:
                rec["text"] = text
        else:
            rec = {"text": text, "word": word, "parts": list(parts), "notes": []}
            records.append(rec)
            byWord[word] = [rec]
            before = set()
            stats.Add("numerals made by rule")
        if display:
            rec["display"] = display
        after = {_Base(p[0]) for p in rec["parts"]}
        for label in after - before:
            stats.Add(label)
    if lang == "es":
        for form, target, why in SpanishCrossReferences():
            if form not in byWord:
                records.append({"text": form, "word": form, "see": target, "why": why})
                byWord[form] = [records[-1]]
                stats.Add("numeral form cross-references")
    return records

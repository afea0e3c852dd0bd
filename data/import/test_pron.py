"""Tests of the pronunciations: Spanish by the spelling rules, English from
espeak-ng in the pronouncing dictionary's notation."""

import os
import unittest

import entries
import pron
import spanish_pron

HERE = os.path.dirname(os.path.abspath(__file__))

# Hand-written Castilian transcriptions, each word chosen for a rule.
SPANISH = [
    ("luego", "ˈlweɣo"),            # ue is a diphthong; g between vowels
    ("prueba", "ˈpɾweβa"),          # pr opens the syllable; b between vowels
    ("país", "paˈis"),              # í breaks the diphthong
    ("río", "ˈrio"),                # initial r is trilled; í breaks io
    ("creer", "kɾeˈeɾ"),            # two strong vowels part
    ("aceptar", "aθepˈtaɾ"),        # c before e; no length mark
    ("guerra", "ˈɡera"),            # gu before e; rr; g after a pause
    ("pingüino", "piŋˈɡwino"),      # gü; n before g
    ("queso", "ˈkeso"),             # qu
    ("guiso", "ˈɡiso"),             # gu before i
    ("cigarro", "θiˈɣaro"),         # c before i; g between vowels
    ("honra", "ˈonra"),             # silent h; r after n is trilled
    ("enredo", "enˈreðo"),
    ("alrededor", "alreðeˈðoɾ"),    # r after l trilled; final r a tap
    ("Israel", "israˈel"),          # r after s trilled; capital letter
    ("caballo", "kaˈβaʎo"),         # ll
    ("yo", "ʝo"),                   # consonant y; one syllable: no mark
    ("hay", "aj"),                  # final y is a glide
    ("Uruguay", "uɾuˈɣwaj"),        # triphthong; a final y draws the stress
    ("examen", "ekˈsamen"),         # x between vowels
    ("extraño", "eksˈtɾaɲo"),       # x before a consonant; ñ
    ("xilófono", "siˈlofono"),      # initial x
    ("ciudad", "θjuˈðað"),          # iu: the second weak vowel is the peak
    ("ruido", "ˈrwiðo"),
    ("construir", "konsˈtɾwiɾ"),    # nstr splits ns.tr
    ("cantáis", "kanˈtajs"),
    ("huevo", "ˈweβo"),             # hu before a vowel
    ("hielo", "ˈʝelo"),             # hi before a vowel
    ("ahí", "aˈi"),                 # h between vowels is silent
    ("rehusar", "rewˈsaɾ"),         # ... and does not stop a diphthong
    ("búho", "ˈbuo"),
    ("chico", "ˈʧiko"),
    ("zapato", "θaˈpato"),
    ("gente", "ˈxente"),            # g before e
    ("jamón", "xaˈmon"),
    ("vaca", "ˈbaka"),              # v after a pause
    ("alba", "ˈalβa"),              # b after l
    ("caldo", "ˈkaldo"),            # d after l
    ("desde", "ˈdesðe"),            # d after s
    ("enviar", "emˈbjaɾ"),          # n before v
    ("atlas", "ˈatlas"),            # tl splits
    ("obstáculo", "oβsˈtakulo"),
    ("acción", "akˈθjon"),
    ("reloj", "reˈlox"),            # final j: stress on the last syllable
    ("Madrid", "maˈðɾið"),
    ("agua", "ˈaɣwa"),
    ("whisky", "ˈwiski"),           # w; a final y after a consonant is a vowel
    ("gamma", "ˈɡama"),             # a doubled letter is one sound
    ("rápidamente", "ˈrapiðaˈmente"),  # -mente keeps the adjective's stress
    ("demente", "deˈmente"),        # ... but this is no adverb
    ("a base de bien", "a ˈβase ðe ˈβjen"),  # one breath group
    ("con gusto", "koŋ ˈɡusto"),    # n before g across words
    ("sol y sombra", "ˈsol i ˈsombɾa"),  # one-syllable content word marked
    ("bajo control", "baxo konˈtɾol"),   # bajo unstressed before its noun
    ("golpe bajo", "ˈɡolpe ˈβaxo"),      # ... stressed at the end
]


class SpanishTest(unittest.TestCase):
    def test_transcriptions(self):
        for word, want in SPANISH:
            self.assertEqual(spanish_pron.Transcribe(word), want, word)

    def test_symbols_are_in_the_special_face(self):
        enc = pron.SpecialEncoding(os.path.join(HERE, "..", "font", "encoding.tsv"))
        words = [w for w, _ in SPANISH] + ["ñandú", "yegua", "inyección", "cónyuge", "kiwi", "subrayar",
                                          "cacahuete", "ahuyentar", "bienvenido", "ángel", "también"]
        for w in words:
            enc.Encode(spanish_pron.Transcribe(w))
        self.assertEqual(enc.dropped, {})

    def test_unreadable_words_go_to_espeak(self):
        asked = []

        def Espeak(words):
            asked.extend(words)
            return {"Sr.": "seɲˈoɾ", "km": "kilˈometɾo", "show": "ʃˈow", "ONU": "ˈonu",
                    "aceite": "aθˈeɪte", "3": ""}

        heads = ["Sr. alcalde", "a 3 km", "show", "ONU", "casa"]
        got, need, withFallback = spanish_pron.Pronunciations(heads, Espeak)
        self.assertEqual(sorted(asked), ["3", "ONU", "Sr.", "km", "show"])
        self.assertEqual((need, withFallback), (sorted(asked), 4))
        self.assertEqual(got["Sr. alcalde"], "seˈɲoɾ alˈkalde")
        self.assertEqual(got["show"], "ʃow")
        self.assertEqual(got["casa"], "ˈkasa")
        self.assertNotIn("a 3 km", got)  # espeak gave nothing for "3"

    def test_espeak_output_in_this_notation(self):
        cases = [("aθˈeɪte", "aˈθejte"), ("kˈaʊsa", "ˈkawsa"), ("aβɾˈupːto", "aˈβɾupto"),
                 ("fɾˈɛnte", "ˈfɾente"), ("sˈandwitʃ", "ˈsandwiʧ"), ("ˌinteɾesˈaɾse", "inteɾeˈsaɾse")]
        for ipa, want in cases:
            self.assertEqual(spanish_pron.FromEspeak(ipa), want, ipa)


# Castilian and American transcriptions (None: the same in both).
VARIETIES = [
    ("celular", "θeluˈlaɾ", "seluˈlaɾ"),          # c before e
    ("cerveza", "θeɾˈβeθa", "seɾˈβesa"),          # c before e and z
    ("calle", "ˈkaʎe", "ˈkaʝe"),                  # ll
    ("llover", "ʎoˈβeɾ", "ʝoˈβeɾ"),               # ll at the start
    ("juzgar", "xuθˈɣaɾ", "xusˈɣaɾ"),             # z before a consonant; x is kept
    ("pollo y cebolla", "ˈpoʎo i θeˈβoʎa", "ˈpoʝo i seˈβoʝa"),  # phrase
    ("yo", "ʝo", None),                           # y is ʝ in both
    ("casa", "ˈkasa", None),
    ("cosa", "ˈkosa", None),
    ("cinco", "ˈθiŋko", "ˈsiŋko"),
]


class VarietyTest(unittest.TestCase):
    def test_american_from_castilian(self):
        for word, castilian, american in VARIETIES:
            self.assertEqual(spanish_pron.Transcribe(word), castilian, word)
            self.assertEqual(spanish_pron.American(castilian), american, word)
        self.assertIsNone(spanish_pron.American(None))

    def test_entry_shows_the_american_after_the_castilian(self):
        self.assertEqual(entries.Head("celular", "θeluˈlaɾ", "seluˈlaɾ"),
                         "\\bcelular\\r \\sθeluˈlaɾ\\r, \\iAm.\\r \\sseluˈlaɾ\\r")
        self.assertEqual(entries.Head("casa", "ˈkasa", None), "\\bcasa\\r \\sˈkasa\\r")
        # No pronunciation at all: no American either.
        self.assertEqual(entries.Head("x", None, "s"), "\\bx\\r")


class EnglishTest(unittest.TestCase):
    def test_espeak_in_dictionary_notation(self):
        cases = [
            ("wˈɔːɾɚ", pron.ArpabetToIpa("W AO1 T ER0")),  # water: the same text as the dictionary's
            ("pɹɪkˈɑːsᵻɾi", "pɹɪˈkɑsɪti"),          # ᵻ, ɾ, ː
            ("ɐbˈʌv", "əˈbʌv"),                      # ɐ
            ("ʌnwˈɪɹiɪŋli", "ənˈwɪɹiɪŋli"),          # an unstressed ʌ is ə
            ("mˈoʊɾɚɹˌaɪzd", "ˈmoʊtɚˌaɪzd"),         # the r after ɚ goes
            ("tˈsɑːɹɹɪst", "ˈtsɑɹɪst"),              # ... and a doubled r
            ("dˈɜːɹæk", "ˈdɝæk"),                    # ɜː is ɝ, and holds its r
            ("mɐdʒˈoːɹkæn", "məˈʤɔɹkæn"),            # oː; the mark goes before dʒ, not inside it
            ("hˌaɪpoʊdʒˈiːəm", "ˌhaɪpoʊˈʤiəm"),
            ("ˌiːdʒɪptˈɑːlədʒˌɪst", "ˌiʤɪpˈtɑləˌʤɪst"),  # pt is no onset: one consonant opens
            ("bɹˈækɪstˌɑːkɹoʊn", "ˈbɹækɪˌstɑkɹoʊn"),  # st is one
            ("bˈʌʔn̩", "ˈbʌtən"),                     # glottal stop, syllabic n
            ("kˈoʊst", "koʊst"),                     # one syllable: no mark
            ("ˌeɪtʃˌaɪvˈiː pˈɑːzᵻtˌɪv", "ˌeɪˌʧaɪˈvi ˈpɑzɪˌtɪv"),  # word by word
        ]
        for ipa, want in cases:
            self.assertEqual(pron.EspeakEnglishToIpa(ipa), want, ipa)


if __name__ == "__main__":
    unittest.main()

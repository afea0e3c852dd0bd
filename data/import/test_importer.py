"""Unit tests of the importer's own pieces (no Debian or npm data needed):
python3 -m unittest discover -s data/import"""

import os
import tempfile
import unittest

import american
import att
import closed_class
import core
import curated
import english
import freq
import entries
import pron
import sources
import spanish


class AttTest(unittest.TestCase):
    def Dump(self, text):
        f = tempfile.NamedTemporaryFile("w", suffix=".att", delete=False, encoding="utf-8")
        f.write(text)
        f.close()
        self.addCleanup(os.unlink, f.name)
        return f.name

    def test_paths_with_tags_epsilon_and_sections(self):
        path = self.Dump("0\t1\tg\tw\t0\n1\t2\to\te\t0\n2\t3\t<vblex>\tε\t0\n3\t4\t<past>\tnt\t0\n4\t0\n"
                         "--\n0\t1\ta\tb\t0\n1\t0\n")
        self.assertEqual(list(att.AllPaths(path)), [("go<vblex><past>", "went"), ("a", "b")])

    def test_loops_and_pattern_symbols_end(self):
        # A loop back to the path (numbers, web addresses) must not run
        # forever, and digits never start words.
        path = self.Dump("0\t1\tx\tx\t0\n1\t0\tx\tx\t0\n1\t2\t<n>\t<n>\t0\n0\t3\t7\t7\t0\n3\t2\t<num>\tε\t0\n2\t0\n")
        self.assertEqual(list(att.AllPaths(path)), [("x<n>", "x<n>")])


class SourcesTest(unittest.TestCase):
    def test_split_analysis(self):
        cases = [
            ("take# off<vblex><sep>", ("take off", ["vblex", "sep"], "take", " off")),
            ("go<vblex><past># on", ("go on", ["vblex", "past"], "go", " on")),
            ("casa<n><f>", ("casa", ["n", "f"], "casa", "")),
        ]
        for text, want in cases:
            self.assertEqual(sources.SplitAnalysis(text), want, text)


class SpanishTest(unittest.TestCase):
    def test_enye_and_ll_absorb_the_unstressed_i(self):
        cases = [("gruñió", "gruñó"), ("gruñieron", "gruñeron"), ("zambulliendo", "zambullendo"),
                 ("bulliera", "bullera"), ("gruñía", "gruñía"), ("gruñimos", "gruñimos"), ("comió", "comió")]
        for form, want in cases:
            self.assertEqual(spanish.SpellAbsorbedI(form), want, form)

    def test_form_numbers(self):
        cases = [
            (("pri", "p1", "sg"), "hablo", [0]),
            (("prs", "p2", "sg"), "hables", [31, 53]),  # present subjunctive and negative imperative
            (("pis", "p1", "pl"), "habláramos", [39]),
            (("pis", "p1", "pl"), "hablásemos", [45]),
            (("imp", "p2", "pl"), "hablad", [51]),
            (("imp", "p1", "sg"), "-", []),
            (("pp", "m", "sg"), "hablado", [58]),
            (("pp", "f", "pl"), "habladas", []),
            (("ger",), "hablando", [59]),
        ]
        for tags, surface, want in cases:
            self.assertEqual(spanish.FormNumbers(tags, surface), want, (tags, surface))

    def test_se_subjunctive_derived_from_ra(self):
        gen = {("hablar", "vblex"): [(("pis", "p1", "pl"), "habláramos"), (("pis", "p3", "sg"), "hablara")]}
        cells, found = spanish.VerbTables([gen], "hablarse")
        self.assertTrue(found)
        self.assertEqual(cells[45], ["hablásemos"])
        self.assertEqual(cells[44], ["hablase"])
        self.assertEqual(cells[60], ["hablarse"])

    def test_judged_cells(self):
        cells = [[] for _ in range(61)]
        cells[0], cells[3], cells[60] = ["muestro"], ["muestramos"], ["mostrar"]
        judge = {"muestro", "mostramos"} | {"x%d" % i for i in range(20)}
        judged = spanish.JudgedCells(cells, judge)
        self.assertEqual(judged[0], ["muestro"])
        self.assertEqual(judged[3], ["muestramos", "*"])  # hunspell rejects the table's form
        self.assertEqual(judged[5], [])  # no table: the judge alone
        self.assertTrue(spanish.CellAgrees(judged[3], "mostramos", judge))
        self.assertFalse(spanish.CellAgrees(judged[0], "mostro", judge))
        # A verb hunspell does not know: the table decides, gaps take anything.
        unknown = spanish.JudgedCells(cells, set())
        self.assertEqual(unknown[3], ["muestramos"])
        self.assertEqual(unknown[5], ["?"])

    def test_noun_surface_from_the_generator(self):
        gen = {("rey", "n"): [(("m", "sg"), "rey"), (("f", "sg"), "reina"), (("f", "pl"), "reinas")],
               ("espacio", "n"): [(("m", "sg"), "espacio"), (("m", "pl"), "espacios")],
               ("amigo", "n"): [(("m", "sg"), "amigo"), (("f", "sg"), "amiga")],
               ("turista", "n"): [(("mf", "sg"), "turista")],
               ("crisis", "n"): [(("f", "sp"), "crisis")]}
        cases = [("rey", "f", [("reina", "f")]), ("rey", "m", [("rey", "m")]),
                 ("espacio", "f", [("espacio", "m")]), ("amigo", "m/f", [("amigo", "m"), ("amiga", "f")]),
                 ("turista", "f", [("turista", "f")]), ("crisis", "m", [("crisis", "f")]),
                 ("nadie", "m", [("nadie", "m")])]
        for lemma, gender, expected in cases:
            self.assertEqual(spanish.NounSurface(gen, lemma, gender), expected, (lemma, gender))

    def test_collation_key_ignores_accents_not_enye(self):
        self.assertEqual(spanish.CollationKey("Exámenes"), "examenes")
        self.assertEqual(spanish.CollationKey("año"), "año")
        self.assertEqual(spanish.CollationKey("pingüino"), "pinguino")


class EnglishSpellingTest(unittest.TestCase):
    def test_americanizer_needs_the_american_word_list(self):
        am = american.Americanizer({"color", "center", "organize", "traveled", "hour", "gray", "colorize"})
        cases = [("colour", "color"), ("centre", "center"), ("organise", "organize"), ("travelled", "traveled"),
                 ("hour", "hour"), ("grey", "gray"), ("colourise", "colorize"), ("flavour", "flavour")]
        for british, want in cases:
            self.assertEqual(am.Word(british), want, british)
        self.assertEqual(am.Text("colour centre"), "color center")


class EnglishGroupTest(unittest.TestCase):
    NBSP = "\u00a0"

    def test_blanks_inside_a_form_do_not_split_the_group(self):
        n = self.NBSP
        cases = [
            (["take off", "takes off", "took off", "taking off", "taken off"], ",",
             "{take%soff,takes%soff,took%soff,taking%soff,taken%soff}" % ((n,) * 5)),
            (["be in a hurry", "is in a hurry"], ",", "{be%sin%sa%shurry,is%sin%sa%shurry}" % ((n,) * 6)),
            (["am", "were"], " ", "{am were}"),  # one-word forms keep their blank separator
            (["go", "goes", "went", "going", "gone"], ",", "{go,goes,went,going,gone}"),
            (["Nile perch"], " ", "{ Nile%sperch}" % n),  # the code-character guard stays a blank
        ]
        for forms, separator, want in cases:
            self.assertEqual(english.GroupText(forms, separator), want, forms)

    def test_multiword_verb_group_keeps_its_headword_blank(self):
        morph = english.EnglishMorphology({}, None, set(), {}, {}, {}, {}, {}, None)
        morph.VerbForms = lambda verb, british, record=True: ("gets", "got", "getting", "got", [], None)
        groups = morph.VerbCodes("get bigger", "get bigger", "get", " bigger")
        n = self.NBSP
        self.assertEqual(groups, ["{get%sbigger,gets%sbigger,got%sbigger,getting%sbigger,got%sbigger}" % ((n,) * 5)])
        fields = groups[0][1:-1].split(",")
        self.assertEqual(len(fields), 5)  # still a five-form verb group
        self.assertTrue(all(" " not in f for f in fields))


class BritishFormTest(unittest.TestCase):
    def test_generated_forms_need_hunspell_or_an_american_spelling(self):
        hun = {"traveled", "realized", "analyzed", "abated", "colored", "anesthetized"}
        morph = english.EnglishMorphology({}, american.Americanizer(hun), hun, {}, {}, {}, {}, {}, None)
        cases = [("travelled", True), ("realised", True), ("analysed", True), ("coloured", True),
                 ("anaesthetised", True), ("abateed", False), ("invoiceing", False),
                 ("guaranteeed", False), ("cashs", False)]
        for form, want in cases:
            self.assertEqual(morph._BritishOk(form), want, form)


class PronunciationTest(unittest.TestCase):
    def test_arpabet_stress_at_syllable_start(self):
        cases = [
            ("K AE1 T", "kæt"),  # one syllable: no mark
            ("AH0 B AW1 T", "əˈbaʊt"),
            ("IH2 N F ER0 M EY1 SH AH0 N", "ˌɪnfɚˈmeɪʃən"),
            ("K AH0 N S T R AH1 K T", "kənˈstɹʌkt"),  # the legal onset "S T R" opens the syllable
            ("X Y1", None),
        ]
        for arpa, want in cases:
            self.assertEqual(pron.ArpabetToIpa(arpa), want, arpa)

    def test_spanish_stress_moves_before_onset(self):
        cases = [("nˈiɲo", "ˈniɲo"), ("pɾˈueβo", "ˈpɾueβo"), ("aβlˈaɾ", "aˈβlaɾ"), ("tʃˈiko", "ˈʧiko"),
                 ("sˈol", "sol"), ("bwˈeno", "ˈbweno"), ("θjuðˈað", "θjuˈðað"), ("ˈaβe", "ˈaβe"),
                 ("kˈasa", "ˈkasa"), ("fɾwˈeβa", "ˈfɾweβa")]
        for ipa, want in cases:
            self.assertEqual(pron.MoveSpanishStress(ipa), want, ipa)

    def test_special_encoding(self):
        f = tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8")
        f.write("byte\tunicode\tname\n0x61\tU+0061\ta\n0x81\tU+026A\tsmall capital i\n0xA8\tU+02C8\tstress\n")
        f.close()
        self.addCleanup(os.unlink, f.name)
        enc = pron.SpecialEncoding(f.name)
        # 0x81 has no code page 1252 character: it travels as U+0081.
        self.assertEqual(enc.Encode("ˈaɪ"), "\u00a8a\u0081")
        self.assertEqual(enc.Encode("aq"), "a")
        self.assertEqual(enc.dropped, {"q": 1})


class EntriesTest(unittest.TestCase):
    def test_entry_layout(self):
        text = entries.Entry("city", "ˈsɪti", [("noun", [entries.Translation("ciudad", "f")])])
        self.assertEqual(text, "\\bcity\\r \\sˈsɪti\\r\\n\\inoun\\r ciudad \\if\\r")
        several = entries.Entry("take", None, [("verb", ["tomar", "coger"])])
        self.assertEqual(several, "\\btake\\r\\n\\iverb\\r\\n1. tomar\\n2. coger")
        self.assertEqual(entries.CrossReference("colour", None, "color", "British"),
                         "\\bcolour\\r\\n\\iBritish\\r see \\bcolor\\r")

    def test_escape_backslash_and_tab(self):
        self.assertEqual(entries.Escape("a\\b\tc"), "a\\\\b c")


class ClosedClassTest(unittest.TestCase):
    def Table(self, text):
        f = tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8")
        f.write(text)
        f.close()
        self.addCleanup(os.unlink, f.name)
        return closed_class.Load(f.name)

    def test_the_shipped_table_loads(self):
        table = closed_class.Load()
        self.assertEqual(table["es"]["todo"]["text"], "todo{92}")
        self.assertIn("modal verb", table["en"]["would"]["parts"])

    def test_malformed_rows_name_their_line(self):
        for text in ("en\the\tarticle\n", "xx\tthe\tarticle\tel\n", "en\tthe\tarticel\tel\n",
                     "es\ttodo{92}\tpronoun\tall\nes\ttodo{90}\tdeterminer\tall\n",
                     "en\tthe\tarticle\tel\nen\tthe\tarticle\tla\n"):
            with self.assertRaisesRegex(closed_class.TableError, r":[12]: "):
                self.Table(text)

    def test_merge_keeps_nouns_and_replaces_the_rest(self):
        table = self.Table("es\teste{92}\tdeterminer\tthis\nes\testos\tsee masculine plural\teste\n"
                           "es\tpocos\tform of\tpoco\nes\tyo\tpronoun\tI\n")["es"]
        stats = _Stats()
        records = [{"text": "este", "word": "este", "parts": [("noun, m", ["east"]), ("determiner", ["these"])],
                    "notes": []},
                   {"text": "pocos", "word": "pocos", "parts": [("pronoun", ["few"])], "notes": []},
                   {"text": "estos", "word": "estos", "see": "otro", "why": None}]
        out = {r["word"]: r for r in closed_class.Merge(records, table, stats, False)}
        self.assertEqual(out["este"]["text"], "este{92}")
        self.assertEqual(out["este"]["parts"], [("noun, m", ["east"]), ("determiner", ["this"])])
        self.assertEqual((out["estos"]["see"], out["estos"]["why"]), ("este", "masculine plural"))
        self.assertNotIn("pocos", out)
        self.assertEqual(out["yo"]["parts"], [("pronoun", ["I"])])
        self.assertEqual(stats.values["pronoun"], 0)  # pocos left, yo came

    def test_a_modal_replaces_the_verb_and_its_codes(self):
        table = self.Table("en\tmust\tmodal verb\tdeber\nen\ther\tpronoun\tla\n")["en"]
        records = [{"text": "must{N}{V}", "word": "must", "parts": [("noun", ["mosto"]), ("verb", ["tener"])],
                    "notes": []},
                   {"text": "her{her,hers,hered,hering,hered}", "word": "her", "parts": [("verb", ["x"])],
                    "notes": []}]
        out = {r["word"]: r for r in closed_class.Merge(records, table, _Stats(), True)}
        self.assertEqual(out["must"]["text"], "must{N}")
        self.assertEqual([p[0] for p in out["must"]["parts"]], ["noun", "modal verb"])
        self.assertEqual(out["her"]["text"], "her{her,hers,hered,hering,hered}")  # its verb sense stays
        self.assertEqual(closed_class.StripVerbCodes("he{V}{1}{go,goes,went,going,gone}{N}"), "he{N}")


class _Stats:
    def __init__(self):
        self.values = {}

    def Add(self, key, n=1):
        self.values[key] = self.values.get(key, 0) + n


if __name__ == "__main__":
    unittest.main()


class CoreTest(unittest.TestCase):
    def Parse(self, text, lang):
        f = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8")
        f.write(text)
        f.close()
        self.addCleanup(os.unlink, f.name)
        problems = []
        return core.Parse(f.name, lang, problems), [p.split(":", 2)[1:] for p in problems]

    def test_a_record_with_labels_genders_and_an_example(self):
        recs, problems = self.Parse("@ can\nmodal verb\n  poder :: You can go. = Puedes ir.\nnoun\n"
                                    "  (tin) lata f, bote m\n", "en")
        self.assertEqual(problems, [])
        (r,) = recs
        self.assertEqual([p.pos for p in r.parts], ["modal verb", "noun"])
        s = r.parts[1].senses[0]
        self.assertEqual((s.label, s.translations), ("tin", [("lata", "f"), ("bote", "m")]))
        self.assertEqual((r.parts[0].senses[0].example, r.parts[0].senses[0].example_translation),
                         ("You can go.", "Puedes ir."))
        self.assertEqual(curated.Parts(r, "en")[1],
                         ("noun", ["\\i(tin)\\r lata \\if\\r, bote \\im\\r"]))
        self.assertEqual(curated.Parts(r, "en")[0][1][0], "poder\\n\\iYou can go.\\r \u2014 Puedes ir.")

    def test_faults_name_their_lines(self):
        cases = [
            ("@ x\nverbo\n  y\n", "en", "2", "unknown part of speech"),
            ("@ casa\nnoun\n  house\n", "es", "2", "needs its gender"),
            ("@ x\nnoun m\n  y\n  y\n", "es", "4", "duplicated sense"),
            ("@ x\nnoun f\n  y :: an example\n", "es", "3", "without ' = '"),
            ("@ x\nnoun\n  a, , b\n", "en", "3", "empty translation"),
            ("@ x\nnoun\n", "en", "2", "without a sense"),
            ("  y\n", "en", "1", "before the first"),
            ("@ x\nnoun\n   y\n", "en", "3", "exactly two spaces"),
            ("@ x\nfem: y\nnoun\n  z f\n", "en", "2", "Spanish headwords"),
        ]
        for text, lang, line, message in cases:
            _, problems = self.Parse(text, lang)
            self.assertTrue(any(l == line and message in m for l, m in problems), (text, problems))

    def test_feminines_are_shown_with_the_headword(self):
        for head, fem, shown in [("hijo", "hija", "hijo, -a"), ("doctor", "doctora", "doctor, -a"),
                                 ("actor", "actriz", "actor, actriz"), ("casa", None, "casa")]:
            r = core.Record(head, "x", "x:1")
            r.feminine = fem
            self.assertEqual(curated.Display(r), shown)

    def test_genders_against_the_analyser(self):
        cases = [("m", {"m"}, True), ("f", {"m"}, False), ("f", {"mf"}, True), ("m/f", {"mf"}, True),
                 ("m/f", {"m"}, False), ("m/f", {"m", "f"}, True), ("fpl", {"f"}, True), ("m", set(), True)]
        for claimed, known, agrees in cases:
            self.assertEqual(curated.GenderAgrees(claimed, known), agrees, (claimed, known))

    def test_ranks_count_a_word_for_its_own_headword_first(self):
        class Forms:
            def SpanishForms(self, texts):
                table = {"de": ["de"], "dar{20}": ["dar", "de", "doy"], "ir{41}": ["ir", "vete", "voy"],
                         "ver{77}": ["ver", "vete", "veo"]}
                return [table[t] for t in texts]
        records = [{"text": t} for t in ("de", "dar{20}", "ir{41}", "ver{77}")]
        words = [("de", 100.0), ("voy", 50.0), ("vete", 5.0), ("doy", 3.0), ("veo", 1.0)]
        ranks = freq.Ranks(records, "es", Forms(), words)
        self.assertEqual(sorted(ranks, key=ranks.get), ["de", "ir{41}", "ver{77}", "dar{20}"])

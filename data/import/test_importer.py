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
import entry_checks
import first_match
import freq
import entries
import genders
import importer
import numerals
import pron
import report_checks
import sources
import spanish
import spanish_checks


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


class EnglishHeadwordTest(unittest.TestCase):
    # WordNet spellings and hunspell words of the fixture: the adjective
    # Danish beside the pastry danish, a savannah WordNet writes in lower
    # case, a becquerel WordNet knows capitalised only, US for us.
    WN = {"danish": {"n": {"Danish", "danish"}, "a": {"Danish"}}, "savannah": {"n": {"Savannah", "savannah"}},
          "becquerel": {"n": {"Becquerel"}}, "us": {"n": {"US"}}, "french fries": {"n": {"French fries"}},
          "a posteriori": {"a": {"a posteriori"}}}
    HUN = {"American", "Savannah", "danish", "Danish", "becquerel", "Becquerel", "us", "Co", "owner", "pre",
           "Columbian", "Monday", "morning", "born", "cat", "centre", "I's"}

    def test_proper_lemmas_are_capitalised(self):
        casing = english.HeadwordCasing(self.WN, self.HUN)
        cases = [("american", "adj", "American"),  # hunspell knows it capitalised only
                 ("savannah", "n", "savannah"),  # WordNet knows the lower case
                 ("danish", "adj", "Danish"), ("danish", "n", "danish"),  # WordNet casing by part of speech
                 ("becquerel", "n", "becquerel"),  # hunspell's lower case beats WordNet's capital alone
                 ("villancico", "n", "villancico"),  # nobody knows it: left alone
                 ("monday morning", "n", "Monday morning"), ("french fries", "n", "French fries"),
                 ("co-owner", "n", "co-owner"), ("pre-columbian", "adj", "pre-Columbian"),
                 ("be up to us", "vblex", "be up to us"), ("dot the i's", "vblex", "dot the i's"),
                 ("Monday", "n", "Monday")]
        for text, pos, want in cases:
            self.assertEqual(casing.Case(text, pos), want, (text, pos))

    def test_case_twins_merge_unless_the_lower_case_has_senses_of_its_own(self):
        def Rec(parts, british=()):
            return {"parts": parts, "pos": {}, "british": list(british)}
        heads = {"american": Rec({"adjective": ["americano"]}),
                 "American": Rec({"noun": ["americano \\im\\r"], "adjective": ["americano"]}),
                 "basque": Rec({"adjective": ["vasco"]}), "Basque": Rec({"noun": ["vasco \\im\\r"]}),
                 "orthodox": Rec({"adjective": ["ortodoxo"]}), "Orthodox": Rec({"noun": ["ortodoxo \\im\\r"]}),
                 "catholic": Rec({"adjective": ["católico"]}), "Catholic": Rec({"adjective": ["católico romano"]}),
                 "may": Rec({"modal verb": []}), "May": Rec({"noun": ["mayo \\im\\r"]})}
        merged, kept = english.MergeCaseTwins(heads, {"may", "Catholic"}, lambda w: w != "basque")
        self.assertEqual(merged, [("american", "American"), ("basque", "Basque"), ("catholic", "Catholic")])
        self.assertEqual(kept, [("may", "May"), ("orthodox", "Orthodox")])
        self.assertEqual(heads["Basque"]["parts"], {"noun": ["vasco \\im\\r"], "adjective": ["vasco"]})
        self.assertEqual(sorted(heads), ["American", "Basque", "Catholic", "May", "Orthodox", "may", "orthodox"])

    def test_vetting_tells_foreign_from_misspelt(self):
        vetting = english.HeadwordVetting(self.HUN, self.WN, {"colour": ["K AH1 L ER0"]},
                                          {"villancico", "modo", "grosso"}, lambda words: {"pandemia"} & set(words))
        found = vetting.Classify(["villancico", "pandemia", "alcaline", "grosso modo", "cat", "Cat's", "colour",
                                  "a posteriori", "born-cat", "alcaline cat", "villancico alcaline"])
        self.assertEqual(found, {"villancico": ("foreign", ["villancico"]), "pandemia": ("foreign", ["pandemia"]),
                                 "grosso modo": ("foreign", ["grosso", "modo"]),
                                 "alcaline": ("misspelt", ["alcaline"]), "alcaline cat": ("misspelt", ["alcaline"]),
                                 "villancico alcaline": ("misspelt", ["villancico", "alcaline"])})

    def test_parts_follow_the_tagged_sense_counts_in_their_own_places(self):
        parts = [("noun", ["a"]), ("verb", ["b"]), ("preposition", ["c"]), ("adjective", ["d"])]
        cases = [({"n": 1, "v": 5, "a": 3}, (), ["verb", "adjective", "preposition", "noun"]),
                 ({"n": 1, "v": 5, "a": 3}, ("adjective",), ["verb", "noun", "preposition", "adjective"]),
                 ({"v": 2, "a": 2}, (), ["verb", "adjective", "preposition", "noun"]),  # a tie keeps its order
                 ({}, (), ["noun", "verb", "preposition", "adjective"])]
        for counts, fixed, want in cases:
            self.assertEqual([p[0] for p in english.OrderParts(parts, counts, fixed)], want, (counts, fixed))

    def test_the_allowed_list_loads_and_bad_rows_name_their_line(self):
        self.assertTrue(all(reason for reason in english.ReadAllowed().values()))
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8") as f:
            f.write("# comment\nbiofuel\tenergy term\nfutsal\n")
        self.addCleanup(os.unlink, f.name)
        with self.assertRaisesRegex(ValueError, r":3: want word<TAB>reason"):
            english.ReadAllowed(f.name)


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
        # A cross-reference shows its target's translation.
        cases = [(("colour", None, "color", "British", [("noun", ["color \\im\\r"])]),
                  "\\bcolour\\r\\n\\iBritish spelling of\\r \\bcolor\\r\\n\\inoun\\r color \\im\\r"),
                 (("esos", None, "ese", "masculine plural", [("pronoun", ["that one", "those"])]),
                  "\\besos\\r\\n\\imasculine plural\\r see \\bese\\r\\n\\ipronoun\\r\\n1. that one\\n2. those"),
                 (("colouring", None, "coloring", "British", [("verb", ["colorear"])], "color"),
                  "\\bcolouring\\r\\n\\iBritish spelling of\\r \\bcoloring\\r \\i(a form of\\r \\bcolor\\r\\i)\\r"
                  "\\n\\iverb\\r colorear")]
        for args, text in cases:
            self.assertEqual(entries.CrossReference(*args), text, args[0])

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

    def test_region_marks_on_a_sense_and_on_a_translation(self):
        recs, problems = self.Parse("@ sidewalk\nnoun\n  acera f [Esp.], banqueta f [M\u00e9x.]\n", "en")
        es, es_problems = self.Parse("@ lentes\nnoun mpl\n  [Am.] (gafas) glasses\n  lenses\n", "es")
        self.assertEqual((problems, es_problems), ([], []))
        recs += es
        s = recs[0].parts[0].senses[0]
        self.assertEqual((s.translations, s.regions), ([("acera", "f"), ("banqueta", "f")], ["Esp.", "M\u00e9x."]))
        self.assertEqual(curated.Parts(recs[0], "en")[0][1][0],
                         "acera \\if\\r \\i(Esp.)\\r, banqueta \\if\\r \\i(M\u00e9x.)\\r")
        first, second = recs[1].parts[0].senses
        self.assertEqual((first.region, first.label, second.region), ("Am.", "gafas", None))
        self.assertTrue(curated.Parts(recs[1], "es")[0][1][0].startswith("\\i(Am.)\\r \\i(gafas)\\r glasses"))
        self.assertEqual(core.RecordText(recs[0]), "@ sidewalk\nnoun\n  acera f [Esp.], banqueta f [M\u00e9x.]\n")
        _, problems = self.Parse("@ x\nnoun\n  [Peru] y f\n", "en")
        self.assertEqual([p[1].strip() for p in problems], ["unknown region mark [Peru]"])
        # After a label the mark would be shown as its brackets.
        _, problems = self.Parse("@ tela\nnoun f\n  (pa\u00f1o) [Esp.] cloth\n", "es")
        self.assertEqual([p[1].strip() for p in problems],
                         ["a region mark stands at the start of a sense or after a translation"])

    def test_see_also_points_to_phrase_records(self):
        text = "@ take\nverb\n  tomar\nsee: take part, take a seat\n"
        recs, problems = self.Parse(text, "en")
        self.assertEqual(problems, [])
        (r,) = recs
        self.assertEqual(r.see, ["take part", "take a seat"])
        self.assertEqual(core.RecordText(r), text)  # kept by --sort
        self.assertIn("seat", core.Words(r, "en")[0])  # spell-checked as English
        heads = {"take": r, "take part": r}
        self.assertEqual(curated.UnknownTargets(r, heads), ["take a seat"])
        c = curated.Core.__new__(curated.Core)
        c.rejected, c.derived, c.applied, c.byHead = {}, set(), 0, {"take": r}
        (out,) = curated.Replace([{"word": "take", "parts": [], "notes": ["\\iBritish\\r x"]}], c, "en")
        self.assertEqual(out["notes"], ["\\iBritish\\r x", "\\iSee also: take part, take a seat\\r"])
        for bad, message in [("see: a, , b", "empty headword"), ("see: take", "twice or the record itself"),
                             ("see: a, a", "twice or the record itself")]:
            _, problems = self.Parse("@ take\nverb\n  tomar\n" + bad + "\n", "en")
            self.assertEqual([(l, message in m) for l, m in problems], [("4", True)], bad)

    def test_a_phrase_led_by_a_verb_gets_the_verbs_forms(self):
        text = ("@ take\nverb\n  tomar\n\n@ take a seat\nphrase\n  sentarse\n\n@ had better\nphrase\n  más vale\n\n"
                "@ see\nverb\n  ver\n\n@ see also\nadverb\n  véase también\n")
        recs, problems = self.Parse(text, "en")
        self.assertEqual(problems, [])
        c = curated.Core.__new__(curated.Core)
        c.rejected, c.byHead = {}, {r.headword: r for r in recs}
        heads = {}
        curated.InjectEnglish(heads, c, None)
        self.assertEqual(heads["take a seat"]["pos"], {"vblex": ("take a seat", "take a seat", "")})
        self.assertEqual(heads["take a seat"]["parts"], {"phrase": []})
        self.assertEqual(heads["had better"]["pos"], {})  # 'had' has no record of its own
        self.assertEqual(heads["see also"]["pos"], {})  # not a phrase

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

    def test_ranks_share_a_word_between_the_headwords_it_is_a_form_of(self):
        class Forms:
            def __init__(self, table):
                self.table = table

            def SpanishForms(self, texts):
                return [self.table[t] for t in texts]

            EnglishForms = SpanishForms

        # (forms of each headword text, listed words, the texts in rank order)
        cases = [
            # de is the preposition's alone: dar's form is dé.
            ({"de": ["de"], "dar{20}": ["dar", "dé", "doy"], "ir{41}": ["ir", "vete", "voy"],
              "ver{77}": ["ver", "vete", "veo"]},
             [("de", 100.0), ("voy", 50.0), ("vete", 5.0), ("doy", 3.0), ("veo", 1.0)],
             ["de", "ir{41}", "dar{20}", "ver{77}"]),
            # closing is the noun's and the verb's; the verb's own closes,
            # closed give it nearly all of it.
            ({"close{V}": ["close", "closes", "closed", "closing"], "closing{N}": ["closing", "closings"]},
             [("closing", 60.0), ("closed", 50.0), ("closes", 20.0), ("closings", 1.0)],
             ["close{V}", "closing{N}"]),
            # casó is casar's alone (caso cannot carry the accent); caso is
            # shared, and the noun's casos make it mostly the noun's.
            ({"caso{90}": ["caso", "casos"], "casar{01}": ["casar", "caso", "casó", "casado"]},
             [("caso", 100.0), ("casos", 60.0), ("casó", 20.0), ("casado", 10.0)],
             ["caso{90}", "casar{01}"]),
            # A word written without its accent counts accents aside; one
            # with an accent no form carries counts for none.
            ({"está{01}": ["está", "estar"], "ajar{01}": ["aja", "ajar"]},
             [("esta", 10.0), ("ajá", 50.0), ("ajar", 1.0)],
             ["está{01}", "ajar{01}"]),
            # reina is one form of sixty of reinar's, one of two of the noun's.
            ({"reina{90}": ["reina", "reinas"],
              "reinar{01}": ["reinar", "reina", "reinaba", "reinó"] + ["f%d" % k for k in range(56)]},
             [("reina", 100.0), ("reinas", 20.0), ("reinaba", 5.0), ("reinó", 5.0), ("reinar", 5.0)],
             ["reina{90}", "reinar{01}"]),
            # An adverb of one form keeps a good part of a verb form spelled like it.
            ({"cerca": ["cerca"], "cercar{70}": ["cercar", "cerca", "cercó"] + ["f%d" % k for k in range(57)]},
             [("cerca", 100.0), ("cercó", 2.0), ("cercar", 2.0)], ["cerca", "cercar{70}"]),
            # Twins with the same forms share each of them.
            ({"casar{01}": ["casar", "casó"], "casarse{01}": ["casar", "casó"], "cosa{90}": ["cosa", "cosas"]},
             [("cosa", 10.0), ("casó", 30.0), ("casar", 30.0)], ["casar{01}", "casarse{01}", "cosa{90}"]),
            # The modal may keeps the lower-case word; the month May only its own.
            ({"may": ["may"], "May": ["may"]}, [("may", 100.0), ("May", 2.0)], ["may", "May"]),
        ]
        for table, words, order in cases:
            records = [{"text": t} for t in table]
            ranks = freq.Ranks(records, "es", Forms(table), words)
            self.assertEqual(sorted(ranks, key=ranks.get), order, table)
        # A headword whose every form is shared keeps a little (left beside leave).
        table = {"left": ["left"], "leave{V}": ["leave", "leaves", "left"]}
        w = freq.Weights(list(table), table, [("left", 100.0), ("leaves", 100.0)])
        self.assertGreater(w["left"], 0)
        self.assertGreater(w["leave{V}"], 10 * w["left"])


class FirstMatchTest(unittest.TestCase):
    def test_form_headwords_merge_into_the_lemma_that_outranks_them(self):
        def rec(text, curated=False, parts=(("noun", ["x"]),)):
            r = {"text": text, "word": text.split("{", 1)[0], "parts": list(parts), "notes": []}
            if curated:
                r["curated"] = True
            return r

        forms = {"close{V}": ["close", "closes", "closed", "closing"], "closing{N}": ["closing", "closings"],
                 "May": ["may"], "may": ["may"], "the": ["the"]}
        records = [rec("close{V}", True), rec("closing{N}", parts=[("noun", ["encierro \\im\\r"])]),
                   rec("May"), rec("may", True), rec("the")]
        ranks = {"close{V}": 10, "closing{N}": 900, "may": 5, "May": 700}
        out, merged, kept = first_match.Merge("en", records, forms, ranks, set())
        self.assertEqual(merged, [("closing", "close")])
        self.assertEqual([r["text"] for r in out], ["close{V}", "May", "may", "the"])
        self.assertEqual(out[0]["notes"], ["\\bclosing\\r \\inoun\\r encierro \\im\\r"])
        # Two records of one form go under one head.
        records = [rec("bank{V}{N}", True), rec("banking{N}", parts=[("noun", ["banca"])]),
                   rec("banking", parts=[("adjective", ["bancario"])])]
        bankForms = {"bank{V}{N}": ["bank", "banks", "banked", "banking"], "banking{N}": ["banking"],
                     "banking": ["banking"]}
        out, merged, _ = first_match.Merge("en", records, bankForms, {"bank{V}{N}": 1}, set())
        self.assertEqual(out[0]["notes"], ["\\bbanking\\r \\inoun\\r banca", "\\iadjective\\r bancario"])
        # A form headword that outranks its lemma is a word of its own.
        records = [rec("close{V}", True), rec("closing{N}")]
        out, merged, kept = first_match.Merge("en", records, forms, {"close{V}": 50, "closing{N}": 3}, set())
        self.assertEqual((len(out), merged, kept), (2, [], [("closing", "close")]))

    def test_spanish_participles_gerunds_and_reflexives_only(self):
        verb = ["f%d" % k for k in range(61)]
        verb[first_match.PARTICIPLE], verb[first_match.GERUND] = "acordado", "acordando"
        verb[0] = "acuerdo"
        cases = [("acordado", True), ("acordando", True), ("acordarse", True), ("acuerdo", False),
                 ("acordada", False)]
        for word, merges in cases:
            records = [{"text": "acordar{03}", "word": "acordar", "parts": [], "curated": True},
                       {"text": word, "word": word, "parts": [("adjective", ["agreed"])]}]
            out, merged, _ = first_match.Merge("es", records, {"acordar{03}": verb, word: [word]}, {}, set())
            self.assertEqual(bool(merged), merges, word)


class EntryCheckTest(unittest.TestCase):
    def Table(self, text):
        f = tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8")
        f.write(text)
        f.close()
        self.addCleanup(os.unlink, f.name)
        return f.name

    def test_the_shipped_lists_load_and_bad_rows_name_their_line(self):
        table = entry_checks.LoadFalseFriends()
        self.assertGreaterEqual(min(len(table["en"]), len(table["es"])), 150)
        self.assertIn(("sugestivo", [("sugerente", None), ("insinuante", None)]), table["en"]["suggestive"])
        self.assertIn(("biblioteca", "f"), table["en"]["library"][0][1])
        entry_checks.LoadNotEnglish()
        self.assertIn(("board", [("start", None), ("strike up", None), ("establish", None)]),
                      entry_checks.LoadFalseFriends(entry_checks.WRONG_SENSES)["es"]["entablar"])
        for text in ("en\tlibrary\tlibrería\n", "fr\tx\ty\tz\n", "en\tx\ty\ty, z\n"):
            with self.assertRaisesRegex(ValueError, ":1:"):
                entry_checks.LoadFalseFriends(self.Table(text))

    def test_false_friends_are_replaced_in_generated_entries_only(self):
        table = {"library": [("librería", [("biblioteca", "f")])], "large": [("largo", [("grande", None)])],
                 "attend": [("atender", [("asistir a", None)])]}
        gen = lambda w, parts: {"text": w, "word": w, "parts": parts}
        records = [
            gen("library", [("noun", ["librería \\if\\r", "biblioteca \\if\\r"])]),  # right one there: dropped
            gen("large", [("adjective", ["largo, amplio"])]),                           # replaced in place
            dict(gen("attend", [("verb", ["\\i(to)\\r atender, cuidar"])]), curated=True),
            gen("sensible", [("adjective", ["sensato"])]),
        ]
        replaced, curated_ = entry_checks.ReplaceFalseFriends(records, table, "en")
        self.assertEqual(records[0]["parts"], [("noun", ["biblioteca \\if\\r"])])
        self.assertEqual(records[1]["parts"], [("adjective", ["grande, amplio"])])
        self.assertEqual(records[2]["parts"], [("verb", ["\\i(to)\\r atender, cuidar"])])  # curated: untouched
        self.assertEqual([w for w, _, _ in replaced], ["library", "large"])
        self.assertEqual(curated_, [("attend", "atender")])

    def test_translations_that_are_no_phrase_of_their_language(self):
        spanish = {"informe", "adverso", "lengua", "de", "aceite", "agro"}.__contains__
        english = {"adverse", "report", "landscape", "isolated", "facto", "canola", "industrial"}.__contains__
        common = {"landscape"}.__contains__
        cases = [  # (headword, translation, translation is English, why)
            ("adverse report", "informe adverse", False, "half translated"),
            ("de facto", "de facto", False, None),             # carried over whole
            ("informe adverso", "adverse report", True, None),
            ("aisladamente", "isolatedly", True, "adverb made by rule"),
            ("ajardinar", "ladscape", True, "misspelt"),
            ("ajardinar", "landscape", True, None),
            ("Asturias", "Asturian", True, None),             # a name is not judged
            ("agroindustrial", "agro-industrial", True, None),  # a compound is one word
        ]
        for head, t, isEnglish, why in cases:
            target, source = (english, spanish) if isEnglish else (spanish, english)
            self.assertEqual(entry_checks.Foreign(head, t, target, source, isEnglish, common), why, t)
        records = [{"text": "aisladamente", "word": "aisladamente", "parts": [("adverb", ["isolatedly"])]},
                   {"text": "billón", "word": "billón", "parts": [("numeral", ["\\i(un millón)\\r trillion"])]}]
        dropped, emptied = entry_checks.NotOfTheLanguage(records, "es", english, spanish, common)
        self.assertEqual((dropped, emptied), ([("aisladamente", "isolatedly", "adverb made by rule")],
                                              ["aisladamente"]))

    def test_rare_sole_sense_needs_an_everyday_word_and_a_far_rarer_listed_translation(self):
        own = {"infarto": 6000, "casa": 50, "raro": 30000, "perro": 400}
        other = {"infarct": 55000, "house": 100, "heart": 200, "rare": 50, "mongrel": 30000}
        gen = lambda w, senses: {"text": w, "word": w, "parts": [("noun", senses)]}
        records = [gen("infarto", ["infarct"]), gen("casa", ["house"]), gen("raro", ["infarct"]),
                   gen("perro", ["dog", "mongrel"]), gen("perro2", ["infarct"]),
                   dict(gen("infarto", ["infarct"]), curated=True), gen("casa", ["pied-a-terre"])]
        self.assertEqual(entry_checks.RareSoleSense(records, own, other), [("infarto", "infarct")])

    def test_english_headwords_that_are_no_phrase_of_english(self):
        gen = lambda w, sense: {"text": w, "word": w, "parts": [("verb", [sense])]}
        records = [gen("have a long endurance", "tener mucho fondo"),
                   gen("have a flavor on its own", "tener un sabor particular"),
                   gen("on its own", "solo"), gen("as prn go along", "sobre la marcha"),
                   gen("day and night", "día y noche")]
        got = entry_checks.NotEnglish(records, {"have a long endurance": "listed"})
        self.assertEqual([w for w, _ in got], ["have a long endurance", "have a flavor on its own",
                                               "as prn go along"])


class CrossReferenceTest(unittest.TestCase):
    def test_cross_references_take_their_target_parts(self):
        records = [
            {"text": "tire{V}{N}", "word": "tire", "parts": [("noun", ["neumático"]), ("verb", ["cansar"])]},
            {"text": "tyre{V}{N}", "word": "tyre", "see": "tire", "why": "British", "only": ["noun"]},
            {"text": "colouring", "word": "colouring", "see": "coloring", "why": "British", "only": []},
            {"text": "color{V}", "word": "color", "parts": [("noun", ["color"])]},
            {"text": "esos", "word": "esos", "see": "nada", "why": None},
        ]
        resolved, missing = importer.ResolveCrossReferences(records, [("coloring", "color")])
        self.assertEqual((resolved, missing), (2, [("esos", "nada")]))
        self.assertEqual(records[1]["targetParts"], [("noun", ["neumático"])])  # the British noun only
        self.assertEqual((records[2]["targetParts"], records[2]["targetLemma"]), ([("noun", ["color"])], "color"))


class RegionCountTest(unittest.TestCase):
    def test_marks_are_counted_on_senses_and_on_translations(self):
        f = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8")
        f.write("@ sidewalk\nnoun\n  acera f [Esp.], banqueta f [M\u00e9x.], vereda f [Am.]\n"
                "@ glasses\nnoun\n  [Am.] lentes mpl\n  gafas fpl [Esp.]\n")
        f.close()
        self.addCleanup(os.unlink, f.name)

        class Core:
            records = core.Parse(f.name, "en", [])

        self.assertEqual(report_checks.RegionCounts(Core), {"Esp.": [0, 2], "M\u00e9x.": [0, 1], "Am.": [1, 1]})


class NumeralTest(unittest.TestCase):
    def test_cardinals_by_rule(self):
        # n, counting, before a masculine noun, feminine, English
        cases = [
            (0, "cero", "cero", "cero", "zero"),
            (1, "uno", "un", "una", "one"),
            (16, "dieciséis", "dieciséis", "dieciséis", "sixteen"),
            (21, "veintiuno", "veintiún", "veintiuna", "twenty-one"),
            (22, "veintidós", "veintidós", "veintidós", "twenty-two"),
            (26, "veintiséis", "veintiséis", "veintiséis", "twenty-six"),
            (31, "treinta y uno", "treinta y un", "treinta y una", "thirty-one"),
            (100, "cien", "cien", "cien", "one hundred"),
            (101, "ciento uno", "ciento un", "ciento una", "one hundred one"),
            (500, "quinientos", "quinientos", "quinientas", "five hundred"),
            (700, "setecientos", "setecientos", "setecientas", "seven hundred"),
            (900, "novecientos", "novecientos", "novecientas", "nine hundred"),
            (1000, "mil", "mil", "mil", "one thousand"),
            (21000, "veintiún mil", "veintiún mil", "veintiuna mil", "twenty-one thousand"),
            (200300, "doscientos mil trescientos", "doscientos mil trescientos", "doscientas mil trescientas",
             "two hundred thousand three hundred"),
            (10 ** 6, "un millón", "un millón", "un millón", "one million"),
            (2 * 10 ** 6, "dos millones", "dos millones", "dos millones", "two million"),
            (10 ** 9, "mil millones", "mil millones", "mil millones", "one billion"),
            (10 ** 12, "un billón", "un billón", "un billón", "one trillion"),
        ]
        for n, plain, short, fem, en in cases:
            self.assertEqual((numerals.Spanish(n), numerals.Spanish(n, "short"), numerals.Spanish(n, "feminine"),
                              numerals.English(n)), (plain, short, fem, en), n)
        for bad in (-1, 10 ** 18):
            self.assertRaises(ValueError, numerals.Spanish, bad)

    def test_ordinals_by_rule(self):
        cases = [(1, "primero", "first"), (8, "octavo", "eighth"), (11, "undécimo", "eleventh"),
                 (12, "duodécimo", "twelfth"), (13, "decimotercero", "thirteenth"),
                 (18, "decimoctavo", "eighteenth"), (21, "vigésimo primero", "twenty-first"),
                 (40, "cuadragésimo", "fortieth"), (100, "centésimo", "hundredth"),
                 (400, "cuadringentésimo", "four hundredth"), (1000, "milésimo", "thousandth")]
        for n, es, en in cases:
            self.assertEqual((numerals.SpanishOrdinal(n), numerals.EnglishOrdinal(n)), (es, en), n)

    def test_merge_replaces_numeral_parts_and_keeps_the_rest(self):
        records = [{"text": "billón{91}", "word": "billón", "notes": [],
                    "parts": [("noun, m", ["trillion"]), ("adjective", ["x"])]},
                   {"text": "hundred{N}", "word": "hundred", "notes": [], "parts": [("noun", ["centenar m"])]}]
        stats = _Stats()
        es = {r["word"]: r for r in numerals.Merge([dict(records[0])], "es", stats)}
        self.assertEqual([p[0] for p in es["billón"]["parts"]], ["noun, m", "adjective"])
        self.assertIn("trillion", es["billón"]["parts"][0][1][0])
        self.assertEqual(es["doscientos"]["display"], "doscientos, -as")
        self.assertEqual((es["doscientas"]["see"], es["veintiún"]["see"]), ("doscientos", "veintiuno"))
        self.assertEqual(es["quinto{92}".split("{")[0]]["text"], "quinto{92}")
        for wrong in ("cincocientos", "veinte y uno", "treinta y dos"):
            self.assertNotIn(wrong, es)
        en = {r["word"]: r for r in numerals.Merge([dict(records[1])], "en", stats)}
        self.assertEqual(en["hundred"]["text"], "hundred{N}")
        self.assertEqual([p[0] for p in en["hundred"]["parts"]], ["noun", "numeral"])
        self.assertEqual(en["billion"]["parts"], [("numeral", ["mil millones"])])
        self.assertEqual(en["five hundred"]["parts"], [("numeral", ["quinientos, quinientas"])])

    def test_data_numerals_the_rule_replaces(self):
        ordinals = numerals.EnglishOrdinals()
        cases = [("num", "five hundred", True), ("det", "seventh", True), ("det", "four hundredth", True),
                 ("det", "last", False), ("det", "both", False), ("n", "hundred", False)]
        for pos, lemma, want in cases:
            self.assertEqual(numerals.FromData(pos, [pos], lemma, ordinals), want, lemma)


class SpanishCheckTest(unittest.TestCase):
    HUN = {"casa", "rápida", "abrir", "hablar", "exámenes", "abrazo"}
    KNOWN = {"abrazar": [("abrazar", ["vblex", "inf"])], "estatut": [("estatut", ["n", "m", "sg"])],
             "harén": [("harén", ["n", "m", "sg"])]}

    def Judge(self, written=None):
        return spanish_checks.Judge(self.HUN, lambda words: {w: self.KNOWN[w] for w in words if w in self.KNOWN},
                                    written)

    def test_words_either_source_knows_or_a_rule_derives(self):
        judge = self.Judge()
        cases = [("casa", True), ("Casa", True), ("rápidamente", True), ("abrazar", True), ("abrirse", True),
                 ("casa-abrazo", True), ("estatut", True), ("recojedor", False), ("lentamente", False),
                 ("casa-xq", False)]
        judge.Ask([w for w, _ in cases])
        for word, want in cases:
            self.assertEqual(judge.Accepted(word), want, word)

    def test_analysis_only_entries_do_not_count(self):
        judge = self.Judge(written={"abrazar", "harén"})
        dropped, kept = spanish_checks.Misspelt(["estatut", "abrazar", "casa", "antárctico", "en vilo"], judge,
                                                {"antárctico": "kept for the test"})
        self.assertEqual((dropped, kept), (["estatut"], ["antárctico"]))

    def test_gerunds_filed_as_adjectives(self):
        heads = {w: {"parts": {p: ["x"] for p in parts}} for w, parts in [
            ("desconcertando", ["adjective"]), ("desconcertanda", ["adjective"]), ("permaneciendo", ["adjective"]),
            ("blando", ["adjective"]), ("doctorando", ["noun"]), ("construyendo", ["adjective"])]}
        verbs = {"desconcertar", "permanecer", "doctorarse", "construir"}
        self.assertEqual(spanish_checks.GerundAdjectives(heads, verbs), [
            ("construyendo", "construir"), ("desconcertanda", "desconcertar"), ("desconcertando", "desconcertar"),
            ("permaneciendo", "permanecer")])

    def test_bogus_form_cross_references(self):
        refs = {"harénes": "harén", "exámenes": "examen", "amadoa": "amado", "examenes": "examen"}
        made = {"examen": {"examen", "examenes"}, "harén": {"harén", "harenes"}, "amado": {"amado", "amada"}}
        self.assertEqual(spanish_checks.BogusForms(refs, made, self.Judge()), [("amadoa", "amado"),
                                                                                 ("harénes", "harén")])
        self.assertEqual(spanish_checks.BogusForms(refs, made, self.Judge(), {"amadoa"}), [("harénes", "harén")])

    def test_allowed_list_names_a_bad_line(self):
        f = tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8")
        f.write("# comment\nbleda\tstandard word\nrímel\n")
        f.close()
        self.addCleanup(os.unlink, f.name)
        with self.assertRaisesRegex(spanish_checks.AllowedError, ":3: want word<TAB>reason"):
            spanish_checks.ReadAllowed(f.name)


class GenderTest(unittest.TestCase):
    # The analyser's genders and the generators of the fixture.
    ANALYSES = {"pilar": [("pilar", ["n", "m", "sg"])], "abuelo": [("abuelo", ["n", "m", "sg"])],
                "abuela": [("abuelo", ["n", "f", "sg"])], "cometa": [("cometa", ["n", "m", "sg"])],
                "ánfora": [("ánfora", ["n", "m", "sg"])], "reina": [("rey", ["n", "f", "sg"])],
                "amigo": [("amigo", ["n", "m", "sg"])], "amiga": [("amigo", ["n", "f", "sg"])]}
    GEN = {("abuelo", "n"): [(("m", "sg"), "abuelo"), (("f", "sg"), "abuela")],
           ("amigo", "n"): [(("m", "sg"), "amigo"), (("f", "sg"), "amiga")],
           ("cometa", "n"): [(("m", "sg"), "cometa"), (("f", "sg"), "cometa")]}

    def Records(self):
        en = [{"text": "pillar", "word": "pillar", "parts": [("noun", ["pilar \\if\\r, columna \\if\\r"])]},
              {"text": "grandmother", "word": "grandmother", "parts": [("noun", ["\\i(family)\\r abuelo \\if\\r"])]},
              {"text": "kite", "word": "kite", "parts": [("noun", ["cometa \\if\\r"])]},
              {"text": "amphora", "word": "amphora", "parts": [("noun", ["ánfora \\if\\r"])]},
              {"text": "friend", "word": "friend", "parts": [("noun", ["amigo \\im/f\\r"])]},
              {"text": "queen", "word": "queen", "curated": True, "parts": [("noun", ["reina \\im\\r"])]}]
        es = [{"text": "abuelo{92}", "word": "abuelo", "parts": [("noun, m", ["grandfather"]),
                                                                 ("noun, f", ["grandmother"])]},
              {"text": "pilar{91}", "word": "pilar", "parts": [("noun, f", ["pillar"])]},
              {"text": "amigo{92}", "word": "amigo", "display": "amigo, -a", "parts": [("noun, m/f", ["friend"])]}]
        return en, es

    def test_agreement(self):
        cases = [("m", {"m"}, True), ("f", {"m"}, False), ("f", {"mf"}, True), ("m/f", {"mf"}, True),
                 ("m/f", {"m"}, False), ("m/f", {"m", "f"}, True), ("fpl", {"f"}, True), ("mpl", {"f"}, False)]
        for claimed, known, agrees in cases:
            self.assertEqual(genders.Agrees(claimed, known), agrees, (claimed, known))
        for word, stressed in [("ánfora", True), ("agua", True), ("hacha", True), ("anagrama", False),
                               ("abuela", False)]:
            self.assertEqual(genders.StressedA(word), stressed, word)

    def test_measure_and_mend(self):
        en, es = self.Records()
        result = genders.Run(en, es, [self.GEN], lambda words: {w: self.ANALYSES[w] for w in words
                                                                 if w in self.ANALYSES})
        before, after = result["before"], result["after"]
        # Disagreeing: pilar f and abuelo f twice, amigo m/f (not the
        # headword amigo, -a), cometa f, ánfora f, reina m (curated).
        self.assertEqual(sorted(c.word for c in before.disagree),
                         ["abuelo", "abuelo", "amigo", "cometa", "pilar", "pilar", "reina", "ánfora"])
        self.assertEqual([c.word for c in before.masculineF], ["abuelo"])
        self.assertEqual(en[0]["parts"][0][1], ["pilar \\im\\r, columna \\if\\r"])
        self.assertEqual(en[1]["parts"][0][1], ["\\i(family)\\r abuela \\if\\r"])
        self.assertEqual([p[0] for p in es[0]["parts"]], ["noun, m", "noun, f (abuela)"])
        self.assertEqual(es[1]["parts"][0][0], "noun, m")
        self.assertEqual(en[4]["parts"][0][1], ["amigo \\im\\r, amiga \\if\\r"])
        # la cometa (the generator has it) and el ánfora stay; the curated reina m is only measured.
        self.assertEqual(en[2]["parts"][0][1], ["cometa \\if\\r"])
        self.assertEqual(en[3]["parts"][0][1], ["ánfora \\if\\r"])
        self.assertEqual(en[5]["parts"][0][1], ["reina \\im\\r"])
        self.assertEqual(sorted(c.word for c in after.disagree), ["cometa", "reina", "ánfora"])
        self.assertEqual(after.masculineF, [])

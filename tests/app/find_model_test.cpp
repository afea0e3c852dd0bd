// The Find window's rows: the layout of the engine's answers under their
// headings (tables of results and rows), the walk to a selectable row, and
// what the engine is asked for each kind of typed text, over a small
// dictionary compiled here.
#include "app/find_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

using Kind = FindRow::Kind;
using Mode = FindResults::Mode;

// A row as "H:text" (heading), "N:text" (note) or "word:text" (headword;
// "W:text" without the word numbers).
std::vector<std::string> Described(const std::vector<FindRow>& rows, bool numbers = true) {
  std::vector<std::string> out;
  for (const FindRow& row : rows) {
    std::string described = row.kind == Kind::kHeading ? "H"
                            : row.kind == Kind::kNote  ? "N"
                            : numbers                  ? std::to_string(row.word)
                                                       : "W";
    described += ':';
    described += CodePageToUtf8(row.text, CodePage::kOem);
    out.push_back(described);
  }
  return out;
}

TEST(FindRows, LayOutEachKindOfResultUnderItsHeadings) {
  const std::vector<FoundWord> two = {{3, "till", ""}, {7, "until", ""}};
  const std::vector<FoundWord> withForm = {{5, "estar", "estuve"}};
  const struct {
    const char* name;
    FindResults results;
    std::vector<std::string> rows;
  } cases[] = {
      {"nothing typed", {Mode::kNothing, two, false, two, false}, {}},
      {"index being built", {Mode::kPreparing, {}, false, {}, false}, {"N:Preparing the search..."}},
      {"suggestions and translations",
       {Mode::kSuggestions, two, false, {{9, "hasta", ""}}, false},
       {"H:Spelled like it", "3:till", "7:until", "H:In the translations", "9:hasta"}},
      {"a suggestion standing for another form",
       {Mode::kSuggestions, withForm, false, {}, false},
       {"H:Spelled like it", "5:estar (estuve)", "H:In the translations", "N:In no translation"}},
      {"no suggestion, more translations than shown",
       {Mode::kSuggestions, {}, false, two, true},
       {"H:Spelled like it", "N:No similar word", "H:In the translations", "3:till", "7:until",
        "N:More: type more words"}},
      {"pattern matches, no translation section",
       {Mode::kPattern, two, false, withForm, false},
       {"H:Matching the pattern", "3:till", "7:until"}},
      {"more pattern matches than shown",
       {Mode::kPattern, two, true, {}, false},
       {"H:Matching the pattern", "3:till", "7:until", "N:More match: type more letters"}},
      {"a pattern matching nothing",
       {Mode::kPattern, {}, false, {}, false},
       {"H:Matching the pattern", "N:No headword matches"}},
      {"a real word: its translations first",
       {Mode::kSuggestions, two, false, {{9, "hasta", ""}}, true, true},
       {"H:In the translations", "9:hasta", "N:More: type more words", "H:Spelled like it", "3:till",
        "7:until"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Described(FindRows(c.results)), c.rows);
  }
}

TEST(FindRows, SelectionSkipsHeadingsAndNotesInTheDirectionOfTheMove) {
  // H 1 2 N H 3 N: rows 1, 2 and 5 are headwords.
  const std::vector<FindRow> rows = {
      {Kind::kHeading, -1, "a"}, {Kind::kHeadword, 1, "b"}, {Kind::kHeadword, 2, "c"}, {Kind::kNote, -1, "d"},
      {Kind::kHeading, -1, "e"}, {Kind::kHeadword, 3, "f"}, {Kind::kNote, -1, "g"},
  };
  const struct {
    int wanted, step, row;
  } cases[] = {
      {0, 1, 1},    // the first heading: down to the first headword
      {0, -1, 1},   // nothing above: the other way
      {2, 1, 2},    // a headword stays
      {3, 1, 5},    // note and heading passed going down
      {4, -1, 2},   // and going up
      {6, 1, 5},    // the last note: back up
      {-5, 1, 1},   // clamped to the rows
      {99, -1, 5},  //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wanted << " step " << c.step);
    EXPECT_EQ(SelectableRow(rows, c.wanted, c.step), c.row);
  }
  EXPECT_EQ(SelectableRow({}, 0, 1), -1);
  EXPECT_EQ(SelectableRow({{Kind::kNote, -1, kPreparingNote}}, 0, 1), -1);
}

// English headwords with Spanish translations.
const char* const kSource[] = {
    "cat{N}\t\\bcat\\r gato \\im\\r\t10",     "catalog{N}\t\\bcatalog\\r catálogo \\im\\r\t50",
    "city{N}\t\\bcity\\r ciudad \\if\\r\t20", "give{give,gives,gave,giving,given}\t\\bgive\\r dar\t5",
    "house{N}\t\\bhouse\\r casa \\if\\r\t15", "home{N}\t\\bhome\\r\\n1. hogar \\im\\r\\n2. casa \\if\\r\t3",
};

// The other direction, for the words of the other language.
const char* const kSpanishSource[] = {"casa{90}\t\\bcasa\\r house", "tener{69}\t\\btener\\r to have"};

template <size_t N>
void Compile(const char* const (&source)[N], const std::string& path, const Language& language) {
  std::vector<WriterEntry> entries;
  for (const char* line : source) {
    WriterEntry e;
    bool skip = false;
    std::string error;
    ASSERT_TRUE(ParseSourceLine(line, &e, &skip, &error)) << error;
    entries.push_back(e);
  }
  std::string error;
  ASSERT_TRUE(WriteDictionary(
      path, language, entries,
      [&language](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, language, f); },
      nullptr, &error))
      << error;
}

class FindFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Compile(kSource, Path(), kEnglishLanguage);
    Compile(kSpanishSource, SpanishPath(), kSpanishLanguage);
  }
  void SetUp() override {
    ASSERT_TRUE(english_.Open(Path().c_str()));
    ASSERT_TRUE(spanish_.Open(SpanishPath().c_str()));
  }
  // In the test framework's temporary folder, never the working one.
  static std::string Path() { return testing::TempDir() + "find-model-ENGLSPAN.DIC"; }
  static std::string SpanishPath() { return testing::TempDir() + "find-model-SPANENGL.DIC"; }

  std::vector<std::string> RowsFor(const char* typedUtf8, bool indexReady = true,
                                   bool withOther = false) const {
    // The texts say which headword a row is.
    return Described(FindRows(FindFor(english_, TypedUtf8ToOem(typedUtf8).c_str(), indexReady,
                                      withOther ? &spanish_ : nullptr)),
                     false);
  }

  Dictionary english_{kEnglishLanguage};
  Dictionary spanish_{kSpanishLanguage};
};

TEST_F(FindFixture, EachKindOfTextAsksTheEngineForItsRows) {
  const struct {
    const char* typed;
    bool indexReady;
    std::vector<std::string> rows;
  } cases[] = {
      {"", true, {}},
      {"  12 ", true, {}},
      // A plain word waits for the index; a pattern needs none.
      {"citty", false, {"N:Preparing the search..."}},
      {"CAT*", false, {"H:Matching the pattern", "W:cat", "W:catalog"}},
      {"c?t?", true, {"H:Matching the pattern", "W:city"}},
      {"x*q", true, {"H:Matching the pattern", "N:No headword matches"}},
      // A misspelled irregular form lands on its verb, shown with the form.
      {"gived", true, {"H:Spelled like it", "W:give (gave)", "H:In the translations", "N:In no translation"}},
      // Translations: the first sense before the second, though home is the
      // more frequent.
      {"casa",
       true,
       {"H:Spelled like it", "N:No similar word", "H:In the translations", "W:house", "W:home"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(RowsFor(c.typed, c.indexReady), c.rows);
  }
}

TEST_F(FindFixture, ARealWordOfEitherLanguageHasItsTranslationsFirst) {
  const struct {
    const char* typed;
    std::vector<std::string> rows;
  } cases[] = {
      // A Spanish word in the English dictionary: the headwords it translates.
      {"casa", {"H:In the translations", "W:house", "W:home", "H:Spelled like it", "N:No similar word"}},
      // A word of neither: spellings like it first.
      {"citty", {"H:Spelled like it", "W:city", "W:cat", "H:In the translations", "N:In no translation"}},
      // A real word found in no translation keeps the spellings first.
      {"cat", {"H:Spelled like it", "W:cat", "H:In the translations", "N:In no translation"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(RowsFor(c.typed, true, true), c.rows);
  }
  // Without the other dictionary casa is no word: the spellings stay first.
  EXPECT_EQ(RowsFor("casa", true, false).front(), "H:Spelled like it");
}

}  // namespace
}  // namespace glossa

// The class fit picks the class whose forms agree with a verb's reference
// table, judges cells without a table by the verb's word list, and prefers
// the simplest of equally good classes.
#include "tools/morphbatch/spanish_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace glossa {
namespace {

// Reference cells for an infinitive taken from the engine's own forms under
// a class, so the test states which class made the table.
std::vector<ReferenceCell> TableOf(const std::string& infinitive, int verbClass) {
  std::vector<ReferenceCell> cells;
  for (const std::string& form : SpanishRecognisedForms(infinitive, verbClass))
    cells.push_back(ReferenceCell{{form}, false, false});
  return cells;
}

TEST(ParseReferenceCell, ReadsFormsAndMarks) {
  const struct {
    const char* text;
    std::vector<std::string> accepted;
    bool judged;
    bool open;
  } cases[] = {
      {"muestro", {"muestro"}, false, false},
      {"hablara|hablase", {"hablara", "hablase"}, false, false},
      {"muestramos|*", {"muestramos"}, true, false},
      {"", {}, true, false},
      {"?", {}, false, true},
  };
  for (const auto& c : cases) {
    const ReferenceCell cell = ParseReferenceCell(c.text);
    EXPECT_EQ(cell.accepted, c.accepted) << c.text;
    EXPECT_EQ(cell.judged, c.judged) << c.text;
    EXPECT_EQ(cell.open, c.open) << c.text;
  }
}

TEST(FitSpanishClass, FindsTheClassThatMadeTheTable) {
  const struct {
    const char* infinitive;
    int verbClass;
  } cases[] = {{"hablar", 1}, {"mostrar", 19}, {"pensar", 25}, {"tener", 69}, {"hacer", 40}, {"ir", 41}};
  for (const auto& c : cases) {
    const FitResult fit = FitSpanishClass(c.infinitive, TableOf(c.infinitive, c.verbClass), {});
    EXPECT_EQ(fit.bestScore, kSpanishRecognisedForms) << c.infinitive;
    ASSERT_FALSE(fit.bestClasses.empty());
    // Classes that make the same forms tie; the simplest comes first, and
    // the class that made the table is among them.
    bool found = false;
    for (int k : fit.bestClasses) found |= k == c.verbClass;
    EXPECT_TRUE(found) << c.infinitive;
    EXPECT_LE(ClassRuleRows(fit.bestClasses.front()), ClassRuleRows(c.verbClass)) << c.infinitive;
  }
  // A regular verb: class 01, which has no rules, leads.
  EXPECT_EQ(FitSpanishClass("hablar", TableOf("hablar", 1), {}).bestClasses.front(), 1);
}

TEST(FitSpanishClass, AWrongTableCellIsOutvotedByTheJudge) {
  // The table says "muestramos" for nosotros; the word list knows only
  // "mostramos". With the judge allowed in that cell, class 19 agrees fully.
  std::vector<ReferenceCell> cells = TableOf("mostrar", 19);
  cells[3] = ParseReferenceCell("muestramos|*");
  const std::unordered_set<std::string> judge = {"mostramos"};
  const FitResult fit = FitSpanishClass("mostrar", cells, judge);
  EXPECT_EQ(fit.bestScore, kSpanishRecognisedForms);
  EXPECT_EQ(FitSpanishClass("mostrar", cells, {}).bestScore, kSpanishRecognisedForms - 1);
}

TEST(FitSpanishClass, CellsWithoutReferenceDoNotDecide) {
  std::vector<ReferenceCell> cells(kSpanishRecognisedForms, ParseReferenceCell("?"));
  const FitResult fit = FitSpanishClass("hablar", cells, {});
  EXPECT_EQ(fit.bestScore, kSpanishRecognisedForms);
  EXPECT_EQ(fit.bestClasses.front(), 1);
}

}  // namespace
}  // namespace glossa

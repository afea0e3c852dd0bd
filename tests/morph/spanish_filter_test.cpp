// The Spanish form check makes only the forms a typed word could be
// (judged by their first and last letters) and must answer as making every
// form does. Its filter can only skip forms, so the faults it can have are
// forms no longer found: every form of verbs of every class is looked for,
// on stems that meet the class rules' letters, end in c or l (which join a
// following h or l), carry accents or ü, or end the infinitives the
// irregular lists know; and words near the forms are held to the answer of
// SpanishFormMatchesMakingEveryForm.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dict/collation.h"
#include "morph/recognize.h"
#include "tests/morph/spanish_text.h"

namespace glossa {
namespace {

std::string CollatedSpanish(std::string oem) {
  CollateSpanish(oem.data());
  return oem.c_str();
}

// Every form the recognition accepts for a headword text (OEM): the forms by
// number, then the participle agreements, the pronominal forms and the forms
// with one pronoun attached, and those with a second one.
std::vector<std::string> AcceptedSpanishForms(const std::string& headwordText) {
  std::vector<std::string> forms;
  char form[kFormSize];
  for (int k = 0; k < SpanishFormCount(headwordText.c_str()); ++k) {
    SpanishFormAt(k, headwordText.c_str(), form);
    forms.emplace_back(form);
  }
  SpanishDerivedForms(
      headwordText.c_str(),
      [](const char* f, void* out) { static_cast<std::vector<std::string>*>(out)->emplace_back(f); }, &forms);
  return forms;
}

// Verb texts of one class: generic stems before -ar, -er, -ir, with and
// without se, and infinitives of the irregular lists and their compounds.
std::vector<std::string> VerbsOfClass(int conjugationClass) {
  static const char* const kStems[] = {"",     "pens", "conduc",  "segu",    "desl",
                                       "llam", "ch",   "env\xA1", "averigu", "delinqu"};
  static const char* const kInfinitives[] = {
      "morir",  "volver", "resolver", "abrir",  "cubrir",   "escribir", "fre\xA1r",   "imprimir",
      "romper", "hacer",  "deshacer", "decir",  "predecir", "tener",    "detener",    "poner",
      "salir",  "valer",  "venir",    "haber",  "ser",      "ir",       "satisfacer", "ver",
      "prever", "dar",    "estar",    "saber",  "caber",    "re\xA1r",  "o\xA1r",     "huir",
      "leer",   "traer",  "querer",   "seguir", "elegir"};
  char code[8];
  std::snprintf(code, sizeof code, "{%02d}", conjugationClass);
  std::vector<std::string> verbs;
  for (const char* stem : kStems) {
    for (const char* ending : {"ar", "er", "ir"}) {
      verbs.push_back(std::string(stem) + ending + code);
      verbs.push_back(std::string(stem) + ending + "se" + code);
    }
  }
  for (const char* infinitive : kInfinitives) verbs.push_back(std::string(infinitive) + code);
  return verbs;
}

// Words one edit away from a form, most of them no form at all: a letter
// more or less at the end, a second pronoun.
std::vector<std::string> NearForms(const std::string& collatedForm) {
  std::vector<std::string> near = {collatedForm + CollatedSpanish("s"), collatedForm + CollatedSpanish("lo"),
                                   collatedForm + CollatedSpanish("me")};
  if (collatedForm.size() > 1) near.push_back(collatedForm.substr(0, collatedForm.size() - 1));
  return near;
}

class SpanishFormFilter : public ::testing::TestWithParam<int> {};

TEST_P(SpanishFormFilter, EveryFormOfEveryVerbIsFound) {
  int checked = 0;
  std::vector<std::string> missed;
  for (const std::string& verb : VerbsOfClass(GetParam())) {
    for (const std::string& form : AcceptedSpanishForms(verb)) {
      const std::string typed = CollatedSpanish(form);
      if (typed.empty()) continue;
      ++checked;
      if (SpanishFormMatches(typed.c_str(), verb.c_str()) != 1)
        missed.push_back(Utf8(verb) + " / " + Utf8(form));
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_TRUE(missed.empty()) << missed.size() << " forms not found, the first: " << missed.front();
}

TEST_P(SpanishFormFilter, NearWordsGetTheAnswerOfEveryForm) {
  const std::vector<std::string> verbs = VerbsOfClass(GetParam());
  std::vector<std::string> wrong;
  // One verb in sixteen: the reference makes every form for each word.
  for (size_t v = 0; v < verbs.size(); v += 16) {
    const char* verb = verbs[v].c_str();
    for (const std::string& form : AcceptedSpanishForms(verb)) {
      for (const std::string& typed : NearForms(CollatedSpanish(form))) {
        const int fast = SpanishFormMatches(typed.c_str(), verb);
        if (fast != SpanishFormMatchesMakingEveryForm(typed.c_str(), verb))
          wrong.push_back(Utf8(verbs[v]) + " / " + Utf8(form) + " -> " + std::to_string(fast));
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " answers differ, the first: " << wrong.front();
}

INSTANTIATE_TEST_SUITE_P(Classes, SpanishFormFilter, ::testing::Range(1, 81));

TEST(SpanishFormFilterWords, NounsAdjectivesAndPlainWords) {
  const char* const kWords[] = {
      "luz{91}", "pa\xA1s{91}", "canci\xA2n{91}", "ingl\x82s{93}", "bueno{92}", "espa\xA4ol{93}", "libro{90}",
      "a{90}",   "{90}",        "crisis{91}",     "l\xA0piz{91}",  "ch{92}",    "calle",          "el",
      "",        "a{99}"};
  for (const char* word : kWords) {
    for (const std::string& form : AcceptedSpanishForms(word)) {
      const std::string typed = CollatedSpanish(form);
      if (!typed.empty()) {
        EXPECT_EQ(SpanishFormMatches(typed.c_str(), word), 1) << Utf8(word) << " / " << Utf8(form);
      }
      for (const std::string& near : NearForms(typed)) {
        EXPECT_EQ(SpanishFormMatches(near.c_str(), word),
                  SpanishFormMatchesMakingEveryForm(near.c_str(), word))
            << Utf8(word) << " / " << Utf8(near);
      }
    }
    EXPECT_EQ(SpanishFormMatches("", word), SpanishFormMatchesMakingEveryForm("", word)) << Utf8(word);
  }
}

}  // namespace
}  // namespace glossa

// Cost of confirming one candidate headword of an inflected-form search: a
// Spanish verb makes the few of its forms the typed word could be (against
// making all 61 and more), an English headword its form list.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "dict/codepage.h"
#include "dict/collation.h"
#include "morph/recognize.h"
#include "morph/spanish.h"

namespace {

struct Candidate {
  const char* typed;  // the word as typed
  const char* headword;
};

// A typed word that no form matches makes the matcher try every form.
constexpr Candidate kSpanish[] = {
    {"xyzzy", "hablar{01}"},      // regular verb, all 61 forms
    {"xyzzy", "tener{69}"},       // many class rules per form
    {"xyzzy", "hacer{40}"},       //
    {"hablo", "hablar{01}"},      // found last: the yo Present
    {"hablar", "hablar{01}"},     // found first: the infinitive
    {"xyzzy", "espa\xA4ol{93}"},  // adjective, four forms
};

constexpr Candidate kEnglish[] = {
    {"xyzzy", "walk{V}{N}"},
    {"went", "go{go, goes, went, going, gone}"},
    {"xyzzy", "child{N}{children}"},
    {"xyzzy", "happy{A}"},
};

void BM_SpanishFormMatches(benchmark::State& state) {
  const Candidate& c = kSpanish[state.range(0)];
  char typed[glossa::kFormSize];
  std::strcpy(typed, c.typed);
  glossa::CollateSpanish(typed);
  for (auto _ : state) benchmark::DoNotOptimize(glossa::SpanishFormMatches(typed, c.headword));
  state.SetLabel(std::string(c.typed) + " / " + glossa::CodePageToUtf8(c.headword, glossa::CodePage::kOem));
}
BENCHMARK(BM_SpanishFormMatches)->DenseRange(0, std::size(kSpanish) - 1);

// The same checks making every form, as the check did before it learned
// which forms a typed word can be.
void BM_SpanishFormMatchesEveryForm(benchmark::State& state) {
  const Candidate& c = kSpanish[state.range(0)];
  char typed[glossa::kFormSize];
  std::strcpy(typed, c.typed);
  glossa::CollateSpanish(typed);
  for (auto _ : state) benchmark::DoNotOptimize(glossa::SpanishFormMatchesMakingEveryForm(typed, c.headword));
  state.SetLabel(std::string(c.typed) + " / " + glossa::CodePageToUtf8(c.headword, glossa::CodePage::kOem));
}
BENCHMARK(BM_SpanishFormMatchesEveryForm)->DenseRange(0, std::size(kSpanish) - 1);

void BM_EnglishFormMatches(benchmark::State& state) {
  const Candidate& c = kEnglish[state.range(0)];
  char typed[glossa::kFormSize];
  std::strcpy(typed, c.typed);
  glossa::CollateEnglish(typed);
  for (auto _ : state) benchmark::DoNotOptimize(glossa::EnglishFormMatches(typed, c.headword));
  state.SetLabel(std::string(c.typed) + " / " + glossa::CodePageToUtf8(c.headword, glossa::CodePage::kOem));
}
BENCHMARK(BM_EnglishFormMatches)->DenseRange(0, std::size(kEnglish) - 1);

// One conjugation, the unit of the Spanish matcher's work.
void BM_ConjugateSpanish(benchmark::State& state) {
  char out[glossa::kVerbFormSize];
  for (auto _ : state) {
    glossa::ConjugateSpanish(glossa::kPreterit, 3, "tener{69}", out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ConjugateSpanish);

}  // namespace

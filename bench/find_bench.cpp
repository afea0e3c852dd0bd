// Finding a word one cannot spell, in the shipped dictionaries: suggestions
// for the held-back misspellings of tests/find/data (median, 99th
// percentile and slowest word as counters, in milliseconds), the index they
// and the search in the translations build on first use, wildcard patterns
// over every headword, and the search in the translations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "find/finder_index.h"
#include "find/fulltext.h"
#include "find/pattern.h"
#include "find/suggest.h"

namespace glossa {
namespace {

bool OpenShipped(Dictionary& dictionary, benchmark::State& state) {
  const std::string path = std::string(GLOSSA_RUN_DIR) + "/" + dictionary.language().fileName;
  if (dictionary.Open(path.c_str())) return true;
  state.SkipWithError("shipped dictionary not built");
  return false;
}

// The typed words (OEM) of the held-back half.
std::vector<std::string> HeldBackWords(const Language& language) {
  std::ifstream in(std::string(GLOSSA_SOURCE_DIR) + "/tests/find/data/misspellings_" + language.code +
                   ".tsv");
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab != std::string::npos && line.size() >= 5 && line.compare(line.size() - 5, 5, "\theld") == 0)
      words.push_back(TypedUtf8ToOem(line.substr(0, tab)));
  }
  return words;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::min(v.size() - 1, k == 0 ? 0 : k - 1)];
}

void Suggestions(benchmark::State& state, const Language& language) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  const std::vector<std::string> words = HeldBackWords(language);
  if (words.empty()) {
    state.SkipWithError("no held-back misspellings");
    return;
  }
  FinderIndex index(dictionary);
  index.lexicon();
  index.FrequencyOrder(0);
  std::vector<double> ms;
  for (auto _ : state) {
    for (const std::string& w : words) {
      const auto start = std::chrono::steady_clock::now();
      std::vector<Suggestion> list = Suggest(index, w.c_str());
      benchmark::DoNotOptimize(list.data());
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["max_ms"] = Percentile(ms, 1.0);
}
BENCHMARK_CAPTURE(Suggestions, English, kEnglishLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suggestions, Spanish, kSpanishLanguage)->Unit(benchmark::kMillisecond);

// The index a first suggestion builds when the dictionary has no matching
// index file beside it (every form of every headword, the regular forms,
// sound keys), and the frequency order and translation words read from
// every entry; then the same parts read from the index file, checked as
// they are read (the counter parts_from_file is 7 when all three came from
// it).
void BuildIndex(benchmark::State& state, const Language& language, FinderIndex::Source source) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  int parts = 0;
  for (auto _ : state) {
    FinderIndex index(dictionary, source);
    benchmark::DoNotOptimize(index.lexicon().size());
    benchmark::DoNotOptimize(index.translations().runs.size());
    benchmark::DoNotOptimize(index.FrequencyOrder(0));
    parts = index.partsFromFile();
  }
  state.counters["parts_from_file"] = parts;
}
BENCHMARK_CAPTURE(BuildIndex, English, kEnglishLanguage, FinderIndex::Source::kBuild)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BuildIndex, Spanish, kSpanishLanguage, FinderIndex::Source::kBuild)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BuildIndex, English_from_file, kEnglishLanguage, FinderIndex::Source::kFileOrBuild)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildIndex, Spanish_from_file, kSpanishLanguage, FinderIndex::Source::kFileOrBuild)
    ->Unit(benchmark::kMillisecond);

// One pattern over the whole dictionary (each pattern matches past the
// bound of the list or the scan reads every headword).
void Pattern(benchmark::State& state, const Language& language, const char* patternUtf8) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  const std::string pattern = TypedUtf8ToOem(patternUtf8);
  for (auto _ : state) benchmark::DoNotOptimize(FindPatternMatches(dictionary, pattern.c_str()).words.size());
}
BENCHMARK_CAPTURE(Pattern, English_ends_ight, kEnglishLanguage, "*ight")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pattern, English_rare, kEnglishLanguage, "q?i*z")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pattern, Spanish_ends_cion, kSpanishLanguage, "*ción")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pattern, Spanish_rare, kSpanishLanguage, "x?l*")->Unit(benchmark::kMillisecond);

// A search in the translations of the whole dictionary, with the words of
// its entries already read.
void Translations(benchmark::State& state, const Language& language, const char* textUtf8) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  FinderIndex index(dictionary);
  index.translations();
  const std::string text = TypedUtf8ToOem(textUtf8);
  for (auto _ : state) benchmark::DoNotOptimize(SearchTranslations(index, text.c_str()).matches.size());
}
BENCHMARK_CAPTURE(Translations, English_poder, kEnglishLanguage, "poder")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Translations, English_de, kEnglishLanguage, "de")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Translations, Spanish_be_able_to, kSpanishLanguage, "be able to")
    ->Unit(benchmark::kMillisecond);

// The same for the first search in a dictionary: the index made (read from
// the index file beside the shipped dictionary) and searched.
void FirstTranslationSearch(benchmark::State& state, const Language& language, const char* textUtf8) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  const std::string text = TypedUtf8ToOem(textUtf8);
  for (auto _ : state) {
    FinderIndex index(dictionary);
    benchmark::DoNotOptimize(SearchTranslations(index, text.c_str()).matches.size());
  }
}
BENCHMARK_CAPTURE(FirstTranslationSearch, English_poder, kEnglishLanguage, "poder")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstTranslationSearch, Spanish_house, kSpanishLanguage, "house")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossa

// Compiling a large dictionary, and looking words up in the shipped ones.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/formsearch.h"
#include "dict/headword_forms.h"
#include "dict/language.h"
#include "dict/writer.h"

namespace glossa {
namespace {

// 50,000 records shaped like real ones: nouns, regular and irregular verbs,
// adjectives, entries of a few hundred bytes.
std::vector<WriterEntry> GeneratedSource(int count) {
  static const char* const kCodes[] = {
      "{N}", "{V}", "{V}{N}", "{A}", "{1}", "{2}", "{x, xs, xed, xing, xen}"};
  std::vector<WriterEntry> entries;
  unsigned seed = 12345;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int len = 4 + i % 9; len > 0; --len) {
      seed = seed * 1103515245 + 12345;
      word += static_cast<char>('a' + (seed >> 16) % 26);
    }
    entries.push_back({word + kCodes[i % 7], "\x01" + word + "\x05 \x03(n)\x05 " + std::string(200, 'e')});
  }
  return entries;
}

void BM_CompileEnglish50k(benchmark::State& state) {
  const std::vector<WriterEntry> source = GeneratedSource(50000);
  for (auto _ : state) {
    std::string error;
    WriteReport report;
    const bool ok = WriteDictionary(
        "/tmp/glossa-bench.dic", kLanguageEnglish, source,
        [](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, kLanguageEnglish, f); },
        &report, &error);
    if (!ok) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_CompileEnglish50k)->Unit(benchmark::kMillisecond);

void BM_CompileSpanishVerbs50k(benchmark::State& state) {
  std::vector<WriterEntry> source = GeneratedSource(50000);
  for (size_t i = 0; i < source.size(); ++i) {
    std::string& t = source[i].headwordText;
    t = t.substr(0, t.find('{')) + "ar{" + std::to_string(10 + i % 70) + "}";
  }
  for (auto _ : state) {
    std::string error;
    WriteReport report;
    const bool ok = WriteDictionary(
        "/tmp/glossa-bench.dic", kLanguageSpanish, source,
        [](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, kLanguageSpanish, f); },
        &report, &error);
    if (!ok) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_CompileSpanishVerbs50k)->Unit(benchmark::kMillisecond);

// One full lookup as the Lookup command does it, in a shipped dictionary.
void Lookup(benchmark::State& state, int language, const char* file, std::vector<std::string> words) {
  CloseDictionary();
  SetDictionaryLanguage(language);
  if (!OpenDictionary((std::string(GLOSSA_RUN_DIR) + "/" + file).c_str())) {
    state.SkipWithError("shipped dictionary not built");
    return;
  }
  for (std::string& w : words) CollateForLanguage(w.data());
  for (auto _ : state) {
    for (const std::string& w : words) {
      for (int32_t r = FirstMatchingFormRecord(w.c_str()); r >= 0; r = NextMatchingFormRecord(r, w.c_str())) {
        benchmark::DoNotOptimize(r);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
  CloseDictionary();
}
void BM_LookupEnglish(benchmark::State& state) {
  Lookup(state, kLanguageEnglish, "ENGLSPAN.DIC",
         {"went", "cities", "children", "bigger", "the", "take", "running"});
}
void BM_LookupSpanish(benchmark::State& state) {
  Lookup(state, kLanguageSpanish, "SPANENGL.DIC",
         {"tuvieron", "buenas", "luces", "pruebo", "casa", "hablamos", "estaba", "con"});
}
BENCHMARK(BM_LookupEnglish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupSpanish)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glossa

// Our lookup against its floor, in one run: every form of every headword of
// a shipped dictionary collated and held sorted in a vector, and
// std::lower_bound over it to the run of the typed word's collation string
// (the least a lookup by collation string can do), against MatchingWords,
// the lookup the program and the tool make, on the held-out words of
// data/heldout/. The floor collates the word into a buffer and bisects;
// ours also finds the headwords' texts and checks each candidate against
// the morphology. Both time each word in turn, round after round, and the
// median and 99th percentile of each are compared:
//
//     build/native/bin/lookup_floor [ROUNDS]
//
// prints the figures, the ratios and a "target ... met / NOT met" line per
// language (median at most 2x the floor's, 99th percentile at most 5x), and
// the held-out words of our slowest lookups with the records of their
// prefix's run, the candidates a lookup checks one by one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/heldout_words.h"
#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "search/formsearch.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

double At(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// Records of the form index under the word's prefix: the candidates.
int32_t RunLength(const Dictionary& dictionary, const std::string& collated) {
  int32_t n = 0;
  for (int32_t r = FindFirstFormRecord(dictionary, collated.c_str()); r >= 0; ++r, ++n) {
    if (CheckFormRecord(dictionary, r, collated.c_str()) == 2) break;
  }
  return n;
}

bool Measure(const Language& language, int rounds) {
  Dictionary dictionary(language);
  const std::string path = std::string(GLOSSA_RUN_DIR) + "/" + language.fileName;
  if (!dictionary.Open(path.c_str())) {
    std::fprintf(stderr, "lookup_floor: %s: %s\n", path.c_str(), dictionary.openError().c_str());
    return false;
  }
  // The floor's table: every accepted form, collated, with its word.
  std::vector<std::pair<std::string, int32_t>> forms;
  std::vector<std::string> list;
  char text[kHeadwordBlockSize];
  for (int32_t n = 0; n < dictionary.WordCount(); ++n) {
    dictionary.ReadHeadwordText(n, text);
    list.clear();
    AcceptedForms(text, language, list);
    for (const std::string& f : list) forms.emplace_back(Collated(dictionary, f), n);
  }
  std::sort(forms.begin(), forms.end());
  const std::vector<std::string> words = HeldOutWords(language);
  if (words.empty()) return false;

  using Clock = std::chrono::steady_clock;
  std::vector<double> ours, floor;
  std::vector<std::vector<double>> perWord(words.size());
  size_t sink = 0;
  char key[kHeadwordBlockSize];
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      auto start = Clock::now();
      sink += MatchingWords(dictionary, w.c_str(), Collated(dictionary, w).c_str()).size();
      const double a = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
      start = Clock::now();
      std::memcpy(key, w.c_str(), w.size() + 1);
      dictionary.Collate(key);
      const std::string_view k(key);
      for (auto p = std::lower_bound(forms.begin(), forms.end(), k,
                                     [](const auto&f, std::string_view s) { return f.first < s; });
           p != forms.end() && p->first == k; ++p)
        sink += static_cast<size_t>(p->second);
      const double b = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
      ours.push_back(a);
      floor.push_back(b);
      perWord[i].push_back(a);
    }
  }
  const double om = At(ours, 0.5), op = At(ours, 0.99), fm = At(floor, 0.5), fp = At(floor, 0.99);
  std::printf(
      "%s: %zu forms, %zu words x %d rounds; ours median %.3f us p99 %.3f us; floor median %.3f us "
      "p99 %.3f us; ratios %.2fx / %.2fx\n",
      language.code, forms.size(), words.size(), rounds, om / 1e3, op / 1e3, fm / 1e3, fp / 1e3, om / fm,
      op / fp);
  const bool met = om <= 2 * fm && op <= 5 * fp;
  std::printf("target %s median <= 2x and p99 <= 5x the floor's: %s\n", language.code,
              met ? "met" : "NOT met");
  std::vector<std::pair<double, size_t>> slowest;
  for (size_t i = 0; i < words.size(); ++i) slowest.emplace_back(At(perWord[i], 0.5), i);
  std::sort(slowest.rbegin(), slowest.rend());
  std::printf("%s slowest:", language.code);
  for (size_t k = 0; k < std::min<size_t>(8, slowest.size()); ++k) {
    const std::string& w = words[slowest[k].second];
    std::printf(" %s %.1f us (%d candidates);", CodePageToUtf8(w, CodePage::kOem).c_str(),
                slowest[k].first / 1e3, RunLength(dictionary, Collated(dictionary, w)));
  }
  std::printf("\n");
  return sink > 0;
}

}  // namespace
}  // namespace glossa

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const bool ok =
      glossa::Measure(glossa::kEnglishLanguage, rounds) & glossa::Measure(glossa::kSpanishLanguage, rounds);
  return ok ? 0 : 1;
}

#include "find/fulltext.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace glossa {

TranslationMatches SearchTranslations(FinderIndex& index, const char* textOem, int max) {
  TranslationMatches result;
  if (textOem == nullptr || !index.ok()) return result;
  max = std::max(max, 1);
  const std::string needle = CollatedWords(textOem, OtherLanguage(index.language()));
  if (needle.empty()) return result;
  const TranslationText& tt = index.translations();
  const std::string_view text = tt.text;

  // The best place of each headword: (example, sense, alternative).
  struct Hit {
    int32_t word;
    int example, sense, alternative;
  };
  std::vector<Hit> hits;
  std::vector<int32_t> slot(static_cast<size_t>(index.reader().WordCount()), -1);
  for (size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
    const size_t end = at + needle.size();
    const bool wholeWords = (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') &&
                            (end == text.size() || text[end] == ' ' || text[end] == '\n');
    if (!wholeWords) continue;
    auto run =
        std::upper_bound(tt.runs.begin(), tt.runs.end(), at,
                         [](size_t offset, const TranslationText::Run& r) { return offset < r.offset; });
    if (run == tt.runs.begin()) continue;
    --run;
    if (run->word < 0 || static_cast<size_t>(run->word) >= slot.size()) continue;
    const Hit hit{run->word, run->example, run->sense, run->alternative};
    int32_t& s = slot[run->word];
    if (s < 0) {
      s = static_cast<int32_t>(hits.size());
      hits.push_back(hit);
    } else if (std::tie(hit.example, hit.sense, hit.alternative) <
               std::tie(hits[s].example, hits[s].sense, hits[s].alternative)) {
      hits[s] = hit;
    }
  }

  std::vector<std::tuple<int, int, int, int32_t, int32_t>> order;
  order.reserve(hits.size());
  for (const Hit& h : hits)
    order.emplace_back(h.example, h.sense, h.alternative, index.FrequencyOrder(h.word), h.word);
  std::sort(order.begin(), order.end());
  for (const auto& [example, sense, alternative, frequency, word] : order) {
    if (static_cast<int>(result.matches.size()) == max) {
      result.more = true;
      break;
    }
    result.matches.push_back({word, sense, example != 0});
  }
  return result;
}

TranslationMatches SearchTranslations(const Dictionary& dictionary, const char* textOem, int max) {
  std::lock_guard<std::mutex> lock(FinderIndexMutex());
  return SearchTranslations(FinderIndexFor(dictionary), textOem, max);
}

}  // namespace glossa

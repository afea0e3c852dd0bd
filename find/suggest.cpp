#include "find/suggest.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "dict/headword.h"
#include "find/edit_rows.h"
#include "search/formsearch.h"

namespace glossa {
namespace {

// A regular form on an irregular word costs a little, so that a real word
// spelled exactly as typed still comes first.
constexpr int kRegularisedCost = 30;
// Form searches one call may make: enough for every candidate that can reach
// the list, a bound on the time the rest could take.
constexpr int kMaxFormSearches = 400;
// Words of one sound key looked at, for the same reason.
constexpr size_t kMaxSoundMatches = 4000;

// The most a candidate may cost: one change in a short word, two in a
// longer one, a little more in a long one.
int CostBound(size_t letters) {
  if (letters <= 2) return 100;
  if (letters <= 4) return 150;
  if (letters <= 7) return 200;
  return 250;
}

struct Candidate {
  int32_t spelling;
  int cost;
  bool regularised;
};

// The first spelling after `from` that does not begin with prefix (every
// spelling from `from` on that does is next to it, the list being sorted).
int32_t SkipPrefix(const Lexicon& lx, int32_t from, std::string_view prefix) {
  int32_t lo = from + 1, hi = lx.size();
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (lx.at(mid).substr(0, prefix.size()) == prefix) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Every spelling within `bound` of typed: the sorted list walked as a tree of
// its prefixes, the rows of a shared prefix computed once, and every
// spelling under a prefix that no ending can bring within the bound skipped.
template <typename Visit>
void WalkWithin(const Lexicon& lx, const SpellingRules& rules, std::string_view typed, int bound,
                Visit&& visit) {
  EditRows rows(rules, typed);
  std::string_view current;
  size_t valid = 0;  // rows 1..valid are those of current's first letters
  for (int32_t i = 0; i < lx.size();) {
    const std::string_view s = lx.at(i);
    size_t d = 0;
    const size_t shared = std::min(valid, s.size());
    while (d < shared && s[d] == current[d]) ++d;
    const auto* letters = reinterpret_cast<const unsigned char*>(s.data());
    bool pruned = false;
    while (d < s.size()) {
      ++d;
      rows.Extend(static_cast<int>(d), letters);
      if (rows.Bound(static_cast<int>(d)) > bound) {
        pruned = true;
        break;
      }
    }
    current = s;
    if (pruned) {
      valid = d - 1;
      i = SkipPrefix(lx, i, s.substr(0, d));
      continue;
    }
    valid = s.size();
    const int cost = rows.Final(static_cast<int>(d));
    if (cost <= bound) visit(i, cost);
    ++i;
  }
}

std::vector<Candidate> Candidates(FinderIndex& index, const std::string& typed) {
  const Lexicon& lx = index.lexicon();
  const SpellingRules& rules = index.rules();
  std::vector<Candidate> out;
  WalkWithin(lx, rules, typed, CostBound(typed.size()), [&](int32_t i, int cost) {
    if (lx.kinds[i] & Lexicon::kForm) out.push_back({i, cost, false});
    if (lx.kinds[i] & Lexicon::kRegularised) out.push_back({i, cost + kRegularisedCost, true});
  });
  for (int k = 0; k < rules.soundKeyCount; ++k) {
    const SpellingRules::SoundKey& sound = rules.soundKeys[k];
    const std::string key = sound.key(typed);
    const uint64_t h = SoundKeyHash(k, key);
    for (const uint32_t spelling : index.SoundMatches(h, kMaxSoundMatches)) {
      const std::string_view s = lx.at(static_cast<int32_t>(spelling));
      if (sound.key(s) != key) continue;  // another key of the same hash
      const int edit = WeightedEditCost(rules, typed, s);
      out.push_back(
          {static_cast<int32_t>(spelling), std::min(edit, sound.base + edit * sound.share / 100), false});
    }
  }
  // The cheapest of each spelling and kind, cheapest first.
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.spelling, a.regularised, a.cost) < std::tie(b.spelling, b.regularised, b.cost);
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Candidate& a, const Candidate& b) {
                          return a.spelling == b.spelling && a.regularised == b.regularised;
                        }),
            out.end());
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.cost, a.spelling, a.regularised) < std::tie(b.cost, b.spelling, b.regularised);
  });
  return out;
}

struct Found {
  int32_t word;
  int cost;
  int32_t spelling;  // of the real form the typed word was taken for
};

// The form of a headword spelled `plain`, as the dictionary writes it: the
// headword proper when it is, else the first accepted form that is.
std::string FormSpelled(const Language& language, const char* headwordText, std::string_view plain) {
  const std::string proper(HeadwordProper(headwordText));
  if (PlainSpelling(proper) == plain) return proper;
  struct Search {
    std::string_view plain;
    std::string found;
  } search{plain, {}};
  language.acceptedForms(
      headwordText,
      [](const char* form, void* context) {
        auto* s = static_cast<Search*>(context);
        if (s->found.empty() && PlainSpelling(form) == s->plain) s->found = form;
      },
      &search);
  return search.found.empty() ? std::string(plain) : search.found;
}

}  // namespace

std::vector<std::pair<int32_t, int>> SpellingsWithin(const Lexicon& lexicon, const SpellingRules& rules,
                                                     std::string_view typed, int bound) {
  std::vector<std::pair<int32_t, int>> out;
  if (typed.size() <= static_cast<size_t>(kMaxSuggestedLength))
    WalkWithin(lexicon, rules, typed, bound, [&](int32_t i, int cost) { out.emplace_back(i, cost); });
  return out;
}

std::vector<Suggestion> Suggest(FinderIndex& index, const char* typedOem, int max) {
  max = std::min(max, kMaxSuggestions);
  if (max <= 0 || typedOem == nullptr || !index.ok()) return {};
  const std::string typed = PlainSpelling(typedOem);
  if (typed.empty() || typed.size() > static_cast<size_t>(kMaxSuggestedLength)) return {};
  const Lexicon& lx = index.lexicon();
  const Dictionary& reader = index.reader();
  const Language& language = index.language();

  std::vector<Found> found;
  auto add = [&](int32_t word, int cost, int32_t spelling) {
    for (Found& f : found) {
      if (f.word == word) return;  // already there, at a cost no higher
    }
    found.push_back({word, cost, spelling});
  };
  int searches = 0, limit = -1;
  char collated[EditRows::kMaxDepth + 1];
  for (const Candidate& c : Candidates(index, typed)) {
    if (limit >= 0 && c.cost > limit) break;
    if (++searches > kMaxFormSearches) break;
    const int32_t real = c.regularised ? -1 : c.spelling;
    auto collate = [&](int32_t spelling) {
      const std::string_view s = lx.at(spelling);
      std::memcpy(collated, s.data(), s.size());
      collated[s.size()] = '\0';
      language.collate(collated);
    };
    if (real >= 0) {
      collate(real);
      ForEachMatchingWord(reader, collated, [&](int32_t word, const char*) { add(word, c.cost, real); });
    } else {
      auto row = std::lower_bound(
          lx.regularised.begin(), lx.regularised.end(), static_cast<uint32_t>(c.spelling),
          [](const Lexicon::Regularised& r, uint32_t spelling) { return r.spelling < spelling; });
      for (; row != lx.regularised.end() && row->spelling == static_cast<uint32_t>(c.spelling); ++row) {
        collate(static_cast<int32_t>(row->real));
        const int32_t word = row->word;
        bool confirmed = false;
        ForEachMatchingWord(reader, collated, [&](int32_t w, const char*) { confirmed |= w == word; });
        if (confirmed) add(word, c.cost, static_cast<int32_t>(row->real));
      }
    }
    if (limit < 0 && static_cast<int>(found.size()) >= max) limit = c.cost;
  }

  std::vector<std::tuple<int, int32_t, size_t>> order;
  for (size_t i = 0; i < found.size(); ++i)
    order.emplace_back(found[i].cost, index.FrequencyOrder(found[i].word), i);
  std::sort(order.begin(), order.end());
  if (order.size() > static_cast<size_t>(max)) order.resize(max);

  std::vector<Suggestion> out;
  char text[kHeadwordBlockSize];
  for (const auto& [cost, frequency, i] : order) {
    const Found& f = found[i];
    reader.ReadHeadwordText(f.word, text);
    out.push_back(
        {f.word, std::string(HeadwordProper(text)), FormSpelled(language, text, lx.at(f.spelling)), f.cost});
  }
  return out;
}

std::vector<Suggestion> Suggest(const Dictionary& dictionary, const char* typedOem, int max) {
  std::lock_guard<std::mutex> lock(FinderIndexMutex());
  return Suggest(FinderIndexFor(dictionary), typedOem, max);
}

}  // namespace glossa

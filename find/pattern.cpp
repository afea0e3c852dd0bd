#include "find/pattern.h"

#include <algorithm>
#include <cstring>

#include "dict/headword.h"
#include "find/spelling.h"

namespace glossa {

bool IsPattern(const char* textOem) { return textOem != nullptr && std::strpbrk(textOem, "?*") != nullptr; }

std::string PlainPattern(const char* patternOem) {
  std::string out, literal;
  auto flush = [&] {
    out += PlainSpelling(literal);
    literal.clear();
  };
  for (const char* p = patternOem; p && *p; ++p) {
    if (*p == '?' || *p == '*') {
      flush();
      if (!(*p == '*' && !out.empty() && out.back() == '*')) out += *p;
    } else {
      literal += *p;
    }
  }
  flush();
  return out;
}

bool MatchesPlainPattern(std::string_view pattern, std::string_view plain) {
  // Greedy, going back to the last * on a mismatch: linear in practice, at
  // worst the product of the two lengths.
  size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < plain.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == plain[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

HeadwordList FindPatternMatches(const Dictionary& dictionary, const char* patternOem, int max) {
  HeadwordList list;
  const std::string pattern = PlainPattern(patternOem);
  if (pattern.empty()) return list;
  max = std::max(max, 1);
  char text[kHeadwordBlockSize];
  for (int32_t n = 0; n < dictionary.WordCount(); ++n) {
    dictionary.ReadHeadwordText(n, text);
    CutToHeadwordProper(text);
    if (!MatchesPlainPattern(pattern, PlainSpelling(text))) continue;
    if (static_cast<int>(list.words.size()) == max) {
      list.more = true;
      break;
    }
    list.words.push_back(n);
  }
  return list;
}

}  // namespace glossa

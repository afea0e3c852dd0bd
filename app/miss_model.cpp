// The page for a word the lookup does not find: its rows and its text.
#include "app/miss_model.h"

#include <algorithm>
#include <cstring>

#include "dict/codepage.h"
#include "dict/headword.h"
#include "find/suggest.h"
#include "search/formsearch.h"
#include "view/markup.h"

namespace glossa {
namespace {

std::string OemToAnsi(std::string_view oem) {
  std::string ansi;
  for (unsigned char c : oem) {
    const int b = UnicodeToByte(ByteToUnicode(c, CodePage::kOem), CodePage::kAnsi);
    ansi += static_cast<char>(b < 0 ? '?' : b);
  }
  return ansi;
}

std::string Collated(const Dictionary& dictionary, const char* oem) {
  std::string key = oem;
  dictionary.Collate(key.data());
  key.resize(std::strlen(key.c_str()));
  return key;
}

std::string Bold(const std::string& ansi) {
  return std::string(1, kBoldCode) + ansi + std::string(1, kNormalCode);
}

std::vector<int32_t> Distinct(const std::vector<int32_t>& words) {
  std::vector<int32_t> distinct;
  for (int32_t w : words) {
    if (std::find(distinct.begin(), distinct.end(), w) == distinct.end()) distinct.push_back(w);
  }
  return distinct;
}

}  // namespace

std::string DictionaryTitle(const Language& language) {
  return std::string(language.name) + "\x96" + OtherLanguage(language).name;
}

int32_t AlphabeticalPlace(const Dictionary& dictionary, const char* typedOem) {
  const std::string key = Collated(dictionary, typedOem);
  const int32_t count = dictionary.WordCount();
  int32_t lo = 0, hi = count;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const std::string headword(HeadwordProper(dictionary.HeadwordText(mid)));
    if (Collated(dictionary, headword.c_str()) < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return std::min(lo, std::max(count - 1, 0));
}

bool IsWordOf(const Dictionary& dictionary, const char* typedOem) {
  const std::string key = Collated(dictionary, typedOem);
  return !key.empty() && !MatchingWords(dictionary, typedOem, key.c_str()).empty();
}

MissPage MakeMissPage(const Dictionary& dictionary, const Dictionary* other, const char* typedOem,
                      int maxSuggestions) {
  MissPage page;
  page.position = AlphabeticalPlace(dictionary, typedOem);
  const std::string shown = OemToAnsi(typedOem);
  page.entry = kNoEntryText + Bold(shown) + " in " + DictionaryTitle(dictionary.language()) + ".";

  // A word of the other language typed in this dictionary: offered, first.
  if (other != nullptr) {
    const std::string key = Collated(*other, typedOem);
    std::vector<int32_t> found;
    if (!key.empty()) found = Distinct(MatchingWords(*other, typedOem, key.c_str()));
    std::string names;
    for (int32_t word : found) {
      const std::string text = other->HeadwordText(word);
      const std::string headword = OemToAnsi(HeadwordProper(text));
      page.rows.push_back({true, word, text, headword + " (" + other->language().name + ")"});
      if (names.find(Bold(headword)) != std::string::npos) continue;  // walk and walk: named once
      names += (names.empty() ? "" : ", ") + Bold(headword);
    }
    if (!names.empty()) {
      page.entry += std::string("\n\nIn the ") + DictionaryTitle(other->language()) + " dictionary: " + names;
    }
  }

  std::vector<Suggestion> suggestions;
  if (maxSuggestions > 0) suggestions = Suggest(dictionary, typedOem, maxSuggestions);
  if (suggestions.empty()) {
    if (page.rows.empty()) page.entry += std::string("\n\n") + kNoSimilarWordText;
  } else {
    page.entry += std::string("\n\n") + kDidYouMeanText;
    for (const Suggestion& s : suggestions) {
      std::string text = OemToAnsi(s.headword);
      if (!s.form.empty() && s.form != s.headword) text += " (" + OemToAnsi(s.form) + ")";
      page.entry += "\n    " + Bold(text);
      page.rows.push_back({false, s.word, dictionary.HeadwordText(s.word), text});
    }
  }
  if (!page.rows.empty()) {
    page.entry += std::string("\n\n") + kItalicCode +
                  "Press Enter on a row of the Matches list, or double-click it, to show that word." +
                  kNormalCode;
  }
  return page;
}

}  // namespace glossa

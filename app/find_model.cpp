// The Find window's rows for a typed text: the engine's calls and the layout
// of their answers under headings.
#include "app/find_model.h"

#include <algorithm>

#include "app/miss_model.h"
#include "dict/headword.h"
#include "find/fulltext.h"
#include "find/pattern.h"
#include "find/suggest.h"

namespace glossa {
namespace {

bool HasLetter(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    // Every character above 127 counts: the accented letters are there, and
    // the engine passes over whatever else is.
    if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p >= 0x80) return true;
  }
  return false;
}

FoundWord HeadwordOf(const Dictionary& dictionary, int32_t word) {
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  CutToHeadwordProper(text);
  return {word, text, ""};
}

void AddSection(std::vector<FindRow>& rows, const char* heading, const std::vector<FoundWord>& words,
                bool more, const char* noneNote, const char* moreNote) {
  rows.push_back({FindRow::Kind::kHeading, -1, heading});
  for (const FoundWord& found : words) {
    std::string text = found.headword;
    if (!found.form.empty()) text += " (" + found.form + ")";
    rows.push_back({FindRow::Kind::kHeadword, found.word, text});
  }
  if (words.empty()) rows.push_back({FindRow::Kind::kNote, -1, noneNote});
  if (more) rows.push_back({FindRow::Kind::kNote, -1, moreNote});
}

}  // namespace

FindResults FindFor(const Dictionary& dictionary, const char* textOem, bool indexReady,
                    const Dictionary* other) {
  FindResults results;
  if (IsPattern(textOem)) {
    results.mode = FindResults::Mode::kPattern;
    const HeadwordList list = FindPatternMatches(dictionary, textOem);
    for (int32_t word : list.words) results.words.push_back(HeadwordOf(dictionary, word));
    results.wordsMore = list.more;
    return results;
  }
  if (!HasLetter(textOem)) return results;
  if (!indexReady) {
    results.mode = FindResults::Mode::kPreparing;
    return results;
  }
  results.mode = FindResults::Mode::kSuggestions;
  for (const Suggestion& s : Suggest(dictionary, textOem)) {
    results.words.push_back({s.word, s.headword, s.form == s.headword ? "" : s.form});
  }
  const TranslationMatches matches = SearchTranslations(dictionary, textOem);
  for (const TranslationMatch& match : matches.matches) {
    results.translations.push_back(HeadwordOf(dictionary, match.word));
  }
  results.translationsMore = matches.more;
  results.translationsFirst =
      !results.translations.empty() &&
      (IsWordOf(dictionary, textOem) || (other != nullptr && IsWordOf(*other, textOem)));
  return results;
}

std::vector<FindRow> FindRows(const FindResults& results) {
  std::vector<FindRow> rows;
  switch (results.mode) {
    case FindResults::Mode::kNothing:
      break;
    case FindResults::Mode::kPreparing:
      rows.push_back({FindRow::Kind::kNote, -1, kPreparingNote});
      break;
    case FindResults::Mode::kPattern:
      AddSection(rows, kPatternHeading, results.words, results.wordsMore, kNoPatternMatchNote,
                 kMorePatternNote);
      break;
    case FindResults::Mode::kSuggestions:
      if (results.translationsFirst) {
        AddSection(rows, kTranslationsHeading, results.translations, results.translationsMore,
                   kNoTranslationNote, kMoreTranslationsNote);
      }
      AddSection(rows, kSpelledLikeHeading, results.words, false, kNoSuggestionNote, "");
      if (!results.translationsFirst) {
        AddSection(rows, kTranslationsHeading, results.translations, results.translationsMore,
                   kNoTranslationNote, kMoreTranslationsNote);
      }
      break;
  }
  return rows;
}

int SelectableRow(const std::vector<FindRow>& rows, int wanted, int step) {
  const int count = static_cast<int>(rows.size());
  if (count == 0) return -1;
  wanted = std::clamp(wanted, 0, count - 1);
  step = step < 0 ? -1 : 1;
  for (int direction : {step, -step}) {
    for (int i = wanted; i >= 0 && i < count; i += direction) {
      if (rows[i].Selectable()) return i;
    }
  }
  return -1;
}

}  // namespace glossa

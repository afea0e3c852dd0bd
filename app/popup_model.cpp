// The lookup popup's rules, apart from any window.
#include "app/popup_model.h"

#include <algorithm>

#include "dict/language.h"

namespace glossa {
namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0; }

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Letters of the scripts the dictionaries hold: Latin, with its accented
// forms; the multiplication and division signs are not letters.
bool IsLetter(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7;
  return false;
}

// What a selection catches around a word: sentence marks, quotes, brackets.
bool IsEndPunctuation(char16_t c) {
  static constexpr char16_t kMarks[] =
      u".,;:!?\"'()[]{}\u00AB\u00BB\u00BF\u00A1\u2018\u2019\u201C\u201D\u2026";
  return std::find(std::begin(kMarks), std::end(kMarks) - 1, c) != std::end(kMarks) - 1;
}

bool IsTrimmed(char16_t c) { return IsSpace(c) || IsEndPunctuation(c); }

}  // namespace

std::optional<std::u16string> WordToLookUp(const std::u16string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  std::u16string word;
  int words = 0;
  bool letter = false;
  for (size_t i = begin; i < end; ++i) {
    const char16_t c = text[i];
    if (c == u' ' || c == 0x00A0) {
      if (!word.empty() && word.back() != u' ') word += u' ';
      continue;
    }
    if (IsControl(c)) return std::nullopt;
    if (word.empty() || word.back() == u' ') ++words;
    letter = letter || IsLetter(c);
    word += c;
  }
  if (word.empty() || !letter || words > kMaxLookupWords || word.size() > kMaxLookupText) return std::nullopt;
  return word;
}

int PopupLanguage(bool inEnglish, bool inSpanish, int lastUsed) {
  if (inEnglish != inSpanish) return inEnglish ? kLanguageEnglish : kLanguageSpanish;
  return lastUsed;
}

std::vector<int32_t> HeadwordLine(const std::vector<int32_t>& matches) {
  std::vector<int32_t> line;
  for (int32_t word : matches) {
    if (std::find(line.begin(), line.end(), word) == line.end()) line.push_back(word);
  }
  return line;
}

Box PlacePopup(int x, int y, int width, int height, const Box& workArea, int gap) {
  int left = x + gap;
  int top = y + gap;
  if (left + width > workArea.right) left = x - gap - width;
  if (top + height > workArea.bottom) top = y - gap - height;
  left = std::max(workArea.left, std::min(left, workArea.right - width));
  top = std::max(workArea.top, std::min(top, workArea.bottom - height));
  // Larger than the area: its top-left corner stays on the screen.
  left = std::max(left, workArea.left);
  top = std::max(top, workArea.top);
  return {left, top, left + width, top + height};
}

}  // namespace glossa

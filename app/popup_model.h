// The lookup popup apart from any window: which copied or dropped texts are
// a word to look up, which dictionary shows it, the headwords of its single
// line, and where the popup stands so it stays on the monitor. Portable;
// app/popup_window.cpp only shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glossa {

// The longest text looked up, as the edit box takes it.
inline constexpr size_t kMaxLookupText = 127;
// The most words a looked-up text may hold.
inline constexpr int kMaxLookupWords = 4;

// The word to look up in a text (UTF-16 code units) copied, dropped or
// taken by the hotkey: the text trimmed of white space and of the
// punctuation a selection catches at its ends (. , ; : ! ? quotes,
// brackets, inverted marks), its inner runs of spaces made one. Refused
// (nullopt): an empty text, more than four words, more than 127
// characters, no letter at all, or a control character (a tab or line
// break) inside it.
std::optional<std::u16string> WordToLookUp(const std::u16string& text);

// Which dictionary the popup shows a word in: the one the word is in; when
// both or neither have it, the one used last.
int PopupLanguage(bool inEnglish, bool inSpanish, int lastUsed);

// The headwords of the popup's single line: the Matches rows in their order
// with a repeated one (a headword two records confirm) shown once.
std::vector<int32_t> HeadwordLine(const std::vector<int32_t>& matches);

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a popup of width × height opens for a mouse pointer at (x, y): just
// below and to the right of it, else above it or to its left when it would
// cross the work area's bottom or right edge, and always inside the work
// area (its top-left corner kept in when the popup is larger than the area).
Box PlacePopup(int x, int y, int width, int height, const Box& workArea, int gap);

}  // namespace glossa

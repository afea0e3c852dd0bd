// Entry text markup: the one-byte style codes, the line break, the break
// characters, and the limits of the line table.
#pragma once

namespace glossa {

constexpr char kBoldCode = 0x01;
constexpr char kUnderlineCode = 0x02;
constexpr char kItalicCode = 0x03;
constexpr char kSpecialCode = 0x04;
constexpr char kNormalCode = 0x05;
constexpr char kLineBreak = 0x0A;

// At most this many lines; the rest of a longer text is not shown.
constexpr int kMaxLines = 2048;
// At most this many text bytes in one line (style byte and zero not counted).
constexpr int kMaxLineBytes = 1022;

inline bool IsStyleCode(char c) { return c >= kBoldCode && c <= kNormalCode; }

// Space and every other byte up to 0x20 that is not a style code, the line
// break or the end: a line may be cut there.
inline bool IsBreakCharacter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u <= 0x20 && u != 0 && !IsStyleCode(c) && c != kLineBreak;
}

}  // namespace glossa

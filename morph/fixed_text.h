// A NUL-terminated text in a fixed array, with the few edits the morphology
// engines make. Nothing allocates; an edit that would not fit leaves the text
// unchanged and marks it overflowed, so a caller never shows a cut-off form.
#pragma once

#include <cstring>

namespace glossa {

// Whether c is one of the characters of set; never for the NUL.
inline bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

template <int N>
struct FixedText {
  // Only the text and its NUL are ever read: a new text sets its first
  // byte, a copy copies no more than the text.
  char chars[N];
  int length = 0;
  bool overflowed = false;

  FixedText() { chars[0] = '\0'; }
  FixedText(const FixedText& other) : length(other.length), overflowed(other.overflowed) {
    std::memcpy(chars, other.chars, static_cast<size_t>(length) + 1);
  }
  FixedText& operator=(const FixedText& other) {
    length = other.length;
    overflowed = other.overflowed;
    std::memmove(chars, other.chars, static_cast<size_t>(length) + 1);
    return *this;
  }

  const char* c_str() const { return chars; }
  bool empty() const { return length == 0; }
  char Last() const { return length > 0 ? chars[length - 1] : '\0'; }
  char SecondLast() const { return length > 1 ? chars[length - 2] : '\0'; }

  void Clear() {
    length = 0;
    chars[0] = '\0';
  }
  void Assign(const char* text, int count) {
    Clear();
    Append(text, count);
  }
  void Assign(const char* text) { Assign(text, static_cast<int>(std::strlen(text))); }
  void Append(const char* text, int count) {
    if (count < 0 || length + count >= N) {
      overflowed = true;
      return;
    }
    std::memcpy(chars + length, text, static_cast<size_t>(count));
    length += count;
    chars[length] = '\0';
  }
  void Append(const char* text) { Append(text, static_cast<int>(std::strlen(text))); }
  void Append(char c) { Append(&c, 1); }
  // Keeps the first count characters.
  void Cut(int count) {
    if (count >= 0 && count < length) {
      length = count;
      chars[length] = '\0';
    }
  }
  bool EndsWith(const char* suffix) const {
    int n = static_cast<int>(std::strlen(suffix));
    return n <= length && std::memcmp(chars + length - n, suffix, static_cast<size_t>(n)) == 0;
  }
  // Replaces count characters at pos by text.
  void Replace(int pos, int count, const char* text) {
    int n = static_cast<int>(std::strlen(text));
    if (pos < 0 || count < 0 || pos + count > length || length - count + n >= N) {
      overflowed = true;
      return;
    }
    std::memmove(chars + pos + n, chars + pos + count, static_cast<size_t>(length - pos - count + 1));
    std::memcpy(chars + pos, text, static_cast<size_t>(n));
    length += n - count;
  }
  // Position of the rightmost occurrence of text, or -1.
  int FindLast(const char* text) const {
    int n = static_cast<int>(std::strlen(text));
    for (int pos = length - n; pos >= 0; --pos) {
      if (std::memcmp(chars + pos, text, static_cast<size_t>(n)) == 0) return pos;
    }
    return -1;
  }
  // Position of the leftmost occurrence of text, or -1.
  int FindFirst(const char* text) const {
    const char* hit = std::strstr(chars, text);
    return hit ? static_cast<int>(hit - chars) : -1;
  }
  // Copies the text to out (N bytes); an overflowed text gives an empty one.
  void CopyTo(char* out) const {
    if (overflowed) {
      out[0] = '\0';
    } else {
      std::memcpy(out, chars, static_cast<size_t>(length + 1));
    }
  }
};

}  // namespace glossa

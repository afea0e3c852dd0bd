// The OEM bytes (code page 437) that are letters: the ones a plain spelling
// keeps. A table known at compile time, so the loops that read a text a
// byte at a time test a letter with one load.
#pragma once

#include <array>

namespace glossa {

inline constexpr std::array<bool, 256> kOemLetters = [] {
  std::array<bool, 256> t{};
  for (int b = 'A'; b <= 'Z'; ++b) t[b] = true;
  for (int b = 'a'; b <= 'z'; ++b) t[b] = true;
  for (int b = 0x80; b <= 0x9A; ++b) t[b] = true;  // Ç ü é ... Ö Ü
  for (int b = 0xA0; b <= 0xA5; ++b) t[b] = true;  // á í ó ú ñ Ñ
  return t;
}();

constexpr bool IsOemLetter(unsigned char c) { return kOemLetters[c]; }

}  // namespace glossa

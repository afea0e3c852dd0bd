// Readable OEM (code page 437) text in source code: "o/üe"_oem is the
// constant OEM byte string for the UTF-8 literal, converted at compile time.
// Only the letters of Spanish words are accepted; any other non-ASCII
// character in such a literal stops the build.
#pragma once

#include <cstddef>

namespace glossa {

// OEM positions of the accented Spanish letters.
inline constexpr char kOemAAcute = '\xA0';      // á
inline constexpr char kOemEAcute = '\x82';      // é
inline constexpr char kOemIAcute = '\xA1';      // í
inline constexpr char kOemOAcute = '\xA2';      // ó
inline constexpr char kOemUAcute = '\xA3';      // ú
inline constexpr char kOemNTilde = '\xA4';      // ñ
inline constexpr char kOemUDiaeresis = '\x81';  // ü

// The vowel without its acute accent (á -> a); any other byte unchanged.
constexpr char Unaccented(char c) {
  switch (c) {
    case kOemAAcute:
      return 'a';
    case kOemEAcute:
      return 'e';
    case kOemIAcute:
      return 'i';
    case kOemOAcute:
      return 'o';
    case kOemUAcute:
      return 'u';
    default:
      return c;
  }
}

constexpr bool IsAccentedVowel(char c) { return Unaccented(c) != c; }

template <std::size_t N>
struct OemText {
  char bytes[N]{};

  consteval OemText(const char (&utf8)[N]) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < N && utf8[i] != '\0'; ++i) {
      auto c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        bytes[out++] = utf8[i];
        continue;
      }
      // Every accepted letter is a two-byte UTF-8 sequence C3 xx.
      auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (c != 0xC3) throw "not a Spanish letter";
      bytes[out++] = Letter(next);
      ++i;
    }
  }

  static consteval char Letter(unsigned char second) {
    switch (second) {
      case 0xA1:
        return kOemAAcute;
      case 0xA9:
        return kOemEAcute;
      case 0xAD:
        return kOemIAcute;
      case 0xB3:
        return kOemOAcute;
      case 0xBA:
        return kOemUAcute;
      case 0xB1:
        return kOemNTilde;
      case 0xBC:
        return kOemUDiaeresis;
      default:
        throw "not a Spanish letter";
    }
  }
};

// The converted text lives in static storage for the whole program.
template <OemText T>
consteval const char* operator""_oem() {
  return T.bytes;
}

}  // namespace glossa

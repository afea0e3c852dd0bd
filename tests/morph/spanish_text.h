// Test helpers: Spanish forms as readable UTF-8 on the test side, OEM on the
// engine side.
#pragma once

#include <string>

#include "dict/codepage.h"
#include "morph/recognize.h"
#include "morph/spanish.h"

namespace glossa {

inline std::string Oem(const std::string& utf8) { return Utf8ToCodePage(utf8, CodePage::kOem); }
inline std::string Utf8(const std::string& oem) { return CodePageToUtf8(oem, CodePage::kOem); }

// ConjugateSpanish on a UTF-8 verb text, answering in UTF-8.
inline std::string Spanish(int tense, int person, const std::string& verb) {
  char out[kVerbFormSize];
  ConjugateSpanish(tense, person, Oem(verb).c_str(), out);
  return Utf8(out);
}

// The six persons of a tense joined by blanks.
inline std::string SpanishTense(int tense, const std::string& verb) {
  std::string all;
  for (int person = 0; person < 6; ++person) {
    if (person > 0) all += ' ';
    all += Spanish(tense, person, verb);
  }
  return all;
}

}  // namespace glossa

// Runs every engine over an arbitrary headword text of up to 127 bytes:
// conjugation tables, form lists and matching must stay in their buffers.
#include <cstdint>
#include <cstring>

#include "morph/english.h"
#include "morph/recognize.h"
#include "morph/spanish.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glossa;
  char text[128];
  if (size > 127) size = 127;
  std::memcpy(text, data, size);
  text[size] = '\0';
  char form[kVerbFormSize];
  for (int tense = -1; tense <= 13; ++tense) {
    for (int person = -1; person <= 6; ++person) {
      ConjugateEnglish(tense, person, text, form);
      ConjugateSpanish(tense, person, text, form);
    }
  }
  IsEnglishVerb(text);
  IsSpanishVerb(text);
  static char list[kEnglishFormListSize];
  BuildEnglishForms(text, list);
  char out[kFormSize];
  for (int k = -1; k <= SpanishFormCount(text); ++k) SpanishFormAt(k, text, out);
  EnglishFormMatches("went", text);
  SpanishFormMatches("tuvieron", text);
  return 0;
}

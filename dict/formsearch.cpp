#include "dict/formsearch.h"

#include <cstring>

#include "dict/dictionary.h"
#include "dict/language.h"
#include "morph/recognize.h"

namespace glossa {
namespace {

// s against a record's prefix: at most four bytes, ending at a NUL.
int ComparePrefix(const char* s, const unsigned char* record) {
  return std::strncmp(s, reinterpret_cast<const char*>(record + 2), kFormPrefixSize);
}

int ComparePrefixOf(int32_t k, const char* s) {
  unsigned char record[kFormRecordSize];
  ReadFormRecord(k, record);
  return ComparePrefix(s, record);
}

}  // namespace

int32_t FindFirstFormRecord(const char* s) {
  int32_t lo = -1, hi = GetFormRecordCount();
  while (lo + 1 < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int order = ComparePrefixOf(mid, s);
    if (order == 0) {
      int32_t r = mid;
      while (r > 0 && ComparePrefixOf(r - 1, s) == 0) --r;
      return r;
    }
    if (order < 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return -1;
}

int CheckFormRecord(int32_t k, const char* s) {
  unsigned char record[kFormRecordSize];
  ReadFormRecord(k, record);
  if (ComparePrefix(s, record) != 0) return 2;
  char headword[kHeadwordBlockSize];
  ReadHeadwordText(FormRecordWord(record), headword);
  switch (DictionaryLanguage()) {
    case kLanguageEnglish:
      return EnglishFormMatches(s, headword) ? 0 : 1;
    case kLanguageSpanish:
      return SpanishFormMatches(s, headword) ? 0 : 1;
    default:
      return 1;
  }
}

int32_t NextMatchingFormRecord(int32_t k, const char* s) {
  const int32_t count = GetFormRecordCount();
  if (k < -1 || k >= count) return -1;
  for (int32_t r = k + 1; r < count; ++r) {
    switch (CheckFormRecord(r, s)) {
      case 0:
        return r;
      case 2:
        return -1;
      default:
        break;
    }
  }
  return -1;
}

int32_t FirstMatchingFormRecord(const char* s) {
  const int32_t f = FindFirstFormRecord(s);
  return f < 0 ? -1 : NextMatchingFormRecord(f - 1, s);
}

}  // namespace glossa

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

namespace glossa {
namespace {

// Lower case of an OEM letter, accented capitals of code page 437 included.
unsigned char FoldOem(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  switch (c) {
    case 0x80:
      return 0x87;  // Ç
    case 0x8E:
      return 0x84;  // Ä
    case 0x8F:
      return 0x86;  // Å
    case 0x90:
      return 0x82;  // É
    case 0x92:
      return 0x91;  // Æ
    case 0x99:
      return 0x94;  // Ö
    case 0x9A:
      return 0x81;  // Ü
    case 0xA5:
      return 0xA4;  // Ñ
    default:
      return c;
  }
}

}  // namespace

bool SpelledAsTyped(const char* headwordText, const char* typedOem) {
  const auto* h = reinterpret_cast<const unsigned char*>(headwordText);
  const auto* t = reinterpret_cast<const unsigned char*>(typedOem);
  for (; *h != '\0' && *h != '{'; ++h, ++t) {
    if (*t == '\0' || FoldOem(*h) != FoldOem(*t)) return false;
  }
  return *t == '\0';
}

std::vector<int32_t> MatchingWords(const char* typedOem, const char* collated) {
  std::vector<int32_t> exact, others;
  unsigned char record[kFormRecordSize];
  char headword[kHeadwordBlockSize];
  for (int32_t r = FirstMatchingFormRecord(collated); r >= 0; r = NextMatchingFormRecord(r, collated)) {
    ReadFormRecord(r, record);
    const int32_t word = FormRecordWord(record);
    ReadHeadwordText(word, headword);
    (SpelledAsTyped(headword, typedOem) ? exact : others).push_back(word);
  }
  exact.insert(exact.end(), others.begin(), others.end());
  return exact;
}

}  // namespace glossa

#include "search/formsearch.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "dict/headword.h"
#include "search/phrases.h"

namespace glossa {
namespace {

// A prefix of at most four bytes, NUL-padded, as a number that orders as
// its bytes do: the first four bytes of s up to its NUL, or a record's
// prefix (padded with NULs, as Open has checked).
uint32_t PrefixKey(const char* s) {
  uint32_t key = 0;
  int i = 0;
  for (; i < kFormPrefixSize && s[i] != '\0'; ++i) key = key << 8 | static_cast<unsigned char>(s[i]);
  return i == 0 ? 0 : key << (8 * (kFormPrefixSize - i));
}
uint32_t RecordKey(const unsigned char* record) {
  return static_cast<uint32_t>(record[2]) << 24 | static_cast<uint32_t>(record[3]) << 16 |
         static_cast<uint32_t>(record[4]) << 8 | record[5];
}

// s against a record's prefix: at most four bytes, ending at a NUL.
int ComparePrefix(const char* s, const unsigned char* record) {
  const uint32_t a = PrefixKey(s), b = RecordKey(record);
  return a < b ? -1 : a > b ? 1 : 0;
}

constexpr int kConfirmed = 0, kRejected = 1, kRunEnded = 2;

// CheckFormRecord, leaving the record's word and headword text (when the
// record carries the prefix) in *word and *headword.
int Check(const Dictionary& dictionary, int32_t k, const char* s, int32_t* word, const char** headword) {
  const unsigned char* record = dictionary.FormRecord(k);
  if (record == nullptr || ComparePrefix(s, record) != 0) return kRunEnded;
  *word = FormRecordWord(record);
  *headword = dictionary.HeadwordText(*word);
  return dictionary.language().formMatches(s, *headword) ? kConfirmed : kRejected;
}

// The most records one run of a prefix can hold: Open refuses a file that
// names a word twice under one prefix, and only the first 65,536 words can
// be named at all.
int32_t LongestRun(const Dictionary& dictionary) {
  return std::min(dictionary.WordCount(), kMaxFormIndexedWord + 1);
}

}  // namespace

int32_t FindFirstFormRecord(const Dictionary& dictionary, const char* s) {
  // The records are sorted by prefix: bisect to the first one whose prefix
  // is not below s, then see whether it is s's.
  const uint32_t key = PrefixKey(s);
  int32_t lo = 0, hi = dictionary.FormRecordCount();
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const unsigned char* record = dictionary.FormRecord(mid);
    if (record != nullptr && RecordKey(record) < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const unsigned char* record = dictionary.FormRecord(lo);
  return record != nullptr && RecordKey(record) == key ? lo : -1;
}

int CheckFormRecord(const Dictionary& dictionary, int32_t k, const char* s) {
  int32_t word;
  const char* headword;
  return Check(dictionary, k, s, &word, &headword);
}

int32_t NextMatchingFormRecord(const Dictionary& dictionary, int32_t k, const char* s) {
  const int32_t count = dictionary.FormRecordCount();
  if (k < -1 || k >= count) return -1;
  const auto end = static_cast<int32_t>(std::min<int64_t>(count, int64_t{k} + 1 + LongestRun(dictionary)));
  for (int32_t r = k + 1; r < end; ++r) {
    switch (CheckFormRecord(dictionary, r, s)) {
      case kConfirmed:
        return r;
      case kRunEnded:
        return -1;
      default:
        break;
    }
  }
  return -1;
}

int32_t FirstMatchingFormRecord(const Dictionary& dictionary, const char* s) {
  const int32_t f = FindFirstFormRecord(dictionary, s);
  return f < 0 ? -1 : NextMatchingFormRecord(dictionary, f - 1, s);
}

void ForEachMatchingWord(const Dictionary& dictionary, const char* s, MatchVisitor visit, void* context) {
  const int32_t first = FindFirstFormRecord(dictionary, s);
  if (first < 0) return;
  const auto end = static_cast<int32_t>(
      std::min<int64_t>(dictionary.FormRecordCount(), int64_t{first} + LongestRun(dictionary)));
  for (int32_t r = first; r < end; ++r) {
    int32_t word = 0;
    const char* headword = "";
    const int check = Check(dictionary, r, s, &word, &headword);
    if (check == kRunEnded) return;
    if (check == kConfirmed) visit(word, headword, context);
  }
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
  const std::string_view h = HeadwordProper(headwordText), t = typedOem;
  if (h.size() != t.size()) return false;
  for (size_t i = 0; i < h.size(); ++i) {
    if (FoldOem(static_cast<unsigned char>(h[i])) != FoldOem(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

std::vector<int32_t> MatchingWords(const Dictionary& dictionary, const char* typedOem, const char* collated) {
  // Typed as several words, a headword needs a form with those words.
  const std::vector<std::string> words = TypedWords(typedOem);
  const bool phrase = words.size() > 1;
  std::vector<int32_t> exact, others, spaced, ruledOut;
  const auto fits = dictionary.language().typedAccentFits;
  ForEachMatchingWord(dictionary, collated, [&](int32_t word, const char* headwordText) {
    if (phrase && !FormHasTypedWords(dictionary.language(), headwordText, words)) return;
    if (fits != nullptr && !fits(typedOem, headwordText)) {
      ruledOut.push_back(word);
      return;
    }
    if (SpelledAsTyped(headwordText, typedOem)) {
      exact.push_back(word);
    } else if (!phrase && HeadwordProper(headwordText).find(' ') != std::string_view::npos) {
      spaced.push_back(word);  // osea: the adjective form ósea before the phrase o sea
    } else {
      others.push_back(word);
    }
  });
  // The accent chooses among the matches; a word it would leave with none
  // (tí, período for ti, periodo) finds them all, as accents aside.
  if (exact.empty() && others.empty() && spaced.empty() && !ruledOut.empty()) return ruledOut;
  exact.insert(exact.end(), others.begin(), others.end());
  exact.insert(exact.end(), spaced.begin(), spaced.end());
  if (exact.empty() && phrase) return PhraseRuleMatches(dictionary, words);
  return exact;
}

}  // namespace glossa

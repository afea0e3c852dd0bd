#include "dict/dictionary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dict/headword.h"

namespace glossa {
namespace {

std::string Number(int64_t v) { return std::to_string(v); }

// Whether the file can be read as a dictionary at all: it exists and is a
// regular file (a directory cannot be read, and opening a FIFO or a device
// would wait for a writer). "" when it is, else why not; *size is its size,
// or -1 when the file system does not say. A name the file system library
// cannot convert (it refuses some narrow names on Windows) is simply
// opened and read.
std::string NotARegularFile(const char* fileName, int64_t* size) {
  *size = -1;
  try {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(fileName, ec);
    switch (status.type()) {
      case std::filesystem::file_type::regular:
        break;
      case std::filesystem::file_type::not_found:
        return std::strerror(ENOENT);
      case std::filesystem::file_type::directory:
        return "is a directory";
      case std::filesystem::file_type::none:
        return ec ? ec.message() : "cannot be examined";
      default:
        return "not a regular file";
    }
    const uintmax_t n = std::filesystem::file_size(fileName, ec);
    if (!ec) *size = static_cast<int64_t>(std::min<uintmax_t>(n, INT64_MAX));
  } catch (const std::exception&) {
    *size = -1;
  }
  return "";
}

// The whole file into bytes: one read of the size the file system gives,
// then reads until the end in case the file grew. "" on success, else why
// it failed.
std::string ReadWholeFile(const char* fileName, int64_t maxSize, std::vector<unsigned char>& bytes) {
  int64_t size = -1;
  if (std::string why = NotARegularFile(fileName, &size); !why.empty()) return why;
  const auto tooLarge = [maxSize](int64_t n) {
    return "file too large: " + Number(n) + " bytes, a dictionary has at most " + Number(maxSize);
  };
  if (size > maxSize) return tooLarge(size);
  errno = 0;
  std::FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return errno != 0 ? std::strerror(errno) : "cannot be opened";
  bytes.assign(size < 0 ? size_t{64} << 10 : static_cast<size_t>(size) + 1, 0);
  size_t used = 0;
  std::string why;
  for (;;) {
    if (used == bytes.size()) {
      if (static_cast<int64_t>(used) > maxSize) {
        why = tooLarge(static_cast<int64_t>(used));
        break;
      }
      bytes.resize(std::min<size_t>(bytes.size() * 2, static_cast<size_t>(maxSize) + 1));
    }
    const size_t got = std::fread(bytes.data() + used, 1, bytes.size() - used, file);
    used += got;
    if (got == 0) {
      if (std::ferror(file)) why = "read error";
      break;
    }
  }
  std::fclose(file);
  if (why.empty() && static_cast<int64_t>(used) > maxSize) why = tooLarge(static_cast<int64_t>(used));
  bytes.resize(why.empty() ? used : 0);
  return why;
}

bool StartsWith(const char* h, const char* s, size_t n) { return std::strncmp(h, s, n) == 0; }

// A form record's prefix as a number that orders as its bytes do.
uint32_t PrefixKey(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The bytes the language's collation strings are made of: those of every
// single character, and of the letter pairs that collate as one letter.
std::array<bool, 256> CollationAlphabet(const Language& language) {
  std::array<bool, 256> alphabet{};
  const auto add = [&](std::string text) {
    language.collate(text.data());
    for (const char c : std::string_view(text.c_str())) alphabet[static_cast<unsigned char>(c)] = true;
  };
  for (int c = 1; c < 256; ++c) add(std::string(1, static_cast<char>(c)));
  for (const char* pair : {"ch", "CH", "Ch", "ll", "LL", "Ll"}) add(pair);
  return alphabet;
}

}  // namespace

bool Dictionary::Open(const char* fileName, const Language& language) {
  language_ = &language;
  return Open(fileName);
}

bool Dictionary::Open(const char* fileName) {
  Close();
  std::vector<unsigned char> bytes;
  if (std::string why = ReadWholeFile(fileName, kMaxFileSize, bytes); !why.empty()) return Fail(why);
  return OpenImage(std::move(bytes), fileName);
}

bool Dictionary::OpenImage(std::vector<unsigned char> image, const char* name) {
  Close();
  image_ = std::move(image);
  if (!CheckLayout()) return false;
  // The two text areas end the file: unscrambled at once, in place.
  Scramble(image_.data() + headwordAreaStart_, int64_t{s2_} + s3_);
  if (!CheckWordIndex() || !CheckTexts() || !CheckFormIndex()) return false;
  fileName_ = name;
  return true;
}

void Dictionary::Swap(Dictionary& other) noexcept {
  std::swap(language_, other.language_);
  fileName_.swap(other.fileName_);
  openError_.swap(other.openError_);
  image_.swap(other.image_);
  std::swap(s0_, other.s0_);
  std::swap(s1_, other.s1_);
  std::swap(s2_, other.s2_);
  std::swap(s3_, other.s3_);
  std::swap(formIndexStart_, other.formIndexStart_);
  std::swap(wordIndexStart_, other.wordIndexStart_);
  std::swap(headwordAreaStart_, other.headwordAreaStart_);
  std::swap(entryAreaStart_, other.entryAreaStart_);
  ownPrefixes_.swap(other.ownPrefixes_);
}

bool Dictionary::Fail(std::string why) {
  Close();
  openError_ = std::move(why);
  return false;
}

void Dictionary::Close() {
  std::vector<unsigned char>().swap(image_);
  std::vector<uint32_t>().swap(ownPrefixes_);
  fileName_.clear();
  openError_.clear();
  s0_ = s1_ = s2_ = s3_ = 0;
  formIndexStart_ = wordIndexStart_ = headwordAreaStart_ = entryAreaStart_ = kHeaderSize;
}

// The header: four section lengths that exactly fill the file.
bool Dictionary::CheckLayout() {
  const int64_t size = static_cast<int64_t>(image_.size());
  if (size < kHeaderSize) {
    return Fail("not a dictionary: file has " + Number(size) + " bytes, shorter than the " +
                Number(kHeaderSize) + "-byte header");
  }
  const int32_t s[4] = {ReadInt32(image_.data()), ReadInt32(image_.data() + 4), ReadInt32(image_.data() + 8),
                        ReadInt32(image_.data() + 12)};
  static const char* const kSections[4] = {"form index", "word index", "headword area", "entry area"};
  for (int i = 0; i < 4; ++i) {
    if (s[i] < 0) return Fail(std::string("not a dictionary: ") + kSections[i] + " length " + Number(s[i]));
  }
  if (s[0] % kFormRecordSize != 0 || s[1] % kWordRecordSize != 0) {
    return Fail("not a dictionary: index lengths " + Number(s[0]) + " and " + Number(s[1]) +
                " are not whole records of 6 and 8 bytes");
  }
  const int64_t end = int64_t{kHeaderSize} + s[0] + s[1] + s[2] + s[3];
  if (end != size) {
    return Fail("not a dictionary: sections end at byte " + Number(end) + ", file has " + Number(size));
  }
  s0_ = s[0];
  s1_ = s[1];
  s2_ = s[2];
  s3_ = s[3];
  formIndexStart_ = kHeaderSize;
  wordIndexStart_ = kHeaderSize + s0_;
  headwordAreaStart_ = wordIndexStart_ + s1_;
  entryAreaStart_ = headwordAreaStart_ + s2_;
  return true;
}

// Each word's two texts follow the previous word's in their areas, which
// they exactly fill, and each ends in its only NUL within the reader's
// buffer size.
bool Dictionary::CheckWordIndex() {
  const int32_t words = WordCount();
  struct Area {
    const char* name;
    int32_t start, length, maxText;
  } areas[2] = {{"headword", headwordAreaStart_, s2_, kHeadwordBlockSize},
                {"entry", entryAreaStart_, s3_, kEntryBufferSize}};
  for (int column = 0; column < 2; ++column) {
    const Area& area = areas[column];
    if (words == 0 && area.length != 0) {
      return Fail(std::string("not a dictionary: no words, but a ") + area.name + " area of " +
                  Number(area.length) + " bytes");
    }
    const unsigned char* base = image_.data() + area.start;
    for (int32_t n = 0; n < words; ++n) {
      const int32_t at = TextOffset(n, column);
      const int32_t next = n + 1 < words ? TextOffset(n + 1, column) : area.length;
      const auto fail = [&](const std::string& what) {
        return Fail("not a dictionary: " + std::string(area.name) + " text of word " + Number(n) + " " +
                    what);
      };
      if (n == 0 && at != 0) return fail("starts at " + Number(at) + ", not at the start of its area");
      if (next <= at || next > area.length) {
        return fail("runs from " + Number(at) + " to " + Number(next) + " in an area of " +
                    Number(area.length) + " bytes");
      }
      const int32_t length = next - at;
      if (length > area.maxText)
        return fail("is " + Number(length) + " bytes, more than " + Number(area.maxText));
      if (std::memchr(base + at, 0, static_cast<size_t>(length)) != base + next - 1) {
        return fail("does not end in its only NUL");
      }
    }
  }
  return true;
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

// The high bit of each byte of w that is below n (n at most 0x80), exactly:
// with its high bit set no byte borrows from the next.
constexpr uint64_t BytesBelow(uint64_t w, unsigned n) { return ~((w | kHighs) - kOnes * n) & ~w & kHighs; }
constexpr uint64_t BytesEqual(uint64_t w, unsigned c) { return BytesBelow(w ^ (kOnes * c), 1); }

// The high bit of each byte of w that is a control byte no text of its area
// may hold: below 0x20 or DEL, but for the NUL that ends each text, and in
// the entry area the style codes 1 to 5, the tab and the line break, the
// only ones the compiler writes.
constexpr uint64_t RefusedBytes(uint64_t w, bool entry) {
  uint64_t refused = BytesBelow(w, 0x20) & ~BytesEqual(w, 0);
  if (entry) refused &= ~BytesBelow(w, 6) & ~BytesEqual(w, 0x09) & ~BytesEqual(w, 0x0A);
  return refused | BytesEqual(w, 0x7F);
}

// The first byte of area[0, length) that RefusedBytes refuses, or -1;
// sixteen bytes at a time where the processor has SSE2 (every x86-64 one),
// else eight.
int64_t FirstRefusedByte(const unsigned char* area, int64_t length, bool entry) {
  int64_t at = 0;
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(0x1F), del = _mm_set1_epi8(0x7F), nul = _mm_setzero_si128();
  const __m128i styles = _mm_set1_epi8(0x05), tab = _mm_set1_epi8(0x09), lineBreak = _mm_set1_epi8(0x0A);
  for (; at + 16 <= length; at += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(area + at));
    // Below 0x20 as unsigned bytes: the minimum with 0x1F is the byte.
    __m128i refused = _mm_cmpeq_epi8(_mm_min_epu8(v, space), v);
    __m128i allowed = _mm_cmpeq_epi8(v, nul);
    if (entry) {
      allowed = _mm_or_si128(allowed, _mm_cmpeq_epi8(_mm_min_epu8(v, styles), v));
      allowed = _mm_or_si128(allowed, _mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lineBreak)));
    }
    refused = _mm_or_si128(_mm_andnot_si128(allowed, refused), _mm_cmpeq_epi8(v, del));
    if (_mm_movemask_epi8(refused) == 0) continue;
    for (int i = 0; i < 16; ++i) {
      if (RefusedBytes(area[at + i], entry) != 0) return at + i;
    }
  }
#endif
  for (; at + 8 <= length; at += 8) {
    uint64_t w;
    std::memcpy(&w, area + at, 8);
    if ((BytesBelow(w, 0x20) | BytesEqual(w, 0x7F)) == 0 || RefusedBytes(w, entry) == 0) continue;
    for (int i = 0; i < 8; ++i) {
      if (RefusedBytes(area[at + i], entry) != 0) return at + i;
    }
  }
  for (; at < length; ++at) {
    if (RefusedBytes(area[at], entry) != 0) return at;
  }
  return -1;
}

}  // namespace

// The word whose text of column 0 (headword) or 1 (entry) holds byte `at`
// of its area: a bisection over the text offsets.
int32_t Dictionary::WordAt(int64_t at, int column) const {
  int32_t lo = 0, hi = WordCount() - 1;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo + 1) / 2;
    if (TextOffset(mid, column) <= at) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// What the searches rely on in the texts: every headword is made of
// printable bytes and has a headword proper whose collation string is not
// below the one before it, since every search bisects in that order; an
// entry holds no control byte but those the compiler writes.
bool Dictionary::CheckTexts() {
  const struct {
    const char* name;
    int32_t start, length;
  } areas[2] = {{"headword", headwordAreaStart_, s2_}, {"entry", entryAreaStart_, s3_}};
  for (int column = 0; column < 2; ++column) {
    const unsigned char* area = image_.data() + areas[column].start;
    const int64_t at = FirstRefusedByte(area, areas[column].length, column == 1);
    if (at >= 0) {
      return Fail("not a dictionary: control byte " + Number(area[at]) + " in the " + areas[column].name +
                  " of word " + Number(WordAt(at, column)));
    }
  }
  // The collation strings of two headwords in turn, each made once; the
  // first four bytes of each are kept for the form index's check.
  char keys[2][kHeadwordBlockSize] = {};
  const unsigned char* headwords = image_.data() + headwordAreaStart_;
  ownPrefixes_.assign(static_cast<size_t>(WordCount()), 0);
  for (int32_t n = 0; n < WordCount(); ++n) {
    char* current = keys[n & 1];
    const std::string_view proper =
        HeadwordProper(std::string_view(reinterpret_cast<const char*>(headwords + TextOffset(n, 0))));
    std::memcpy(current, proper.data(), proper.size());
    current[proper.size()] = '\0';
    Collate(current);
    if (n > 0 && std::strcmp(keys[(n - 1) & 1], current) > 0) {
      return Fail("not a dictionary: headword of word " + Number(n) + " out of collation order");
    }
    unsigned char prefix[kFormPrefixSize] = {};
    std::memcpy(prefix, current, std::min<size_t>(std::strlen(current), kFormPrefixSize));
    ownPrefixes_[static_cast<size_t>(n)] = PrefixKey(prefix);
  }
  return true;
}

// Sorted, non-empty, NUL-padded prefixes whose words exist, no word twice
// under one prefix: a run of candidates is never longer than the word count.
bool Dictionary::CheckFormIndex() {
  const int32_t records = FormRecordCount(), words = WordCount();
  const std::array<bool, 256> alphabet = CollationAlphabet(*language_);
  std::vector<bool> inRun(static_cast<size_t>(words), false);
  int32_t runStart = 0;
  for (int32_t k = 0; k < records; ++k) {
    const unsigned char* r = FormRecord(k);
    const unsigned char* prefix = r + 2;
    const int32_t word = FormRecordWord(r);
    const auto fail = [&](const std::string& what) {
      return Fail("not a dictionary: form record " + Number(k) + " " + what);
    };
    if (prefix[0] == 0) return fail("has an empty prefix");
    for (int i = 1; i < kFormPrefixSize; ++i) {
      if (prefix[i - 1] == 0 && prefix[i] != 0) return fail("has bytes after the NUL that ends its prefix");
    }
    for (int i = 0; i < kFormPrefixSize && prefix[i] != 0; ++i) {
      // A prefix is the start of a collation string: a byte no collation
      // string holds names no form any lookup can type.
      if (!alphabet[prefix[i]]) return fail("has a byte no collation string holds in its prefix");
    }
    if (word >= words) return fail("names word " + Number(word) + ", the file has " + Number(words));
    if (k > 0) {
      const uint32_t before = PrefixKey(FormRecord(k - 1) + 2), key = PrefixKey(prefix);
      if (before > key) {
        return Fail("not a dictionary: form records " + Number(k - 1) + " and " + Number(k) +
                    " are out of order");
      }
      if (before < key) {
        for (int32_t j = runStart; j < k; ++j)
          inRun[static_cast<size_t>(FormRecordWord(FormRecord(j)))] = false;
        runStart = k;
      }
    }
    if (inRun[static_cast<size_t>(word)])
      return fail("names word " + Number(word) + " twice under one prefix");
    inRun[static_cast<size_t>(word)] = true;
  }
  return CheckOwnRecords();
}

// Every headword the form index can name is filed under the start of its
// own collation string (the compiler files each headword under its own
// form): a headword whose text was changed, or a record that names another
// word instead, leaves one without, and a lookup of it would miss.
bool Dictionary::CheckOwnRecords() {
  // The headwords are in collation order, so their first four bytes are in
  // the order of the form index's prefixes: one walk over both.
  const int32_t records = FormRecordCount();
  const int32_t named = std::min<int32_t>(WordCount(), kMaxFormIndexedWord + 1);
  int32_t run = 0;  // the first record whose prefix is not below the current one
  for (int32_t n = 0; n < named; ++n) {
    const uint32_t own = ownPrefixes_[static_cast<size_t>(n)];
    if (own == 0) continue;  // no letters: filed under nothing
    while (run < records && PrefixKey(FormRecord(run) + 2) < own) ++run;
    bool found = false;
    for (int32_t k = run; k < records && !found; ++k) {
      const unsigned char* r = FormRecord(k);
      if (PrefixKey(r + 2) != own) break;
      found = FormRecordWord(r) == n;
    }
    if (!found) {
      return Fail("not a dictionary: headword of word " + Number(n) +
                  " has no form record under its own letters");
    }
  }
  std::vector<uint32_t>().swap(ownPrefixes_);
  return true;
}

void Dictionary::ReadFormRecord(int32_t k, unsigned char* dest) const {
  if (const unsigned char* r = FormRecord(k)) {
    std::memcpy(dest, r, kFormRecordSize);
  } else {
    std::memset(dest, 0, kFormRecordSize);
  }
}

const char* Dictionary::HeadwordText(int32_t n) const {
  if (n < 0 || n >= WordCount()) return "";
  ++recordReads_;
  return reinterpret_cast<const char*>(image_.data() + headwordAreaStart_ + TextOffset(n, 0));
}

void Dictionary::ReadHeadwordText(int32_t n, char* dest) const {
  // Checked at open: the text and its NUL fit the block.
  const char* text = HeadwordText(n);
  std::memcpy(dest, text, strnlen(text, kHeadwordBlockSize - 1) + 1);
  dest[kHeadwordBlockSize - 1] = 0;
}

char* Dictionary::ReadEntryText(int32_t n) {
  entryBuffer_[0] = 0;
  if (n < 0 || n >= WordCount()) return entryBuffer_;
  const char* text = reinterpret_cast<const char*>(image_.data() + entryAreaStart_ + TextOffset(n, 1));
  std::memcpy(entryBuffer_, text, strnlen(text, kEntryBufferSize - 1) + 1);
  entryBuffer_[kEntryBufferSize - 1] = 0;
  return entryBuffer_;
}

// The collation string of headword n cut at its codes, into h.
void Dictionary::CollatedHeadword(int32_t n, char* h) const {
  ReadHeadwordText(n, h);
  CutToHeadwordProper(h);
  Collate(h);
}

int32_t Dictionary::FindHeadword(const char* s) const {
  // The headwords are sorted by collation string, so those that begin with
  // s follow one another from the first that is not below s.
  int32_t lo = 0, hi = WordCount();
  char h[kHeadwordBlockSize];
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    CollatedHeadword(mid, h);
    if (std::strcmp(h, s) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo >= WordCount()) return -1;
  CollatedHeadword(lo, h);
  return StartsWith(h, s, std::strlen(s)) ? lo : -1;
}

}  // namespace glossa

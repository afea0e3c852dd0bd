// Large dictionaries made from a short recipe, then damaged by it, opened
// from memory and searched: nothing may read outside its buffers, and no
// open or search may take long however the index is damaged (run with
// -timeout; the seed replay has a ctest timeout). The input is
//   byte 0-1  words (little-endian, 1 to 65,536)
//   byte 2    prefixes every word is filed under besides its own (0-63):
//             with 65,536 words and 42 of them the form index is 16 MB
//   byte 3    bit 0 Spanish, bit 1 zero the whole form index
//   then      damages of 8 bytes each: kind, then three 16-bit values
//             (where, how many, what) scaled to what they damage.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dict/dictionary.h"
#include "dict/format.h"
#include "dict/language.h"
#include "search/formsearch.h"

namespace {

using namespace glossa;
using Bytes = std::vector<unsigned char>;

// Letters that sort alike in both languages' collations (no c, h, l, ñ).
constexpr char kLetters[] = "abdefgijkmnopqrstuvwxyz";
constexpr int kLetterCount = sizeof kLetters - 1;

void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Headword n: four letters counting in base 23 (so the words are sorted),
// then "s".
std::string Headword(uint32_t n) {
  std::string word(4, 'a');
  for (int i = 3; i >= 0; --i, n /= kLetterCount) word[static_cast<size_t>(i)] = kLetters[n % kLetterCount];
  return word + "s";
}

// A valid dictionary: each word filed under its own first four letters and
// under the shared prefixes "zz" + two letters.
Bytes Generate(uint32_t words, uint32_t shared) {
  std::string headwords, entries;
  Bytes wordIndex;
  for (uint32_t n = 0; n < words; ++n) {
    wordIndex.resize(wordIndex.size() + kWordRecordSize);
    Put32(wordIndex, wordIndex.size() - 8, static_cast<uint32_t>(headwords.size()));
    Put32(wordIndex, wordIndex.size() - 4, static_cast<uint32_t>(entries.size()));
    headwords += Headword(n) + '\0';
    entries += "entry " + std::to_string(n) + '\0';
  }
  const size_t records = words * (shared + 1);
  Bytes image(kHeaderSize + kFormRecordSize * records);
  size_t at = kHeaderSize;
  const auto record = [&](uint32_t word, const char* prefix) {
    image[at] = static_cast<unsigned char>(word & 0xFF);
    image[at + 1] = static_cast<unsigned char>(word >> 8);
    std::memcpy(&image[at + 2], prefix, kFormPrefixSize);
    at += kFormRecordSize;
  };
  for (uint32_t n = 0; n < words; ++n) record(n, Headword(n).c_str());  // "zz.." sort after every own prefix
  for (uint32_t j = 0; j < shared; ++j) {
    const char prefix[] = {'z', 'z', kLetters[j / kLetterCount % kLetterCount], kLetters[j % kLetterCount]};
    for (uint32_t n = 0; n < words; ++n) record(n, prefix);
  }
  Put32(image, 0, static_cast<uint32_t>(kFormRecordSize * records));
  Put32(image, 4, static_cast<uint32_t>(wordIndex.size()));
  Put32(image, 8, static_cast<uint32_t>(headwords.size()));
  Put32(image, 12, static_cast<uint32_t>(entries.size()));
  image.insert(image.end(), wordIndex.begin(), wordIndex.end());
  const size_t texts = image.size();
  image.insert(image.end(), headwords.begin(), headwords.end());
  image.insert(image.end(), entries.begin(), entries.end());
  Scramble(image.data() + texts, static_cast<int64_t>(image.size() - texts));
  return image;
}

uint32_t Get16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }

// One damage: kind, then where, how many and what, each 0-65,535.
void Damage(Bytes& image, const uint8_t* d) {
  const size_t size = image.size();
  const uint32_t kind = d[0] % 8, where = Get16(d + 2), count = Get16(d + 4), what = Get16(d + 6);
  if (size < static_cast<size_t>(kHeaderSize)) return;
  const auto scaled = [](uint32_t v, size_t range) { return static_cast<size_t>(v * range / 65536); };
  // The form index as far as the file holds it, whatever its header says.
  const size_t index = std::min<size_t>(static_cast<uint32_t>(ReadInt32(image.data())), size - kHeaderSize);
  const size_t recordCount = index / kFormRecordSize;
  const size_t first = kHeaderSize + kFormRecordSize * scaled(where, recordCount);
  const size_t last = std::min<size_t>(kHeaderSize + kFormRecordSize * recordCount,
                                       first + kFormRecordSize * (size_t{count} * 64 + 1));
  switch (kind) {
    case 0:  // zero a run of form records
      if (first < last) std::memset(&image[first], 0, last - first);
      break;
    case 1:  // one record copied over a run of them
      for (size_t r = first + kFormRecordSize; r + kFormRecordSize <= last; r += kFormRecordSize)
        std::memcpy(&image[r], &image[first], kFormRecordSize);
      break;
    case 2:  // one word number over a run of records
      for (size_t r = first; r + 2 <= last; r += kFormRecordSize) {
        image[r] = static_cast<unsigned char>(what & 0xFF);
        image[r + 1] = static_cast<unsigned char>(what >> 8);
      }
      break;
    case 3:  // a section length changed
      Put32(image, 4 * (where % 4),
            static_cast<uint32_t>(ReadInt32(image.data() + 4 * (where % 4))) +
                static_cast<uint32_t>(static_cast<int16_t>(what)));
      break;
    case 4:  // any byte of the file
      image[scaled(where, size)] = static_cast<unsigned char>(what);
      break;
    case 5:  // the file cut short or grown
      image.resize(count % 2 ? size - std::min<size_t>(size, what) : size + what, 0);
      break;
    case 6:  // a word index offset changed
      if (const uint32_t words = ReadInt32(image.data() + 4) / kWordRecordSize; words > 0) {
        const size_t at = kHeaderSize + index + kWordRecordSize * scaled(where, words) + 4 * (count % 2);
        if (at + 4 <= size) Put32(image, at, static_cast<uint32_t>(ReadInt32(&image[at])) + what - 32768);
      }
      break;
    default:  // two runs of records swapped
      if (const size_t other = kHeaderSize + kFormRecordSize * scaled(what, recordCount);
          first < last && other + (last - first) <= kHeaderSize + index) {
        for (size_t i = 0; i < last - first; ++i) std::swap(image[first + i], image[other + i]);
      }
      break;
  }
}

void Search(const Dictionary& dictionary) {
  char text[kHeadwordBlockSize];
  for (const char* word : {"aaaas", "zzab", "zzabx", "mmmms", "z", "", "zzzz"}) {
    std::strcpy(text, word);
    dictionary.Collate(text);
    dictionary.FindHeadword(text);
    ForEachMatchingWord(dictionary, text, [](int32_t, const char* headwordText) {
      if (std::strlen(headwordText) >= kHeadwordBlockSize) __builtin_trap();
    });
    for (int32_t r = FirstMatchingFormRecord(dictionary, text); r >= 0;
         r = NextMatchingFormRecord(dictionary, r, text)) {
    }
  }
  const int32_t words = dictionary.WordCount();
  for (int32_t n : {0, words / 2, words - 1, words}) {
    dictionary.ReadHeadwordText(n, text);
    if (std::strlen(text) >= sizeof text) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const uint32_t words = Get16(data) + 1, shared = data[2] % 64;
  Bytes image = Generate(words, shared);
  if (data[3] & 2) std::memset(image.data() + kHeaderSize, 0, static_cast<size_t>(ReadInt32(image.data())));
  for (size_t at = 4; at + 8 <= size && at < 4 + 8 * 16; at += 8) Damage(image, data + at);
  Dictionary dictionary((data[3] & 1) ? kSpanishLanguage : kEnglishLanguage);
  if (dictionary.OpenImage(std::move(image), "generated")) Search(dictionary);
  return 0;
}

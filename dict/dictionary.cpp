#include "dict/dictionary.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dict/collation.h"

namespace glossa {
namespace {

// The open dictionary: four independent handles on the same file, each used
// for one section and positioned absolutely before every read.
struct OpenDictionaryState {
  std::FILE* formStream = nullptr;
  std::FILE* wordStream = nullptr;
  std::FILE* headwordStream = nullptr;
  std::FILE* entryStream = nullptr;  // also reads the header
  int32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int32_t formIndexStart = kHeaderSize;
  int32_t wordIndexStart = kHeaderSize;
  int32_t headwordAreaStart = kHeaderSize;
  int32_t entryAreaStart = kHeaderSize;
};

OpenDictionaryState dictionary;
char entryBuffer[kEntryBufferSize];

// Reads count bytes at offset; returns how many arrived (0 on any failure).
int32_t ReadAt(std::FILE* stream, int64_t offset, void* dest, int32_t count) {
  if (stream == nullptr || offset < 0 || std::fseek(stream, static_cast<long>(offset), SEEK_SET) != 0) {
    return 0;
  }
  return static_cast<int32_t>(std::fread(dest, 1, static_cast<size_t>(count), stream));
}

int64_t FileSize(std::FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
  return std::ftell(stream);
}

bool HeaderIsSound(int64_t fileSize) {
  const OpenDictionaryState& d = dictionary;
  if (d.s0 < 0 || d.s1 < 0 || d.s2 < 0 || d.s3 < 0) return false;
  if (d.s0 % kFormRecordSize != 0 || d.s1 % kWordRecordSize != 0) return false;
  const int64_t end = int64_t{kHeaderSize} + d.s0 + d.s1 + d.s2 + d.s3;
  return end <= fileSize && end <= INT32_MAX;
}

// The word index record of n: offsets of its headword and entry texts.
bool ReadWordRecord(int32_t n, int32_t* headwordOffset, int32_t* entryOffset) {
  if (n < 0 || n >= GetWordCount()) return false;
  unsigned char record[kWordRecordSize];
  const int64_t at = int64_t{dictionary.wordIndexStart} + int64_t{kWordRecordSize} * n;
  if (ReadAt(dictionary.wordStream, at, record, kWordRecordSize) != kWordRecordSize) return false;
  *headwordOffset = ReadInt32(record);
  *entryOffset = ReadInt32(record + 4);
  return true;
}

void CloseStream(std::FILE*& stream) {
  if (stream != nullptr) std::fclose(stream);
  stream = nullptr;
}

// The collation string of headword n cut at its codes, into h.
void CollatedHeadword(int32_t n, char* h) {
  ReadHeadwordText(n, h);
  if (char* brace = std::strchr(h, '{')) *brace = '\0';
  CollateForLanguage(h);
}

bool StartsWith(const char* h, const char* s, size_t n) { return std::strncmp(h, s, n) == 0; }

}  // namespace

bool OpenDictionary(const char* fileName) {
  OpenDictionaryState& d = dictionary;
  for (std::FILE** stream : {&d.formStream, &d.wordStream, &d.headwordStream, &d.entryStream}) {
    *stream = std::fopen(fileName, "rb");
    if (*stream == nullptr) return false;
  }
  unsigned char header[kHeaderSize];
  int32_t* lengths[] = {&d.s0, &d.s1, &d.s2, &d.s3};
  for (int i = 0; i < 4; ++i) {
    if (ReadAt(d.entryStream, 4 * i, header + 4 * i, 4) != 4) return false;
    *lengths[i] = ReadInt32(header + 4 * i);
  }
  if (!HeaderIsSound(FileSize(d.entryStream))) {
    d.s0 = d.s1 = d.s2 = d.s3 = 0;
    return false;
  }
  d.formIndexStart = kHeaderSize;
  d.wordIndexStart = kHeaderSize + d.s0;
  d.headwordAreaStart = d.wordIndexStart + d.s1;
  d.entryAreaStart = d.headwordAreaStart + d.s2;
  return true;
}

void CloseDictionary() {
  OpenDictionaryState& d = dictionary;
  CloseStream(d.formStream);
  CloseStream(d.wordStream);
  CloseStream(d.headwordStream);
  CloseStream(d.entryStream);
  d = OpenDictionaryState{};
}

int32_t GetWordCount() { return dictionary.s1 / kWordRecordSize; }
int32_t GetFormRecordCount() { return dictionary.s0 / kFormRecordSize; }

void ReadFormRecord(int32_t k, unsigned char* dest) {
  std::memset(dest, 0, kFormRecordSize);
  if (k < 0 || k >= GetFormRecordCount()) return;
  const int64_t at = int64_t{dictionary.formIndexStart} + int64_t{kFormRecordSize} * k;
  if (ReadAt(dictionary.formStream, at, dest, kFormRecordSize) != kFormRecordSize) {
    std::memset(dest, 0, kFormRecordSize);
  }
}

void ReadHeadwordText(int32_t n, char* dest) {
  std::memset(dest, 0, kHeadwordBlockSize);
  int32_t headwordOffset = 0, entryOffset = 0;
  if (!ReadWordRecord(n, &headwordOffset, &entryOffset)) return;
  if (headwordOffset < 0 || headwordOffset >= dictionary.s2) return;
  auto* block = reinterpret_cast<unsigned char*>(dest);
  const int32_t got =
      ReadAt(dictionary.headwordStream, int64_t{dictionary.headwordAreaStart} + headwordOffset, block,
             kHeadwordBlockSize);
  Scramble(block, got);
  // Bytes that were not read stay NUL; a text with no NUL in its block is
  // cut at the block's last byte.
  block[kHeadwordBlockSize - 1] = 0;
}

void ReadEntryText(int32_t n) {
  auto* buffer = reinterpret_cast<unsigned char*>(entryBuffer);
  buffer[0] = 0;
  int32_t headwordOffset = 0, entryOffset = 0;
  if (!ReadWordRecord(n, &headwordOffset, &entryOffset)) return;
  if (entryOffset < 0 || entryOffset >= dictionary.s3) return;
  int64_t at = int64_t{dictionary.entryAreaStart} + entryOffset;
  for (int32_t c = 0; c < kEntryChunks; ++c) {
    unsigned char* chunk = buffer + kEntryChunkSize * c;
    const int32_t got = ReadAt(dictionary.entryStream, at, chunk, kEntryChunkSize);
    Scramble(chunk, got);
    if (got < kEntryChunkSize) {
      chunk[got] = 0;  // a short read ends the text where the file ends
      return;
    }
    if (std::memchr(chunk, 0, kEntryChunkSize) != nullptr) return;
    at += kEntryChunkSize;
  }
  buffer[kEntryBufferSize - 1] = 0;
}

char* EntryBuffer() { return entryBuffer; }

int32_t FindHeadword(const char* s) {
  const size_t n = std::strlen(s);
  int32_t lo = -1, hi = GetWordCount(), candidate = -1, r = -1;
  char h[kHeadwordBlockSize];
  while (lo + 1 < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    CollatedHeadword(mid, h);
    if (StartsWith(h, s, n)) candidate = mid;
    const int order = std::strcmp(s, h);
    if (order == 0) {
      r = mid;
      break;
    }
    if (order < 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  if (r < 0) {
    if (candidate < 0) return -1;
    r = candidate;
  }
  while (r > 0) {
    CollatedHeadword(r - 1, h);
    if (!StartsWith(h, s, n)) break;
    --r;
  }
  return r;
}

}  // namespace glossa

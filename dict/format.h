// Byte layout of a dictionary file: a 16-byte header of four section
// lengths, the form index (6-byte records), the word index (8-byte records),
// then the scrambled headword and entry areas.
#pragma once

#include <cstdint>
#include <cstring>

namespace glossa {

inline constexpr int32_t kHeaderSize = 16;
inline constexpr int32_t kFormRecordSize = 6;
inline constexpr int32_t kWordRecordSize = 8;
inline constexpr int32_t kFormPrefixSize = 4;
// A headword text with its NUL fits in one block; an entry in six chunks.
inline constexpr int32_t kHeadwordBlockSize = 128;
inline constexpr int32_t kEntryChunkSize = 1024;
inline constexpr int32_t kEntryChunks = 6;
inline constexpr int32_t kEntryBufferSize = kEntryChunkSize * kEntryChunks;
// Only these word numbers fit the 16-bit word field of a form record.
inline constexpr int32_t kMaxFormIndexedWord = 65535;

// Every stored text byte, its NUL included, is XOR-ed with this byte.
inline constexpr unsigned char kScrambleByte = static_cast<unsigned char>(GLOSSA_SCRAMBLE_BYTE);

// Eight bytes at a time through a 64-bit word, then the rest one by one.
inline void Scramble(unsigned char* bytes, int64_t count) {
  constexpr uint64_t kWord = 0x0101010101010101ull * kScrambleByte;
  int64_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes + i, sizeof w);
    w ^= kWord;
    std::memcpy(bytes + i, &w, sizeof w);
  }
  for (; i < count; ++i) bytes[i] ^= kScrambleByte;
}

inline int32_t ReadInt32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace glossa

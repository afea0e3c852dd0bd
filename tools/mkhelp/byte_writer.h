// Little-endian byte output for the help file's records.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glossa {

struct ByteWriter {
  std::vector<uint8_t> bytes;

  void U8(unsigned v) { bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(unsigned v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Append(const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  void Text(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  void TextZ(std::string_view s) {
    Text(s);
    U8(0);
  }
  void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
  size_t Size() const { return bytes.size(); }
  void PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
};

}  // namespace glossa

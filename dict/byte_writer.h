// Little-endian byte output for the files the build writes: the dictionary,
// the help file, the bitmap font and the artwork. Fields are appended in
// order; offsets known only later are patched in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace glossa {

struct ByteWriter {
  std::vector<uint8_t> bytes;

  size_t Size() const { return bytes.size(); }

  void U8(unsigned v) { bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(unsigned v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }

  // The text's bytes as they are; with TextZ a NUL after them.
  void Text(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  void TextZ(std::string_view s) {
    Text(s);
    U8(0);
  }
  // A fixed field of size bytes: the text cut to fit, then NULs.
  void Field(std::string_view s, size_t size) {
    const std::string_view kept = s.substr(0, size);
    Text(kept);
    Zeros(size - kept.size());
  }
  // A length byte, then the text (at most 255 bytes of it).
  void Pascal(std::string_view s) {
    const std::string_view kept = s.substr(0, 255);
    U8(static_cast<unsigned>(kept.size()));
    Text(kept);
  }

  void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
  void PadTo(size_t alignment) { Zeros((alignment - bytes.size() % alignment) % alignment); }
  void Append(const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  void Append(const ByteWriter& more) { Append(more.bytes); }

  void PatchU16(size_t at, unsigned v) {
    bytes[at] = static_cast<uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  void PatchU32(size_t at, uint32_t v) {
    PatchU16(at, v & 0xFFFF);
    PatchU16(at + 2, v >> 16);
  }
};

}  // namespace glossa

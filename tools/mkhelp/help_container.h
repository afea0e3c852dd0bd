// The help file's container: a file header, internal files each behind a
// 9-byte file header, and a directory of them kept as a B+ tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glossa {

inline constexpr uint32_t kHelpFileMagic = 0x00035F3F;
inline constexpr uint16_t kBTreeMagic = 0x293B;
inline constexpr size_t kInternalFileHeaderSize = 9;
inline constexpr size_t kBTreeHeaderSize = 38;
inline constexpr size_t kBTreePageHeaderSize = 8;  // of a leaf page

struct InternalFile {
  std::string name;  // "|SYSTEM", "|TOPIC", ...
  std::vector<uint8_t> data;
};

// A B+ tree of one leaf page holding the entries (each key then value,
// already in key order). Fails, naming the tree, when they do not fit.
bool BuildSingleLeafBTree(std::string_view name, std::string_view structure, uint16_t flags,
                          uint16_t pageSize, const std::vector<std::vector<uint8_t>>& entries,
                          std::vector<uint8_t>& out, std::string* error);

// The whole help file: header, the files in name order, then the directory.
bool BuildContainer(std::vector<InternalFile> files, std::vector<uint8_t>& out, std::string* error);

}  // namespace glossa

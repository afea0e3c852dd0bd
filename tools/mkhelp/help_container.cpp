#include "tools/mkhelp/help_container.h"

#include <algorithm>
#include <cstring>

#include "dict/byte_writer.h"

namespace glossa {
namespace {

constexpr uint16_t kBTreeFlags = 0x0002;
constexpr uint16_t kDirectoryFlags = 0x0402;
constexpr uint16_t kDirectoryPageSize = 1024;
constexpr uint8_t kFileFlags = 4;

void AppendInternalFile(ByteWriter& out, const std::vector<uint8_t>& data) {
  uint32_t used = static_cast<uint32_t>(data.size());
  out.U32(used + kInternalFileHeaderSize);  // reserved space, header included
  out.U32(used);
  out.U8(kFileFlags);
  out.Append(data);
}

}  // namespace

bool BuildSingleLeafBTree(std::string_view name, std::string_view structure, uint16_t flags,
                          uint16_t pageSize, const std::vector<std::vector<uint8_t>>& entries,
                          std::vector<uint8_t>& out, std::string* error) {
  size_t used = kBTreePageHeaderSize;
  for (const auto& e : entries) used += e.size();
  if (used > pageSize) {
    *error = std::string(name) + ": too many entries for one B+ tree page";
    return false;
  }
  if (structure.size() >= 16) {
    *error = "B+ tree structure string too long";
    return false;
  }
  ByteWriter w;
  w.U16(kBTreeMagic);
  w.U16(flags | kBTreeFlags);
  w.U16(pageSize);
  char structureField[16] = {};
  std::memcpy(structureField, structure.data(), structure.size());
  w.Text(std::string_view(structureField, sizeof structureField));
  w.U16(0);       // must be zero
  w.U16(0);       // page splits
  w.U16(0);       // root page
  w.U16(0xFFFF);  // must be -1
  w.U16(1);       // total pages
  w.U16(1);       // levels
  w.U32(static_cast<uint32_t>(entries.size()));
  // The leaf page: free bytes, entry count, previous and next leaf (none).
  w.U16(static_cast<unsigned>(pageSize - used));
  w.U16(static_cast<unsigned>(entries.size()));
  w.U16(0xFFFF);
  w.U16(0xFFFF);
  for (const auto& e : entries) w.Append(e);
  w.Zeros(pageSize - used);
  out = std::move(w.bytes);
  return true;
}

bool BuildContainer(std::vector<InternalFile> files, std::vector<uint8_t>& out, std::string* error) {
  // The directory is searched by strcmp order of the names.
  std::sort(files.begin(), files.end(),
            [](const InternalFile& a, const InternalFile& b) { return a.name < b.name; });
  ByteWriter w;
  w.U32(kHelpFileMagic);
  w.U32(0);           // directory start, patched below
  w.U32(0xFFFFFFFF);  // no free block
  w.U32(0);           // file size, patched below
  std::vector<std::vector<uint8_t>> entries;
  for (const InternalFile& f : files) {
    ByteWriter entry;
    entry.TextZ(f.name);
    entry.U32(static_cast<uint32_t>(w.Size()));
    entries.push_back(std::move(entry.bytes));
    AppendInternalFile(w, f.data);
  }
  std::vector<uint8_t> directory;
  if (!BuildSingleLeafBTree("directory", "z4", kDirectoryFlags, kDirectoryPageSize, entries, directory,
                            error))
    return false;
  w.PatchU32(4, static_cast<uint32_t>(w.Size()));
  AppendInternalFile(w, directory);
  w.PatchU32(12, static_cast<uint32_t>(w.Size()));
  out = std::move(w.bytes);
  return true;
}

}  // namespace glossa

// Reads a help file back the way a help viewer does: the directory B+ tree,
// |SYSTEM, the B+ trees of |CONTEXT and |TTLBTREE, and the chain of topic
// links in |TOPIC. Every read is bounds-checked; a fault gives an error.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glossa::test {

struct ReadParagraph {
  std::string text;
  int font = -1;
};

struct ReadTopic {
  std::string title;
  uint32_t offset = 0;  // topic offset as the viewer computes it
  std::vector<ReadParagraph> paragraphs;
};

struct ReadSystem {
  unsigned magic = 0, minor = 0, major = 0, flags = 0;
  std::string title;
  std::optional<uint32_t> contents;
};

struct ReadHelpFile {
  std::map<std::string, uint32_t> directory;  // name → offset of its file header
  std::vector<std::string> directoryOrder;
  ReadSystem system;
  std::vector<std::pair<int32_t, uint32_t>> context;  // hash → topic offset
  std::vector<std::pair<uint32_t, std::string>> titles;
  std::vector<ReadTopic> topics;
  size_t topicFileSize = 0;
};

bool ReadHelp(const std::vector<uint8_t>& bytes, ReadHelpFile& out, std::string& error);

}  // namespace glossa::test

// The |TOPIC internal file: uncompressed 4 KB blocks holding a chain of
// topic links: for each topic a topic header, then its paragraphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkhelp/help_source.h"

namespace glossa {

inline constexpr size_t kTopicBlockSize = 4096;
inline constexpr size_t kTopicBlockHeaderSize = 12;
inline constexpr size_t kTopicBlockDataSize = kTopicBlockSize - kTopicBlockHeaderSize;
// A topic position is block * kTopicPosBlockStep + offset inside the block
// (its header included); a topic offset is block * kTopicOffsetBlockStep +
// characters before it in that block.
inline constexpr uint32_t kTopicPosBlockStep = 0x4000;
inline constexpr uint32_t kTopicOffsetBlockStep = 0x8000;
inline constexpr size_t kTopicLinkHeaderSize = 21;
inline constexpr uint8_t kRecordTopicHeader = 0x02;
inline constexpr uint8_t kRecordParagraph = 0x20;

// Fonts of the |FONT file the paragraphs refer to.
inline constexpr uint16_t kFontBody = 0;
inline constexpr uint16_t kFontHeading = 1;
inline constexpr uint16_t kFontTitle = 2;

struct TopicFile {
  std::vector<uint8_t> data;
  std::vector<uint32_t> topicOffsets;  // one per topic, for |CONTEXT and |TTLBTREE
};

bool BuildTopicFile(const HelpDocument& document, TopicFile& out, std::string* error);

}  // namespace glossa

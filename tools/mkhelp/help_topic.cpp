#include "tools/mkhelp/help_topic.h"

#include <algorithm>

#include "dict/byte_writer.h"

namespace glossa {
namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;
// Keeps topic offsets (block * 0x8000 + characters) well inside 32 bits.
constexpr size_t kMaxTopicBlocks = 0x10000;
constexpr size_t kTopicHeaderSize = 28;
constexpr uint16_t kBitSpaceAbove = 0x0002;
constexpr uint16_t kBitSpaceBelow = 0x0004;
constexpr uint8_t kCommandFont = 0x80;
constexpr uint8_t kCommandEndParagraph = 0x82;
constexpr uint8_t kCommandEnd = 0xFF;

struct LinkDraft {
  uint8_t type = 0;
  std::vector<uint8_t> data1;  // after the link header
  std::vector<uint8_t> data2;  // text, uncompressed
  size_t topic = 0;
  uint32_t characters = 0;  // displayed characters of a paragraph
  size_t streamPos = 0;     // in the blocks' data, headers left out
};

size_t LinkSize(const LinkDraft& link) {
  return kTopicLinkHeaderSize + link.data1.size() + link.data2.size();
}

uint32_t TopicPos(size_t streamPos) {
  return static_cast<uint32_t>(streamPos / kTopicBlockDataSize) * kTopicPosBlockStep +
         static_cast<uint32_t>(kTopicBlockHeaderSize + streamPos % kTopicBlockDataSize);
}

size_t BlockOf(size_t streamPos) { return streamPos / kTopicBlockDataSize; }

// Variable-length numbers: the low bit of the first byte says which size.
void CompressedLong(ByteWriter& w, int32_t v) {
  if (v >= -16384 && v < 16384) {
    w.U16(static_cast<uint16_t>(0x8000 + 2 * v));
  } else {
    w.U32(0x80000000u + 2u * static_cast<uint32_t>(v) + 1u);
  }
}

void CompressedUShort(ByteWriter& w, uint16_t v) {
  if (v < 128) {
    w.U8(2 * v);
  } else {
    w.U16(2 * v + 1);
  }
}

void CompressedShort(ByteWriter& w, int16_t v) {
  if (v >= -64 && v < 64) {
    w.U8(static_cast<uint8_t>(0x80 + 2 * v));
  } else {
    w.U16(static_cast<uint16_t>(0x8000 + 2 * v + 1));
  }
}

LinkDraft ParagraphLink(const std::string& text, uint16_t font, bool spaceAbove, size_t topic) {
  LinkDraft link;
  link.type = kRecordParagraph;
  link.topic = topic;
  // Strings and commands alternate: "" font, text end-of-paragraph, "" end.
  link.data2.push_back(0);
  link.data2.insert(link.data2.end(), text.begin(), text.end());
  link.data2.push_back(0);
  link.data2.push_back(0);
  link.characters = static_cast<uint32_t>(text.size()) + 1;

  ByteWriter w;
  CompressedLong(w, static_cast<int32_t>(link.data2.size()));
  CompressedUShort(w, static_cast<uint16_t>(link.characters));
  w.U8(0);     // unknown
  w.U8(0x80);  // unknown, biased
  w.U16(0);    // paragraph id
  w.U16(kBitSpaceBelow | (spaceAbove ? kBitSpaceAbove : 0));
  if (spaceAbove) CompressedShort(w, 12);
  CompressedShort(w, 6);
  w.U8(kCommandFont);
  w.U16(font);
  w.U8(kCommandEndParagraph);
  w.U8(kCommandEnd);
  link.data1 = std::move(w.bytes);
  return link;
}

std::vector<LinkDraft> DraftLinks(const HelpDocument& document) {
  std::vector<LinkDraft> links;
  for (size_t t = 0; t < document.topics.size(); ++t) {
    const HelpTopic& topic = document.topics[t];
    LinkDraft header;
    header.type = kRecordTopicHeader;
    header.topic = t;
    header.data1.assign(kTopicHeaderSize, 0);  // filled in once positions are known
    header.data2.assign(topic.title.begin(), topic.title.end());
    links.push_back(std::move(header));
    links.push_back(ParagraphLink(topic.title, kFontTitle, false, t));
    for (const HelpParagraph& p : topic.paragraphs) {
      links.push_back(ParagraphLink(p.text, p.heading ? kFontHeading : kFontBody, p.heading, t));
    }
  }
  return links;
}

// Topic offsets count the characters of the paragraphs that start in the
// same block before the topic header.
std::vector<uint32_t> TopicOffsets(const std::vector<LinkDraft>& links, size_t topicCount) {
  std::vector<uint32_t> offsets(topicCount, 0);
  size_t block = static_cast<size_t>(-1);
  uint32_t characters = 0;
  for (const LinkDraft& link : links) {
    if (BlockOf(link.streamPos) != block) {
      block = BlockOf(link.streamPos);
      characters = 0;
    }
    if (link.type == kRecordTopicHeader) {
      offsets[link.topic] = static_cast<uint32_t>(block) * kTopicOffsetBlockStep + characters;
    } else {
      characters += link.characters;
    }
  }
  return offsets;
}

void FillTopicHeaders(std::vector<LinkDraft>& links, const std::vector<uint32_t>& offsets) {
  size_t topicCount = offsets.size();
  std::vector<size_t> firstLink(topicCount + 1, links.size());
  std::vector<uint32_t> topicBytes(topicCount, 0);
  for (size_t i = links.size(); i-- > 0;) {
    firstLink[links[i].topic] = i;
    topicBytes[links[i].topic] += static_cast<uint32_t>(LinkSize(links[i]));
  }
  for (size_t t = 0; t < topicCount; ++t) {
    LinkDraft& header = links[firstLink[t]];
    ByteWriter w;
    w.U32(topicBytes[t]);
    w.U32(t > 0 ? offsets[t - 1] : kNone);               // browse back
    w.U32(t + 1 < topicCount ? offsets[t + 1] : kNone);  // browse forward
    w.U32(static_cast<uint32_t>(t));
    w.U32(kNone);  // no non-scrolling region
    w.U32(TopicPos(links[firstLink[t] + 1].streamPos));
    w.U32(t + 1 < topicCount ? TopicPos(links[firstLink[t + 1]].streamPos) : kNone);
    header.data1 = std::move(w.bytes);
  }
}

std::vector<uint8_t> LinkStream(const std::vector<LinkDraft>& links) {
  ByteWriter w;
  for (size_t i = 0; i < links.size(); ++i) {
    const LinkDraft& link = links[i];
    w.U32(static_cast<uint32_t>(LinkSize(link)));
    w.U32(static_cast<uint32_t>(link.data2.size()));
    w.U32(i > 0 ? TopicPos(links[i - 1].streamPos) : kNone);
    w.U32(i + 1 < links.size() ? TopicPos(links[i + 1].streamPos) : kNone);
    w.U32(static_cast<uint32_t>(kTopicLinkHeaderSize + link.data1.size()));
    w.U8(link.type);
    w.Append(link.data1);
    w.Append(link.data2);
  }
  return std::move(w.bytes);
}

// Each block: the last link before it, its first link, the last topic
// header up to its end; then its share of the stream, the last one padded.
std::vector<uint8_t> SplitIntoBlocks(const std::vector<LinkDraft>& links,
                                     const std::vector<uint8_t>& stream) {
  size_t blockCount = (stream.size() + kTopicBlockDataSize - 1) / kTopicBlockDataSize;
  ByteWriter w;
  for (size_t b = 0; b < blockCount; ++b) {
    size_t begin = b * kTopicBlockDataSize;
    size_t end = begin + kTopicBlockDataSize;
    uint32_t lastBefore = kNone, first = kNone, lastHeader = kNone;
    for (const LinkDraft& link : links) {
      if (link.streamPos < begin) lastBefore = TopicPos(link.streamPos);
      if (link.streamPos >= begin && link.streamPos < end && first == kNone) first = TopicPos(link.streamPos);
      if (link.streamPos < end && link.type == kRecordTopicHeader) lastHeader = TopicPos(link.streamPos);
    }
    w.U32(lastBefore);
    w.U32(first);
    w.U32(lastHeader);
    size_t take = std::min(end, stream.size()) - begin;
    w.bytes.insert(w.bytes.end(), stream.begin() + begin, stream.begin() + begin + take);
    w.Zeros(kTopicBlockDataSize - take);
  }
  return std::move(w.bytes);
}

}  // namespace

bool BuildTopicFile(const HelpDocument& document, TopicFile& out, std::string* error) {
  if (document.topics.empty()) {
    *error = "no topics";
    return false;
  }
  std::vector<LinkDraft> links = DraftLinks(document);
  size_t pos = 0;
  for (LinkDraft& link : links) {
    link.streamPos = pos;
    pos += LinkSize(link);
  }
  if (BlockOf(pos) >= kMaxTopicBlocks) {
    *error = "help text too long";
    return false;
  }
  out.topicOffsets = TopicOffsets(links, document.topics.size());
  FillTopicHeaders(links, out.topicOffsets);
  out.data = SplitIntoBlocks(links, LinkStream(links));
  return true;
}

}  // namespace glossa

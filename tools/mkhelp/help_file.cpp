#include "tools/mkhelp/help_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dict/byte_writer.h"
#include "tools/mkhelp/help_container.h"
#include "tools/mkhelp/help_topic.h"

namespace glossa {
namespace {

constexpr uint16_t kTreePageSize = 2048;
constexpr size_t kFaceNameSize = 32;
constexpr char kFaceName[] = "Arial";
constexpr uint8_t kFamilySwiss = 3;

struct FontSpec {
  uint8_t attributes;  // 1 = bold
  uint8_t halfPoints;
};
// In the order of kFontBody, kFontHeading, kFontTitle.
constexpr FontSpec kFonts[] = {{0, 20}, {1, 22}, {1, 28}};

// The "main" window definition: its caption is the help title.
void AppendMainWindow(ByteWriter& w, std::string_view title) {
  constexpr uint16_t kHasName = 0x0002, kHasCaption = 0x0004;
  constexpr size_t kTypeSize = 10, kNameSize = 9, kCaptionSize = 51;
  ByteWriter record;
  record.U16(kHasName | kHasCaption);
  record.Zeros(kTypeSize);
  record.Text("main");
  record.Zeros(kNameSize - 4);
  std::string_view caption = title.substr(0, kCaptionSize - 1);
  record.Text(caption);
  record.Zeros(kCaptionSize - caption.size());
  record.Zeros(4 * 2 + 2);  // position, size and show state: not given
  record.U32(0xFFFFFF);     // scrolling region colour
  record.U32(0xFFFFFF);     // non-scrolling region colour
  w.U16(kSystemRecordWindow);
  w.U16(static_cast<unsigned>(record.Size()));
  w.Append(record.bytes);
}

std::vector<uint8_t> SystemFile(const HelpDocument& document, uint32_t contentsOffset) {
  ByteWriter w;
  w.U16(kSystemMagic);
  w.U16(kHelpVersionMinor);
  w.U16(kHelpVersionMajor);
  w.U32(0);  // generation date: left zero so that builds are reproducible
  w.U16(0);  // flags: topic blocks not compressed
  w.U16(kSystemRecordTitle);
  w.U16(static_cast<unsigned>(document.title.size() + 1));
  w.TextZ(document.title);
  w.U16(kSystemRecordContents);
  w.U16(4);
  w.U32(contentsOffset);
  AppendMainWindow(w, document.title);
  return std::move(w.bytes);
}

std::vector<uint8_t> FontFile() {
  constexpr size_t kHeaderSize = 8;
  ByteWriter w;
  w.U16(1);                            // face names
  w.U16(std::size(kFonts));            // descriptors
  w.U16(kHeaderSize);                  // face names offset
  w.U16(kHeaderSize + kFaceNameSize);  // descriptors offset
  char face[kFaceNameSize] = {};
  std::memcpy(face, kFaceName, sizeof kFaceName);
  w.Text(std::string_view(face, sizeof face));
  for (const FontSpec& f : kFonts) {
    w.U8(f.attributes);
    w.U8(f.halfPoints);
    w.U8(kFamilySwiss);
    w.U16(0);                         // face name index
    w.U8(0), w.U8(0), w.U8(0);        // text colour: black
    w.U8(255), w.U8(255), w.U8(255);  // background: white
  }
  return std::move(w.bytes);
}

bool ContextFile(const HelpDocument& document, const std::vector<uint32_t>& offsets,
                 std::vector<uint8_t>& out, std::string* error) {
  std::vector<std::pair<int32_t, uint32_t>> rows;
  for (size_t t = 0; t < document.topics.size(); ++t) {
    rows.emplace_back(HelpContextHash(document.topics[t].context), offsets[t]);
  }
  std::sort(rows.begin(), rows.end());
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].first == rows[i - 1].first) {
      *error = "two context names have the same hash";
      return false;
    }
  }
  std::vector<std::vector<uint8_t>> entries;
  for (const auto& [hash, offset] : rows) {
    ByteWriter e;
    e.U32(static_cast<uint32_t>(hash));
    e.U32(offset);
    entries.push_back(std::move(e.bytes));
  }
  return BuildSingleLeafBTree("|CONTEXT (too many topics)", "L4", 0, kTreePageSize, entries, out, error);
}

// Each topic under its context number, for WinHelp's HELP_CONTEXT: a count,
// then number and topic offset pairs.
std::vector<uint8_t> ContextMapFile(const HelpDocument& document, const std::vector<uint32_t>& offsets) {
  ByteWriter w;
  w.U16(static_cast<uint16_t>(document.topics.size()));
  for (size_t t = 0; t < document.topics.size(); ++t) {
    w.U32(static_cast<uint32_t>(HelpContextHash(document.topics[t].context)));
    w.U32(offsets[t]);
  }
  return std::move(w.bytes);
}

bool TitleTreeFile(const HelpDocument& document, const std::vector<uint32_t>& offsets,
                   std::vector<uint8_t>& out, std::string* error) {
  std::vector<std::vector<uint8_t>> entries;
  for (size_t t = 0; t < document.topics.size(); ++t) {  // offsets grow with t
    ByteWriter e;
    e.U32(offsets[t]);
    e.TextZ(document.topics[t].title);
    entries.push_back(std::move(e.bytes));
  }
  return BuildSingleLeafBTree("|TTLBTREE (too many or too long topic titles)", "Lz", 0, kTreePageSize,
                              entries, out, error);
}

// The viewer shows no links of ours: a topic's See: list becomes a last
// paragraph naming the other topics by their titles.
HelpDocument WithSeeAlsoParagraphs(const HelpDocument& source) {
  HelpDocument document = source;
  for (HelpTopic& topic : document.topics) {
    if (topic.seeAlso.empty()) continue;
    std::string text = "See also: ";
    for (size_t i = 0; i < topic.seeAlso.size(); ++i) {
      for (const HelpTopic& other : source.topics) {
        if (other.context == topic.seeAlso[i]) text += (i ? "; " : "") + other.title;
      }
    }
    topic.paragraphs.push_back({text + ".", false});
  }
  return document;
}

}  // namespace

bool BuildHelpFile(const HelpDocument& source, std::vector<uint8_t>& out, std::string* error) {
  const HelpDocument document = WithSeeAlsoParagraphs(source);
  TopicFile topic;
  if (!BuildTopicFile(document, topic, error)) return false;
  std::vector<InternalFile> files;
  files.push_back({"|SYSTEM", SystemFile(document, topic.topicOffsets.front())});
  files.push_back({"|FONT", FontFile()});
  files.push_back({"|TOPIC", std::move(topic.data)});
  InternalFile context{"|CONTEXT", {}};
  if (!ContextFile(document, topic.topicOffsets, context.data, error)) return false;
  files.push_back(std::move(context));
  files.push_back({"|CTXOMAP", ContextMapFile(document, topic.topicOffsets)});
  InternalFile titles{"|TTLBTREE", {}};
  if (!TitleTreeFile(document, topic.topicOffsets, titles.data, error)) return false;
  files.push_back(std::move(titles));
  return BuildContainer(std::move(files), out, error);
}

}  // namespace glossa

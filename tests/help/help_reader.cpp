#include "tests/help/help_reader.h"

#include <cstring>
#include <functional>
#include <set>

namespace glossa::test {
namespace {

struct Reader {
  const std::vector<uint8_t>& b;
  std::string& error;
  bool failed = false;

  bool Has(size_t at, size_t n) {
    if (at > b.size() || n > b.size() - at) {
      if (!failed) error = "read past the end at " + std::to_string(at);
      failed = true;
      return false;
    }
    return true;
  }
  unsigned U8(size_t at) { return Has(at, 1) ? b[at] : 0; }
  unsigned U16(size_t at) { return Has(at, 2) ? b[at] | (b[at + 1] << 8) : 0; }
  uint32_t U32(size_t at) { return Has(at, 4) ? U16(at) | (static_cast<uint32_t>(U16(at + 2)) << 16) : 0; }
  std::string Str(size_t at, size_t limit) {
    std::string s;
    while (Has(at, 1) && at < limit && b[at] != 0) s += static_cast<char>(b[at++]);
    if (at >= limit) Fail("unterminated string");
    return s;
  }
  bool Fail(const std::string& message) {
    if (!failed) error = message;
    failed = true;
    return false;
  }
};

// An internal file: [begin, end) of its content behind the 9-byte header.
struct Span {
  size_t begin = 0, end = 0;
};

bool FileSpan(Reader& r, uint32_t header, Span& span) {
  uint32_t reserved = r.U32(header), used = r.U32(header + 4);
  if (r.failed) return false;
  if (reserved < used + 9) return r.Fail("reserved space smaller than the file");
  if (!r.Has(header, reserved)) return false;
  span = {header + 9, header + 9 + used};
  return true;
}

// Calls entry(at) for each leaf entry in order; entry returns its size.
bool WalkBTree(Reader& r, Span file, const std::function<size_t(size_t, size_t)>& entry) {
  size_t h = file.begin;
  if (r.U16(h) != 0x293B) return r.Fail("bad B+ tree magic");
  unsigned pageSize = r.U16(h + 4), page = r.U16(h + 26), levels = r.U16(h + 32);
  uint32_t total = r.U32(h + 34);
  size_t pages = h + 38;
  if (pageSize < 8 || levels == 0 || r.failed) return r.Fail("bad B+ tree header");
  for (unsigned l = 1; l < levels; ++l) page = r.U16(pages + size_t{page} * pageSize + 4);
  uint32_t seen = 0;
  std::set<unsigned> visited;
  while (page != 0xFFFF && !r.failed) {
    if (!visited.insert(page).second) return r.Fail("B+ tree leaf chain loops");
    size_t p = pages + size_t{page} * pageSize;
    if (!r.Has(p, pageSize) || p + pageSize > file.end) return r.Fail("B+ tree page outside its file");
    int entries = static_cast<int16_t>(r.U16(p + 2));
    size_t at = p + 8;
    for (int i = 0; i < entries && !r.failed; ++i, ++seen) at += entry(at, p + pageSize);
    if (at > p + pageSize) return r.Fail("B+ tree entries overrun their page");
    page = r.U16(p + 6);
  }
  if (seen != total) return r.Fail("B+ tree entry count differs from its header");
  return !r.failed;
}

bool ReadDirectory(Reader& r, ReadHelpFile& out) {
  Span dir;
  if (!FileSpan(r, r.U32(4), dir)) return false;
  return WalkBTree(r, dir, [&](size_t at, size_t limit) {
    std::string name = r.Str(at, limit);
    out.directory[name] = r.U32(at + name.size() + 1);
    out.directoryOrder.push_back(name);
    return name.size() + 5;
  });
}

bool Find(Reader& r, const ReadHelpFile& out, const std::string& name, Span& span) {
  auto it = out.directory.find(name);
  if (it == out.directory.end()) return r.Fail("no " + name);
  return FileSpan(r, it->second, span);
}

bool ReadSystemFile(Reader& r, ReadHelpFile& out) {
  Span s;
  if (!Find(r, out, "|SYSTEM", s)) return false;
  out.system.magic = r.U16(s.begin);
  out.system.minor = r.U16(s.begin + 2);
  out.system.major = r.U16(s.begin + 4);
  out.system.flags = r.U16(s.begin + 10);
  for (size_t at = s.begin + 12; at + 4 <= s.end && !r.failed;) {
    unsigned type = r.U16(at), size = r.U16(at + 2);
    if (at + 4 + size > s.end) return r.Fail("|SYSTEM record overruns the file");
    if (type == 1) out.system.title = r.Str(at + 4, at + 4 + size);
    if (type == 3 && size == 4) out.system.contents = r.U32(at + 4);
    at += 4 + size;
  }
  return !r.failed;
}

// Decodes the variable-length numbers of a paragraph's format data.
size_t SkipCompressed(Reader& r, size_t at, bool wide) {
  bool big = r.U8(at) & 1;
  return at + (wide ? (big ? 4 : 2) : (big ? 2 : 1));
}

bool ReadParagraphs(Reader& r, const std::vector<uint8_t>& link, std::vector<ReadParagraph>& out) {
  std::vector<uint8_t> copy = link;
  Reader lr{copy, r.error};
  uint32_t data1 = lr.U32(16);
  size_t size2 = lr.U32(4);
  if (data1 > copy.size() || size2 != copy.size() - data1) return r.Fail("paragraph sizes disagree");
  size_t f = SkipCompressed(lr, 21, true);
  f = SkipCompressed(lr, f, false);
  f += 4;
  unsigned bits = lr.U16(f);
  f += 2;
  if (bits & 0x0001) f = SkipCompressed(lr, f, true);
  for (unsigned bit = 0x0002; bit <= 0x0040; bit <<= 1) {
    if (bits & bit) f = SkipCompressed(lr, f, false);
  }
  if (bits & ~0x007Fu) return r.Fail("unexpected paragraph bits");
  size_t text = data1;
  int font = -1;
  std::string current;
  while (f < data1 && text < copy.size() && !lr.failed) {
    std::string piece = lr.Str(text, copy.size());
    text += piece.size() + 1;
    current += piece;
    unsigned command = lr.U8(f++);
    if (command == 0xFF) break;
    if (command == 0x80) {
      font = static_cast<int>(lr.U16(f));
      f += 2;
    } else if (command == 0x82) {
      out.push_back({current, font});
      current.clear();
    } else {
      return r.Fail("unexpected format command " + std::to_string(command));
    }
  }
  if (!current.empty()) return r.Fail("paragraph text without an end");
  return !lr.failed && !r.failed;
}

bool ReadTopics(Reader& r, ReadHelpFile& out) {
  Span t;
  if (!Find(r, out, "|TOPIC", t)) return false;
  out.topicFileSize = t.end - t.begin;
  // Block data laid end to end, without the 12-byte block headers.
  std::vector<uint8_t> data;
  for (size_t at = t.begin; at < t.end; at += 4096) {
    size_t end = std::min(at + 4096, t.end);
    if (end - at < 12) return r.Fail("short topic block");
    data.insert(data.end(), r.b.begin() + at + 12, r.b.begin() + end);
  }
  uint32_t pos = 0x0C;
  size_t lastBlock = static_cast<size_t>(-1);
  uint32_t characters = 0;
  for (int guard = 0; pos != 0xFFFFFFFF; ++guard) {
    if (guard > 100000) return r.Fail("topic chain does not end");
    size_t block = (pos - 0x0C) >> 14, offset = (pos - 0x0C) & 0x3FFF;
    if (offset >= 4084) return r.Fail("topic position outside its block");
    size_t at = block * 4084 + offset;
    Reader dr{data, r.error};
    uint32_t blockSize = dr.U32(at);
    if (!dr.Has(at, blockSize) || blockSize < 21) return r.Fail("topic link outside |TOPIC");
    std::vector<uint8_t> link(data.begin() + at, data.begin() + at + blockSize);
    if (block != lastBlock) {
      lastBlock = block;
      characters = 0;
    }
    uint8_t type = link[20];
    uint32_t data1 = dr.U32(at + 16);
    if (type == 0x02) {
      ReadTopic topic;
      topic.title.assign(link.begin() + data1, link.end());
      topic.offset = static_cast<uint32_t>(block) * 0x8000 + characters;
      out.topics.push_back(topic);
    } else if (type == 0x20) {
      if (out.topics.empty()) return r.Fail("paragraph before the first topic header");
      size_t f = SkipCompressed(dr, at + 21, true);
      unsigned first = dr.U8(f);
      characters += (first & 1) ? dr.U16(f) / 2 : first / 2;
      if (!ReadParagraphs(r, link, out.topics.back().paragraphs)) return false;
    } else {
      return r.Fail("unexpected record type " + std::to_string(type));
    }
    pos = dr.U32(at + 12);
    if (dr.failed) return false;
  }
  return true;
}

}  // namespace

bool ReadHelp(const std::vector<uint8_t>& bytes, ReadHelpFile& out, std::string& error) {
  out = ReadHelpFile{};
  Reader r{bytes, error};
  if (r.U32(0) != 0x00035F3F) return r.Fail("bad help file magic");
  if (r.U32(12) != bytes.size()) return r.Fail("file size field differs from the file");
  if (!ReadDirectory(r, out) || !ReadSystemFile(r, out) || !ReadTopics(r, out)) return false;
  Span s;
  if (!Find(r, out, "|CONTEXT", s)) return false;
  if (!WalkBTree(r, s, [&](size_t at, size_t) {
        out.context.emplace_back(static_cast<int32_t>(r.U32(at)), r.U32(at + 4));
        return size_t{8};
      }))
    return false;
  if (!Find(r, out, "|TTLBTREE", s)) return false;
  return WalkBTree(r, s, [&](size_t at, size_t limit) {
    std::string title = r.Str(at + 4, limit);
    out.titles.emplace_back(r.U32(at), title);
    return title.size() + 5;
  });
}

}  // namespace glossa::test

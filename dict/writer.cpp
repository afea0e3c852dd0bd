#include "dict/writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "dict/atomic_file.h"
#include "dict/byte_writer.h"
#include "dict/format.h"
#include "dict/headword.h"

namespace glossa {
namespace {

using Prefix = std::array<unsigned char, kFormPrefixSize>;

struct FormRecord {
  Prefix prefix;
  int32_t rank;
  uint16_t word;
};

Prefix PrefixOf(const std::string& form, const Language& language) {
  std::string key = form;
  language.collate(key.data());
  Prefix prefix{};
  const size_t n = std::min<size_t>(std::strlen(key.c_str()), kFormPrefixSize);
  std::memcpy(prefix.data(), key.data(), n);
  return prefix;
}

void AppendScrambled(ByteWriter& area, const std::string& text) {
  const size_t at = area.Size();
  area.TextZ(text);
  Scramble(area.bytes.data() + at, static_cast<int32_t>(text.size() + 1));
}

}  // namespace

std::string HeadwordKey(const std::string& headwordText, const Language& language) {
  std::string key(HeadwordProper(headwordText));
  language.collate(key.data());
  return key.c_str();
}

bool WriteDictionary(const std::string& path, const Language& language, std::vector<WriterEntry> entries,
                     const FormsFunction& forms, WriteReport* report, std::string* error) {
  for (const WriterEntry& e : entries) {
    if (e.headwordText.size() >= static_cast<size_t>(kHeadwordBlockSize) ||
        e.headwordText.find('\0') != std::string::npos) {
      *error = "headword text longer than 127 bytes or holding a NUL: " + e.headwordText;
      return false;
    }
    if (e.entryText.size() >= static_cast<size_t>(kEntryBufferSize) ||
        e.entryText.find('\0') != std::string::npos) {
      *error = "entry text longer than 6,143 bytes or holding a NUL for " + e.headwordText;
      return false;
    }
  }

  std::vector<std::pair<std::string, size_t>> order;
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    order.emplace_back(HeadwordKey(entries[i].headwordText, language), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  WriteReport result;
  result.words = static_cast<int32_t>(entries.size());
  ByteWriter wordIndex, headwordArea, entryArea;
  std::vector<FormRecord> records;
  std::vector<std::string> wordForms;
  std::vector<Prefix> prefixes;
  for (size_t n = 0; n < order.size(); ++n) {
    const WriterEntry& e = entries[order[n].second];
    wordIndex.I32(static_cast<int32_t>(headwordArea.Size()));
    wordIndex.I32(static_cast<int32_t>(entryArea.Size()));
    AppendScrambled(headwordArea, e.headwordText);
    AppendScrambled(entryArea, e.entryText);
    if (n > static_cast<size_t>(kMaxFormIndexedWord)) {
      ++result.unreachableWords;
      continue;
    }
    wordForms.clear();
    forms(e.headwordText, wordForms);
    prefixes.clear();
    // A form whose collation string is empty (digits, punctuation) cannot be
    // looked up, and form prefixes are never empty.
    for (const std::string& form : wordForms) {
      const Prefix p = PrefixOf(form, language);
      if (p[0] != 0) prefixes.push_back(p);
    }
    std::sort(prefixes.begin(), prefixes.end());
    prefixes.erase(std::unique(prefixes.begin(), prefixes.end()), prefixes.end());
    for (const Prefix& p : prefixes) records.push_back({p, e.rank, static_cast<uint16_t>(n)});
  }
  // Within a prefix: the more frequent headword first, then word order.
  std::stable_sort(records.begin(), records.end(), [](const FormRecord& a, const FormRecord& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.rank < b.rank;
  });
  result.formRecords = static_cast<int32_t>(records.size());

  const int64_t total = int64_t{kHeaderSize} + int64_t{kFormRecordSize} * records.size() + wordIndex.Size() +
                        headwordArea.Size() + entryArea.Size();
  if (total > INT32_MAX) {
    *error = "dictionary would exceed 2 GiB";
    return false;
  }

  ByteWriter file;
  file.bytes.reserve(static_cast<size_t>(total));
  file.I32(static_cast<int32_t>(kFormRecordSize * records.size()));
  file.I32(static_cast<int32_t>(wordIndex.Size()));
  file.I32(static_cast<int32_t>(headwordArea.Size()));
  file.I32(static_cast<int32_t>(entryArea.Size()));
  for (const FormRecord& r : records) {
    file.U16(r.word);
    file.bytes.insert(file.bytes.end(), r.prefix.begin(), r.prefix.end());
  }
  file.Append(wordIndex);
  file.Append(headwordArea);
  file.Append(entryArea);
  if (!WriteFileAtomically(path, file.bytes, error)) return false;
  if (report != nullptr) *report = result;
  return true;
}

}  // namespace glossa

#include "dict/writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dict/collation.h"
#include "dict/format.h"

namespace glossa {
namespace {

using Prefix = std::array<unsigned char, kFormPrefixSize>;

struct FormRecord {
  Prefix prefix;
  int32_t rank;
  uint16_t word;
};

Prefix PrefixOf(const std::string& form, int language) {
  std::string key = form;
  CollateForLanguage(key.data(), language);
  Prefix prefix{};
  const size_t n = std::min<size_t>(std::strlen(key.c_str()), kFormPrefixSize);
  std::memcpy(prefix.data(), key.data(), n);
  return prefix;
}

void PutInt32(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>(u >> (8 * i) & 0xFF);
}

void AppendScrambled(std::string& area, const std::string& text) {
  const size_t at = area.size();
  area += text;
  area += '\0';
  Scramble(reinterpret_cast<unsigned char*>(area.data() + at), static_cast<int32_t>(text.size() + 1));
}

}  // namespace

std::string HeadwordKey(const std::string& headwordText, int language) {
  std::string key = headwordText.substr(0, headwordText.find('{'));
  CollateForLanguage(key.data(), language);
  return key.c_str();
}

bool WriteDictionary(const std::string& path, int language, std::vector<WriterEntry> entries,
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
  std::string wordIndex, headwordArea, entryArea;
  std::vector<FormRecord> records;
  std::vector<std::string> wordForms;
  std::vector<Prefix> prefixes;
  for (size_t n = 0; n < order.size(); ++n) {
    const WriterEntry& e = entries[order[n].second];
    PutInt32(wordIndex, static_cast<int32_t>(headwordArea.size()));
    PutInt32(wordIndex, static_cast<int32_t>(entryArea.size()));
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

  const int64_t total = int64_t{kHeaderSize} + int64_t{kFormRecordSize} * records.size() + wordIndex.size() +
                        headwordArea.size() + entryArea.size();
  if (total > INT32_MAX) {
    *error = "dictionary would exceed 2 GiB";
    return false;
  }

  std::string file;
  file.reserve(static_cast<size_t>(total));
  PutInt32(file, static_cast<int32_t>(kFormRecordSize * records.size()));
  PutInt32(file, static_cast<int32_t>(wordIndex.size()));
  PutInt32(file, static_cast<int32_t>(headwordArea.size()));
  PutInt32(file, static_cast<int32_t>(entryArea.size()));
  for (const FormRecord& r : records) {
    file += static_cast<char>(r.word & 0xFF);
    file += static_cast<char>(r.word >> 8);
    file.append(reinterpret_cast<const char*>(r.prefix.data()), kFormPrefixSize);
  }
  file += wordIndex;
  file += headwordArea;
  file += entryArea;

  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      *error = "cannot write " + temp;
      return false;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(temp, path, renamed);  // replaces an existing file, on Windows too
  if (renamed) {
    std::remove(temp.c_str());
    *error = "cannot replace " + path;
    return false;
  }
  if (report != nullptr) *report = result;
  return true;
}

}  // namespace glossa

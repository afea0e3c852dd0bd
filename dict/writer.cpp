#include "dict/writer.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "dict/headword.h"

namespace glossa {

// One part of the file, written at its place whenever its buffer fills.
class DictionaryFileWriter::Section {
 public:
  Section(AtomicFile& file, uint64_t offset) : file_(file), offset_(offset) { buffer_.reserve(kSize); }

  bool Put(const void* data, size_t size, std::string* error) {
    uint8_t* at = Extend(size, error);
    if (at != nullptr && size != 0) std::memcpy(at, data, size);
    return at != nullptr;
  }
  bool PutI32(int32_t v, std::string* error) {
    const auto u = static_cast<uint32_t>(v);
    const uint8_t bytes[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                              static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)};
    return Put(bytes, sizeof bytes, error);
  }
  // The text and its NUL, scrambled.
  bool PutScrambled(std::string_view text, std::string* error) {
    uint8_t* at = Extend(text.size() + 1, error);
    if (at == nullptr) return false;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at[text.size()] = 0;
    Scramble(at, static_cast<int64_t>(text.size() + 1));
    return true;
  }
  bool Flush(std::string* error) {
    if (buffer_.empty()) return true;
    if (!file_.WriteAt(offset_, buffer_, error)) return false;
    offset_ += buffer_.size();
    buffer_.clear();
    return true;
  }

 private:
  static constexpr size_t kSize = 8192;

  // Room for size more bytes, the buffer written out first when they would
  // not fit; null with *error set when that fails.
  uint8_t* Extend(size_t size, std::string* error) {
    if (buffer_.size() + size > kSize && !Flush(error)) return nullptr;
    buffer_.resize(buffer_.size() + size);
    return buffer_.data() + buffer_.size() - size;
  }

  AtomicFile& file_;
  uint64_t offset_;
  std::vector<uint8_t> buffer_;
};

namespace {

// A form record in the scratch part: prefix (its bytes in order), rank and
// word number (little-endian).
constexpr size_t kScratchRecordSize = 10;
// Bytes moved or read back at a time.
constexpr size_t kChunkSize = 16384;

// A form record in ten bytes: the prefix's four bytes in a number, the
// first one highest, so that the numbers sort as the prefixes do; the rank
// (never negative); the word number.
struct FormRecord {
  uint16_t prefixHigh, prefixLow, rankHigh, rankLow, word;

  FormRecord(uint32_t prefix, uint32_t rank, uint16_t w)
      : prefixHigh(static_cast<uint16_t>(prefix >> 16)),
        prefixLow(static_cast<uint16_t>(prefix)),
        rankHigh(static_cast<uint16_t>(rank >> 16)),
        rankLow(static_cast<uint16_t>(rank)),
        word(w) {}
  uint32_t Prefix() const { return uint32_t{prefixHigh} << 16 | prefixLow; }
  uint32_t Rank() const { return uint32_t{rankHigh} << 16 | rankLow; }
};

void PutBigEnd(uint8_t* at, uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(v >> (24 - 8 * k));
}
void PutLittleEnd(uint8_t* at, uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t BigEnd(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}
uint32_t LittleEnd(const uint8_t* at) {
  return uint32_t{at[3]} << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
}

}  // namespace

std::string HeadwordKey(const std::string& headwordText, const Language& language) {
  std::string key(HeadwordProper(headwordText));
  language.collate(key.data());
  return key.c_str();
}

// While the headwords come, the file holds from base the word index, the
// headword area, the entry area, then the scratch form records.
DictionaryFileWriter::DictionaryFileWriter(const Language& language, AtomicFile& file, uint64_t base,
                                           int64_t words, int64_t headwordBytes, int64_t entryBytes)
    : language_(language),
      file_(file),
      base_(base),
      words_(words),
      headwordBytes_(headwordBytes),
      entryBytes_(entryBytes) {
  const auto wordBytes = static_cast<uint64_t>(words) * kWordRecordSize;
  wordIndex_ = std::make_unique<Section>(file, base);
  headwords_ = std::make_unique<Section>(file, base + wordBytes);
  entries_ = std::make_unique<Section>(file, base + wordBytes + headwordBytes);
  records_ = std::make_unique<Section>(file, base + wordBytes + headwordBytes + entryBytes);
}

DictionaryFileWriter::~DictionaryFileWriter() = default;

bool DictionaryFileWriter::Fits(int64_t words, int64_t headwordBytes, int64_t entryBytes,
                                std::string* error) {
  if (int64_t{kHeaderSize} + int64_t{kWordRecordSize} * words + headwordBytes + entryBytes <= INT32_MAX)
    return true;
  *error = "dictionary would exceed 2 GiB";
  return false;
}

bool DictionaryFileWriter::Add(std::string_view headwordText, std::string_view entryText, int32_t rank,
                               std::string* error) {
  if (!ClosePending()) {
    *error = error_;
    return false;
  }
  const auto headwordSize = static_cast<int64_t>(headwordText.size()) + 1;
  const auto entrySize = static_cast<int64_t>(entryText.size()) + 1;
  if (added_ == words_ || headwordAt_ + headwordSize > headwordBytes_ || entryAt_ + entrySize > entryBytes_) {
    *error = "the texts do not match the sizes given for them";
    return false;
  }
  if (!wordIndex_->PutI32(static_cast<int32_t>(headwordAt_), error) ||
      !wordIndex_->PutI32(static_cast<int32_t>(entryAt_), error) ||
      !headwords_->PutScrambled(headwordText, error) || !entries_->PutScrambled(entryText, error)) {
    return false;
  }
  headwordAt_ += headwordSize;
  entryAt_ += entrySize;
  rank_ = rank;
  ++added_;
  return true;
}

void DictionaryFileWriter::AddForm(std::string_view form) {
  if (!WantsForms()) return;
  scratch_.assign(form);
  language_.collate(scratch_.data());
  uint8_t prefix[kFormPrefixSize] = {};
  std::memcpy(prefix, scratch_.data(), std::min<size_t>(std::strlen(scratch_.c_str()), kFormPrefixSize));
  // A form whose collation string is empty (digits, punctuation) cannot be
  // looked up, and form prefixes are never empty.
  if (prefix[0] != 0) pending_.push_back(BigEnd(prefix));
}

// Writes the distinct prefixes of the headword added last to the scratch
// part; false with error_ set when that fails.
bool DictionaryFileWriter::ClosePending() {
  std::sort(pending_.begin(), pending_.end());
  pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
  const auto rank = static_cast<uint32_t>(rank_);
  const auto word = static_cast<uint16_t>(added_ - 1);
  for (const uint32_t prefix : pending_) {
    uint8_t bytes[kScratchRecordSize];
    PutBigEnd(bytes, prefix);
    PutLittleEnd(bytes + 4, rank);
    bytes[8] = static_cast<uint8_t>(word);
    bytes[9] = static_cast<uint8_t>(word >> 8);
    if (!records_->Put(bytes, sizeof bytes, &error_)) return false;
  }
  recordCount_ += static_cast<int64_t>(pending_.size());
  pending_.clear();
  return true;
}

bool DictionaryFileWriter::Finish(WriteReport* report, std::string* error) {
  if (!ClosePending()) {
    *error = error_;
    return false;
  }
  if (!wordIndex_->Flush(error) || !headwords_->Flush(error) || !entries_->Flush(error) ||
      !records_->Flush(error)) {
    return false;
  }
  if (added_ != words_ || headwordAt_ != headwordBytes_ || entryAt_ != entryBytes_) {
    *error = "the texts do not match the sizes given for them";
    return false;
  }
  // Their buffers go before the form records come back.
  wordIndex_.reset();
  headwords_.reset();
  entries_.reset();
  records_.reset();
  const int64_t rest = int64_t{kWordRecordSize} * words_ + headwordBytes_ + entryBytes_;
  const int64_t formBytes = int64_t{kFormRecordSize} * recordCount_;
  if (int64_t{kHeaderSize} + formBytes + rest > INT32_MAX) {
    *error = "dictionary would exceed 2 GiB";
    return false;
  }

  // The form records back from the scratch part, in blocks that never move.
  std::deque<FormRecord> records;
  std::vector<uint8_t> chunk(kChunkSize - kChunkSize % kScratchRecordSize);
  for (int64_t at = 0, size = recordCount_ * static_cast<int64_t>(kScratchRecordSize); at < size;) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(chunk.size()), size - at));
    if (!file_.ReadAt(base_ + static_cast<uint64_t>(rest + at), {chunk.data(), n}, error)) return false;
    for (size_t k = 0; k < n; k += kScratchRecordSize) {
      const uint8_t* b = chunk.data() + k;
      records.emplace_back(BigEnd(b), LittleEnd(b + 4), static_cast<uint16_t>(b[8] | b[9] << 8));
    }
    at += static_cast<int64_t>(n);
  }
  // Within a prefix: the more frequent headword first, then word order.
  std::sort(records.begin(), records.end(), [](const FormRecord& a, const FormRecord& b) {
    if (a.Prefix() != b.Prefix()) return a.Prefix() < b.Prefix();
    return a.Rank() != b.Rank() ? a.Rank() < b.Rank() : a.word < b.word;
  });

  // The rest moves to its place behind the form index: from its end down
  // when that is further on, else from its start up, so that nothing is
  // overwritten before it has moved.
  const auto shift = static_cast<uint64_t>(kHeaderSize + formBytes);
  const auto size = static_cast<uint64_t>(rest);
  for (uint64_t done = 0; shift != base_ && done < size;) {
    const uint64_t n = std::min<uint64_t>(chunk.size(), size - done);
    const uint64_t from = shift > base_ ? size - done - n : done;
    const std::span<uint8_t> part(chunk.data(), static_cast<size_t>(n));
    if (!file_.ReadAt(base_ + from, part, error) || !file_.WriteAt(shift + from, part, error)) return false;
    done += n;
  }
  Section head(file_, 0);
  for (const int64_t length : {formBytes, int64_t{kWordRecordSize} * words_, headwordBytes_, entryBytes_}) {
    if (!head.PutI32(static_cast<int32_t>(length), error)) return false;
  }
  for (const FormRecord& r : records) {
    uint8_t bytes[kFormRecordSize] = {static_cast<uint8_t>(r.word), static_cast<uint8_t>(r.word >> 8)};
    PutBigEnd(bytes + 2, r.Prefix());
    if (!head.Put(bytes, sizeof bytes, error)) return false;
  }
  if (!head.Flush(error) || !file_.Resize(shift + size, error)) return false;
  if (report != nullptr) {
    const int64_t reachable = std::min<int64_t>(words_, kMaxFormIndexedWord + int64_t{1});
    report->words = static_cast<int32_t>(words_);
    report->formRecords = static_cast<int32_t>(recordCount_);
    report->unreachableWords = static_cast<int32_t>(words_ - reachable);
  }
  return true;
}

bool WriteDictionary(const std::string& path, const Language& language, std::vector<WriterEntry> entries,
                     const FormsFunction& forms, WriteReport* report, std::string* error) {
  int64_t headwordBytes = 0, entryBytes = 0;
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
    headwordBytes += static_cast<int64_t>(e.headwordText.size()) + 1;
    entryBytes += static_cast<int64_t>(e.entryText.size()) + 1;
  }
  const auto words = static_cast<int64_t>(entries.size());
  if (!DictionaryFileWriter::Fits(words, headwordBytes, entryBytes, error)) return false;

  std::vector<std::pair<std::string, size_t>> order;
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    order.emplace_back(HeadwordKey(entries[i].headwordText, language), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  AtomicFile file;
  if (!file.Open(path, error)) return false;
  DictionaryFileWriter writer(language, file, 0, words, headwordBytes, entryBytes);
  std::vector<std::string> wordForms;
  for (const auto& [key, i] : order) {
    const WriterEntry& e = entries[i];
    if (!writer.Add(e.headwordText, e.entryText, e.rank, error)) return false;
    if (!writer.WantsForms()) continue;
    wordForms.clear();
    forms(e.headwordText, wordForms);
    for (const std::string& form : wordForms) writer.AddForm(form);
  }
  WriteReport written;
  if (!writer.Finish(&written, error) || !file.Commit(error)) return false;
  if (report != nullptr) *report = written;
  return true;
}

}  // namespace glossa

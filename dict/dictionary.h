// A dictionary file open for reading, with the language it is read in: form
// records, headword and entry texts by number, and the search for the first
// headword beginning with a prefix. The file is read into memory and checked
// once at open; every read after that is a bounded copy from memory. Any
// number may be open at once; the program reads through one process-wide
// instance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/format.h"
#include "dict/language.h"

namespace glossa {

inline int32_t FormRecordWord(const unsigned char* record) {
  return static_cast<int32_t>(record[0] | record[1] << 8);
}

class Dictionary {
 public:
  // The largest file Open reads: far above any real dictionary (the shipped
  // ones are about 2 MB), far below what the format could describe.
  static constexpr int64_t kMaxFileSize = int64_t{256} << 20;

  explicit Dictionary(const Language& language) : language_(&language) {}
  ~Dictionary() { Close(); }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Closes what is open, then reads the whole file into memory (a regular
  // file of at most kMaxFileSize bytes), unscrambles its text areas and
  // checks it (see OpenImage). False, closed again and openError() saying
  // why, when the file cannot be read or is no valid dictionary.
  bool Open(const char* fileName);
  // The same, to be read in `language` from now on.
  bool Open(const char* fileName, const Language& language);
  // Opens a file image already in memory, named `name`, with the checks of
  // Open: the four sections exactly fill the file; the word index gives
  // each word a headword and an entry text, both starting where the
  // previous word's end, the first at the start of its area, the last
  // ending at the end of it, each ending in its only NUL and fitting the
  // reader's buffers (128 and 6,144 bytes with the NUL); the form records
  // are sorted by prefix, each prefix non-empty and padded with NULs, each
  // word number below the word count and never twice under one prefix.
  // What a lookup reads is thereby bounded: no run of form records is longer
  // than the word count, and no text runs past its own.
  bool OpenImage(std::vector<unsigned char> image, const char* name);
  void Close();
  // Exchanges what is open (file, language, image) with `other`; each keeps
  // its own entry buffer. A new file is opened into a second object and
  // swapped in only once it opened, so a failed open leaves this one as it
  // was.
  void Swap(Dictionary& other) noexcept;
  // Why the last Open or OpenImage failed ("No such file or directory",
  // "is a directory", "not a dictionary: sections end at byte 80, file has
  // 96"); empty after one that succeeded.
  const std::string& openError() const { return openError_; }

  const Language& language() const { return *language_; }
  void SetLanguage(const Language& language) { language_ = &language; }
  // The file open, empty when none is.
  const std::string& fileName() const { return fileName_; }

  int32_t WordCount() const { return s1_ / kWordRecordSize; }
  int32_t FormRecordCount() const { return s0_ / kFormRecordSize; }

  // Record k of the form index (6 bytes, in memory while the file is open),
  // or null for a k outside it.
  const unsigned char* FormRecord(int32_t k) const {
    if (k < 0 || k >= FormRecordCount()) return nullptr;
    ++recordReads_;
    return image_.data() + formIndexStart_ + int64_t{kFormRecordSize} * k;
  }
  // Record k of the form index into dest (6 bytes); zeros for a k outside it.
  void ReadFormRecord(int32_t k, unsigned char* dest) const;

  // The headword text of word n, NUL-terminated and at most 127 bytes, in
  // memory while the file is open; "" for an n outside the word index.
  const char* HeadwordText(int32_t n) const;
  // The same copied into dest (kHeadwordBlockSize bytes).
  void ReadHeadwordText(int32_t n, char* dest) const;

  // The entry text of word n into the entry buffer, always NUL-terminated
  // inside it; empty for an n outside the word index. Returns the buffer.
  char* ReadEntryText(int32_t n);
  // The entry buffer (kEntryBufferSize bytes), valid for the life of the
  // object and kept across close and open.
  char* EntryBuffer() { return entryBuffer_; }

  // Rewrites an OEM text in place into its collation string in the
  // dictionary's language.
  void Collate(char* text) const { language_->collate(text); }

  // The whole file as it was read (its text areas unscrambled), for a
  // checksum of what is open.
  const std::vector<unsigned char>& Image() const { return image_; }

  // Form and word records read so far (a headword text reads its word's
  // record), for the benchmarks' reads per lookup.
  uint64_t RecordReads() const { return recordReads_; }

  // Lowest word number whose collation string begins with the collation
  // string s, or -1: a bisection to the first collation string not below s.
  int32_t FindHeadword(const char* s) const;

 private:
  bool Fail(std::string why);
  bool CheckLayout();
  bool CheckWordIndex();
  bool CheckTexts();
  bool CheckOwnRecords();
  int32_t WordAt(int64_t at, int column) const;
  bool CheckFormIndex();
  // Offset of the text of word n within its area: column 0 headword, 1 entry.
  int32_t TextOffset(int32_t n, int column) const {
    return ReadInt32(image_.data() + wordIndexStart_ + int64_t{kWordRecordSize} * n + 4 * column);
  }
  void CollatedHeadword(int32_t n, char* h) const;

  const Language* language_;
  std::string fileName_;
  mutable uint64_t recordReads_ = 0;
  std::string openError_;
  // The whole file, its text areas unscrambled. The file is read once at
  // open and never again: a dictionary never changes while it is open.
  std::vector<unsigned char> image_;
  int32_t s0_ = 0, s1_ = 0, s2_ = 0, s3_ = 0;
  int32_t formIndexStart_ = kHeaderSize;
  int32_t wordIndexStart_ = kHeaderSize;
  int32_t headwordAreaStart_ = kHeaderSize;
  int32_t entryAreaStart_ = kHeaderSize;
  char entryBuffer_[kEntryBufferSize] = {};
  // While the open checks run: the first four bytes of each headword's
  // collation string, as a prefix key.
  std::vector<uint32_t> ownPrefixes_;
};

// The program's dictionary: one process-wide instance, read in Spanish until
// told otherwise. It lives with the language descriptors (glossa_search).
Dictionary& ProgramDictionary();

// Thin wrappers over ProgramDictionary(), for the program and its tests.
bool OpenDictionary(const char* fileName);
void CloseDictionary();
int32_t GetWordCount();
int32_t GetFormRecordCount();
void ReadFormRecord(int32_t k, unsigned char* dest);
void ReadHeadwordText(int32_t n, char* dest);
void ReadEntryText(int32_t n);
// The process-wide entry buffer, valid for the life of the process.
char* EntryBuffer();
int32_t FindHeadword(const char* s);
// Collates text in the program dictionary's language.
void CollateForLanguage(char* text);
// The program dictionary's language number, and a change of it (a number
// that names no language is ignored).
int DictionaryLanguage();
void SetDictionaryLanguage(int language);

}  // namespace glossa

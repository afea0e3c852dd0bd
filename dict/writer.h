// Writes a dictionary file: sorts the headwords, builds the form index from
// each headword's forms, scrambles the texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dict/atomic_file.h"
#include "dict/format.h"
#include "dict/language.h"

namespace glossa {

// A headword with no frequency rank: after every ranked one.
inline constexpr int32_t kUnranked = INT32_MAX;

struct WriterEntry {
  std::string headwordText;  // OEM, with its codes; at most 127 bytes
  std::string entryText;     // ANSI with style codes; at most 6,143 bytes
  // Frequency rank, 1 the most frequent: among the form records of one
  // prefix the more frequent headword comes first (de before dar).
  int32_t rank = kUnranked;
};

// Every form under which a headword is to be found (OEM text).
using FormsFunction = std::function<void(const std::string& headwordText, std::vector<std::string>& forms)>;

struct WriteReport {
  int32_t words = 0;
  int32_t formRecords = 0;
  // Headwords with word numbers above 65,535, which form records cannot name.
  int32_t unreachableWords = 0;
};

// Sorts entries by the collation string of their headword in the language
// (stable: equal keys keep their order), writes one form record per distinct
// 4-character prefix of each headword's forms (those of one prefix ordered
// by the headwords' ranks, then by word number), and writes the file through
// a DictionaryFileWriter into an AtomicFile (dict/atomic_file.h): a failure
// leaves no partial file and an existing file at path as it was. False with
// *error set on failure.
bool WriteDictionary(const std::string& path, const Language& language, std::vector<WriterEntry> entries,
                     const FormsFunction& forms, WriteReport* report, std::string* error);

// The collation string of a headword text cut at its first "{".
std::string HeadwordKey(const std::string& headwordText, const Language& language);

// Writes a dictionary file into an AtomicFile from its headwords given one
// at a time in the file's order (by HeadwordKey), holding none of their
// texts: from offset base of the file on, the word index and the two text
// areas go out through small buffers as the headwords come, their form
// records to a scratch part after them. Finish sorts the form records, moves
// the rest to its place behind the form index, puts the header and the form
// index in front and cuts the file after the entry area. What the file holds
// before base is the caller's (dictc keeps the records it read there).
class DictionaryFileWriter {
 public:
  // For `words` headwords whose texts take headwordBytes and entryBytes, each
  // text with its NUL.
  DictionaryFileWriter(const Language& language, AtomicFile& file, uint64_t base, int64_t words,
                       int64_t headwordBytes, int64_t entryBytes);
  ~DictionaryFileWriter();

  // Adds the next headword, with its entry text and rank. False with *error
  // set when the file cannot be written, or when the texts do not fit the
  // sizes given.
  bool Add(std::string_view headwordText, std::string_view entryText, int32_t rank, std::string* error);
  // Whether the form index can name the headword added last (its word number
  // is at most 65,535): only then are its forms wanted.
  bool WantsForms() const { return added_ - 1 <= kMaxFormIndexedWord; }
  // A form (OEM) under which the headword added last is filed.
  void AddForm(std::string_view form);
  // Completes the file once every headword has been added. False with
  // *error set.
  bool Finish(WriteReport* report, std::string* error);

  // Whether a file of that many headwords and text bytes stays within 2 GiB
  // before its form index is counted; false with *error set.
  static bool Fits(int64_t words, int64_t headwordBytes, int64_t entryBytes, std::string* error);

 private:
  class Section;
  bool ClosePending();

  const Language& language_;
  AtomicFile& file_;
  const uint64_t base_;
  const int64_t words_, headwordBytes_, entryBytes_;
  int64_t added_ = 0, headwordAt_ = 0, entryAt_ = 0, recordCount_ = 0;
  int32_t rank_ = kUnranked;       // of the headword added last
  std::vector<uint32_t> pending_;  // its form prefixes as they come, the bytes big-end first
  std::unique_ptr<Section> wordIndex_, headwords_, entries_, records_;
  std::string scratch_, error_;
};

}  // namespace glossa

// Writes a dictionary file: sorts the headwords, builds the form index from
// each headword's forms, scrambles the texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// by the headwords' ranks, then by word number), and writes the file with
// WriteFileAtomically (dict/atomic_file.h): a failure leaves no partial file
// and an existing file at path as it was. False with *error set on failure.
bool WriteDictionary(const std::string& path, const Language& language, std::vector<WriterEntry> entries,
                     const FormsFunction& forms, WriteReport* report, std::string* error);

// The collation string of a headword text cut at its first "{".
std::string HeadwordKey(const std::string& headwordText, const Language& language);

}  // namespace glossa

// Reads the open dictionary file: form records, headword and entry texts by
// number, and the search for the first headword beginning with a prefix.
// One dictionary is open at a time; the state is process-wide.
#pragma once

#include <cstdint>

#include "dict/format.h"

namespace glossa {

// Opens the file four times (one handle per section) and reads the header.
// False when a handle cannot be opened or the header is short, or when the
// header describes sections that a valid file cannot have (negative or
// misaligned lengths, sections running past the end of the file). Callers
// close the dictionary before opening and after a failed open.
bool OpenDictionary(const char* fileName);
void CloseDictionary();

int32_t GetWordCount();
int32_t GetFormRecordCount();

// Record k of the form index into dest (6 bytes); zeros for a k outside it.
void ReadFormRecord(int32_t k, unsigned char* dest);
inline int32_t FormRecordWord(const unsigned char* record) {
  return static_cast<int32_t>(record[0] | record[1] << 8);
}

// The 128-byte block at the headword text of word n, unscrambled, into dest
// (kHeadwordBlockSize bytes). Always NUL-terminated inside the block; empty
// when n or its index record points outside the file's areas.
void ReadHeadwordText(int32_t n, char* dest);

// The entry text of word n into the entry buffer, always NUL-terminated
// inside it; empty when n or its index record points outside the areas.
void ReadEntryText(int32_t n);
// The process-wide entry buffer (kEntryBufferSize bytes), valid for the life
// of the process and kept across close and open.
char* EntryBuffer();

// Lowest word number whose collation string (in the dictionary language)
// begins with the collation string s, or -1.
int32_t FindHeadword(const char* s);

}  // namespace glossa

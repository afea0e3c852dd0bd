// The program's dictionary and the thin wrappers that read through it.
#include "dict/dictionary.h"

namespace glossa {

Dictionary& ProgramDictionary() {
  static Dictionary dictionary(kSpanishLanguage);  // the program starts in Spanish
  return dictionary;
}

bool OpenDictionary(const char* fileName) { return ProgramDictionary().Open(fileName); }
void CloseDictionary() { ProgramDictionary().Close(); }
int32_t GetWordCount() { return ProgramDictionary().WordCount(); }
int32_t GetFormRecordCount() { return ProgramDictionary().FormRecordCount(); }
void ReadFormRecord(int32_t k, unsigned char* dest) { ProgramDictionary().ReadFormRecord(k, dest); }
void ReadHeadwordText(int32_t n, char* dest) { ProgramDictionary().ReadHeadwordText(n, dest); }
void ReadEntryText(int32_t n) { ProgramDictionary().ReadEntryText(n); }
char* EntryBuffer() { return ProgramDictionary().EntryBuffer(); }
int32_t FindHeadword(const char* s) { return ProgramDictionary().FindHeadword(s); }
void CollateForLanguage(char* text) { ProgramDictionary().Collate(text); }
int DictionaryLanguage() { return ProgramDictionary().language().id; }

void SetDictionaryLanguage(int language) {
  if (const Language* l = LanguageById(language)) ProgramDictionary().SetLanguage(*l);
}

}  // namespace glossa

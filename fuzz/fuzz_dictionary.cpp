// Opens arbitrary bytes as a dictionary file and reads and searches all of
// it: nothing may read or write outside its buffers, and nothing may hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/formsearch.h"
#include "dict/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glossa;
  static const std::string path = "/tmp/glossa-fuzz-" + std::to_string(getpid()) + ".dic";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  for (int language : {kLanguageEnglish, kLanguageSpanish}) {
    CloseDictionary();
    SetDictionaryLanguage(language);
    if (!OpenDictionary(path.c_str())) continue;
    char text[kHeadwordBlockSize];
    const int32_t words = GetWordCount() < 64 ? GetWordCount() : 64;
    for (int32_t n = -1; n <= words; ++n) {
      ReadHeadwordText(n, text);
      ReadEntryText(n);
      if (std::strlen(text) >= sizeof text || std::strlen(EntryBuffer()) >= kEntryBufferSize)
        __builtin_trap();
    }
    for (const char* word : {"", "a", "went", "tuvieron", "zzzzzz"}) {
      std::strcpy(text, word);
      CollateForLanguage(text);
      FindHeadword(text);
      for (int32_t r = FirstMatchingFormRecord(text), steps = 0; r >= 0 && steps < 64;
           r = NextMatchingFormRecord(r, text), ++steps) {
      }
    }
  }
  CloseDictionary();
  return 0;
}

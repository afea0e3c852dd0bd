// Opens arbitrary bytes as a dictionary file and reads and searches all of
// it: nothing may read or write outside its buffers, and nothing may hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dict/dictionary.h"
#include "dict/language.h"
#include "search/formsearch.h"

namespace {

// The input as a file the dictionary opens by name: a fresh temporary file
// in $TMPDIR (else /tmp), created exclusively and removed again as soon as
// the input has been read, so a run leaves no file behind.
class InputFile {
 public:
  InputFile(const uint8_t* data, size_t size) {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/glossa-fuzz-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) {
      path_.clear();
      return;
    }
    size_t done = 0;
    while (done < size) {
      const ssize_t n = write(fd, data + done, size - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fd);
    if (done < size) Remove();
  }
  ~InputFile() { Remove(); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The file's name; empty when it could not be written.
  const std::string& path() const { return path_; }

 private:
  void Remove() {
    if (!path_.empty()) unlink(path_.c_str());
    path_.clear();
  }

  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glossa;
  const InputFile input(data, size);
  const std::string& path = input.path();
  if (path.empty()) return 0;
  for (const Language* language : {&kEnglishLanguage, &kSpanishLanguage}) {
    Dictionary dictionary(*language);
    if (!dictionary.Open(path.c_str())) continue;
    char text[kHeadwordBlockSize];
    const int32_t words = dictionary.WordCount() < 64 ? dictionary.WordCount() : 64;
    for (int32_t n = -1; n <= words; ++n) {
      dictionary.ReadHeadwordText(n, text);
      if (std::strlen(text) >= sizeof text || std::strlen(dictionary.ReadEntryText(n)) >= kEntryBufferSize)
        __builtin_trap();
    }
    for (const char* word : {"", "a", "went", "tuvieron", "zzzzzz"}) {
      std::strcpy(text, word);
      dictionary.Collate(text);
      dictionary.FindHeadword(text);
      ForEachMatchingWord(dictionary, text, [](int32_t, const char* headwordText) {
        if (std::strlen(headwordText) >= kHeadwordBlockSize) __builtin_trap();
      });
    }
  }
  return 0;
}

// The other direction's dictionary, a reader of its own beside the
// program's dictionary.
#include "app/other_dictionary.h"

#include <string>

#include "winshared/module_path.h"

namespace glossa {
namespace {

struct OtherState {
  Dictionary dictionary{kEnglishLanguage};
  std::string besideFile;  // the program's dictionary it was opened for
  int language = -1;
  bool ok = false;
} other;

// The folder part of a path, its last slash included; empty for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

const Dictionary* OtherDictionary() {
  const Dictionary& program = ProgramDictionary();
  const Language& language = OtherLanguage(program.language());
  if (program.fileName() != other.besideFile || language.id != other.language) {
    other.besideFile = program.fileName();
    other.language = language.id;
    const std::string beside = FolderOf(program.fileName()) + language.fileName;
    other.ok = other.dictionary.Open(beside.c_str(), language) ||
               other.dictionary.Open(ShippedFile(language.fileName).c_str(), language);
  }
  return other.ok ? &other.dictionary : nullptr;
}

Dictionary* OtherDictionaryForEntries() { return OtherDictionary() ? &other.dictionary : nullptr; }

Dictionary* DictionaryOfLanguage(int language) {
  Dictionary& program = ProgramDictionary();
  if (program.language().id == language) return &program;
  Dictionary* reader = OtherDictionaryForEntries();
  return reader && reader->language().id == language ? reader : nullptr;
}

}  // namespace glossa

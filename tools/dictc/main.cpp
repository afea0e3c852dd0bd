// dictc: compiles a dictionary source file into a dictionary file.
//   dictc --lang en|es SOURCE OUTPUT
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict/headword_forms.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: dictc --lang en|es SOURCE OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glossa;
  if (argc != 5 || std::strcmp(argv[1], "--lang") != 0) return Usage();
  int language;
  if (std::strcmp(argv[2], "en") == 0) {
    language = kLanguageEnglish;
  } else if (std::strcmp(argv[2], "es") == 0) {
    language = kLanguageSpanish;
  } else {
    return Usage();
  }
  const std::string source = argv[3], output = argv[4];

  std::vector<WriterEntry> entries;
  std::string error;
  if (!ReadSourceFile(source, &entries, &error)) {
    std::fprintf(stderr, "dictc: %s\n", error.c_str());
    return 1;
  }
  WriteReport report;
  auto forms = [language](const std::string& text, std::vector<std::string>& out) {
    AcceptedForms(text, language, out);
  };
  if (!WriteDictionary(output, language, std::move(entries), forms, &report, &error)) {
    std::fprintf(stderr, "dictc: %s: %s\n", output.c_str(), error.c_str());
    return 1;
  }
  std::printf("dictc: %s: %d headwords, %d form records\n", output.c_str(), report.words, report.formRecords);
  if (report.unreachableWords > 0) {
    std::fprintf(stderr,
                 "dictc: warning: %d headwords lie beyond word number 65,535 and cannot be found "
                 "through the form index\n",
                 report.unreachableWords);
  }
  return 0;
}

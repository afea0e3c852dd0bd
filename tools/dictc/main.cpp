// dictc: compiles a dictionary source file into a dictionary file.
//   dictc --lang en|es SOURCE OUTPUT
//   dictc --check [--lang en|es] DICTIONARY
//   dictc --index [--lang en|es] DICTIONARY   the finder's index beside it
//   dictc --version
// Exit 0 on success, 1 when the source cannot be compiled (an error in it,
// or it cannot be read), 2 for a usage error or when the output cannot be
// written (the dictionary file or the standard output).
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dict/atomic_file.h"
#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "dict/source.h"
#include "find/finder_index.h"
#include "glossa_version.h"
#include "search/dictionary_check.h"
#include "tools/standard_output.h"

namespace glossa {
namespace {

constexpr int kExitDone = 0, kExitBadSource = 1, kExitError = 2;

// Set once a compile has replaced its output: a summary line that cannot be
// written then no longer makes the run a failure.
bool dictionaryWritten = false;

constexpr const char* kUsage =
    "usage: dictc --lang en|es SOURCE OUTPUT\n       dictc --check [--lang en|es] DICTIONARY\n"
    "       dictc --index [--lang en|es] DICTIONARY\n       dictc --version\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return kExitError;
}

// Reads, checks and writes; returns the exit status.
int Compile(const Language& language, const std::string& source, const std::string& output) {
  if (SameFile(source, output)) {
    std::fprintf(stderr, "dictc: %s: is the source file itself; give another output\n", output.c_str());
    return kExitError;
  }
  std::vector<std::string> warnings;
  WriteReport report;
  std::string error;
  const CompileResult result = CompileSourceFile(source, language, output, &warnings, &report, &error);
  for (const std::string& warning : warnings) std::fprintf(stderr, "dictc: warning: %s\n", warning.c_str());
  if (result == CompileResult::kBadSource) {
    std::fprintf(stderr, "dictc: %s\n", error.c_str());
    return kExitBadSource;
  }
  if (result == CompileResult::kCannotWrite) {
    std::fprintf(stderr, "dictc: %s: %s\n", output.c_str(), error.c_str());
    return kExitError;
  }
  dictionaryWritten = true;
  std::printf("dictc: %s: %d headwords, %d form records\n", output.c_str(), report.words, report.formRecords);
  if (report.unreachableWords > 0) {
    std::fprintf(stderr,
                 "dictc: warning: %d headwords lie beyond word number 65,535 and cannot be found "
                 "through the form index\n",
                 report.unreachableWords);
  }
  return kExitDone;
}

// Opens a compiled dictionary for --check and --index, in the language given
// or told by its name: kExitDone, or the exit status with its message given
// (1 for a file the reader refuses, 2 for one it cannot read).
int OpenCompiled(const Language* language, const std::string& path, Dictionary& dictionary) {
  if (language == nullptr) language = LanguageOfFileName(path);
  if (language == nullptr) {
    std::fprintf(stderr, "dictc: cannot tell the language of %s; give --lang\n", path.c_str());
    return kExitError;
  }
  if (!dictionary.Open(path.c_str(), *language)) {
    std::fprintf(stderr, "dictc: %s: %s\n", path.c_str(), dictionary.openError().c_str());
    return dictionary.openError().rfind("not a dictionary", 0) == 0 ? kExitBadSource : kExitError;
  }
  return kExitDone;
}

// Checks a compiled dictionary in full: what an open checks, then every
// form record against the morphology. Exit 0 when sound, 1 when damaged, 2
// when it cannot be read at all.
int Check(const Language* language, const std::string& path) {
  Dictionary dictionary(kSpanishLanguage);
  if (const int status = OpenCompiled(language, path, dictionary); status != kExitDone) return status;
  CheckReport report;
  const bool sound = CheckFormIndexAgainstMorphology(dictionary, &report);
  for (const std::string& fault : report.faults) {
    std::fprintf(stderr, "dictc: %s: %s\n", path.c_str(), CodePageToUtf8(fault, CodePage::kOem).c_str());
  }
  std::printf("dictc: %s: %d headwords, %d form records: %s\n", path.c_str(), report.words,
              report.formRecords, sound ? "sound" : "damaged");
  return sound ? kExitDone : kExitBadSource;
}

// Writes the finder's index of a compiled dictionary beside it (the
// dictionary's name with the extension .FIX), so that the suggestions and
// the search in the translations read it instead of building it. Exit 0
// when written, 1 for a file the reader refuses, 2 when it cannot be read
// or the index cannot be written.
int Index(const Language* language, const std::string& path) {
  Dictionary dictionary(kSpanishLanguage);
  if (const int status = OpenCompiled(language, path, dictionary); status != kExitDone) return status;
  const std::string indexFile = FinderIndexFileName(path);
  std::string error;
  if (!WriteFinderIndexFile(dictionary, indexFile, &error)) {
    std::fprintf(stderr, "dictc: %s: %s\n", indexFile.c_str(), error.c_str());
    return kExitError;
  }
  return kExitDone;
}

int Run(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("dictc %s\n", GLOSSA_VERSION_STRING);
    return kExitDone;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return kExitDone;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--check") == 0) {
    if (argc == 3 && argv[2][0] != '\0') return Check(nullptr, argv[2]);
    if (argc == 5 && std::strcmp(argv[2], "--lang") == 0 && LanguageByCode(argv[3]) && argv[4][0] != '\0')
      return Check(LanguageByCode(argv[3]), argv[4]);
    return Usage();
  }
  if (argc >= 3 && std::strcmp(argv[1], "--index") == 0) {
    if (argc == 3 && argv[2][0] != '\0') return Index(nullptr, argv[2]);
    if (argc == 5 && std::strcmp(argv[2], "--lang") == 0 && LanguageByCode(argv[3]) && argv[4][0] != '\0')
      return Index(LanguageByCode(argv[3]), argv[4]);
    return Usage();
  }
  if (argc != 5 || std::strcmp(argv[1], "--lang") != 0) return Usage();
  const Language* language = LanguageByCode(argv[2]);
  if (language == nullptr || argv[3][0] == '\0' || argv[4][0] == '\0') return Usage();
  return Compile(*language, argv[3], argv[4]);
}

}  // namespace
}  // namespace glossa

int main(int argc, char** argv) {
  int status;
  try {
    status = glossa::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("dictc: out of memory\n", stderr);
    status = 2;
  }
  std::string error;
  if (!glossa::CloseStandardOutput(&error)) {
    if (glossa::dictionaryWritten && status == 0) {
      // The dictionary is in place: only its summary line is lost.
      std::fprintf(stderr, "dictc: warning: the dictionary was written, its summary was not: %s\n",
                   error.c_str());
    } else {
      std::fprintf(stderr, "dictc: %s\n", error.c_str());
      status = 2;
    }
  }
  return status;
}

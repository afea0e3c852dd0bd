// glossa: the command-line face of the dictionary core.
//   glossa lookup [--dict FILE] [--lang en|es] [--entry] WORD...
//   glossa prefix [--dict FILE] [--lang en|es] PREFIX
//   glossa conjugate --lang en|es [--tsv] HEADWORD-TEXT
//   glossa forms --lang en|es HEADWORD-TEXT
// Output is UTF-8. Exit 0 on success, 1 when no WORD found anything, 2 for a
// usage or file error.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dict/codepage.h"
#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/formsearch.h"
#include "dict/headword_forms.h"
#include "dict/language.h"
#include "morph/english.h"
#include "morph/spanish.h"
#include "tools/glossa/options.h"
#include "tools/glossa/text_output.h"

namespace glossa::cli {
namespace {

constexpr int kExitFound = 0, kExitNotFound = 1, kExitError = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "glossa: %s\n", message.c_str());
  return kExitError;
}

constexpr const char* kUsage =
    "usage: glossa lookup [--dict FILE] [--lang en|es] [--entry] WORD...\n"
    "       glossa prefix [--dict FILE] [--lang en|es] PREFIX\n"
    "       glossa conjugate --lang en|es [--tsv] HEADWORD-TEXT\n"
    "       glossa forms --lang en|es HEADWORD-TEXT\n";

// A usage error: one line on stderr (glossa --help prints the usage).
int Usage(const std::string& message) {
  std::fprintf(stderr, "glossa: %s (glossa --help shows the usage)\n", message.c_str());
  return kExitError;
}

// A typed word as the dictionary window takes it: at most 127 characters,
// converted to OEM (an accented letter without an OEM form becomes its plain
// letter; other characters without one are dropped, as the collation drops
// punctuation), then collated in the open language.
// A typed word as OEM text, cut to what a headword can hold.
std::string TypedOem(const std::string& utf8) {
  std::string oem = TypedUtf8ToOem(utf8);
  if (oem.size() > kHeadwordBlockSize - 1) oem.resize(kHeadwordBlockSize - 1);
  return oem;
}

std::string CollatedWord(const std::string& utf8) {
  std::string oem = TypedOem(utf8);
  CollateForLanguage(oem.data());
  return oem.c_str();
}

std::string HeadwordOfWord(int32_t word) {
  char text[kHeadwordBlockSize];
  ReadHeadwordText(word, text);
  return HeadwordToUtf8(text);
}

int OpenFor(const Options& o) {
  int language = o.language;
  std::string path = o.dict;
  if (path.empty()) {
    if (language < 0) language = kLanguageSpanish;  // the program also starts in Spanish
    path = ShippedDictionary(language, "");
  } else if (language < 0) {
    language = LanguageOfFileName(path);
    if (language < 0) return Usage("cannot tell the language of " + path + "; give --lang");
  }
  CloseDictionary();
  if (!OpenDictionary(path.c_str())) {
    CloseDictionary();
    return Fail("cannot open dictionary " + path);
  }
  SetDictionaryLanguage(language);
  return kExitFound;
}

int Lookup(const Options& o) {
  if (o.words.empty()) return Usage("lookup needs a WORD");
  if (const int status = OpenFor(o); status != kExitFound) return status;
  const bool styled = isatty(STDOUT_FILENO);
  bool anyFound = false;
  for (const std::string& word : o.words) {
    if (o.words.size() > 1) std::printf("%s:\n", word.c_str());
    const std::vector<int32_t> words = MatchingWords(TypedOem(word).c_str(), CollatedWord(word).c_str());
    for (int32_t w : words) std::printf("%s\n", HeadwordOfWord(w).c_str());
    if (words.empty()) continue;
    anyFound = true;
    if (o.entry) {
      ReadEntryText(words.front());
      std::printf("%s\n", EntryToUtf8(EntryBuffer(), styled).c_str());
    }
  }
  return anyFound ? kExitFound : kExitNotFound;
}

int Prefix(const Options& o) {
  if (o.words.size() != 1) return Usage("prefix needs one PREFIX");
  if (const int status = OpenFor(o); status != kExitFound) return status;
  const int32_t n = FindHeadword(CollatedWord(o.words[0]).c_str());
  if (n < 0) return kExitNotFound;
  char text[kHeadwordBlockSize];
  ReadHeadwordText(n, text);
  std::printf("%s\n", HeadwordToUtf8(text).c_str());
  return kExitFound;
}

// The headword text argument as OEM, refused when over 127 bytes.
bool HeadwordArgument(const Options& o, std::string* text, std::string* error) {
  if (o.language < 0) {
    *error = "--lang en|es is required";
    return false;
  }
  if (o.words.size() != 1) {
    *error = "give one HEADWORD-TEXT";
    return false;
  }
  *text = Utf8ToCodePage(o.words[0], CodePage::kOem);
  if (text->size() > kHeadwordBlockSize - 1) {
    *error = "headword text longer than 127 characters";
    return false;
  }
  return true;
}

void PrintConjugationLine(const Options& o, const std::string& tense, const char* person, const char* form) {
  const std::string f = OemToUtf8(form);
  if (o.tsv) {
    std::printf("%s\t%s\t%s\n", tense.c_str(), person ? OemToUtf8(person).c_str() : "", f.c_str());
  } else if (person) {
    std::printf("%s\t%s\n", OemToUtf8(person).c_str(), f.c_str());
  } else {
    std::printf("%s\n", f.c_str());
  }
}

int Conjugate(const Options& o) {
  std::string text, error;
  if (!HeadwordArgument(o, &text, &error)) return Usage(error);
  const bool english = o.language == kLanguageEnglish;
  const NamedNumber* tenses = english ? kEnglishTenses : kSpanishTenses;
  const NamedNumber* persons = english ? kEnglishPersons : kSpanishPersons;
  const int tenseCount = english ? 8 : 12;
  char form[kVerbFormSize];
  for (int row = 0; row < tenseCount; ++row) {
    const int tense = tenses[row].number;
    const std::string name = OemToUtf8(tenses[row].name);
    if (!o.tsv) std::printf("%s\n", name.c_str());
    const bool participle = english ? tense >= 6 : tense >= 10;
    for (int p = 0; p < (participle ? 1 : 6); ++p) {
      if (english) {
        ConjugateEnglish(tense, persons[p].number, text.c_str(), form);
      } else {
        ConjugateSpanish(tense, persons[p].number, text.c_str(), form);
      }
      PrintConjugationLine(o, name, participle ? nullptr : persons[p].name, form);
    }
  }
  return kExitFound;
}

int Forms(const Options& o) {
  std::string text, error;
  if (!HeadwordArgument(o, &text, &error)) return Usage(error);
  std::vector<std::string> forms;
  AcceptedForms(text, o.language, forms);
  if (o.language == kLanguageSpanish) {
    // The matcher tries Spanish forms from the last back to the first.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
      std::printf("%s\n", OemToUtf8(it->c_str()).c_str());
  } else {
    for (const std::string& f : forms) std::printf("%s\n", OemToUtf8(f.c_str()).c_str());
  }
  return kExitFound;
}

}  // namespace
}  // namespace glossa::cli

int main(int argc, char** argv) {
  using namespace glossa::cli;
  Options options;
  std::string error;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!ParseOptions(argc, argv, &options, &error)) return Usage(error);
  int status;
  if (options.command == "lookup") {
    status = Lookup(options);
  } else if (options.command == "prefix") {
    status = Prefix(options);
  } else if (options.command == "conjugate") {
    status = Conjugate(options);
  } else if (options.command == "forms") {
    status = Forms(options);
  } else {
    status = Usage("unknown command " + options.command);
  }
  glossa::CloseDictionary();
  return status;
}

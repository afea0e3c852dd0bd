// Runs arbitrary typed text through the engines of the Find window and the
// tool's suggest and search commands (suggestions, patterns, search in the
// translations) over two small dictionaries, one of each language: nothing
// may read or write outside its buffers, and nothing may hang. The first
// byte picks the language, the rest is the text as typed (OEM).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "dict/language.h"
#include "dict/writer.h"
#include "find/finder_index.h"
#include "find/fulltext.h"
#include "find/pattern.h"
#include "find/suggest.h"
#include "search/headword_forms.h"

namespace {

using glossa::WriterEntry;

// Headwords with the shapes the engines treat apart: verbs with codes,
// phrases, accents, ñ, case twins, a headword with no letters.
const std::vector<WriterEntry> kEnglish = {
    {"go{go, goes, went, going, gone}", "ir; \x01marcharse\x05 irse"},
    {"walk{V}", "andar, caminar\n\x03(paseo)\x05 paseo m"},
    {"house{N}", "casa f"},
    {"be able to", "poder"},
    {"May", "mayo m"},
    {"may", "poder"},
    {"se\xA4or", "se\xA4or m"},
    {"42", "cuarenta y dos"},
};
const std::vector<WriterEntry> kSpanish = {
    {"tener{69}", "have; \x01tener que\x05 have to"},
    {"casa{90}", "house; home"},
    {"ni\xA4o{90}", "child, boy"},
    {"chico{90}", "boy"},
    {"llama{90}", "flame; llama"},
    {"\xA0rbol{90}", "tree"},
    {"o sea", "that is, I mean"},
    {"poder{62}", "can, be able to"},
};

struct Fixture {
  std::unique_ptr<glossa::Dictionary> dictionary;
  std::unique_ptr<glossa::FinderIndex> index;
};

Fixture Make(const glossa::Language& language, const std::vector<WriterEntry>& entries) {
  const char* folder = std::getenv("TMPDIR");
  std::string path =
      std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/glossa-finder-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  std::string error;
  Fixture f;
  f.dictionary = std::make_unique<glossa::Dictionary>(language);
  const auto forms = [&language](const std::string& text, std::vector<std::string>& out) {
    glossa::AcceptedForms(text, language, out);
  };
  if (fd < 0 || !glossa::WriteDictionary(path, language, entries, forms, nullptr, &error) ||
      !f.dictionary->Open(path.c_str())) {
    std::abort();  // the fixture itself is broken: no input could be tried
  }
  unlink(path.c_str());
  f.index = std::make_unique<glossa::FinderIndex>(*f.dictionary);
  return f;
}

Fixture& Of(bool spanish) {
  static Fixture english = Make(glossa::kEnglishLanguage, kEnglish);
  static Fixture spanishOne = Make(glossa::kSpanishLanguage, kSpanish);
  return spanish ? spanishOne : english;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Fixture& f = Of((data[0] & 1) != 0);
  // The Find window takes at most what its edit box holds.
  std::string text(reinterpret_cast<const char*>(data + 1), std::min<size_t>(size - 1, 255));
  text = text.c_str();  // as a C string: up to its first NUL
  glossa::Suggest(*f.index, text.c_str());
  glossa::SearchTranslations(*f.index, text.c_str());
  if (glossa::IsPattern(text.c_str())) glossa::FindPatternMatches(*f.dictionary, text.c_str());
  glossa::PlainPattern(text.c_str());
  return 0;
}

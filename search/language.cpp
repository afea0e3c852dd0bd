// The descriptors of the two dictionary languages.
#include "dict/language.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "dict/collation.h"
#include "morph/english.h"
#include "morph/recognize.h"
#include "morph/spanish.h"
#include "search/headword_forms.h"

namespace glossa {

const Language kEnglishLanguage{
    kLanguageEnglish,
    "en",
    "English",
    "ENGLSPAN.DIC",
    kEnglishTenses,
    kEnglishPersons,
    kEnglishPastParticiple,
    CollateEnglish,
    ConjugateEnglish,
    IsEnglishVerb,
    EnglishFormMatches,
    EnglishAcceptedForms,
    false,
};

const Language kSpanishLanguage{
    kLanguageSpanish,
    "es",
    "Spanish",
    "SPANENGL.DIC",
    kSpanishTenses,
    kSpanishPersons,
    kPresentParticiple,
    CollateSpanish,
    ConjugateSpanish,
    IsSpanishVerb,
    SpanishFormMatches,
    SpanishAcceptedForms,
    true,
    SpanishTypedAccentFits,
};

namespace {

const Language* const kLanguages[] = {&kEnglishLanguage, &kSpanishLanguage};

}  // namespace

const Language* LanguageById(int id) {
  for (const Language* language : kLanguages) {
    if (language->id == id) return language;
  }
  return nullptr;
}

const Language* LanguageByCode(std::string_view code) {
  for (const Language* language : kLanguages) {
    if (code == language->code) return language;
  }
  return nullptr;
}

const Language* LanguageOfFileName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const Language* language : kLanguages) {
    const std::string_view file = language->fileName;
    if (name.rfind(file.substr(0, file.find('.')), 0) == 0) return language;
  }
  return nullptr;
}

const Language& OtherLanguage(const Language& language) {
  return language.id == kEnglishLanguage.id ? kSpanishLanguage : kEnglishLanguage;
}

void CollateForLanguage(char* text, int language) {
  if (const Language* l = LanguageById(language)) l->collate(text);
}

}  // namespace glossa

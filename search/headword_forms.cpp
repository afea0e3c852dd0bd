#include "search/headword_forms.h"

#include <cstring>

#include "morph/recognize.h"

namespace glossa {

void EnglishAcceptedForms(const char* headwordText, FormSink add, void* context) {
  char list[kEnglishFormListSize];
  BuildEnglishForms(headwordText, list);
  for (const char* p = list; *p; p += std::strlen(p) + 1) add(p, context);
}

void SpanishAcceptedForms(const char* headwordText, FormSink add, void* context) {
  char form[kFormSize];
  const int count = SpanishFormCount(headwordText);
  for (int k = 0; k < count; ++k) {
    SpanishFormAt(k, headwordText, form);
    add(form, context);
  }
  SpanishDerivedForms(headwordText, add, context);
}

void AcceptedForms(const std::string& headwordText, const Language& language,
                   std::vector<std::string>& forms) {
  language.acceptedForms(
      headwordText.c_str(),
      [](const char* form, void* out) { static_cast<std::vector<std::string>*>(out)->emplace_back(form); },
      &forms);
}

void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms) {
  if (const Language* l = LanguageById(language)) AcceptedForms(headwordText, *l, forms);
}

}  // namespace glossa

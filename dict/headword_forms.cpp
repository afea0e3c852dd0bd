#include "dict/headword_forms.h"

#include <cstring>

#include "dict/language.h"
#include "morph/recognize.h"

namespace glossa {

void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms) {
  if (language == kLanguageEnglish) {
    static char list[kEnglishFormListSize];
    BuildEnglishForms(headwordText.c_str(), list);
    for (const char* p = list; *p; p += std::strlen(p) + 1) forms.emplace_back(p);
  } else {
    char form[kFormSize];
    const int count = SpanishFormCount(headwordText.c_str());
    for (int k = 0; k < count; ++k) {
      SpanishFormAt(k, headwordText.c_str(), form);
      forms.emplace_back(form);
    }
    SpanishDerivedForms(
        headwordText.c_str(),
        [](const char* f, void* out) { static_cast<std::vector<std::string>*>(out)->emplace_back(f); },
        &forms);
  }
}

}  // namespace glossa

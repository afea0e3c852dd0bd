#include "morph/conjugation_table.h"

#include "morph/english.h"  // kVerbFormSize

namespace glossa {

bool TenseHasForms(const Language& language, int tense, const char* verbText) {
  char form[kVerbFormSize];
  if (tense >= language.firstParticiple) {
    language.conjugate(tense, 0, verbText, form);
    return form[0] != '\0';
  }
  for (const NamedNumber& person : language.persons) {
    language.conjugate(tense, person.number, verbText, form);
    if (form[0] != '\0') return true;
  }
  return false;
}

bool HasConjugation(const Language& language, const char* verbText) {
  if (!language.isVerb(verbText)) return false;
  for (const NamedNumber& tense : language.tenses) {
    if (TenseHasForms(language, tense.number, verbText)) return true;
  }
  return false;
}

}  // namespace glossa

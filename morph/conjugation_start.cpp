// The verb, tense and person a conjugation table starts with.
#include "morph/conjugation_start.h"

#include <cstring>
#include <string_view>

#include "dict/collation.h"
#include "dict/headword.h"
#include "morph/conjugation_table.h"
#include "morph/english.h"
#include "morph/spanish.h"

namespace glossa {
namespace {

std::string Collated(const Language& language, std::string text) {
  language.collate(text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

// The first (tense, person) in display order whose form is the collated
// typed word; false when none is.
bool FindTypedForm(const Language& language, const char* verbText, const std::string& typed, int& tense,
                   int& person) {
  char form[kVerbFormSize];
  for (const NamedNumber& t : language.tenses) {
    if (!TenseHasForms(language, t.number, verbText)) continue;
    const bool participle = t.number >= language.firstParticiple;
    for (const NamedNumber& p : language.persons) {
      language.conjugate(t.number, p.number, verbText, form);
      bool same = form[0] != '\0' && Collated(language, form) == typed;
      if (!same && language.id == kLanguageSpanish) {
        SpanishVerbWord(t.number, p.number, verbText, form);
        same = form[0] != '\0' && std::strcmp(form, "-") != 0 && Collated(language, form) == typed;
      }
      if (same) {
        tense = t.number;
        person = participle ? -1 : p.number;
        return true;
      }
      if (participle) break;  // one form, that of the first person
    }
  }
  return false;
}

// Whether the collated typed word is one of the forms the table shows of
// verbText, or its infinitive.
bool ShowsForm(const Language& language, const char* verbText, const std::string& typed) {
  if (Collated(language, std::string(HeadwordProper(verbText))) == typed) return true;
  char form[kVerbFormSize];
  for (const NamedNumber& t : language.tenses) {
    for (const NamedNumber& p : language.persons) {
      language.conjugate(t.number, p.number, verbText, form);
      if (form[0] != '\0' && Collated(language, form) == typed) return true;
    }
  }
  return false;
}

}  // namespace

std::string SpanishReflexiveText(const char* headwordText) {
  if (!IsSpanishVerb(headwordText) || IsSpanishReflexive(headwordText)) return "";
  const std::string_view proper = HeadwordProper(headwordText);
  if (proper.size() < 2 || proper.find(' ') != std::string_view::npos || proper.back() != 'r') return "";
  return std::string(proper) + "se" + std::string(headwordText + proper.size());
}

ConjugationStart StartOfConjugation(const Language& language, const char* headwordText,
                                    const char* typedOem) {
  ConjugationStart start;
  start.verbText = headwordText;
  const std::string typed = Collated(language, typedOem ? typedOem : "");
  if (typed.empty()) return start;
  if (language.id == kLanguageSpanish) {
    const std::string reflexive = SpanishReflexiveText(headwordText);
    if (!reflexive.empty() && ShowsForm(language, reflexive.c_str(), typed) &&
        !ShowsForm(language, headwordText, typed)) {
      start.verbText = reflexive;
    }
  }
  if (FindTypedForm(language, start.verbText.c_str(), typed, start.tense, start.person)) return start;
  // A form with pronouns before it that the table does not write so (me
  // gusta, le dije): the verb form is its last word.
  const char* last = std::strrchr(typedOem, ' ');
  if (last != nullptr) {
    FindTypedForm(language, start.verbText.c_str(), Collated(language, last + 1), start.tense, start.person);
  }
  return start;
}

}  // namespace glossa

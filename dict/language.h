// The two dictionary languages. Everything that differs between English and
// Spanish is one field of a language's descriptor: its dictionary file, its
// collation, its verb tenses and persons, and the morphology that conjugates
// and recognises its words. Code that serves both languages takes a
// descriptor and never asks which language it is.
#pragma once

#include <span>
#include <string_view>

namespace glossa {

// Language numbers, as the program's commands and the tools' tables use them.
enum : int { kLanguageEnglish = 0, kLanguageSpanish = 1 };

// A tense or person: its name (OEM text) and the number the engine takes.
struct NamedNumber {
  const char* name;
  int number;
};

// Receives one form (OEM) of a walk over a headword's forms.
using FormSink = void (*)(const char* form, void* context);

struct Language {
  int id;                // kLanguageEnglish or kLanguageSpanish
  const char* code;      // "en", "es": the --lang value of the tools
  const char* name;      // "English", "Spanish"
  const char* fileName;  // the shipped dictionary, "ENGLSPAN.DIC" / "SPANENGL.DIC"

  std::span<const NamedNumber> tenses;   // in display order
  std::span<const NamedNumber> persons;  // in display order
  int firstParticiple;                   // tense numbers from here on have one form, no persons

  // Rewrites a NUL-terminated OEM text in place into its collation string.
  void (*collate)(char* text);
  // The form of (tense, person) of a verb's headword text into out
  // (kVerbFormSize bytes, OEM); empty when there is none.
  void (*conjugate)(int tense, int person, const char* verbText, char* out);
  // Whether a headword text carries the codes of a verb.
  bool (*isVerb)(const char* headwordText);
  // 1 when typed (a collation string) is the collation string of one of the
  // headword's forms, else 0.
  int (*formMatches)(const char* typed, const char* headwordText);
  // Calls add(form, context) for every form (OEM) under which the compiler
  // files a headword in the form index.
  void (*acceptedForms)(const char* headwordText, FormSink add, void* context);
  // The recognition tries the accepted forms from the last back to the
  // first; the forms command of the glossa tool lists them in that order.
  bool formsTriedLastFirst;
  // Whether a written accent in the typed word (OEM, as typed) can stand on
  // the headword's form of those letters; null where accents never rule a
  // headword out.
  bool (*typedAccentFits)(const char* typedOem, const char* headwordText) = nullptr;
};

// The descriptors live with the searches (library glossa_search), as they
// hold the morphology.
extern const Language kEnglishLanguage;
extern const Language kSpanishLanguage;

// The descriptor of a language number, of a --lang code, or of a dictionary
// file by its name (ENGLSPAN* English, SPANENGL* Spanish, case aside, any
// folder); null for anything else.
const Language* LanguageById(int id);
const Language* LanguageByCode(std::string_view code);
const Language* LanguageOfFileName(std::string_view path);

// English for Spanish and Spanish for English.
const Language& OtherLanguage(const Language& language);

// Collates text in language number `language`; any other number leaves the
// text as it is.
void CollateForLanguage(char* text, int language);

}  // namespace glossa

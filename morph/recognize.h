// Recognition of inflected forms: is a typed word a form of a headword?
#pragma once

namespace glossa {

// Buffer for one form made for comparison, and for the packed English form
// list (NUL-terminated forms ended by an empty string). Both are large
// enough for any headword text of up to 127 characters.
inline constexpr int kFormSize = 256;
inline constexpr int kEnglishFormListSize = 8192;

// 1 when typed (a collation string) equals the collation string of one of
// the headword's forms, else 0. The English check first rules out a
// headword whose every form is made by rule from its first word and so
// begins with that word less its last two letters, when the typed word does
// not; EnglishFormMatchesMakingEveryForm builds and compares every form, the
// answer the other must always give.
int EnglishFormMatches(const char* typed, const char* headwordText);
int EnglishFormMatchesMakingEveryForm(const char* typed, const char* headwordText);
// The Spanish check makes only the forms that the typed word could be,
// judged by their first and last letters (see FormFilter in
// spanish_forms.cpp); SpanishFormMatchesMakingEveryForm makes and compares
// every one, the answer the other must always give.
int SpanishFormMatches(const char* typed, const char* headwordText);
int SpanishFormMatchesMakingEveryForm(const char* typed, const char* headwordText);

// Fills list (kEnglishFormListSize bytes) with the accepted English forms.
void BuildEnglishForms(const char* headwordText, char* list);
// Number of Spanish forms, and form k into out (kFormSize bytes); a verb's
// forms are single words (SpanishVerbWord).
int SpanishFormCount(const char* headwordText);
void SpanishFormAt(int k, const char* headwordText, char* out);

// A Spanish verb also accepts its infinitive, gerund and affirmative
// imperatives with one or two pronouns attached (dame, dámelo, hazlo,
// diciéndole, sentaos, irse, vámonos), its past participle agreeing in
// gender and number (hecha, hechos, hechas), and a reflexive verb its forms
// with the pronoun before them, typed as two or three words (me acuesto, no
// te acuestes). This lists those forms, the
// pronoun ones with one pronoun, which are enough to give every such word's
// first four letters (the form index needs no more); nothing for a headword
// that is no verb.
void SpanishDerivedForms(const char* headwordText, void (*add)(const char* form, void* context),
                         void* context);

}  // namespace glossa

// English verb conjugation from a headword text and its brace codes.
#pragma once

namespace glossa {

// Size of the buffer every conjugated form is written into. Large enough for
// any form made from a headword text of up to 127 characters.
inline constexpr int kVerbFormSize = 256;
// Longest headword text the engines accept; a longer text is not a headword
// and gives empty forms.
inline constexpr int kMaxHeadwordText = 127;

// Tense numbers: 0 Present, 1 Past, 2 Future, 3 Present Perfect, 4 Past
// Perfect, 5 Future Perfect, 6 Past Participle, 7 Present Participle.
// Persons 0-5: I, you (singular), he/she/it, we, you (plural), they.
struct NamedNumber {
  const char* name;
  int number;
};
// Tenses and persons in display order.
extern const NamedNumber kEnglishTenses[8];
extern const NamedNumber kEnglishPersons[6];

// Writes the form for (tense, person) of verbText into out (kVerbFormSize
// bytes); empty for an empty text or a tense outside 0-7.
void ConjugateEnglish(int tense, int person, const char* verbText, char* out);

// True when the headword text carries a verb code: {V}, {1}, or a form list
// of five forms.
bool IsEnglishVerb(const char* headwordText);

}  // namespace glossa

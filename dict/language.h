// The process-wide dictionary language: which of the two dictionaries is open.
#pragma once

namespace glossa {

enum : int { kLanguageEnglish = 0, kLanguageSpanish = 1 };

// 0 English (ENGLSPAN.DIC open), 1 Spanish (SPANENGL.DIC open). Read by the
// searches, the verb tests and the conjugation dialog; set when a dictionary
// of a language is opened.
int DictionaryLanguage();
void SetDictionaryLanguage(int language);

}  // namespace glossa

// Collation strings: the normalised form in which words are ordered, compared
// and searched. Input and output are OEM (code page 437) bytes.
#pragma once

#include "dict/language.h"

namespace glossa {

// Rewrite a NUL-terminated OEM text in place into its collation string.
// The output is never longer than the input.
void CollateEnglish(char* text);
void CollateSpanish(char* text);

// English for language 0, Spanish for 1; any other value leaves text as is.
void CollateForLanguage(char* text, int language);
// The same with the dictionary language of the open dictionary.
void CollateForLanguage(char* text);

}  // namespace glossa

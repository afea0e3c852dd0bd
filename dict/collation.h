// Collation strings: the normalised form in which words are ordered, compared
// and searched. Input and output are OEM (code page 437) bytes.
#pragma once

namespace glossa {

// Rewrite a NUL-terminated OEM text in place into its collation string.
// The output is never longer than the input.
void CollateEnglish(char* text);
void CollateSpanish(char* text);
// Whether a NUL-terminated OEM text's collation string is `collated`,
// compared while it is made: no copy, and done at the first byte that
// differs.
bool CollatesToEnglish(const char* text, const char* collated);
bool CollatesToSpanish(const char* text, const char* collated);

// Each language descriptor (dict/language.h) names its own.

}  // namespace glossa

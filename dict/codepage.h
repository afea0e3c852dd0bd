// The two single-byte character sets of the system: OEM (code page 437) for
// headword texts and collation, ANSI (code page 1252) for entries and
// everything shown. Conversions to and from UTF-8 for the native tools.
#pragma once

#include <string>
#include <string_view>

namespace glossa {

enum class CodePage { kOem, kAnsi };

inline constexpr char32_t kNoCodePoint = 0xFFFD;

// Code point of one byte (kNoCodePoint for an unassigned byte), and the byte
// of a code point (-1 when the code page has none).
char32_t ByteToUnicode(unsigned char byte, CodePage page);
int UnicodeToByte(char32_t c, CodePage page);

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed input
// yields kNoCodePoint and advances by one byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t c);

// UTF-8 to a code page. Characters with no byte in the code page are left
// out and counted in *unmapped (when given), and the first is stored in
// *firstUnmapped.
std::string Utf8ToCodePage(std::string_view utf8, CodePage page, int* unmapped = nullptr,
                           char32_t* firstUnmapped = nullptr);
// UTF-8 typed by a user to OEM the way the system's own ANSI-to-OEM
// conversion treats it: a Latin letter whose accented form the code page
// lacks becomes its plain letter (Í → I), anything else without a form is
// left out.
std::string TypedUtf8ToOem(std::string_view utf8);
std::string CodePageToUtf8(std::string_view bytes, CodePage page);

}  // namespace glossa

#include "search/headword_forms.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "morph/oem.h"
#include "morph/recognize.h"

namespace glossa {

void EnglishAcceptedForms(const char* headwordText, FormSink add, void* context) {
  char list[kEnglishFormListSize];
  BuildEnglishForms(headwordText, list);
  for (const char* p = list; *p; p += std::strlen(p) + 1) add(p, context);
}

void SpanishAcceptedForms(const char* headwordText, FormSink add, void* context) {
  char form[kFormSize];
  const int count = SpanishFormCount(headwordText);
  for (int k = 0; k < count; ++k) {
    SpanishFormAt(k, headwordText, form);
    add(form, context);
  }
  SpanishDerivedForms(headwordText, add, context);
}

namespace {

// Lower case of the Spanish letters in OEM: ASCII, É, Ñ.
char FoldSpanish(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c == '\x90') return kOemEAcute;
  if (c == '\xA5') return kOemNTilde;
  return c;
}

bool IsVowel(char c) {
  c = Unaccented(c);
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kOemUDiaeresis;
}

std::string Folded(const char* text) {
  std::string out;
  for (; *text && *text != '{'; ++text) out += FoldSpanish(*text);
  return out;
}

std::string Plain(std::string text) {
  for (char& c : text) c = Unaccented(c);
  return text;
}

// sólo and the demonstratives, which the older norm wrote with an accent
// (and the neuter ones, often written so), with the headwords they are
// forms of.
constexpr const char* kFormerlyAccented[] = {"solo",    "este",     "esta",     "estos",  "estas", "esto",
                                             "ese",     "esa",      "esos",     "esas",   "eso",   "aquel",
                                             "aquella", "aquellos", "aquellas", "aquello"};
constexpr const char* kDemonstratives[] = {"solo", "este", "ese", "aquel", "esto", "eso", "aquello"};

// Words of one syllable whose accent tells them apart (aún and aun; the
// interrogatives), which no older norm wrote otherwise.
const std::string kTellApart[] = {"aun", "quien", "cual", "cuan"};

}  // namespace

bool SpanishTypedAccentFits(const char* typedOem, const char* headwordText) {
  const std::string typed = Folded(typedOem);
  if (std::none_of(typed.begin(), typed.end(), IsAccentedVowel)) return true;
  const std::string plain = Plain(typed);
  char form[kFormSize];
  bool spelledPlain = false, plainForm = false;
  const int count = SpanishFormCount(headwordText);
  for (int k = 0; k < count; ++k) {
    SpanishFormAt(k, headwordText, form);
    const std::string f = Folded(form);
    if (f == typed) return true;
    if (Plain(f) == plain) {
      spelledPlain = true;
      plainForm = plainForm || f == plain;
    }
  }
  // A form with pronouns attached, or none of these letters: nothing to judge.
  if (!spelledPlain) return true;
  if (!plainForm) return false;
  // The older norm's accents on today's plain forms: a word of one syllable
  // whose vowels run together (rió, guió, fié for rio, guio, fie; not the
  // accents that tell words apart: sé, él, aún, quién), and sólo and the
  // demonstratives, on those headwords.
  int groups = 0;
  size_t longest = 0, run = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    // The u of que, qui, gue, gui is silent: qué is one vowel, as sé.
    const bool silent = plain[i] == 'u' && i > 0 && (plain[i - 1] == 'q' || plain[i - 1] == 'g') &&
                        i + 1 < plain.size() && (plain[i + 1] == 'e' || plain[i + 1] == 'i');
    if (silent) continue;
    run = IsVowel(plain[i]) ? run + 1 : 0;
    groups += run == 1;
    longest = std::max(longest, run);
  }
  if (groups == 1 && longest >= 2 &&
      std::find(std::begin(kTellApart), std::end(kTellApart), plain) == std::end(kTellApart))
    return true;
  const std::string headword = Folded(headwordText);
  const auto is = [](const std::string& w) { return [&w](const char* x) { return w == x; }; };
  return std::any_of(std::begin(kFormerlyAccented), std::end(kFormerlyAccented), is(plain)) &&
         std::any_of(std::begin(kDemonstratives), std::end(kDemonstratives), is(headword));
}

void AcceptedForms(const std::string& headwordText, const Language& language,
                   std::vector<std::string>& forms) {
  language.acceptedForms(
      headwordText.c_str(),
      [](const char* form, void* out) { static_cast<std::vector<std::string>*>(out)->emplace_back(form); },
      &forms);
}

void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms) {
  if (const Language* l = LanguageById(language)) AcceptedForms(headwordText, *l, forms);
}

}  // namespace glossa

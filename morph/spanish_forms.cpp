// The Spanish side of recognition: every form a Spanish headword accepts.
#include <cstring>

#include "dict/collation.h"
#include "morph/fixed_text.h"
#include "morph/oem.h"
#include "morph/recognize.h"
#include "morph/spanish.h"
#include "morph/spanish_rules.h"

static_assert(glossa::kVerbFormSize <= glossa::kFormSize, "a verb form must fit a form buffer");

namespace glossa {
namespace {

using Form = FixedText<kFormSize>;

constexpr int kVerbForms = 61;

struct TensePerson {
  int tense;
  int person;
};

// Form number k of a verb: the 48 forms of the Present ... Imperfect
// Subjunctive (2), the imperatives of persons 1-5, the participles and the
// infinitive.
TensePerson VerbForm(int k) {
  if (k < 48) return {k / 6, k % 6};
  if (k < 53) return {kImperativeAffirmative, k - 47};
  if (k < 58) return {kImperativeNegative, k - 52};
  if (k == 58) return {kPastParticiple, 0};
  if (k == 59) return {kPresentParticiple, 0};
  return {kInfinitive, 0};
}

// The code after the first "{", read like a conjugation class; -1 without one.
int ReadCode(const char* brace) {
  if (brace[1] == '\0' || brace[2] == '\0') return -1;
  return (brace[1] - '0') * 10 + (brace[2] - '0');
}

bool IsAccentedVowel(char c) {
  return c == kOemAAcute || c == kOemEAcute || c == kOemIAcute || c == kOemOAcute || c == kOemUAcute;
}

char Unaccented(char c) {
  switch (c) {
    case kOemAAcute:
      return 'a';
    case kOemEAcute:
      return 'e';
    case kOemIAcute:
      return 'i';
    case kOemOAcute:
      return 'o';
    case kOemUAcute:
      return 'u';
    default:
      return c;
  }
}

// país -> países, canción -> canciones, inglés -> ingleses, luz -> luces.
void EsPlural(Form& word) {
  int n = word.length;
  char last = word.Last(), prev = word.SecondLast();
  if (n >= 2 && last == 's' && prev == kOemIAcute) {
    // the accent stays: países
  } else if (n >= 2 && IsAccentedVowel(prev) && (last == 's' || last == 'n')) {
    word.chars[n - 2] = Unaccented(prev);
  } else if (n >= 1 && last == 'z') {
    word.chars[n - 1] = 'c';
  }
  word.Append("es");
}

// Form k of a noun or adjective with inflection code 90-93.
void InflectedForm(int code, int k, Form& word) {
  switch (k) {
    case 0:
      return;
    case 1:
      if (code == 90 || code == 92) return word.Append("s");
      return EsPlural(word);
    case 2:
    case 3:
      if (code == 92) word.Cut(word.length - 1);  // bueno -> buena, buenas
      if (code == 92 || code == 93) return word.Append(k == 2 ? "a" : "as");
      break;
    default:
      break;
  }
  word.Clear();
}

bool TooLong(const char* headwordText) {
  return strnlen(headwordText, kMaxHeadwordText + 1) > kMaxHeadwordText;
}

}  // namespace

int SpanishFormCount(const char* headwordText) {
  if (TooLong(headwordText)) return 0;
  const char* brace = std::strchr(headwordText, '{');
  if (brace == nullptr) return 1;
  int code = ReadCode(brace);
  if (code >= 1 && code <= 80) return kVerbForms;
  if (code == 90 || code == 91) return 2;
  if (code == 92 || code == 93) return 4;
  return 0;
}

void SpanishFormAt(int k, const char* headwordText, char* out) {
  out[0] = '\0';
  if (TooLong(headwordText)) return;
  const char* brace = std::strchr(headwordText, '{');
  if (brace == nullptr) {
    std::strcpy(out, headwordText);
    return;
  }
  int code = ReadCode(brace);
  if (code >= 1 && code <= 80) {
    if (k < 0 || k >= kVerbForms) return;
    TensePerson form = VerbForm(k);
    ConjugateSpanish(form.tense, form.person, headwordText, out);  // kVerbFormSize == kFormSize
    return;
  }
  if (code < 90 || code > 93) return;
  Form word;
  word.Assign(headwordText, static_cast<int>(brace - headwordText));
  InflectedForm(code, k, word);
  word.CopyTo(out);
}

int SpanishFormMatches(const char* typed, const char* headwordText) {
  char form[kFormSize];
  for (int k = SpanishFormCount(headwordText) - 1; k >= 0; --k) {
    SpanishFormAt(k, headwordText, form);
    CollateSpanish(form);
    if (std::strcmp(form, typed) == 0) return 1;
  }
  return 0;
}

}  // namespace glossa

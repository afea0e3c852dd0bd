// The Spanish side of recognition: every form a Spanish headword accepts.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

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

// Pronouns written attached to a verb form (dámelo, hazlo, diciéndole,
// sentaos, irse): one or two of these after the infinitive, the gerund or an
// affirmative imperative. The written accent the longer word needs makes no
// difference, as collation strings drop accents.
constexpr const char* kAttachedPronouns[] = {"me",  "te", "se",  "lo",  "la", "le",
                                             "nos", "os", "los", "las", "les"};
// A nosotros imperative loses its final s before nos and se (sentémonos,
// démoselo), a vosotros imperative its d before os (sentaos; idos keeps it).
constexpr const char* kAfterNosotros[] = {"nos", "se"};
constexpr const char* kAfterVosotros[] = {"os"};

using Pronouns = std::span<const char* const>;

// The attached pronouns as collation strings.
const char (&CollatedPronouns())[std::size(kAttachedPronouns)][4] {
  static char pronouns[std::size(kAttachedPronouns)][4];
  static const bool made = [] {
    for (size_t i = 0; i < std::size(kAttachedPronouns); ++i) {
      std::strcpy(pronouns[i], kAttachedPronouns[i]);
      CollateSpanish(pronouns[i]);
    }
    return true;
  }();
  (void)made;
  return pronouns;
}

// Calls take(base, first) for each verb form (OEM text) that takes attached
// pronouns, with the pronouns that may come first after it; stops at the
// first call that answers true and returns whether one did.
template <typename Take>
bool ForEachPronounBase(const char* headwordText, Take take) {
  constexpr int kImperativeTu = 48, kImperativeNosotros = 50, kImperativeVosotros = 51;
  constexpr int kImperativeUstedes = 52, kGerund = 59, kInfinitive = 60;
  char form[kFormSize];
  constexpr int kPresentNosotros = 3, kIrClass = 41;
  for (int k : {kInfinitive, kGerund, kImperativeTu, kImperativeTu + 1, kImperativeNosotros,
                kImperativeVosotros, kImperativeUstedes, kPresentNosotros}) {
    if (k == kPresentNosotros) {
      // ir alone takes the indicative vamos as its nosotros imperative
      // before a pronoun: vámonos, vámosle (vayámonos is its other form).
      const char* brace = std::strchr(headwordText, '{');
      if (brace == nullptr || ReadCode(brace) != kIrClass) continue;
    }
    SpanishFormAt(k, headwordText, form);
    const size_t n = std::strlen(form);
    if (n == 0) continue;
    if (k != kPresentNosotros && take(form, Pronouns(kAttachedPronouns))) return true;
    if (k == kInfinitive && n > 2 && std::strcmp(form + n - 2, "se") == 0) {
      // The infinitive of a pronominal headword: lavarse gives lavarme.
      form[n - 2] = '\0';
      if (take(form, Pronouns(kAttachedPronouns))) return true;
    } else if ((k == kImperativeNosotros || k == kPresentNosotros) && form[n - 1] == 's') {
      form[n - 1] = '\0';
      if (take(form, Pronouns(kAfterNosotros))) return true;
    } else if (k == kImperativeVosotros && form[n - 1] == 'd') {
      form[n - 1] = '\0';
      if (take(form, Pronouns(kAfterVosotros))) return true;
    }
  }
  return false;
}

// Whether typed (a collation string) is the verb form base (OEM text)
// followed by one of the pronouns `first` names and at most one more
// pronoun. The base and the first pronoun are joined before collation, as a
// final l and the l of lo make one letter (sal + lo); no pronoun ends in a
// letter that joins the next one.
bool BaseWithPronouns(const char* typed, const char* base, Pronouns first) {
  char joined[kFormSize + 8];
  std::strcpy(joined, base);
  CollateSpanish(joined);
  // Cheap test first: all but the base's last letter must begin typed.
  const size_t n = std::strlen(joined);
  if (n == 0 || std::strncmp(typed, joined, n - 1) != 0) return false;
  for (const char* one : first) {
    std::snprintf(joined, sizeof joined, "%s%s", base, one);
    CollateSpanish(joined);
    const size_t m = std::strlen(joined);
    if (std::strncmp(typed, joined, m) != 0) continue;
    if (typed[m] == '\0') return true;
    for (const char* two : CollatedPronouns()) {
      if (std::strcmp(typed + m, two) == 0) return true;
    }
  }
  return false;
}

// The past participle's feminine and plurals (hecha, hechos, hechas), which
// agree with a noun in the passive and as an adjective; a participle not
// ending in o (none in the classes) has none. Calls add(form) for each.
template <typename Add>
void ForEachParticipleAgreement(const char* headwordText, Add add) {
  constexpr int kPastParticipleForm = 58;
  char form[kFormSize];
  SpanishFormAt(kPastParticipleForm, headwordText, form);
  const size_t n = std::strlen(form);
  if (n < 2 || form[n - 1] != 'o' || n + 2 >= sizeof form) return;
  for (const char* ending : {"a", "os", "as"}) {
    char agreeing[kFormSize];
    std::memcpy(agreeing, form, n - 1);
    std::strcpy(agreeing + n - 1, ending);
    add(agreeing);  // may change its copy (collation)
  }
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
  const int count = SpanishFormCount(headwordText);
  for (int k = count - 1; k >= 0; --k) {
    SpanishFormAt(k, headwordText, form);
    CollateSpanish(form);
    if (std::strcmp(form, typed) == 0) return 1;
  }
  if (count != kVerbForms) return 0;
  bool agrees = false;
  ForEachParticipleAgreement(headwordText, [&](char* f) {
    CollateSpanish(f);
    agrees = agrees || std::strcmp(f, typed) == 0;
  });
  if (agrees) return 1;
  return ForEachPronounBase(headwordText, [typed](const char* base, Pronouns first) {
    return BaseWithPronouns(typed, base, first);
  });
}

void SpanishDerivedForms(const char* headwordText, void (*add)(const char* form, void* context),
                         void* context) {
  if (SpanishFormCount(headwordText) != kVerbForms) return;
  ForEachParticipleAgreement(headwordText, [&](const char* f) { add(f, context); });
  ForEachPronounBase(headwordText, [&](const char* base, Pronouns first) {
    char longer[kFormSize + 8];
    for (const char* p : first) {
      std::snprintf(longer, sizeof longer, "%s%s", base, p);
      add(longer, context);
    }
    return false;
  });
}

}  // namespace glossa

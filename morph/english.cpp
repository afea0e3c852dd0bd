#include "morph/english.h"

#include <cstring>
#include <string_view>

#include "dict/headword.h"
#include "morph/fixed_text.h"

namespace glossa {

const NamedNumber kEnglishTenses[8] = {
    {"Present", kEnglishPresent},
    {"Past", kEnglishPast},
    {"Future", kEnglishFuture},
    {"Present Perfect", kEnglishPresentPerfect},
    {"Past Perfect", kEnglishPastPerfect},
    {"Future Perfect", kEnglishFuturePerfect},
    {"Present Participle", kEnglishPresentParticiple},
    {"Past Participle", kEnglishPastParticiple},
};
const NamedNumber kEnglishPersons[kPersons] = {
    {"I", kEnglishI},   {"you (singular)", kEnglishYouSingular}, {"he/she/it", kEnglishHeSheIt},
    {"we", kEnglishWe}, {"you (plural)", kEnglishYouPlural},     {"they", kEnglishThey},
};

namespace {

using Form = FixedText<kVerbFormSize>;

// What the rules need to know about one verb text. A phrase (give up, be
// born) inflects its first word, the verb word, and keeps the rest.
struct Verb {
  const char* text;
  int baseLength;     // characters before the first "{"
  int wordLength;     // characters of the verb word: up to the first blank
  const char* group;  // first character of the irregular-forms group, or null
  bool doubles;       // carries the doubling code {1}
};

bool IsBlank(char c) { return c == ' '; }

// The modal verbs: one form for every person, a past for some of them, and
// no future, perfect or participle of their own.
struct Modal {
  const char* word;
  const char* past;  // null when the modal has none
};
constexpr Modal kModals[] = {
    {"can", "could"},   {"could", nullptr},  {"may", "might"},      {"might", nullptr},
    {"must", nullptr},  {"shall", "should"}, {"should", nullptr},   {"will", "would"},
    {"would", nullptr}, {"ought", nullptr},  {"ought to", nullptr},
};

// The modal whose word is the headword proper (case counts: May, the month,
// is none), or null.
const Modal* FindModal(std::string_view proper) {
  for (const Modal& modal : kModals) {
    if (proper == modal.word) return &modal;
  }
  return nullptr;
}

// be alone or as the first word of a phrase: its forms go by person and
// number, which no stored group can hold.
bool IsBe(std::string_view proper) { return proper == "be" || proper.starts_with("be "); }

constexpr const char* kBePresent[kPersons] = {"am", "are", "is", "are", "are", "are"};
constexpr const char* kBePast[kPersons] = {"was", "were", "was", "were", "were", "were"};

// The first brace group with exactly four commas (five fields) and no
// further "{" inside; null when there is none.
const char* FindIrregularGroup(const char* text) {
  const char* candidate = nullptr;
  int commas = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '{') {
      commas = 0;
      candidate = p + 1;
    } else if (*p == ',') {
      ++commas;
    } else if (*p == '}') {
      if (commas == 4) return candidate;
      candidate = nullptr;
      commas = 0;
    }
  }
  return nullptr;
}

// The byte (OEM no-break space) that joins the words of a phrase inside a
// brace group: gave up is stored "gave\xFFup".
constexpr char kPhraseJoiner = '\xFF';

// Field k (0-4) of the group; blanks after "{" and after each comma are
// skipped, blanks before the terminator kept.
void GroupField(const char* group, int k, Form& out) {
  out.Clear();
  const char* p = group;
  while (IsBlank(*p)) ++p;
  for (int i = 0; i < k; ++i) {
    while (*p && *p != ',' && *p != '}') ++p;
    if (*p != ',') return;
    ++p;
    while (IsBlank(*p)) ++p;
  }
  const char* end = p;
  while (*end && *end != ',' && *end != '}') ++end;
  out.Assign(p, static_cast<int>(end - p));
  // The words of a phrase's form are joined by kPhraseJoiner in the group,
  // which the form lists keep whole; the table shows them with blanks.
  for (int i = 0; i < out.length; ++i) {
    if (out.chars[i] == kPhraseJoiner) out.chars[i] = ' ';
  }
}

Verb ReadVerb(const char* text) {
  const std::string_view proper = HeadwordProper(text);
  const size_t blank = proper.find(' ');
  const int word = static_cast<int>(blank == std::string_view::npos ? proper.size() : blank);
  return Verb{text, static_cast<int>(proper.size()), word, FindIrregularGroup(text),
              std::strstr(text, "{1}") != nullptr};
}

// The verb word, which the rules inflect.
void Base(const Verb& v, Form& out) { out.Assign(v.text, v.wordLength); }

// The rest of a phrase after its verb word (" up"), appended to a form the
// rules made; a stored group's fields hold whole phrases already.
void AppendRest(const Verb& v, Form& out) { out.Append(v.text + v.wordLength, v.baseLength - v.wordLength); }

void ThirdPerson(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 1, out);
  Base(v, out);
  int n = out.length;
  char last = out.Last(), prev = out.SecondLast();
  if (n >= 2 && last == 'o' && IsOneOf(prev, "aeiouy")) {
    out.Append("s");  // zoo -> zoos
  } else if (n >= 2 && last == 'z' && prev != 'z') {
    out.Append("zes");  // quiz -> quizzes
  } else if (IsOneOf(last, "osxz")) {
    out.Append("es");  // go -> goes, fix -> fixes
  } else if (last == 'e') {
    out.Append("s");
  } else if (n >= 2 && last == 'h' && IsOneOf(prev, "cs")) {
    out.Append("es");  // watch -> watches
  } else if (n >= 2 && last == 'y' && !IsOneOf(prev, "aeiou")) {
    out.Cut(n - 1);
    out.Append("ies");  // try -> tries
  } else {
    out.Append("s");
  }
  AppendRest(v, out);
}

void RulePast(const Verb& v, Form& out) {
  Base(v, out);
  int n = out.length;
  char last = out.Last(), prev = out.SecondLast();
  if (v.doubles) {
    if (last) out.Append(last);
    out.Append("ed");  // stop -> stopped
  } else if (last == 'e') {
    out.Append("d");
  } else if (n >= 2 && last == 'y' && !IsOneOf(prev, "aeiou")) {
    out.Cut(n - 1);
    out.Append("ied");  // try -> tried
  } else if (n >= 2 && prev == 'i' && last == 'c') {
    out.Append("ked");  // panic -> panicked
  } else {
    out.Append("ed");
  }
  AppendRest(v, out);
}

void Past(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 2, out);
  RulePast(v, out);
}

void PastParticiple(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 4, out);
  RulePast(v, out);
}

void PresentParticiple(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 3, out);
  Base(v, out);
  int n = out.length;
  char last = out.Last(), prev = out.SecondLast();
  if (v.doubles) {
    if (last) out.Append(last);
    out.Append("ing");
  } else if (n >= 2 && out.EndsWith("ee")) {
    out.Append("ing");  // see -> seeing
  } else if (n >= 2 && out.EndsWith("ye")) {
    out.Append("ing");  // dye -> dyeing
  } else if (n == 3 && out.EndsWith("ie")) {
    out.Cut(1);
    out.Append("ying");  // die -> dying
  } else if (last == 'e') {
    out.Cut(n - 1);
    out.Append("ing");  // make -> making
  } else if (n >= 2 && prev == 'i' && last == 'c') {
    out.Append("king");  // panic -> panicking
  } else {
    out.Append("ing");
  }
  AppendRest(v, out);
}

// The Present of every person but he/she/it.
void PlainPresent(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 0, out);
  Base(v, out);
  AppendRest(v, out);
}

void WithAuxiliary(const char* auxiliary, const Form& form, Form& out) {
  out.Assign(auxiliary);
  out.Append(form.c_str(), form.length);
  if (form.overflowed) out.overflowed = true;
}

// be, or a phrase that begins with it: the form of be for the person, then
// the rest of the phrase (was born, have been born).
void BeForm(int tense, int person, const Verb& v, Form& out) {
  switch (tense) {
    case kEnglishPresent:
      out.Assign(kBePresent[person]);
      break;
    case kEnglishPast:
      out.Assign(kBePast[person]);
      break;
    case kEnglishFuture:
      out.Assign("will be");
      break;
    case kEnglishPresentPerfect:
      out.Assign(person == kEnglishHeSheIt ? "has been" : "have been");
      break;
    case kEnglishPastPerfect:
      out.Assign("had been");
      break;
    case kEnglishFuturePerfect:
      out.Assign("will have been");
      break;
    case kEnglishPastParticiple:
      out.Assign("been");
      break;
    default:
      out.Assign("being");
      break;
  }
  AppendRest(v, out);
}

// A modal has its own word in the Present and its past, where it has one,
// in the Past; every other tense is left empty rather than invented.
void ModalForm(int tense, const Modal& modal, const Verb& v, Form& out) {
  if (tense == kEnglishPresent) {
    out.Assign(v.text, v.baseLength);
  } else if (tense == kEnglishPast && modal.past != nullptr) {
    out.Assign(modal.past);
  }
}

// Every other verb: the rules or its stored group, with the auxiliaries.
void OrdinaryForm(int tense, int person, const Verb& v, Form& form) {
  Form part;
  switch (tense) {
    case kEnglishPresent:
      if (person == kEnglishHeSheIt) {
        ThirdPerson(v, form);
      } else {
        PlainPresent(v, form);
      }
      break;
    case kEnglishPast:
      Past(v, form);
      break;
    case kEnglishFuture:
      PlainPresent(v, part);
      WithAuxiliary("will ", part, form);
      break;
    case kEnglishPresentPerfect:
      PastParticiple(v, part);
      WithAuxiliary(person == kEnglishHeSheIt ? "has " : "have ", part, form);
      break;
    case kEnglishPastPerfect:
      PastParticiple(v, part);
      WithAuxiliary("had ", part, form);
      break;
    case kEnglishFuturePerfect:
      PastParticiple(v, part);
      WithAuxiliary("will have ", part, form);
      break;
    case kEnglishPastParticiple:
      PastParticiple(v, form);
      break;
    default:
      PresentParticiple(v, form);
      break;
  }
}

}  // namespace

namespace {

void Conjugate(int tense, int person, const char* verbText, bool asModal, char* out) {
  out[0] = '\0';
  if (verbText == nullptr || verbText[0] == '\0') return;
  if (tense < kEnglishPresent || tense > kEnglishPresentParticiple) return;
  if (tense < kEnglishPastParticiple && (person < 0 || person >= kPersons)) return;
  if (strnlen(verbText, kMaxHeadwordText + 1) > kMaxHeadwordText) return;
  const Verb v = ReadVerb(verbText);
  const std::string_view proper(verbText, static_cast<size_t>(v.baseLength));
  Form form;
  const Modal* modal = asModal ? FindModal(proper) : nullptr;
  if (modal != nullptr) {
    ModalForm(tense, *modal, v, form);
  } else if (IsBe(proper)) {
    BeForm(tense, person, v, form);
  } else {
    OrdinaryForm(tense, person, v, form);
  }
  form.CopyTo(out);
}

}  // namespace

void ConjugateEnglish(int tense, int person, const char* verbText, char* out) {
  Conjugate(tense, person, verbText, true, out);
}

void ConjugateEnglishByCodes(int tense, int person, const char* verbText, char* out) {
  Conjugate(tense, person, verbText, false, out);
}

bool IsEnglishVerb(const char* headwordText) {
  if (FindModal(HeadwordProper(headwordText))) return true;
  // A verb code, or a group of five fields: the braces and commas are all
  // that decide, so the walk jumps from one to the next.
  int commas = 0;
  for (const char* p = std::strpbrk(headwordText, "{,}"); p; p = std::strpbrk(p + 1, "{,}")) {
    if (*p == '{') {
      if ((p[1] == 'V' || p[1] == '1') && p[2] == '}') return true;
      commas = 0;
    } else if (*p == ',') {
      ++commas;
    } else if (commas == 4) {
      return true;
    }
  }
  return false;
}

}  // namespace glossa

#include "morph/english.h"

#include <cstring>

#include "morph/fixed_text.h"

namespace glossa {

const NamedNumber kEnglishTenses[8] = {
    {"Present", 0},
    {"Past", 1},
    {"Future", 2},
    {"Present Perfect", 3},
    {"Past Perfect", 4},
    {"Future Perfect", 5},
    {"Present Participle", 7},
    {"Past Participle", 6},
};
const NamedNumber kEnglishPersons[6] = {
    {"I", 0}, {"you (singular)", 1}, {"he/she/it", 2}, {"we", 3}, {"you (plural)", 4}, {"they", 5},
};

namespace {

using Form = FixedText<kVerbFormSize>;

enum EnglishTense {
  kPresent,
  kPast,
  kFuture,
  kPresentPerfect,
  kPastPerfect,
  kFuturePerfect,
  kPastParticiple,
  kPresentParticiple
};
constexpr int kHeShe = 2;

// What the rules need to know about one verb text.
struct Verb {
  const char* text;
  int baseLength;     // characters before the first "{"
  const char* group;  // first character of the irregular-forms group, or null
  bool doubles;       // carries the doubling code {1}
};

bool IsBlank(char c) { return c == ' '; }
bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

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
}

Verb ReadVerb(const char* text) {
  const char* brace = std::strchr(text, '{');
  return Verb{text, brace ? static_cast<int>(brace - text) : static_cast<int>(std::strlen(text)),
              FindIrregularGroup(text), std::strstr(text, "{1}") != nullptr};
}

void Base(const Verb& v, Form& out) { out.Assign(v.text, v.baseLength); }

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
}

// The Present of every person but he/she/it.
void PlainPresent(const Verb& v, Form& out) {
  if (v.group) return GroupField(v.group, 0, out);
  Base(v, out);
}

void WithAuxiliary(const char* auxiliary, const Form& form, Form& out) {
  out.Assign(auxiliary);
  out.Append(form.c_str(), form.length);
  if (form.overflowed) out.overflowed = true;
}

}  // namespace

void ConjugateEnglish(int tense, int person, const char* verbText, char* out) {
  out[0] = '\0';
  if (verbText == nullptr || verbText[0] == '\0' || tense < 0 || tense > 7) return;
  if (strnlen(verbText, kMaxHeadwordText + 1) > kMaxHeadwordText) return;
  Verb v = ReadVerb(verbText);
  Form form, part;
  switch (tense) {
    case kPresent:
      if (person == kHeShe) {
        ThirdPerson(v, form);
      } else {
        PlainPresent(v, form);
      }
      break;
    case kPast:
      Past(v, form);
      break;
    case kFuture:
      if (v.baseLength == 2 && std::strncmp(verbText, "be", 2) == 0) {
        form.Assign("will be");
      } else {
        PlainPresent(v, part);
        WithAuxiliary("will ", part, form);
      }
      break;
    case kPresentPerfect:
      PastParticiple(v, part);
      WithAuxiliary(person == kHeShe ? "has " : "have ", part, form);
      break;
    case kPastPerfect:
      PastParticiple(v, part);
      WithAuxiliary("had ", part, form);
      break;
    case kFuturePerfect:
      PastParticiple(v, part);
      WithAuxiliary("will have ", part, form);
      break;
    case kPastParticiple:
      PastParticiple(v, form);
      break;
    case kPresentParticiple:
      PresentParticiple(v, form);
      break;
  }
  form.CopyTo(out);
}

bool IsEnglishVerb(const char* headwordText) {
  int commas = 0;
  for (const char* p = headwordText; *p; ++p) {
    if (std::strncmp(p, "{V}", 3) == 0 || std::strncmp(p, "{1}", 3) == 0) return true;
    if (*p == '{') {
      commas = 0;
    } else if (*p == ',') {
      ++commas;
    } else if (*p == '}' && commas == 4) {
      return true;
    }
  }
  return false;
}

}  // namespace glossa

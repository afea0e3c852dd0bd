// The English side of recognition: every form an English headword accepts.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "dict/collation.h"
#include "dict/headword.h"
#include "morph/english.h"
#include "morph/fixed_text.h"
#include "morph/recognize.h"

namespace glossa {
namespace {

using Form = FixedText<kFormSize>;

// Appends NUL-terminated forms to the packed list, always leaving room for
// the empty string that ends it. An empty form would end the list early and
// is left out; a form that does not fit is dropped.
struct FormList {
  char* list;
  int used = 0;

  void Add(const char* form, int length) {
    if (length <= 0 || used + length + 2 > kEnglishFormListSize) return;
    std::memcpy(list + used, form, static_cast<size_t>(length));
    used += length;
    list[used++] = '\0';
    list[used] = '\0';
  }
  void Add(const Form& form) {
    if (!form.overflowed) Add(form.c_str(), form.length);
  }
  void AddConjugated(int tense, int person, const char* headwordText) {
    char form[kVerbFormSize];
    // The codes' forms, modal or not: can{1} also gives canned, canning.
    ConjugateEnglishByCodes(tense, person, headwordText, form);
    Add(form, static_cast<int>(std::strlen(form)));
  }
};

// The rule plural of a noun: wish -> wishes, leaf -> leaves, knife -> knives,
// city -> cities, boy -> boys.
void NounPlural(const Form& word, Form& out) {
  out = word;
  int n = word.length;
  char last = word.Last(), prev = word.SecondLast();
  if (n == 0) return;
  if ((n >= 2 && (word.EndsWith("sh") || word.EndsWith("ch"))) || IsOneOf(last, "sxzo")) {
    out.Append("es");
  } else if (last == 'f') {
    out.Cut(n - 1);
    out.Append("ves");
  } else if (n >= 2 && word.EndsWith("fe")) {
    out.Cut(n - 2);
    out.Append("ves");
  } else if (n >= 2 && last == 'y' && !IsOneOf(prev, "aeiou")) {
    out.Cut(n - 1);
    out.Append("ies");
  } else {
    out.Append("s");
  }
}

void AddWithEnding(FormList& list, const Form& word, int keep, const char* ending) {
  Form form = word;
  form.Cut(keep);
  form.Append(ending);
  list.Add(form);
}

// A group of ready-made forms: runs of characters between commas, blanks,
// backslashes and slashes, up to the closing brace. The forms of a phrase
// (give up: gave up, given up) hold blanks of their own, so for a headword
// of several words only commas, backslashes and slashes part them, and the
// blanks around each form are dropped.
void AddListedForms(FormList& list, const char* p, bool phrase) {
  auto separator = [phrase](char c) { return c == ',' || (c == ' ' && !phrase) || c == '\\' || c == '/'; };
  while (*p == ' ') ++p;
  while (*p && *p != '}') {
    if (separator(*p) || *p == ' ') {
      ++p;
      continue;
    }
    const char* start = p;
    while (*p && *p != '}' && !separator(*p)) ++p;
    const char* end = p;
    while (end > start && end[-1] == ' ') --end;
    list.Add(start, static_cast<int>(end - start));
  }
}

// A phrase whose first word is be (be born, be able to) inflects that word
// as the verb be does, in every person and number: am, is, are, was, were,
// being, been, each followed by the rest of the phrase. The phrase's stored
// group has room for one past only, so the rule gives the forms it lacks
// (was born beside were born).
bool IsBePhrase(const Form& word) { return word.length > 3 && std::strncmp(word.c_str(), "be ", 3) == 0; }

void AddBePhraseForms(FormList& list, const Form& word) {
  static const char* const kForms[] = {"am", "is", "are", "was", "were", "being", "been"};
  for (const char* be : kForms) {
    Form form;
    form.Assign(be);
    form.Append(word.c_str() + 2, word.length - 2);
    list.Add(form);
  }
}

}  // namespace

void BuildEnglishForms(const char* headwordText, char* list) {
  list[0] = '\0';
  list[1] = '\0';
  if (strnlen(headwordText, kMaxHeadwordText + 1) > kMaxHeadwordText) return;
  const char* brace = std::strchr(headwordText, '{');
  Form word;
  word.Assign(headwordText, static_cast<int>(HeadwordProper(headwordText).size()));
  if (word.empty()) return;
  FormList forms{list};
  forms.Add(word);
  char last = word.Last();
  int n = word.length;
  for (const char* p = brace; p; p = std::strchr(p + 1, '{')) {
    switch (p[1]) {
      case 'N': {
        Form plural;
        NounPlural(word, plural);
        forms.Add(plural);
        break;
      }
      case '2': {
        Form stem = word;
        stem.Append(last);
        AddWithEnding(forms, stem, stem.length, "er");  // big -> bigger
        AddWithEnding(forms, stem, stem.length, "est");
        break;
      }
      case 'A':
        if (last == 'y') {
          AddWithEnding(forms, word, n - 1, "ier");  // happy -> happier
          AddWithEnding(forms, word, n - 1, "iest");
        } else if (last == 'e') {
          AddWithEnding(forms, word, n, "r");  // large -> larger
          AddWithEnding(forms, word, n, "st");
        } else {
          AddWithEnding(forms, word, n, "er");
          AddWithEnding(forms, word, n, "est");
        }
        break;
      case 'V':
      case '1':
        forms.AddConjugated(kEnglishPresent, kEnglishHeSheIt, headwordText);
        forms.AddConjugated(kEnglishPast, kEnglishI, headwordText);
        forms.AddConjugated(kEnglishPresentParticiple, kEnglishI, headwordText);
        break;
      default:
        AddListedForms(forms, p + 1, std::memchr(word.c_str(), ' ', word.length) != nullptr);
        break;
    }
  }
  // A be phrase is a verb phrase whether it carries its verb codes or, cut
  // for length, none at all.
  if (IsBePhrase(word) && (brace == nullptr || IsEnglishVerb(headwordText))) AddBePhraseForms(forms, word);
}

namespace {

constexpr int kNoAnswer = -1;

// Whether typed is one of the words of a listed group (the text after its
// "{"), split as the form list splits it.
bool IsListedForm(const char* p, const char* typed) {
  auto separator = [](char c) { return c == ',' || c == ' ' || c == '\\' || c == '/'; };
  char form[kMaxHeadwordText + 1];
  while (*p && *p != '}') {
    if (separator(*p)) {
      ++p;
      continue;
    }
    const char* start = p;
    while (*p && *p != '}' && !separator(*p)) ++p;
    const size_t n = std::min(static_cast<size_t>(p - start), sizeof form - 1);
    std::memcpy(form, start, n);
    form[n] = '\0';
    if (CollatesToEnglish(form, typed)) return true;
  }
  return false;
}

// The answer for a headword whose every form is made by rule, found
// without making the forms; kNoAnswer when the forms must be made. The
// headword proper is its own first form. The plural, comparative and verb
// rules keep its first word but for at most the last two letters (city ->
// cities, lie -> lying, give up -> gives up), add at most four letters
// (stop -> stopping, big -> biggest), and end a one-word form in s, d, g, r
// or t. Listed forms (went, children) are compared as they stand; those of
// a phrase and the forms of be follow no rule, and get kNoAnswer.
int RuleFormAnswer(const char* typed, const char* headwordText) {
  if (strnlen(headwordText, kMaxHeadwordText + 1) > kMaxHeadwordText) return kNoAnswer;
  const std::string_view proper = HeadwordProper(headwordText);
  if (proper.empty() || proper == "be" || proper.starts_with("be ")) return kNoAnswer;
  const size_t firstWord = std::min(proper.find(' '), proper.size());
  const bool phrase = firstWord < proper.size();
  for (const char* p = std::strchr(headwordText, '{'); p; p = std::strchr(p + 1, '{')) {
    if (p[1] != '\0' && std::strchr("N2AV1", p[1]) != nullptr) continue;  // a rule's code
    // A listed group: its words are forms as they stand, and a verb's
    // group gives its tenses; a phrase's group fields are whole phrases.
    if (phrase) return kNoAnswer;
    if (IsListedForm(p + 1, typed)) return 1;
  }
  // The part every form begins with, the word itself included.
  char kept[kMaxHeadwordText + 1];
  const size_t keep = firstWord > 2 ? firstWord - 2 : 0;
  std::memcpy(kept, proper.data(), keep);
  kept[keep] = '\0';
  CollateEnglish(kept);
  if (std::strncmp(typed, kept, std::strlen(kept)) != 0) return 0;
  char word[kMaxHeadwordText + 1];
  std::memcpy(word, proper.data(), proper.size());
  word[proper.size()] = '\0';
  CollateEnglish(word);
  if (std::strcmp(typed, word) == 0) return 1;
  if (std::strchr(headwordText, '{') == nullptr) return 0;  // the word is its only form
  const size_t typedLength = std::strlen(typed), wordLength = std::strlen(word);
  if (typedLength < wordLength || typedLength > wordLength + 4) return 0;
  if (!phrase) {
    static const char* const kLast = [] {
      static char last[] = "sdgrt";
      CollateEnglish(last);
      return last;
    }();
    if (std::strchr(kLast, typed[typedLength - 1]) == nullptr) return 0;
  }
  return kNoAnswer;
}

}  // namespace

int EnglishFormMatches(const char* typed, const char* headwordText) {
  const int answer = RuleFormAnswer(typed, headwordText);
  if (answer != kNoAnswer) return answer;
  return EnglishFormMatchesMakingEveryForm(typed, headwordText);
}

int EnglishFormMatchesMakingEveryForm(const char* typed, const char* headwordText) {
  char list[kEnglishFormListSize];
  BuildEnglishForms(headwordText, list);
  for (const char* p = list; *p; p += std::strlen(p) + 1) {
    if (CollatesToEnglish(p, typed)) return 1;
  }
  return 0;
}

}  // namespace glossa

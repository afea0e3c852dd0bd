// Phrases typed as several words: the blanks that must stand in a form, the
// verb phrase rule and the pronoun rule.
#include "search/phrases.h"

#include <algorithm>
#include <cstring>

#include "dict/collation.h"
#include "dict/headword.h"
#include "morph/recognize.h"
#include "morph/spanish.h"
#include "search/formsearch.h"

namespace glossa {
namespace {

// The OEM byte 0xFF, the no-break space, joins the words of a listed form
// (took off) so that the recognition keeps them one form: a blank all the same.
constexpr char kNoBreakSpace = '\xFF';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == kNoBreakSpace; }

std::string Collated(const Language& language, const std::string& oem) {
  std::string text = oem;
  language.collate(text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

// The collation strings of the words, those with no letter left out.
std::vector<std::string> CollatedWords(const Language& language, const std::vector<std::string>& words) {
  std::vector<std::string> collated;
  for (const std::string& word : words) {
    std::string c = Collated(language, word);
    if (!c.empty()) collated.push_back(std::move(c));
  }
  return collated;
}

// Whether the typed words (collated) are the form's words (collated), read
// with some of the form's blanks left out.
bool WordsGroupInto(const std::vector<std::string>& typed, const std::vector<std::string>& form) {
  size_t next = 0;
  for (const std::string& word : typed) {
    std::string joined;
    while (joined.size() < word.size() && next < form.size()) joined += form[next++];
    if (joined != word) return false;
  }
  return next == form.size();
}

struct FormCheck {
  const Language* language;
  const std::vector<std::string>* typed;
  bool found = false;
};

void CheckForm(const char* form, void* context) {
  auto* check = static_cast<FormCheck*>(context);
  // One word never has the typed blanks.
  if (check->found || (std::strchr(form, ' ') == nullptr && std::strchr(form, kNoBreakSpace) == nullptr))
    return;
  const std::vector<std::string> words = CollatedWords(*check->language, TypedWords(form));
  check->found = WordsGroupInto(*check->typed, words);
}

void AddOnce(std::vector<int32_t>& words, int32_t word) {
  if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
}

// A phrase headword whose first word is the infinitive of a verb the first
// typed word is a form of, and whose other words are the typed ones: dio a
// luz finds dar a luz, went to bed go to bed.
void AddVerbPhrases(const Dictionary& dictionary, const std::vector<std::string>& words,
                    std::vector<int32_t>& found) {
  const Language& language = dictionary.language();
  const std::string first = Collated(language, words.front());
  if (first.empty()) return;
  std::vector<std::string> verbs;
  ForEachMatchingWord(dictionary, first.c_str(), [&](int32_t, const char* headwordText) {
    if (language.isVerb(headwordText)) verbs.emplace_back(HeadwordProper(headwordText));
  });
  for (const std::string& verb : verbs) {
    std::vector<std::string> phraseWords = words;
    phraseWords.front() = verb;
    std::string phrase = verb;
    for (size_t i = 1; i < words.size(); ++i) phrase += " " + words[i];
    const std::string key = Collated(language, phrase);
    for (int32_t n = dictionary.FindHeadword(key.c_str()); n >= 0 && n < dictionary.WordCount(); ++n) {
      const char* text = dictionary.HeadwordText(n);
      if (Collated(language, std::string(HeadwordProper(text))) != key) break;
      if (FormHasTypedWords(language, text, phraseWords)) AddOnce(found, n);
    }
  }
}

// The pronouns that stand before a Spanish verb form: reflexive, direct and
// indirect object.
constexpr const char* kPronounsBeforeVerb[] = {"me",  "te", "se", "nos", "os", "le",
                                               "les", "lo", "la", "los", "las"};

bool IsPronounBeforeVerb(const Language& language, const std::string& word) {
  const std::string c = Collated(language, word);
  return std::any_of(std::begin(kPronounsBeforeVerb), std::end(kPronounsBeforeVerb),
                     [&](const char* pronoun) { return Collated(language, pronoun) == c; });
}

// Whether a collated word is a finite form (indicative or subjunctive, any
// person) of a verb: what a pronoun can stand before.
bool IsFiniteSpanishForm(const char* headwordText, const char* collated) {
  char form[kFormSize];
  for (int tense = kPresent; tense <= kImperfectSubjunctiveSe; ++tense) {
    for (int person = 0; person < kPersons; ++person) {
      SpanishVerbWord(tense, person, headwordText, form);
      if (form[0] != '\0' && CollatesToSpanish(form, collated)) return true;
    }
  }
  return false;
}

// "no", then at most two pronouns, then one verb form: the verb. me lavo
// finds lavar when the dictionary has no lavarse (whose own form me lavo
// the direct search finds), me gusta gustar, le dije decir, no sé saber.
void AddVerbAfterPronouns(const Dictionary& dictionary, const std::vector<std::string>& words,
                          std::vector<int32_t>& found) {
  const Language& language = dictionary.language();
  if (language.id != kLanguageSpanish) return;
  size_t i = 0;
  if (Collated(language, words[0]) == Collated(language, "no")) ++i;
  for (int pronouns = 0; pronouns < 2 && i + 1 < words.size() && IsPronounBeforeVerb(language, words[i]);
       ++pronouns) {
    ++i;
  }
  if (i == 0 || i + 1 != words.size()) return;
  const std::string verb = Collated(language, words[i]);
  if (verb.empty()) return;
  // A reflexive headword has its own forms with the pronoun before them,
  // which the direct search has tried: it stands for the verb only when the
  // dictionary has no plain one.
  std::vector<int32_t> reflexive;
  ForEachMatchingWord(dictionary, verb.c_str(), [&](int32_t word, const char* headwordText) {
    if (!IsSpanishVerb(headwordText) || !IsFiniteSpanishForm(headwordText, verb.c_str())) return;
    AddOnce(IsSpanishReflexive(headwordText) ? reflexive : found, word);
  });
  if (found.empty()) found = reflexive;
}

}  // namespace

std::vector<std::string> TypedWords(const char* typedOem) {
  std::vector<std::string> words;
  for (const char* p = typedOem; *p;) {
    while (IsBlank(*p)) ++p;
    const char* start = p;
    while (*p && !IsBlank(*p)) ++p;
    if (p > start) words.emplace_back(start, p);
  }
  return words;
}

bool FormHasTypedWords(const Language& language, const char* headwordText,
                       const std::vector<std::string>& words) {
  const std::vector<std::string> typed = CollatedWords(language, words);
  if (typed.size() <= 1) return true;  // no blank between letters: the collation string decides
  FormCheck check{&language, &typed};
  language.acceptedForms(headwordText, CheckForm, &check);
  return check.found;
}

std::vector<int32_t> PhraseRuleMatches(const Dictionary& dictionary, const std::vector<std::string>& words) {
  std::vector<int32_t> found;
  if (words.size() < 2) return found;
  AddVerbPhrases(dictionary, words, found);
  if (found.empty()) AddVerbAfterPronouns(dictionary, words, found);
  return found;
}

}  // namespace glossa

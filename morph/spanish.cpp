#include "morph/spanish.h"

#include <cstring>
#include <string_view>

#include "dict/headword.h"
#include "morph/fixed_text.h"
#include "morph/oem.h"
#include "morph/spanish_rules.h"

namespace glossa {

const NamedNumber kSpanishTenses[12] = {
    {"Present", 0},
    {"Imperfect", 1},
    {"Preterit", 2},
    {"Future", 3},
    {"Conditional", 4},
    {"Present Subjunctive", 5},
    {"Imperfect Subjunctive (1)", 6},
    {"Imperfect Subjunctive (2)", 7},
    {"Imperative Affirmative", 8},
    {"Imperative Negative", 9},
    {"Present Participle", 10},
    {"Past Participle", 11},
};
const NamedNumber kSpanishPersons[kPersons] = {
    {"yo", 0}, {"tú"_oem, 1}, {"usted", 2}, {"nosotros", 3}, {"vosotros", 4}, {"ustedes", 5},
};

namespace {

using Form = FixedText<kVerbFormSize>;

enum Person { kYo, kTu, kUsted, kNosotros, kVosotros, kUstedes };
constexpr int kNoConjugation = -1;
constexpr int kVerClass = 77;

// Regular endings by tense group (Present ... Present Subjunctive, Present
// Participle, Past Participle), person and conjugation (-ar, -er, -ir).
// The participle groups have endings for the first person only.
// clang-format off
constexpr const char* kRegularEndings[8][kPersons][3] = {
    {{"o", "o", "o"}, {"as", "es", "es"}, {"a", "e", "e"},
     {"amos", "emos", "imos"}, {"áis"_oem, "éis"_oem, "ís"_oem}, {"an", "en", "en"}},
    {{"aba", "ía"_oem, "ía"_oem}, {"abas", "ías"_oem, "ías"_oem}, {"aba", "ía"_oem, "ía"_oem},
     {"ábamos"_oem, "íamos"_oem, "íamos"_oem}, {"abais", "íais"_oem, "íais"_oem}, {"aban", "ían"_oem, "ían"_oem}},
    {{"é"_oem, "í"_oem, "í"_oem}, {"aste", "iste", "iste"}, {"ó"_oem, "ió"_oem, "ió"_oem},
     {"amos", "imos", "imos"}, {"asteis", "isteis", "isteis"}, {"aron", "ieron", "ieron"}},
    {{"aré"_oem, "eré"_oem, "iré"_oem}, {"arás"_oem, "erás"_oem, "irás"_oem}, {"ará"_oem, "erá"_oem, "irá"_oem},
     {"aremos", "eremos", "iremos"}, {"aréis"_oem, "eréis"_oem, "iréis"_oem}, {"arán"_oem, "erán"_oem, "irán"_oem}},
    {{"aría"_oem, "ería"_oem, "iría"_oem}, {"arías"_oem, "erías"_oem, "irías"_oem},
     {"aría"_oem, "ería"_oem, "iría"_oem}, {"aríamos"_oem, "eríamos"_oem, "iríamos"_oem},
     {"aríais"_oem, "eríais"_oem, "iríais"_oem}, {"arían"_oem, "erían"_oem, "irían"_oem}},
    {{"e", "a", "a"}, {"es", "as", "as"}, {"e", "a", "a"},
     {"emos", "amos", "amos"}, {"éis"_oem, "áis"_oem, "áis"_oem}, {"en", "an", "an"}},
    {{"ando", "iendo", "iendo"}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"ado", "ido", "ido"}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
};
// clang-format on

constexpr const char* kRaEndings[kPersons] = {"ra", "ras", "ra", "ramos", "rais", "ran"};
constexpr const char* kSeEndings[kPersons] = {"se", "ses", "se", "semos", "seis", "sen"};

struct EndingChange {
  const char* ending;
  const char* replacement;
};

// Past participles of class 80, tried in order on the infinitive's ending.
constexpr EndingChange kClass80Participles[] = {
    {"abrir", "abierto"},   {"cubrir", "cubierto"},  {"scribir", "scrito"},
    {"freír"_oem, "frito"}, {"imprimir", "impreso"}, {"romper", "roto"},
};
// Past participles that no class makes, whatever the class: morir, devolver,
// resolver and their compounds.
constexpr EndingChange kAnyClassParticiples[] = {
    {"morir", "muerto"},
    {"volver", "vuelto"},
    {"solver", "suelto"},
};

// How an irregular tú imperative treats a compound (letters before the
// replaced part): detener -> detén, predecir -> predice.
enum CompoundImperative { kSameReplacement, kAccentedReplacement, kUstedPresent };

struct IrregularImperative {
  int conjugationClass;
  const char* infinitive;  // the ending it needs (the whole infinitive when exact)
  const char* form;        // what replaces its first occurrence
  bool exact;
  CompoundImperative compound;
  const char* compoundForm;
};

constexpr IrregularImperative kIrregularImperatives[] = {
    {40, "satisfacer", "satisfaz", true, kSameReplacement, nullptr},
    {21, "decir", "di", false, kUstedPresent, nullptr},
    {40, "hacer", "haz", false, kSameReplacement, nullptr},
    {39, "haber", "he", false, kSameReplacement, nullptr},
    {54, "poner", "pon", false, kAccentedReplacement, "pón"_oem},
    {63, "salir", "sal", false, kSameReplacement, nullptr},
    {66, "ser", "sé"_oem, false, kSameReplacement, nullptr},
    {69, "tener", "ten", false, kAccentedReplacement, "tén"_oem},
    {74, "valer", "val", false, kSameReplacement, nullptr},
    {41, "ir", "ve", false, kSameReplacement, nullptr},
    {76, "venir", "ven", false, kAccentedReplacement, "vén"_oem},
};

bool IsVerbClass(int conjugationClass) { return conjugationClass >= 1 && conjugationClass <= 80; }

// The verb text before its "{", without a reflexive "se".
void Infinitive(const char* verbText, Form& out) {
  out.Assign(verbText, static_cast<int>(HeadwordProper(verbText).size()));
  if (out.length >= 2 && out.EndsWith("se")) out.Cut(out.length - 2);
}

int Conjugation(const Form& infinitive) {
  if (infinitive.Last() != 'r') return kNoConjugation;
  char vowel = infinitive.SecondLast();
  if (vowel == 'a' || vowel == kOemAAcute) return 0;
  if (vowel == 'e' || vowel == kOemEAcute) return 1;
  if (vowel == 'i' || vowel == kOemIAcute) return 2;
  return kNoConjugation;
}

int TenseGroup(int tense) {
  if (tense >= kPresent && tense <= kPresentSubjunctive) return tense;
  if (tense == kPresentParticiple) return 6;
  if (tense == kPastParticiple) return 7;
  return -1;
}

char Accented(char c) {
  switch (c) {
    case 'a':
      return kOemAAcute;
    case 'e':
      return kOemEAcute;
    case 'i':
      return kOemIAcute;
    case 'o':
      return kOemOAcute;
    case 'u':
      return kOemUAcute;
    default:
      return c;
  }
}

// a, e, o with or without their accent.
bool IsStrongVowel(char c) { return IsOneOf(Unaccented(c), "aeo"); }
// i, u, ü with or without an accent.
bool IsWeakVowel(char c) { return IsOneOf(Unaccented(c), "iu") || c == kOemUDiaeresis; }
bool IsVowel(char c) { return IsStrongVowel(c) || IsWeakVowel(c); }

// Two neighbouring vowels belong to different syllables (a hiatus) when both
// are strong or one is an accented i or u beside a strong one; any other
// pair, unaccented i or u beside any vowel, makes one syllable, as the
// spelling rules count them (guion, rio, hui).
bool Hiatus(char a, char b) {
  if (IsStrongVowel(a) && IsStrongVowel(b)) return true;
  return (IsAccentedVowel(a) && IsWeakVowel(a) && IsStrongVowel(b)) ||
         (IsAccentedVowel(b) && IsWeakVowel(b) && IsStrongVowel(a));
}

// The vowel groups of a word, one a syllable: first and one-past-last
// positions.
template <int N>
struct VowelGroups {
  int start[N];
  int end[N];
  int count = 0;

  explicit VowelGroups(const FixedText<N>& word) {
    for (int i = 0; i < word.length; ++i) {
      if (!IsVowel(word.chars[i])) continue;
      if (count > 0 && end[count - 1] == i && !Hiatus(word.chars[i - 1], word.chars[i])) {
        end[count - 1] = i + 1;
      } else {
        start[count] = i;
        end[count] = i + 1;
        ++count;
      }
    }
  }
  int Last() const { return count - 1; }
  // The group holding position pos, or -1.
  int Holding(int pos) const {
    for (int g = 0; g < count; ++g) {
      if (pos >= start[g] && pos < end[g]) return g;
    }
    return -1;
  }
};

template <int N>
int Syllables(const FixedText<N>& word) {
  return VowelGroups<N>(word).count;
}

template <int N>
bool EndsInVowelNOrS(const FixedText<N>& word) {
  return IsVowel(word.Last()) || word.Last() == 'n' || word.Last() == 's';
}

// The vowel that carries the stress of a word: the accented one, else by
// the spelling rules the next-to-last syllable of a word ending in a vowel,
// n or s and the last of any other; in a syllable, its strong vowel, else
// its last vowel (huid: i). -1 for a word without vowels.
template <int N>
int StressedVowel(const FixedText<N>& word) {
  for (int i = 0; i < word.length; ++i) {
    if (IsAccentedVowel(word.chars[i])) return i;
  }
  const VowelGroups<N> groups(word);
  if (groups.count == 0) return -1;
  const int g = groups.count >= 2 && EndsInVowelNOrS(word) ? groups.count - 2 : groups.Last();
  for (int i = groups.start[g]; i < groups.end[g]; ++i) {
    if (IsStrongVowel(word.chars[i])) return i;
  }
  return groups.end[g] - 1;
}

// Whether a word stressed on the vowel at pos needs the written accent: a
// stressed i or u beside a strong vowel always (guíate, vestíos); else a
// word stressed on the third syllable from the end or earlier, on the
// next-to-last when it ends in anything but a vowel, n or s, or on the last
// of several when it ends in one of them.
template <int N>
bool NeedsAccent(const FixedText<N>& word, int pos) {
  const char c = word.chars[pos];
  if (IsWeakVowel(c) && ((pos > 0 && IsStrongVowel(word.chars[pos - 1])) ||
                         (pos + 1 < word.length && IsStrongVowel(word.chars[pos + 1])))) {
    return true;
  }
  const VowelGroups<N> groups(word);
  const int fromEnd = groups.Last() - groups.Holding(pos);
  if (fromEnd >= 2) return true;
  if (fromEnd == 1) return !EndsInVowelNOrS(word);
  return groups.count > 1 && EndsInVowelNOrS(word);
}

void RemoveAccents(Form& word) {
  for (int i = 0; i < word.length; ++i) word.chars[i] = Unaccented(word.chars[i]);
}

// An ending's accent goes when the form is one syllable, as the current
// spelling writes it: dais, veis, rio, riais, guio, guie, liais, hui.
void UnaccentMonosyllable(const Form& stem, Form& ending) {
  Form whole = stem;
  whole.Append(ending.c_str(), ending.length);
  if (Syllables(whole) == 1) RemoveAccents(ending);
}

// A compound of ver stresses the last syllable where ver has a form of one
// (ves, ve, ven, vi, vio): prevés, prevé, prevén, preví, previó.
void AccentCompoundOfVer(const Form& infinitive, Form& form) {
  constexpr int kVer = 3;
  if (infinitive.length <= kVer || !infinitive.EndsWith("ver")) return;
  const int prefix = infinitive.length - kVer;
  if (form.length <= prefix) return;
  Form part;
  part.Assign(form.c_str() + prefix, form.length - prefix);
  for (int i = 0; i < part.length; ++i) {
    if (IsAccentedVowel(part.chars[i])) return;
  }
  if (Syllables(part) != 1 || !EndsInVowelNOrS(part)) return;
  const int pos = StressedVowel(part);
  if (pos >= 0) form.chars[prefix + pos] = Accented(form.chars[prefix + pos]);
}

bool ReplaceEnding(Form& word, const EndingChange& change) {
  if (!word.EndsWith(change.ending)) return false;
  int n = static_cast<int>(std::strlen(change.ending));
  word.Replace(word.length - n, n, change.replacement);
  return true;
}

// Participles that the class rules cannot make.
bool IrregularParticiple(int conjugationClass, Form& word) {
  for (const EndingChange& change : kAnyClassParticiples) {
    if (ReplaceEnding(word, change)) return true;
  }
  if (conjugationClass == 80) {
    for (const EndingChange& change : kClass80Participles) {
      if (ReplaceEnding(word, change)) return true;
    }
  }
  return false;  // an unlisted class-80 verb takes the regular participle
}

void ChangeStem(Form& stem, const char* rule) {
  const char* slash = std::strchr(rule, '/');
  if (slash == nullptr) return;
  FixedText<16> from;
  from.Assign(rule, static_cast<int>(slash - rule));
  if (from.overflowed || from.empty()) return;
  int pos = stem.FindLast(from.c_str());
  if (pos >= 0) stem.Replace(pos, from.length, slash + 1);
}

void DeleteFromStem(Form& stem, const char* text) {
  int pos = stem.FindLast(text);
  if (pos >= 0 && text[0] != '\0') stem.Replace(pos, static_cast<int>(std::strlen(text)), "");
}

// Tenses 0-5 and the participles: stem plus ending, changed by the class rules.
void StemAndEnding(int tense, int person, const char* verbText, int conjugationClass, Form& form) {
  Form word;
  Infinitive(verbText, word);
  if (tense == kPastParticiple && IrregularParticiple(conjugationClass, word)) {
    form = word;
    return;
  }
  Form ending;
  int conjugation = Conjugation(word);
  int group = TenseGroup(tense);
  if (conjugation != kNoConjugation && group >= 0) ending.Assign(kRegularEndings[group][person][conjugation]);
  bool regularEnding = true;
  Form& stem = word;
  if (stem.length >= 2) stem.Cut(stem.length - 2);

  // Class 31 changes its stem like class 64 and shares its subjunctive rows.
  int ruleClass = (conjugationClass == 31 && tense == kPresentSubjunctive) ? 64 : conjugationClass;
  for (int row = LookupClassRule(kNoClassRule, ruleClass, tense, person); row != kNoClassRule;
       row = LookupClassRule(row, ruleClass, tense, person)) {
    const ClassRule& rule = kClassRules[row];
    switch (rule.operation) {
      case kStemChange:
        ChangeStem(stem, rule.text);
        break;
      case kEndingReplacement:
        ending.Assign(rule.text);
        regularEnding = false;
        break;
      case kStemDeletion:
        DeleteFromStem(stem, rule.text);
        break;
      case kWholeForm:
        form.Assign(rule.text);
        return;
    }
  }
  if (regularEnding) UnaccentMonosyllable(stem, ending);
  form = stem;
  form.Append(ending.c_str(), ending.length);
  if (conjugationClass == kVerClass) {
    Form infinitive;
    Infinitive(verbText, infinitive);
    AccentCompoundOfVer(infinitive, form);
  }
}

void Simple(int tense, int person, const char* verbText, int conjugationClass, Form& form) {
  form.Clear();
  if (person < 0 || person >= kPersons) return;
  StemAndEnding(tense, person, verbText, conjugationClass, form);
}

// Tenses 6 and 7 from the Preterit of ustedes: hablaron -> hablara, habláramos.
void ImperfectSubjunctive(int tense, int person, const char* verbText, int conjugationClass, Form& form) {
  Simple(kPreterit, kUstedes, verbText, conjugationClass, form);
  if (!form.EndsWith("ron") || person < 0 || person >= kPersons) {
    form.Clear();
    return;
  }
  form.Cut(form.length - 3);
  if (person == kNosotros && form.length > 0) form.chars[form.length - 1] = Accented(form.Last());
  form.Append(tense == kImperfectSubjunctiveRa ? kRaEndings[person] : kSeEndings[person]);
}

// The tú imperative from the irregular list; false when no entry applies.
bool IrregularTuImperative(const Form& infinitive, const char* verbText, int conjugationClass, Form& form) {
  for (const IrregularImperative& entry : kIrregularImperatives) {
    if (entry.conjugationClass != conjugationClass) continue;
    if (entry.exact ? std::strcmp(infinitive.c_str(), entry.infinitive) != 0
                    : !infinitive.EndsWith(entry.infinitive)) {
      continue;
    }
    int pos = infinitive.FindFirst(entry.infinitive);
    const char* replacement = entry.form;
    if (pos > 0 && entry.compound == kUstedPresent) {
      Simple(kPresent, kUsted, verbText, conjugationClass, form);
      return true;
    }
    if (pos > 0 && entry.compound == kAccentedReplacement) replacement = entry.compoundForm;
    form = infinitive;
    form.Replace(pos, static_cast<int>(std::strlen(entry.infinitive)), replacement);
    return true;
  }
  return false;
}

void AffirmativeImperative(int person, const char* verbText, int conjugationClass, Form& form) {
  form.Clear();
  Form infinitive;
  Infinitive(verbText, infinitive);
  switch (person) {
    case kYo:
      form.Assign("-");
      break;
    case kTu:
      if (!IrregularTuImperative(infinitive, verbText, conjugationClass, form)) {
        Simple(kPresent, kUsted, verbText, conjugationClass, form);
      }
      break;
    case kVosotros:
      if (infinitive.Last() == 'r') {
        form = infinitive;
        form.chars[form.length - 1] = 'd';  // hablar -> hablad
      }
      break;
    case kUsted:
    case kNosotros:
    case kUstedes:
      Simple(kPresentSubjunctive, person, verbText, conjugationClass, form);
      break;
    default:
      break;
  }
}

void NegativeImperative(int person, const char* verbText, int conjugationClass, Form& form) {
  form.Clear();
  if (person == kYo) {
    form.Assign("-");
  } else if (person > kYo && person < kPersons) {
    Simple(kPresentSubjunctive, person, verbText, conjugationClass, form);
  }
}

constexpr const char* kReflexivePronouns[kPersons] = {"me", "te", "se", "nos", "os", "se"};
constexpr int kIrClass = 41;

// ir itself, whose imperatives keep their own forms before a pronoun: idos,
// and vámonos from the indicative vamos.
bool IsIr(const char* verbText, int conjugationClass) {
  Form infinitive;
  Infinitive(verbText, infinitive);
  return conjugationClass == kIrClass && std::strcmp(infinitive.c_str(), "ir") == 0;
}

// The form cut to its first keep characters with a pronoun written onto its
// end, the stress kept on its vowel and the accent written as the longer
// word needs it: acuesta + te, acuéstate; acostemos + nos, acostémonos;
// acostad + os, acostaos; vestid + os, vestíos; dé + se, dese.
void WithEnclitic(const Form& word, int keep, const char* pronoun, Form& out) {
  out.Clear();
  if (word.empty()) return;
  const int stressed = StressedVowel(word);
  out = word;
  out.Cut(keep);
  RemoveAccents(out);
  out.Append(pronoun);
  if (stressed >= 0 && stressed < keep && NeedsAccent(out, stressed)) {
    out.chars[stressed] = Accented(out.chars[stressed]);
  }
}

// The affirmative imperative of a reflexive verb, its pronoun attached; the
// nosotros form loses its s before nos, the vosotros form its d before os
// (but idos).
void ReflexiveImperative(int person, const char* verbText, int conjugationClass, const Form& word,
                         Form& out) {
  const bool ir = IsIr(verbText, conjugationClass);
  Form base = word;
  int keep = base.length;
  if (person == kNosotros) {
    if (ir) Simple(kPresent, kNosotros, verbText, conjugationClass, base);
    keep = base.EndsWith("s") ? base.length - 1 : base.length;
  } else if (person == kVosotros && !ir && base.EndsWith("d")) {
    keep = base.length - 1;
  }
  WithEnclitic(base, keep, kReflexivePronouns[person], out);
}

// A reflexive pronoun, a blank and the form: "me acuesto".
void WithPronoun(const char* pronoun, const Form& word, Form& out) {
  out.Assign(pronoun);
  out.Append(" ");
  out.Append(word.c_str(), word.length);
}

}  // namespace

void SpanishVerbWord(int tense, int person, const char* verbText, char* out) {
  out[0] = '\0';
  if (verbText == nullptr || strnlen(verbText, kMaxHeadwordText + 1) > kMaxHeadwordText) return;
  int conjugationClass = ReadSpanishCode(verbText);
  if (!IsVerbClass(conjugationClass)) return;
  Form form;
  switch (tense) {
    case kImperfectSubjunctiveRa:
    case kImperfectSubjunctiveSe:
      ImperfectSubjunctive(tense, person, verbText, conjugationClass, form);
      break;
    case kImperativeAffirmative:
      AffirmativeImperative(person, verbText, conjugationClass, form);
      break;
    case kImperativeNegative:
      NegativeImperative(person, verbText, conjugationClass, form);
      break;
    case kInfinitive:
      form.Assign(verbText, static_cast<int>(HeadwordProper(verbText).size()));
      break;
    case kPresentParticiple:
    case kPastParticiple:
      Simple(tense, 0, verbText, conjugationClass, form);
      break;
    default:
      if (tense >= kPresent && tense <= kPresentSubjunctive)
        Simple(tense, person, verbText, conjugationClass, form);
      break;
  }
  form.CopyTo(out);
}

void ConjugateSpanish(int tense, int person, const char* verbText, char* out) {
  SpanishVerbWord(tense, person, verbText, out);
  if (out[0] == '\0' || std::strcmp(out, "-") == 0) return;
  const bool reflexive = IsSpanishReflexive(verbText);
  const int conjugationClass = ReadSpanishCode(verbText);
  Form word, form;
  word.Assign(out);
  switch (tense) {
    case kImperativeNegative:
      form.Assign("no ");
      if (reflexive) {
        form.Append(kReflexivePronouns[person]);
        form.Append(" ");
      }
      form.Append(word.c_str(), word.length);
      break;
    case kImperativeAffirmative:
      if (!reflexive) return;
      ReflexiveImperative(person, verbText, conjugationClass, word, form);
      break;
    case kPresentParticiple:
      if (!reflexive) return;
      WithEnclitic(word, word.length, "se", form);
      break;
    case kPastParticiple:
    case kInfinitive:
      return;
    default:
      if (!reflexive) return;
      WithPronoun(kReflexivePronouns[person], word, form);
      break;
  }
  form.CopyTo(out);
}

bool IsSpanishReflexive(const char* headwordText) {
  const std::string_view proper = HeadwordProper(headwordText);
  return proper.size() > 3 && proper.ends_with("se") && proper[proper.size() - 3] == 'r';
}

const char* SpanishReflexivePronoun(int person) {
  return person >= 0 && person < kPersons ? kReflexivePronouns[person] : nullptr;
}

bool HasListedTuImperative(const char* verbText) {
  Form infinitive, form;
  Infinitive(verbText, infinitive);
  return IrregularTuImperative(infinitive, verbText, ReadSpanishCode(verbText), form);
}

bool HasListedParticiple(const char* verbText) {
  Form word;
  Infinitive(verbText, word);
  return IrregularParticiple(ReadSpanishCode(verbText), word);
}

bool IsSpanishVerb(const char* headwordText) { return IsVerbClass(ReadSpanishCode(headwordText)); }

int ReadSpanishCode(const char* headwordText) {
  const char* brace = std::strchr(headwordText, '{');
  if (brace == nullptr || brace[1] == '\0' || brace[2] == '\0') return -1;
  return (brace[1] - '0') * 10 + (brace[2] - '0');
}

}  // namespace glossa

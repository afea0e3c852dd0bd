#include "morph/spanish.h"

#include <cstring>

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
const NamedNumber kSpanishPersons[6] = {
    {"yo", 0}, {"tú"_oem, 1}, {"usted", 2}, {"nosotros", 3}, {"vosotros", 4}, {"ustedes", 5},
};

namespace {

using Form = FixedText<kVerbFormSize>;

enum Person { kYo, kTu, kUsted, kNosotros, kVosotros, kUstedes };
constexpr int kPersons = 6;
constexpr int kNoConjugation = -1;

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

bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The conjugation class after the first "{", or -1 when there is none.
int ReadClass(const char* text) {
  const char* brace = std::strchr(text, '{');
  if (brace == nullptr || brace[1] == '\0' || brace[2] == '\0') return -1;
  return (brace[1] - '0') * 10 + (brace[2] - '0');
}

bool IsVerbClass(int conjugationClass) { return conjugationClass >= 1 && conjugationClass <= 80; }

// The verb text before its "{", without a reflexive "se".
void Infinitive(const char* verbText, Form& out) {
  const char* brace = std::strchr(verbText, '{');
  out.Assign(verbText, brace ? static_cast<int>(brace - verbText) : static_cast<int>(std::strlen(verbText)));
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

bool HasVowel(const Form& stem) {
  static constexpr char kVowels[] = {
      'a', 'e', 'i', 'o', 'u', kOemAAcute, kOemEAcute, kOemIAcute, kOemOAcute, kOemUAcute, kOemUDiaeresis,
      '\0'};
  for (int i = 0; i < stem.length; ++i) {
    if (IsOneOf(stem.chars[i], kVowels)) return true;
  }
  return false;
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

// A regular "áis" or "éis" after a stem without a vowel is one syllable and
// takes no accent: dais, veis.
void UnaccentMonosyllable(const Form& stem, Form& ending) {
  if (HasVowel(stem)) return;
  if (std::strcmp(ending.c_str(), "áis"_oem) == 0) ending.Assign("ais");
  if (std::strcmp(ending.c_str(), "éis"_oem) == 0) ending.Assign("eis");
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

}  // namespace

void ConjugateSpanish(int tense, int person, const char* verbText, char* out) {
  out[0] = '\0';
  if (verbText == nullptr || strnlen(verbText, kMaxHeadwordText + 1) > kMaxHeadwordText) return;
  int conjugationClass = ReadClass(verbText);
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
      form.Assign(verbText, static_cast<int>(std::strchr(verbText, '{') - verbText));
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

bool IsSpanishVerb(const char* headwordText) { return IsVerbClass(ReadClass(headwordText)); }

}  // namespace glossa

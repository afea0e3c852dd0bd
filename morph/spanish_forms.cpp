// The Spanish side of recognition: every form a Spanish headword accepts.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dict/collation.h"
#include "dict/headword.h"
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

struct NoFormSkipped {
  bool operator()(int) const { return false; }
};

// Calls take(base, first) for each verb form (OEM text) that takes attached
// pronouns, with the pronouns that may come first after it; stops at the
// first call that answers true and returns whether one did. Forms k for
// which skip(k) answers true are not made.
template <typename Take, typename Skip = NoFormSkipped>
bool ForEachPronounBase(const char* headwordText, Take take, Skip skip = {}) {
  constexpr int kImperativeTu = 48, kImperativeNosotros = 50, kImperativeVosotros = 51;
  constexpr int kImperativeUstedes = 52, kGerund = 59, kInfinitive = 60;
  char form[kFormSize];
  constexpr int kPresentNosotros = 3, kIrClass = 41;
  for (int k : {kInfinitive, kGerund, kImperativeTu, kImperativeTu + 1, kImperativeNosotros,
                kImperativeVosotros, kImperativeUstedes, kPresentNosotros}) {
    if (k == kPresentNosotros) {
      // ir alone takes the indicative vamos as its nosotros imperative
      // before a pronoun: vámonos, vámosle (vayámonos is its other form).
      if (ReadSpanishCode(headwordText) != kIrClass) continue;
    }
    if (skip(k)) continue;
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
// ending in o (none in the classes) has none, and neither has ser's sido,
// which only makes the compound tenses (ha sido): sida is no form of ser.
// Calls add(form) for each.
template <typename Add>
void ForEachAgreementOf(const char* form, Add add) {
  const size_t n = std::strlen(form);
  if (n < 2 || form[n - 1] != 'o' || n + 2 >= static_cast<size_t>(kFormSize)) return;
  if (std::strcmp(form, "sido") == 0) return;
  for (const char* ending : {"a", "os", "as"}) {
    char agreeing[kFormSize];
    std::memcpy(agreeing, form, n - 1);
    std::strcpy(agreeing + n - 1, ending);
    add(agreeing);  // may change its copy (collation)
  }
}

template <typename Add>
void ForEachParticipleAgreement(const char* headwordText, Add add) {
  constexpr int kPastParticipleForm = 58;
  char form[kFormSize];
  SpanishFormAt(kPastParticipleForm, headwordText, form);
  ForEachAgreementOf(form, add);
}

// A reflexive verb's forms with their pronoun before them, as the table
// shows them (me acuesto, nos fuimos, no te acuestes): a user types them as
// two or three words, which collation joins. Calls add(form) for each.
template <typename Add>
void ForEachProcliticForm(const char* headwordText, Add add) {
  if (!IsSpanishReflexive(headwordText)) return;
  char form[kFormSize];
  for (int tense = kPresent; tense <= kImperativeNegative; ++tense) {
    if (tense == kImperativeAffirmative) continue;  // its pronouns come after it
    for (int person = 0; person < kPersons; ++person) {
      ConjugateSpanish(tense, person, headwordText, form);
      if (std::strchr(form, ' ') != nullptr) add(form);  // may change its copy (collation)
    }
  }
}

// Whether typed (a collation string) is one of the forms
// ForEachProcliticForm lists, found without making those whose pronoun the
// typed word does not begin with. Collation drops the blanks, and no
// pronoun ends in a letter that joins the next, so such a form collates to
// its pronoun's collation string (after "no" in the negative imperative)
// followed by that of the verb word.
bool IsProcliticForm(const char* typed, const char* headwordText) {
  if (!IsSpanishReflexive(headwordText)) return false;
  struct Prefixes {
    std::string plain[kPersons], negative[kPersons];
    Prefixes() {
      for (int person = 0; person < kPersons; ++person) {
        plain[person] = SpanishReflexivePronoun(person);
        CollateSpanish(plain[person].data());
        plain[person] = plain[person].c_str();
        negative[person] = std::string("no ") + SpanishReflexivePronoun(person);
        CollateSpanish(negative[person].data());
        negative[person] = negative[person].c_str();
      }
    }
  };
  static const Prefixes prefixes;
  const std::string_view word(typed);
  char form[kFormSize];
  auto isRest = [&](int tense, int person, size_t skip) {
    SpanishVerbWord(tense, person, headwordText, form);
    if (form[0] == '\0' || std::strcmp(form, "-") == 0) return false;
    return CollatesToSpanish(form, typed + skip);
  };
  for (int person = 0; person < kPersons; ++person) {
    if (word.starts_with(prefixes.plain[person])) {
      for (int tense = kPresent; tense < kImperativeAffirmative; ++tense) {
        if (isRest(tense, person, prefixes.plain[person].size())) return true;
      }
    }
    if (word.starts_with(prefixes.negative[person]) &&
        isRest(kImperativeNegative, person, prefixes.negative[person].size()))
      return true;
  }
  return false;
}

bool TooLong(const char* headwordText) {
  return strnlen(headwordText, kMaxHeadwordText + 1) > kMaxHeadwordText;
}

// What a form can look like, known without making it. Making a verb form
// costs a conjugation, and most candidates of a search are headwords none of
// whose forms is the typed word: the filter lets SpanishFormMatches make
// only the forms the typed word could be, and gives the same answers as
// making them all. It rests on what the conjugation does:
//  - A class rule changes or deletes the stem (the infinitive less its last
//    two letters) only where a text it looks for occurs, so the stem up to
//    the first letter that begins any such text of the class is kept by
//    every form built on the stem; a collation string of a longer text
//    begins with that of the kept letters less the last one (ch and ll join
//    across the cut).
//  - The ending after the stem depends only on the class, the infinitive's
//    vowel and whether the headword is pronominal: it is learned from a
//    made-up verb of the same shape whose stem no rule of the class touches.
//    Endings that begin with h or l (which join a stem's c or l) are not
//    used.
//  - The tú imperative and the past participle may be irregular
//    (detener: detén; morir: muerto), and so may a form the made-up verb
//    does not build on its stem (a whole form of ser, ir, haber or saber):
//    those forms are always made.
// A noun or adjective (codes 90-93) keeps its headword but for the last two
// letters in every form.
constexpr int kImperativeTuForm = 48, kPastParticipleForm = 58;
constexpr int kClasses = 81;  // class numbers 1-80
constexpr int kMaxEnding = 23;

// What the rules of one class can do to a stem.
struct ClassShape {
  bool startsChange[256] = {};  // first letters of the texts its stem rules look for
  bool inChange[256] = {};      // every letter of those texts
};

struct ClassShapes {
  ClassShape of[kClasses];

  ClassShapes() {
    for (int row = 0; kClassRules[row].conjugationClass != kEndRowClass; ++row) {
      const ClassRule& rule = kClassRules[row];
      if (rule.conjugationClass >= kClasses) continue;
      Add(of[rule.conjugationClass], rule);
      // Class 31 takes the present subjunctive of class 64, as the
      // conjugation does; its stem may change as that class's does.
      if (rule.conjugationClass == 64) Add(of[31], rule);
    }
  }

  static void Add(ClassShape& shape, const ClassRule& rule) {
    if (rule.operation != kStemChange && rule.operation != kStemDeletion) return;
    const char* end = rule.operation == kStemChange ? std::strchr(rule.text, '/') : nullptr;
    if (end == nullptr) end = rule.text + std::strlen(rule.text);
    if (end == rule.text) return;
    shape.startsChange[static_cast<unsigned char>(rule.text[0])] = true;
    for (const char* p = rule.text; p < end; ++p) shape.inChange[static_cast<unsigned char>(*p)] = true;
  }
};

const ClassShape& ShapeOf(int conjugationClass) {
  static const ClassShapes shapes;
  return shapes.of[conjugationClass];
}

// Collation strings of a few short texts, made once.
class CollatedTexts {
 public:
  explicit CollatedTexts(std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
      std::string c = t;
      CollateSpanish(c.data());
      texts_.emplace_back(c.c_str());
    }
  }
  bool AnyEnds(std::string_view s) const {
    if (s.empty()) return false;
    return std::any_of(texts_.begin(), texts_.end(), [s](const std::string& t) {
      return !t.empty() && t.back() == s.back() && s.ends_with(t);
    });
  }
  bool AnyBegins(std::string_view s) const {
    return std::any_of(texts_.begin(), texts_.end(), [s](const std::string& t) { return s.starts_with(t); });
  }
  const std::string& operator[](size_t i) const { return texts_[i]; }

 private:
  std::vector<std::string> texts_;
};

// What the forms of a class look like, by form number: a collation string
// that ends every such form of its verbs (the ending after the stem), one
// that is the whole form (a form of ser, ir, haber or saber that no verb's
// stem changes), or nothing known.
enum FormKind : signed char { kUnknownForm, kEndingForm, kFixedForm };

// Sets of form numbers as bits (a verb has 61 forms).
using FormSet = uint64_t;
static_assert(kVerbForms <= 64, "a form set holds every form of a verb");
constexpr FormSet FormBit(int k) { return FormSet{1} << k; }

struct Endings {
  std::once_flag made;
  FormKind kind[kVerbForms];
  unsigned char length[kVerbForms];
  char text[kVerbForms][kMaxEnding + 1];
  // The same, as sets: the forms of unknown shape, the fixed ones, the
  // empty endings, and the other endings by the low six bits of their last
  // byte, so that a typed word is held against the few endings that can
  // end it.
  FormSet unknown = 0, fixed = 0, emptyEnding = 0;
  FormSet endingByLast[64] = {};
};

void MakeFormSets(Endings& endings) {
  for (int k = 0; k < kVerbForms; ++k) {
    switch (endings.kind[k]) {
      case kUnknownForm:
        endings.unknown |= FormBit(k);
        break;
      case kFixedForm:
        endings.fixed |= FormBit(k);
        break;
      case kEndingForm:
        if (endings.length[k] == 0) {
          endings.emptyEnding |= FormBit(k);
        } else {
          endings.endingByLast[static_cast<unsigned char>(endings.text[k][endings.length[k] - 1]) & 63] |=
              FormBit(k);
        }
        break;
    }
  }
}

// Made-up verbs of the class, xxxx and wwwww + vowel + r (+ se): no stem
// rule looks for an x or a w, so their forms show the class's endings after
// the made-up stem, and a form that is the same for both and built on
// neither stem is the same for every verb of the class.
constexpr const char* kProbeStems[] = {"xxxx", "wwwww"};

bool SetText(Endings& endings, int k, FormKind kind, char* text) {
  CollateSpanish(text);
  const size_t n = std::strlen(text);
  if (n > static_cast<size_t>(kMaxEnding)) return false;
  std::memcpy(endings.text[k], text, n + 1);
  endings.length[k] = static_cast<unsigned char>(n);
  endings.kind[k] = kind;
  return true;
}

void LearnKinds(Endings& endings, int conjugationClass, char vowel, bool pronominal) {
  static const CollatedTexts joining({"h", "l"});  // letters that join a stem's c or l
  const ClassShape& shape = ShapeOf(conjugationClass);
  char probes[2][32];
  for (int i = 0; i < 2; ++i) {
    if (shape.inChange[static_cast<unsigned char>(kProbeStems[i][0])]) return;
    std::snprintf(probes[i], sizeof probes[i], "%s%cr%s{%02d}", kProbeStems[i], vowel, pronominal ? "se" : "",
                  conjugationClass);
  }
  const size_t stem = std::strlen(kProbeStems[0]);
  char form[kFormSize], other[kFormSize];
  for (int k = 0; k < kVerbForms; ++k) {
    // The listed irregular tú imperatives and participles follow the word;
    // a probe that met the list teaches nothing about the class.
    if (k == kImperativeTuForm && HasListedTuImperative(probes[0])) continue;
    if (k == kPastParticipleForm && HasListedParticiple(probes[0])) continue;
    SpanishFormAt(k, probes[0], form);
    if (std::strncmp(form, probes[0], stem) != 0) {
      SpanishFormAt(k, probes[1], other);
      if (std::strcmp(form, other) == 0 && std::strncmp(other, probes[1], std::strlen(kProbeStems[1])) != 0)
        SetText(endings, k, kFixedForm, form);
      continue;
    }
    char* ending = form + stem;
    if (ending[0] != '\0') {
      char first[2] = {ending[0], '\0'};
      CollateSpanish(first);
      if (first[0] == '\0' || joining.AnyBegins(first)) continue;
    }
    SetText(endings, k, kEndingForm, ending);
  }
}

void LearnEndings(Endings& endings, int conjugationClass, char vowel, bool pronominal) {
  for (FormKind& kind : endings.kind) kind = kUnknownForm;
  LearnKinds(endings, conjugationClass, vowel, pronominal);
  MakeFormSets(endings);
}

const Endings& EndingsOf(int conjugationClass, int vowelIndex, bool pronominal) {
  static Endings table[kClasses][3][2];
  Endings& endings = table[conjugationClass][vowelIndex][pronominal];
  std::call_once(endings.made, LearnEndings, std::ref(endings), conjugationClass, "aei"[vowelIndex],
                 pronominal);
  return endings;
}

// 0, 1, 2 for the vowel of -ar, -er, -ir (accented or not), else -1.
int InfinitiveVowel(char c) {
  switch (c) {
    case 'a':
    case kOemAAcute:
      return 0;
    case 'e':
    case kOemEAcute:
      return 1;
    case 'i':
    case kOemIAcute:
      return 2;
    default:
      return -1;
  }
}

class FormFilter {
 public:
  // A filter that lets every form through unless `enabled`.
  FormFilter(const char* typed, const char* headwordText, int count, bool enabled)
      : typed_(typed), enabled_(enabled) {
    if (!enabled || typed_.empty()) return;  // an empty form could be anything's
    if (count == kVerbForms) {
      VerbShape(headwordText);
    } else if (count == 2 || count == 4) {
      const std::string_view word = HeadwordProper(headwordText);
      Keep(word.substr(0, word.size() > 2 ? word.size() - 2 : 0));
    }
  }

  // Whether the filter knows what form k looks like.
  bool KnowsShape(int k) const {
    if (!known_ || endings_ == nullptr || k < 0 || k >= kVerbForms) return known_;
    return !OwnForm(k) && endings_->kind[k] != kUnknownForm;
  }

  // Whether form k (as SpanishFormAt numbers them) could be the typed word.
  bool MayBeForm(int k) const {
    if (!known_) return true;
    if (endings_ == nullptr) return keptMatches_;  // a noun or adjective
    if (k < 0 || k >= kVerbForms || OwnForm(k)) return true;
    const std::string_view text(endings_->text[k], endings_->length[k]);
    switch (endings_->kind[k]) {
      case kEndingForm:
        return keptMatches_ && typed_.size() >= keptLength_ + text.size() && typed_.ends_with(text);
      case kFixedForm:
        return typed_ == text;
      default:
        return true;
    }
  }

  // Whether the filter knows a verb's endings, so that the form sets below
  // can stand for the walk over every form.
  bool HasFormSets() const { return known_ && endings_ != nullptr; }

  // With HasFormSets: the forms of known shape that may be the typed word
  // (a few more at most; MayBeForm has the last word), and the forms of
  // unknown shape, every one of which may be.
  FormSet KnownCandidates() const {
    FormSet forms = endings_->fixed;
    if (keptMatches_) {
      forms |= endings_->emptyEnding | endings_->endingByLast[static_cast<unsigned char>(typed_.back()) & 63];
    }
    return forms & ~OwnForms();
  }
  FormSet UnknownShapes() const { return endings_->unknown | OwnForms(); }

  // Whether form k could begin the typed word, pronouns attached to it.
  bool MayBeBase(int k) const {
    if (!known_ || endings_ == nullptr || k < 0 || k >= kVerbForms || k == kImperativeTuForm) return true;
    return endings_->kind[k] != kEndingForm || keptMatches_;
  }

  // The participle agreements replace its final o by a, os, as.
  bool MayBeAgreement() const {
    static const CollatedTexts endings({"a", "os", "as"});
    return !enabled_ || endings.AnyEnds(typed_);
  }

  // A pronominal verb's forms with the pronoun, or no, before them.
  bool MayBeProclitic() const {
    static const CollatedTexts starts({"no", SpanishReflexivePronoun(0), SpanishReflexivePronoun(1),
                                       SpanishReflexivePronoun(2), SpanishReflexivePronoun(3),
                                       SpanishReflexivePronoun(4), SpanishReflexivePronoun(5)});
    return !enabled_ || starts.AnyBegins(typed_);
  }

  // A verb form with attached pronouns ends with one; lo, la, le, los, las,
  // les make one letter with a base's final l (sal + lo).
  bool MayHavePronouns() const {
    static const CollatedTexts ends({"me", "te", "se", "lo", "la", "le", "nos", "os", "los", "las", "les",
                                     "llo", "lla", "lle", "llos", "llas", "lles"});
    return !enabled_ || ends.AnyEnds(typed_);
  }

 private:
  // A form this verb takes from the irregular lists rather than its class.
  bool OwnForm(int k) const {
    return (k == kImperativeTuForm && ownTuImperative_) || (k == kPastParticipleForm && ownParticiple_);
  }
  FormSet OwnForms() const {
    return (ownTuImperative_ ? FormBit(kImperativeTuForm) : 0) |
           (ownParticiple_ ? FormBit(kPastParticipleForm) : 0);
  }

  void VerbShape(const char* headwordText) {
    const int conjugationClass = ReadSpanishCode(headwordText);
    if (conjugationClass < 1 || conjugationClass >= kClasses) return;
    const ClassShape& shape = ShapeOf(conjugationClass);
    const std::string_view proper = HeadwordProper(headwordText);
    const bool pronominal = proper.ends_with("se");
    const std::string_view infinitive = pronominal ? proper.substr(0, proper.size() - 2) : proper;
    if (infinitive.size() < 2 || infinitive.back() != 'r') return;
    const int vowel = InfinitiveVowel(infinitive[infinitive.size() - 2]);
    if (vowel < 0) return;
    std::string_view stem = infinitive.substr(0, infinitive.size() - 2);
    for (size_t i = 0; i < stem.size(); ++i) {
      if (shape.startsChange[static_cast<unsigned char>(stem[i])]) {
        stem = stem.substr(0, i);
        break;
      }
    }
    Keep(stem);
    endings_ = &EndingsOf(conjugationClass, vowel, pronominal);
    ownTuImperative_ = HasListedTuImperative(headwordText);
    ownParticiple_ = HasListedParticiple(headwordText);
  }

  // Every form's collation string begins with that of the kept text less
  // its last letter.
  void Keep(std::string_view text) {
    char kept[kFormSize];
    const size_t n = std::min(text.size(), sizeof kept - 1);
    std::memcpy(kept, text.data(), n);
    kept[n] = '\0';
    CollateSpanish(kept);
    keptLength_ = std::strlen(kept);
    if (keptLength_ > 0) --keptLength_;
    keptMatches_ = typed_.starts_with(std::string_view(kept, keptLength_));
    known_ = true;
  }

  std::string_view typed_;
  bool enabled_;
  bool known_ = false;  // false: every form is made
  size_t keptLength_ = 0;
  bool keptMatches_ = false;  // typed begins with the kept collation string
  const Endings* endings_ = nullptr;
  bool ownTuImperative_ = false;
  bool ownParticiple_ = false;
};

}  // namespace

int SpanishFormCount(const char* headwordText) {
  if (TooLong(headwordText)) return 0;
  if (std::strchr(headwordText, '{') == nullptr) return 1;
  int code = ReadSpanishCode(headwordText);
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
  int code = ReadSpanishCode(headwordText);
  if (code >= 1 && code <= 80) {
    if (k < 0 || k >= kVerbForms) return;
    TensePerson form = VerbForm(k);
    SpanishVerbWord(form.tense, form.person, headwordText, out);  // kVerbFormSize == kFormSize
    return;
  }
  if (code < 90 || code > 93) return;
  Form word;
  word.Assign(headwordText, static_cast<int>(brace - headwordText));
  InflectedForm(code, k, word);
  word.CopyTo(out);
}

namespace {

int Matches(const char* typed, const char* headwordText, bool filtered) {
  char form[kFormSize];
  const int count = SpanishFormCount(headwordText);
  const FormFilter filter(typed, headwordText, count, filtered);
  char participle[kFormSize] = "";
  // Makes form k and compares it; keeps a verb's participle for the
  // agreements below.
  auto isForm = [&](int k) {
    SpanishFormAt(k, headwordText, form);
    if (CollatesToSpanish(form, typed)) return true;
    if (k == kPastParticipleForm && count == kVerbForms) std::strcpy(participle, form);
    return false;
  };
  // The forms whose shape the typed word has first, as one of them is
  // usually it; then those whose shape is not known. Each walk goes from
  // the last form to the first.
  if (filter.HasFormSets()) {
    for (FormSet forms = filter.KnownCandidates(); forms != 0;) {
      const int k = 63 - std::countl_zero(forms);
      forms &= ~FormBit(k);
      if (filter.MayBeForm(k) && isForm(k)) return 1;
    }
    for (FormSet forms = filter.UnknownShapes(); forms != 0;) {
      const int k = 63 - std::countl_zero(forms);
      forms &= ~FormBit(k);
      if (isForm(k)) return 1;
    }
  } else {
    for (const bool known : {true, false}) {
      for (int k = count - 1; k >= 0; --k) {
        if (filter.KnowsShape(k) != known || !filter.MayBeForm(k)) continue;
        if (isForm(k)) return 1;
      }
    }
  }
  if (count != kVerbForms) return 0;
  bool agrees = false;
  if (filter.MayBeAgreement()) {
    // The loop skips the participle when its shape rules it out.
    if (participle[0] == '\0') SpanishFormAt(kPastParticipleForm, headwordText, participle);
    ForEachAgreementOf(participle, [&](char* f) { agrees = agrees || CollatesToSpanish(f, typed); });
  }
  if (agrees) return 1;
  bool proclitic = false;
  if (filter.MayBeProclitic()) {
    if (filtered) {
      proclitic = IsProcliticForm(typed, headwordText);
    } else {
      ForEachProcliticForm(headwordText,
                           [&](char* f) { proclitic = proclitic || CollatesToSpanish(f, typed); });
    }
  }
  if (proclitic) return 1;
  if (!filter.MayHavePronouns()) return 0;
  return ForEachPronounBase(
      headwordText,
      [typed](const char* base, Pronouns first) { return BaseWithPronouns(typed, base, first); },
      [&filter](int k) { return !filter.MayBeBase(k); });
}

}  // namespace

int SpanishFormMatches(const char* typed, const char* headwordText) {
  return Matches(typed, headwordText, true);
}

int SpanishFormMatchesMakingEveryForm(const char* typed, const char* headwordText) {
  return Matches(typed, headwordText, false);
}

void SpanishDerivedForms(const char* headwordText, void (*add)(const char* form, void* context),
                         void* context) {
  if (SpanishFormCount(headwordText) != kVerbForms) return;
  ForEachParticipleAgreement(headwordText, [&](const char* f) { add(f, context); });
  ForEachProcliticForm(headwordText, [&](const char* f) { add(f, context); });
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

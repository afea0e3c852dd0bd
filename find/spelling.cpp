#include "find/spelling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "dict/collation.h"
#include "dict/headword.h"
#include "find/edit_rows.h"
#include "morph/english.h"
#include "morph/spanish.h"

namespace glossa {
namespace {

constexpr unsigned char kEnye = 0xA4;  // ñ, its own letter in the plain spelling
constexpr unsigned char kCedilla = 0x87;

bool IsVowel(unsigned char c) { return c != 0 && std::strchr("aeiou", c) != nullptr; }
bool IsFrontVowel(unsigned char c) { return c == 'e' || c == 'i' || c == 'y'; }

// Key positions: row and column, the rows staggered as on a real keyboard.
struct KeyPlace {
  bool present = false;
  int row = 0;
  double column = 0;
};

const std::array<KeyPlace, 256>& KeyPlaces() {
  static const std::array<KeyPlace, 256> places = [] {
    std::array<KeyPlace, 256> p{};
    const char* const rows[] = {"qwertyuiop", "asdfghjkl\xA4", "zxcvbnm"};
    const double offsets[] = {0, 0.25, 0.75};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; rows[r][c]; ++c) p[static_cast<unsigned char>(rows[r][c])] = {true, r, offsets[r] + c};
    }
    return p;
  }();
  return places;
}

struct SoundPair {
  unsigned char a, b;
  int cost;
};

// Shared by both languages: any letter for any other, a vowel for a vowel,
// neighbouring keys, then the pairs that sound alike.
template <size_t N>
void FillSubstitutions(SpellingRules& rules, int vowelCost, const SoundPair (&pairs)[N]) {
  for (auto& row : rules.sub) row.fill(kEditCost);
  for (int a = 0; a < 256; ++a) {
    const auto ca = static_cast<unsigned char>(a);
    rules.sub[a][a] = 0;
    for (int b = 0; b < 256; ++b) {
      const auto cb = static_cast<unsigned char>(b);
      if (a == b) continue;
      if (IsVowel(ca) && IsVowel(cb)) rules.sub[a][b] = static_cast<uint8_t>(vowelCost);
      if (KeyboardNeighbours(ca, cb)) rules.sub[a][b] = std::min<uint8_t>(rules.sub[a][b], 70);
    }
  }
  for (const SoundPair& p : pairs) rules.sub[p.a][p.b] = rules.sub[p.b][p.a] = static_cast<uint8_t>(p.cost);
}

SpellingRules MakeEnglishRules() {
  SpellingRules r{};
  r.language = &kEnglishLanguage;
  static const SoundPair pairs[] = {{'c', 'k', 60}, {'c', 's', 60}, {'s', 'z', 60}, {'i', 'y', 60},
                                    {'f', 'v', 60}, {'g', 'j', 60}, {'k', 'q', 60}};
  FillSubstitutions(r, 70, pairs);
  r.doubledInsert = 40;
  r.silentInsert = 100;
  r.neighbourInsert = 70;
  r.doubledDelete = 40;
  r.silentDelete = 100;
  r.swap = 60;
  r.silent = "";
  r.soundKeys[0] = {EnglishSoundKey, 40, 35};
  r.soundKeys[1] = {EnglishConsonantKey, 60, 50};
  r.soundKeyCount = 2;
  r.regularForms = EnglishRegularForms;
  return r;
}

SpellingRules MakeSpanishRules() {
  SpellingRules r{};
  r.language = &kSpanishLanguage;
  // c and k sound alike only before a, o, u, which the sound key sees.
  static const SoundPair pairs[] = {{'b', 'v', 50}, {'c', 's', 50},  {'c', 'z', 50}, {'s', 'z', 50},
                                    {'k', 'q', 50}, {'g', 'j', 50},  {'y', 'i', 50}, {'m', 'n', 50},
                                    {'x', 's', 50}, {'n', kEnye, 20}};
  FillSubstitutions(r, 90, pairs);
  r.doubledInsert = 40;
  r.silentInsert = 30;
  r.neighbourInsert = 70;
  r.doubledDelete = 40;
  r.silentDelete = 30;
  r.swap = 60;
  r.silent = "h";
  r.soundKeys[0] = {SpanishSoundKey, 20, 30};
  r.soundKeyCount = 1;
  r.regularForms = SpanishRegularForms;
  return r;
}

// Drops the second of two equal neighbours.
std::string Collapse(std::string key) {
  key.erase(std::unique(key.begin(), key.end()), key.end());
  return key;
}

// Slots: the tenses in display order, then the endings put on by hand.
constexpr int kSlotsPerTense = 8;
constexpr int kEndingSlots = 200;

// The verb conjugated with the codes of a regular verb instead of its own,
// person by person, against its real forms.
void ConjugatedAsRegular(const Language& language, const char* text, const char* regularCodes,
                         RegularFormSink add, void* context) {
  if (!language.isVerb(text)) return;
  const std::string twin = std::string(HeadwordProper(text)) + regularCodes;
  if (twin.size() > static_cast<size_t>(kMaxHeadwordText) || twin == text) return;
  char real[kVerbFormSize], regular[kVerbFormSize];
  int t = 0;
  for (const NamedNumber& tense : language.tenses) {
    int p = 0;
    for (const NamedNumber& person : language.persons) {
      language.conjugate(tense.number, person.number, text, real);
      language.conjugate(tense.number, person.number, twin.c_str(), regular);
      if (std::strchr(real, ' ') == nullptr && std::strchr(regular, ' ') == nullptr)
        add(regular, real, t * kSlotsPerTense + p, context);
      if (tense.number >= language.firstParticiple) break;
      ++p;
    }
    ++t;
  }
}

// The accepted form of a headword, other than the headword proper itself,
// nearest to a regular spelling: the real plural of citys, the real
// comparative of gooder.
std::string NearestForm(const char* text, const std::string& regular) {
  const SpellingRules& rules = SpellingRulesFor(kEnglishLanguage);
  struct Search {
    const SpellingRules& rules;
    std::string proper, regularPlain, best;
    int bestCost;
  } search{rules, PlainSpelling(HeadwordProper(text)), PlainSpelling(regular), {}, INT32_MAX};
  kEnglishLanguage.acceptedForms(
      text,
      [](const char* form, void* context) {
        auto* s = static_cast<Search*>(context);
        const std::string plain = PlainSpelling(form);
        if (plain == s->proper) return;
        const int cost = WeightedEditCost(s->rules, s->regularPlain, plain);
        if (cost < s->bestCost) {
          s->bestCost = cost;
          s->best = form;
        }
      },
      &search);
  return search.best;
}

bool HasCode(const char* text, const char* code) { return std::strstr(text, code) != nullptr; }

// A brace group that holds words, not a code (N, V, A, digits).
bool HasListedForms(const char* text) {
  for (const char* p = std::strchr(text, '{'); p; p = std::strchr(p + 1, '{')) {
    const auto c = static_cast<unsigned char>(p[1]);
    if (c != 0 && c != '}' && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return true;
  }
  return false;
}

// A listed plural ({children}) or comparison ({better best}) replaced by
// the regular code ({N}, {A}): the forms of the two texts stand for each
// other in their order (childs for children, gooder for better).
void WithRegularGroups(const char* text, RegularFormSink add, void* context, int slot) {
  std::string regular(HeadwordProper(text));
  bool changed = false;
  for (const char* p = std::strchr(text, '{'); p; p = std::strchr(p + 1, '{')) {
    const char* end = std::strchr(p, '}');
    if (end == nullptr) break;
    const std::string group(p, end + 1);
    int words = 0;
    for (const char* q = p + 1; q < end; ++q) {
      if (*q != ' ' && *q != ',' && (q == p + 1 || q[-1] == ' ' || q[-1] == ',')) ++words;
    }
    const bool listed = HasListedForms(group.c_str());
    if (listed && words == 1) {
      regular += "{N}";
      changed = true;
    } else if (listed && words == 2) {
      regular += "{A}";
      changed = true;
    } else {
      regular += group;
    }
  }
  if (!changed || regular.size() > static_cast<size_t>(kMaxHeadwordText)) return;
  std::vector<std::string> real, made;
  auto collect = [](const char* t, std::vector<std::string>& out) {
    kEnglishLanguage.acceptedForms(
        t, [](const char* form, void* c) { static_cast<std::vector<std::string>*>(c)->push_back(form); },
        &out);
  };
  collect(text, real);
  collect(regular.c_str(), made);
  for (size_t i = 0; i < made.size() && i < real.size(); ++i)
    add(made[i].c_str(), real[i].c_str(), slot + 10 + static_cast<int>(i), context);
}

}  // namespace

void EnglishRegularForms(const char* text, RegularFormSink add, void* context) {
  const Language& en = kEnglishLanguage;
  // A regular verb ({V}) has nothing to regularise; one that doubles its
  // last letter ({1}) is regularised without doubling (stoped); an
  // irregular one either way (swimed, swimmed).
  const bool regular = HasCode(text, "{V}"), doubling = HasCode(text, "{1}");
  if (!regular) ConjugatedAsRegular(en, text, "{V}", add, context);
  if (!regular && !doubling) ConjugatedAsRegular(en, text, "{1}", add, context);
  const std::string proper(HeadwordProper(text));
  if (proper.empty() || proper.find(' ') != std::string::npos) return;
  char real[kVerbFormSize];
  int slot = kEndingSlots;
  auto ending = [&](const char* suffix, const std::string& realForm) {
    if (!realForm.empty()) add((proper + suffix).c_str(), realForm.c_str(), slot, context);
    ++slot;
  };
  if (en.isVerb(text)) {
    en.conjugate(kEnglishPresent, kEnglishHeSheIt, text, real);
    ending("s", real);
    en.conjugate(kEnglishPast, kEnglishI, text, real);
    ending("ed", real);
    en.conjugate(kEnglishPresentParticiple, kEnglishI, text, real);
    ending("ing", real);
  }
  if (HasCode(text, "{N}")) ending("s", NearestForm(text, proper + "s"));
  if (HasCode(text, "{A}") || HasCode(text, "{2}")) {
    ending("er", NearestForm(text, proper + "er"));
    ending("est", NearestForm(text, proper + "est"));
  }
  if (HasListedForms(text)) WithRegularGroups(text, add, context, slot);
}

void SpanishRegularForms(const char* text, RegularFormSink add, void* context) {
  const Language& es = kSpanishLanguage;
  ConjugatedAsRegular(es, text, "{01}", add, context);
  if (!es.isVerb(text)) return;
  const std::string_view proper = HeadwordProper(text);
  char real[kVerbFormSize];
  // The regular participle: hablado, comido, vivido (the reflexive -se off).
  std::string_view infinitive = proper;
  if (infinitive.size() > 4 && infinitive.substr(infinitive.size() - 2) == "se") infinitive.remove_suffix(2);
  if (infinitive.size() > 2 && infinitive.find(' ') == std::string_view::npos) {
    const char vowel = infinitive[infinitive.size() - 2];
    std::string regular(infinitive.substr(0, infinitive.size() - 2));
    regular += vowel == 'a' ? "ado" : "ido";
    es.conjugate(kPastParticiple, 0, text, real);
    if (real[0] != '\0') add(regular.c_str(), real, kEndingSlots, context);
  }
  es.conjugate(kPreterit, 1, text, real);
  if (real[0] != '\0') add((std::string(real) + "s").c_str(), real, kEndingSlots + 1, context);
}

std::string PlainSpelling(std::string_view oem) {
  std::string plain(oem);
  CollateEnglish(plain.data());  // lower case, accents dropped, letters only
  return plain.c_str();
}

bool KeyboardNeighbours(unsigned char a, unsigned char b) {
  const KeyPlace &p = KeyPlaces()[a], &q = KeyPlaces()[b];
  if (!p.present || !q.present || a == b) return false;
  if (p.row == q.row) return std::abs(p.column - q.column) < 1.1;
  return std::abs(p.row - q.row) == 1 && std::abs(p.column - q.column) < 0.8;
}

const SpellingRules& SpellingRulesFor(const Language& language) {
  static const SpellingRules english = MakeEnglishRules();
  static const SpellingRules spanish = MakeSpanishRules();
  return language.id == kLanguageSpanish ? spanish : english;
}

int WeightedEditCost(const SpellingRules& rules, std::string_view typed, std::string_view form) {
  if (typed.size() > static_cast<size_t>(kMaxSuggestedLength) ||
      form.size() > static_cast<size_t>(EditRows::kMaxDepth))
    return INT32_MAX / 2;
  EditRows rows(rules, typed);
  const auto* f = reinterpret_cast<const unsigned char*>(form.data());
  for (int d = 1; d <= static_cast<int>(form.size()); ++d) rows.Extend(d, f);
  return rows.Final(static_cast<int>(form.size()));
}

// Spanish by ear: h is silent, b and v, c (before e, i), s, z and x, c, k
// and qu, g (before e, i) and j, ll and y, ñ and n, m and n before b or p
// sound alike; vowels are kept, they are pronounced as written.
std::string SpanishSoundKey(std::string_view s) {
  std::string key;
  auto at = [&](size_t i) -> unsigned char { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; };
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = at(i), n = at(i + 1);
    switch (c) {
      case 'h':
        break;
      case 'c':
        if (n == 'h') {
          key += 'C';
          ++i;
        } else {
          key += IsFrontVowel(n) && n != 'y' ? 's' : 'k';
        }
        break;
      case 'q':
        key += 'k';
        if (n == 'u') ++i;
        break;
      case 'z':
      case 'x':
        key += 's';
        break;
      case 'v':
      case 'w':
        key += 'b';
        break;
      case 'g':
        if (n == 'e' || n == 'i') {
          key += 'j';
        } else {
          key += 'g';
          if (n == 'u' && (at(i + 2) == 'e' || at(i + 2) == 'i')) ++i;
        }
        break;
      case 'l':
        if (n == 'l') {
          key += 'y';
          ++i;
        } else {
          key += 'l';
        }
        break;
      case 'y':
        key += IsVowel(n) ? 'y' : 'i';
        break;
      case kEnye:
        key += 'n';
        break;
      case 'm':
        key += n == 'b' || n == 'p' ? 'n' : 'm';
        break;
      default:
        key += static_cast<char>(c);
    }
  }
  return Collapse(key);
}

// English by ear, in the manner of the metaphone keys: each run of vowels
// one vowel sound whatever its letters (ie, ei, ou), th, sh, ch and the sh of
// -tion one sound each, silent letters (initial kn, wr, gn, ps, gh before t,
// final mb and mn, a final e) dropped, and doubled sounds counted once.
std::string EnglishSoundKey(std::string_view s) {
  std::string key;
  auto at = [&](size_t i) -> unsigned char { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; };
  size_t i = 0;
  if (s.size() >= 2) {
    const std::string_view head = s.substr(0, 2);
    if (head == "kn" || head == "gn" || head == "pn" || head == "wr" || head == "ps") i = 1;
    if (head == "wh") {
      key += 'w';
      i = 2;
    }
  }
  if (i == 0 && at(0) == 'x') {
    key += 's';
    i = 1;
  }
  if (i == 0 && IsVowel(at(0))) {
    key += 'A';
    i = 1;
  }
  for (; i < s.size(); ++i) {
    const unsigned char c = at(i), n = at(i + 1), p = i > 0 ? at(i - 1) : 0;
    switch (c) {
      case 'a':
      case 'e':
      case 'i':
      case 'o':
      case 'u':
        if (!(c == 'e' && n == 0 && !IsVowel(p))) key += 'A';  // a final e after a consonant is silent
        break;
      case 'b':
        if (!(p == 'm' && n == 0)) key += 'b';
        break;
      case 'c':
        if (n == 'h') {
          key += 'X';
          ++i;
        } else if (n == 'i' && (at(i + 2) == 'a' || at(i + 2) == 'o')) {
          key += 'X';
        } else if (IsFrontVowel(n)) {
          key += 's';
        } else {
          key += 'k';
          if (n == 'k') ++i;
        }
        break;
      case 'd':
        if (n == 'g' && IsFrontVowel(at(i + 2))) {
          key += 'j';
          ++i;
        } else {
          key += 't';
        }
        break;
      case 'g':
        if (n == 'h') {
          const bool rough =
              at(i + 2) == 0 && (p == 'u' && (i >= 2 && (at(i - 2) == 'o' || at(i - 2) == 'a')));
          if (rough) key += 'f';  // enough, laugh
          ++i;
        } else if (n == 'n' && (at(i + 2) == 0 || (at(i + 2) == 's' && at(i + 3) == 0))) {
          // sign, signs: the g is silent
        } else if (IsFrontVowel(n)) {
          key += 'j';
        } else {
          key += 'k';
        }
        break;
      case 'h':
        if (IsVowel(n) && !IsVowel(p)) key += 'h';
        break;
      case 'k':
        if (p != 'c') key += 'k';
        break;
      case 'm':
        key += 'm';
        if (n == 'n' && at(i + 2) == 0) ++i;  // autumn, column
        break;
      case 'p':
        if (n == 'h') {
          key += 'f';
          ++i;
        } else {
          key += 'p';
        }
        break;
      case 'q':
        key += 'k';
        break;
      case 's':
        if (n == 'h') {
          key += 'X';
          ++i;
        } else if (n == 'i' && (at(i + 2) == 'a' || at(i + 2) == 'o')) {
          key += 'X';
        } else if (n == 'c' && at(i + 2) == 'h') {
          key += "sk";
          i += 2;
        } else {
          key += 's';
        }
        break;
      case 't':
        if (n == 'i' && (at(i + 2) == 'a' || at(i + 2) == 'o')) {
          key += 'X';
        } else if (n == 'h') {
          key += '0';
          ++i;
        } else if (!(n == 'c' && at(i + 2) == 'h')) {
          key += 't';
        }
        break;
      case 'v':
        key += 'f';
        break;
      case 'w':
        if (IsVowel(n)) key += 'w';
        break;
      case 'y':  // a consonant before a vowel at the start or after a vowel (yes, player)
        key += IsVowel(n) && (i == 0 || IsVowel(p)) ? 'y' : 'A';
        break;
      case 'x':
        key += "ks";
        break;
      case 'z':
      case kCedilla:
        key += 's';
        break;
      case kEnye:
        key += 'n';
        break;
      default:
        key += static_cast<char>(c);
    }
  }
  return Collapse(key);
}

std::string EnglishConsonantKey(std::string_view plain) {
  std::string key = EnglishSoundKey(plain);
  if (key.size() > 1) key.erase(std::remove(key.begin() + 1, key.end(), 'A'), key.end());
  return Collapse(key);
}

}  // namespace glossa

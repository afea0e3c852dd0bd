#include "dict/collation.h"

namespace glossa {
namespace {

// One entry per input byte: 0 drops the byte, anything else stands for it.
struct CharTable {
  unsigned char entry[256];

  CharTable() : entry{} {
    for (int c = 'a'; c <= 'z'; ++c) entry[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) entry[c] = static_cast<unsigned char>(c + 0x20);
    Map("\x83\x84\x85\x86\x8E\x8F\xA0", 'a');
    Map("\x82\x88\x89\x8A\x90", 'e');
    Map("\x8B\x8C\x8D\xA1", 'i');
    Map("\x93\x94\x95\x99\xA2", 'o');
    Map("\x81\x96\x97\x9A\xA3", 'u');
    Map("\x98", 'y');
    Map("\xA4\xA5", 0xA4);  // ñ Ñ
    Map("\x80\x87", 0x87);  // Ç ç
    Map("\x91\x92", 0x91);  // æ Æ
  }

  void Map(const char* bytes, int to) {
    for (const char* p = bytes; *p; ++p)
      entry[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(to);
  }
};

// Built once, on first use by either transform.
const CharTable& Table() {
  static const CharTable table;
  return table;
}

// The collation byte of the English character at in, 0 for a dropped one.
inline unsigned char EnglishStep(const unsigned char* e, const char*& in) {
  return e[static_cast<unsigned char>(*in++)];
}

// The Spanish weight of a character's table entry: the alphabet with room
// for ch after c, ll after l and ñ after n; 0 for a dropped character.
constexpr unsigned char SpanishWeight(unsigned char t) {
  if (t == 0) return 0;
  if (t == 0xA4) return 'q';  // ñ sorts between n and o
  if (t >= 'a' && t <= 'c') return t;
  if (t >= 'd' && t <= 'l') return static_cast<unsigned char>(t + 1);
  if (t >= 'm' && t <= 'n') return static_cast<unsigned char>(t + 2);
  if (t >= 'o' && t <= 'z') return static_cast<unsigned char>(t + 3);
  return 0;  // ç and æ are not Spanish letters
}
constexpr unsigned char kSpanishC = SpanishWeight('c'), kSpanishH = SpanishWeight('h');
constexpr unsigned char kSpanishL = SpanishWeight('l');

// Every byte's Spanish weight, built once from the character table.
struct SpanishTable {
  unsigned char weight[256];
  SpanishTable() {
    for (int b = 0; b < 256; ++b) weight[b] = SpanishWeight(Table().entry[b]);
  }
};

const unsigned char* SpanishWeights() {
  static const SpanishTable table;
  return table.weight;
}

// The collation byte of the Spanish letter at in (ch and ll are one letter
// each, and take in past both bytes), 0 for a dropped character. w is the
// weight table.
inline unsigned char SpanishStep(const unsigned char* w, const char*& in) {
  const unsigned char t = w[static_cast<unsigned char>(*in++)];
  if (t == kSpanishC && *in && w[static_cast<unsigned char>(*in)] == kSpanishH) {
    ++in;
    return 'd';  // ch, a letter of its own after c
  }
  if (t == kSpanishL && *in && w[static_cast<unsigned char>(*in)] == kSpanishL) {
    ++in;
    return 'n';  // ll, a letter of its own after l
  }
  return t;
}

template <unsigned char (*Step)(const unsigned char*, const char*&)>
void Collate(const unsigned char* e, char* text) {
  char* out = text;
  for (const char* in = text; *in;) {
    if (const unsigned char w = Step(e, in)) *out++ = static_cast<char>(w);
  }
  *out = '\0';
}

template <unsigned char (*Step)(const unsigned char*, const char*&)>
bool CollatesTo(const unsigned char* e, const char* text, const char* collated) {
  const auto* want = reinterpret_cast<const unsigned char*>(collated);
  for (const char* in = text; *in;) {
    const unsigned char w = Step(e, in);
    if (w != 0 && w != *want++) return false;
  }
  return *want == 0;
}

}  // namespace

void CollateEnglish(char* text) { Collate<EnglishStep>(Table().entry, text); }
void CollateSpanish(char* text) { Collate<SpanishStep>(SpanishWeights(), text); }
bool CollatesToEnglish(const char* text, const char* collated) {
  return CollatesTo<EnglishStep>(Table().entry, text, collated);
}
bool CollatesToSpanish(const char* text, const char* collated) {
  return CollatesTo<SpanishStep>(SpanishWeights(), text, collated);
}

}  // namespace glossa

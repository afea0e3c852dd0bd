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

}  // namespace

void CollateEnglish(char* text) {
  const unsigned char* e = Table().entry;
  char* out = text;
  for (const char* in = text; *in; ++in) {
    unsigned char t = e[static_cast<unsigned char>(*in)];
    if (t != 0) *out++ = static_cast<char>(t);
  }
  *out = '\0';
}

void CollateSpanish(char* text) {
  const unsigned char* e = Table().entry;
  char* out = text;
  for (const char* in = text; *in; ++in) {
    unsigned char t = e[static_cast<unsigned char>(*in)];
    unsigned char next = in[1] ? e[static_cast<unsigned char>(in[1])] : 0;
    unsigned char w = 0;
    if (t == 0) {
      continue;
    } else if (t == 0xA4) {
      w = 'q';  // ñ sorts between n and o
    } else if (t == 'c' && next == 'h') {
      w = 'd';  // ch, a letter of its own after c
      ++in;
    } else if (t == 'l' && next == 'l') {
      w = 'n';  // ll, a letter of its own after l
      ++in;
    } else if (t >= 'a' && t <= 'c') {
      w = t;
    } else if (t >= 'd' && t <= 'l') {
      w = t + 1;
    } else if (t >= 'm' && t <= 'n') {
      w = t + 2;
    } else if (t >= 'o' && t <= 'z') {
      w = t + 3;
    } else {
      continue;  // ç and æ are not Spanish letters
    }
    *out++ = static_cast<char>(w);
  }
  *out = '\0';
}

void CollateForLanguage(char* text, int language) {
  if (language == kLanguageEnglish) {
    CollateEnglish(text);
  } else if (language == kLanguageSpanish) {
    CollateSpanish(text);
  }
}

void CollateForLanguage(char* text) { CollateForLanguage(text, DictionaryLanguage()); }

}  // namespace glossa

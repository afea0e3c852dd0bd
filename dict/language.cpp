#include "dict/language.h"

namespace glossa {
namespace {
struct LanguageState {
  int language = kLanguageSpanish;
} state;
}  // namespace

int DictionaryLanguage() { return state.language; }
void SetDictionaryLanguage(int language) { state.language = language; }

}  // namespace glossa

// The forms under which the compiler files a headword in the form index:
// every form the recognition accepts for it, so that each is reachable.
#pragma once

#include <string>
#include <vector>

#include "dict/language.h"

namespace glossa {

// Calls add(form, context) for each accepted form (OEM) of a headword text:
// the English form list; the Spanish forms by number, then the participle
// agreements and the verb forms with pronouns attached. These are the
// descriptors' acceptedForms.
void EnglishAcceptedForms(const char* headwordText, FormSink add, void* context);
void SpanishAcceptedForms(const char* headwordText, FormSink add, void* context);

// Appends the accepted forms of a headword text in a language.
void AcceptedForms(const std::string& headwordText, const Language& language,
                   std::vector<std::string>& forms);
// The same by language number; nothing for a number that names no language.
void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms);

}  // namespace glossa

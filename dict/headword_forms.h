// The forms under which the compiler files a headword in the form index:
// every form the recognition accepts for it, so that each is reachable.
#pragma once

#include <string>
#include <vector>

namespace glossa {

// Appends the accepted forms (OEM) of an English or Spanish headword text.
void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms);

}  // namespace glossa

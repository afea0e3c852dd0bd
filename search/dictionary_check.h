// The full check of a dictionary, for a user in doubt: beyond what every
// open checks, each form record is held against the morphology, as the
// compiler files the headwords. Slower than an open (every headword's forms
// are made), so it is a command of its own (glossa check, dictc --check).
#pragma once

#include <string>
#include <vector>

#include "dict/dictionary.h"

namespace glossa {

struct CheckReport {
  int32_t words = 0;
  int32_t formRecords = 0;
  // Each fault found, in the order of the form index, at most kMaxFaults.
  std::vector<std::string> faults;
  // How many faults there were in all.
  int64_t faultCount = 0;
};

inline constexpr size_t kMaxCheckFaults = 20;

// Compares the form index of an open dictionary with the records its
// language's morphology makes for its headwords: a record no headword's form
// makes (a damaged word number or prefix), and a form whose record is
// missing (a headword some of its forms no longer find). True when the two
// agree.
bool CheckFormIndexAgainstMorphology(const Dictionary& dictionary, CheckReport* report);

}  // namespace glossa

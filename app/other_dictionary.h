// The dictionary of the other direction, open read-only beside the
// program's own: what the page of a missed word and the Find window ask
// whether a typed word belongs to the other language.
#pragma once

#include "dict/dictionary.h"

namespace glossa {

// The other language's dictionary file, opened on first use after each
// change of the program's dictionary: from the folder the program's
// dictionary was opened from, else from the folder of the EXE. Null when
// neither can be opened.
const Dictionary* OtherDictionary();
// The same reader, for reading its entries into its own entry buffer.
Dictionary* OtherDictionaryForEntries();
// The program's dictionary or the other one, whichever is of `language`;
// null when that one cannot be opened.
Dictionary* DictionaryOfLanguage(int language);

}  // namespace glossa

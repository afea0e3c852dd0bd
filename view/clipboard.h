// The routines through which the program puts text on the clipboard.
#pragma once

#include <windows.h>

#include <string>

namespace glossa {

// Puts a copy of the zero-terminated ANSI text on the clipboard as CF_TEXT,
// with `owner` as the clipboard's owner. Returns 1 on success, 0 on failure;
// shows no message.
int CopyTextToClipboard(HWND owner, const char* text);

// Puts the UTF-16 text on the clipboard as CF_UNICODETEXT, and beside it as
// CF_TEXT in the ANSI code page (each character the code page lacks as its
// nearest look-alike, or a question mark), so that programs reading either
// format paste the same text. Returns 1 on success, 0 on failure (nothing
// is left half set); shows no message.
int CopyUnicodeTextToClipboard(HWND owner, const std::wstring& text);

}  // namespace glossa

// The one routine through which the program puts text on the clipboard.
#pragma once

#include <windows.h>

namespace glossa {

// Puts a copy of the zero-terminated ANSI text on the clipboard as CF_TEXT,
// with `owner` as the clipboard's owner. Returns 1 on success, 0 on failure;
// shows no message.
int CopyTextToClipboard(HWND owner, const char* text);

}  // namespace glossa

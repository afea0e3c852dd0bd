// Edit > Options...: the modal dialog OPTIONS that switches the ways into
// the lookup popup and the notification area on and off.
#pragma once

#include <windows.h>

namespace glossa {

void OpenOptionsDialog(HWND dialog);

}  // namespace glossa

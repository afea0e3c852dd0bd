// The word list as screen readers see it: a list whose one child is the
// current row, named with its headword, selected, and focused while the list
// has the keyboard focus.
#pragma once

#include <windows.h>

#include <cstdint>

namespace glossa {

// Child id of the current row in the list's accessible object and its events.
inline constexpr LONG kCurrentRowChild = 1;

// The current row as the list shows it.
struct DbListCurrentRow {
  bool exists = false;  // false while the list is empty
  int32_t word = 0;
  RECT rect{};  // client coordinates
};

// Supplied by the list's window procedure (dblist.cpp).
DbListCurrentRow ReadDbListCurrentRow(HWND window);

// WM_GETOBJECT of the list window.
LRESULT AnswerDbListGetObject(HWND window, WPARAM wParam, LPARAM lParam);

// Tells screen readers that another row became current: its name changed,
// it is the selection, and with `focused` it has the focus.
void AnnounceCurrentRow(HWND window, bool focused);
// Tells screen readers that the current row took the focus with the list.
void AnnounceRowFocus(HWND window);

}  // namespace glossa

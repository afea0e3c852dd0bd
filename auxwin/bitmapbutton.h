// BITMAP: a push button whose whole face is a bitmap resource. The window
// text is "mnemonic:NAME"; everything after the first colon names the bitmap
// (a text without a colon is the name itself). A press of the left button
// posts WM_COMMAND(controlId) with lParam 0 to the parent at once.
#ifndef GLOSSA_AUXWIN_BITMAPBUTTON_H
#define GLOSSA_AUXWIN_BITMAPBUTTON_H

#include <windows.h>

namespace glossa {

// One button's record, kept in a moveable global memory block whose handle
// sits in the window's extra bytes at offset 0.
struct PictureButtonData {
  HINSTANCE instance;  // module the bitmap is loaded from
  HWND parent;
  HWND window;
  int controlId;  // sent as the command
  HBITMAP bitmap;
  HDC memoryDC;  // holds `bitmap` selected
  BITMAP bitmapInfo;
};

// Registers the class "BITMAP"; nonzero on success. On failure shows a
// message box and returns 0.
int RegisterBitmapButtonClass(HINSTANCE instance);

extern "C" LRESULT CALLBACK BITMAPWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa

#endif

// Shows the entry view at the main dialog's size with a styled entry (bold
// headwords, italic parts of speech, pronunciations in the special face), for
// a screenshot. Runs for the number of seconds given (default 10).
#include <windows.h>

#include <cstdlib>

#include "view/wysiwyg.h"

namespace {

// "house" and "thought" with pronunciations written through the special-face
// encoding: 0x82 ʊ, 0x91 θ, 0x85 ɔ, 0xAA ː, 0xA8 ˈ, 0x80 ə, 0x92 ʃ, 0x81 ɪ.
constexpr char kEntry[] =
    "\x01house\x05 \x04[ha\x82s]\x05 \x03n.\x05 casa; vivienda; \x02hogar\x05 (familia).\n"
    "\x01to house\x05 \x04[ha\x82z]\x05 \x03v.\x05 alojar, albergar.\n"
    "\x01thought\x05 \x04[\x91\x85\xAAt]\x05 \x03n.\x05 pensamiento; idea.\n"
    "\x01station\x05 \x04[\xA8ste\x81\x92\x80n]\x05 \x03n.\x05 estaci\xF3n.";

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!glossa::RegisterWysiwygClass(instance)) return 1;
  WNDCLASSA wc{};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "ViewShowcase";
  RegisterClassA(&wc);

  LONG units = GetDialogBaseUnits();
  auto dluX = [&](int x) { return MulDiv(x, LOWORD(units), 4); };
  auto dluY = [&](int y) { return MulDiv(y, HIWORD(units), 8); };
  RECT frame{0, 0, dluX(160), dluY(144)};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND parent =
      CreateWindowA("ViewShowcase", "Glossa entry view", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  HWND view =
      CreateWindowA("WYSIWYG", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP, dluX(4),
                    dluY(20), dluX(152), dluY(120), parent, reinterpret_cast<HMENU>(102), instance, nullptr);
  SendMessageA(view, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kEntry));
  SetFocus(view);
  SetTimer(parent, 1, static_cast<UINT>(seconds) * 1000, nullptr);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == parent) DestroyWindow(parent);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

// Not a test: shows one auxiliary window for a screenshot, over a grey
// backdrop, and keeps it up until the process is ended.
//   aux_showcase helpbox | about | conjug HEADWORD LANGUAGE ROW
// HEADWORD is ANSI on the command line and converted to OEM, as stored.
#include <cstdlib>
#include <cstring>

#include "auxwin/about.h"
#include "auxwin/conjugation_dialog.h"
#include "auxwin/conjugation_dialog_ids.h"
#include "auxwin/helpbox.h"

namespace {

int conjugRow;

void CALLBACK SelectRow(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = GetActiveWindow();
  if (!dialog || !GetDlgItem(dialog, CONJ_TENSE_LIST)) return;
  KillTimer(nullptr, timer);
  SendDlgItemMessageA(dialog, CONJ_TENSE_LIST, LB_SETCURSEL, conjugRow, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(CONJ_TENSE_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, CONJ_TENSE_LIST)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HWND backdrop = CreateWindowExA(0, "STATIC", "backdrop", WS_POPUP | WS_VISIBLE | SS_GRAYRECT, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                  nullptr, instance, nullptr);
  UpdateWindow(backdrop);
  if (std::strcmp(argv[1], "helpbox") == 0) {
    SetCursorPos(200, 150);
    glossa::CreateHelpBox(backdrop,
                          "Shows the entry of the selected word.\nRight-click any part for help on it.");
  } else if (std::strcmp(argv[1], "about") == 0) {
    glossa::CreateAboutWindow(backdrop, "ABOUT");
  } else if (std::strcmp(argv[1], "conjug") == 0 && argc >= 5) {
    char headword[128] = {};
    std::strncpy(headword, argv[2], sizeof headword - 1);
    CharToOemA(headword, headword);
    conjugRow = std::atoi(argv[4]);
    SetTimer(nullptr, 0, 50, SelectRow);
    glossa::OpenConjugationDialog(backdrop, instance, headword, std::atoi(argv[3]));
    return 0;
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

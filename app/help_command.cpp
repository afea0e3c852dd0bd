// The help viewer: GLOSSA.CHM through the HTML help entry point of
// hhctrl.ocx, GLOSSA.HLP through WinHelp when that fails; and the F1 and
// Shift+F1 keys, taken by a message filter of the modal loops.
#include "app/help_command.h"

#include <htmlhelp.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/app_ids.h"
#include "app/context_help.h"
#include "app/find_window.h"
#include "app/popup_window.h"
#include "auxwin/conjugation_dialog.h"
#include "auxwin/helpbox.h"
#include "tools/mkhelp/help_context.h"
#include "winshared/module_path.h"

namespace glossa {
namespace {

struct HelpViewer {
  HMODULE library = nullptr;  // hhctrl.ocx, once loaded
  HtmlHelpFunction system = nullptr;
  bool loadTried = false;
  HtmlHelpFunction replaced = nullptr;  // a test's own
  bool htmlHelpUsed = false;            // HH_CLOSE_ALL is owed at the end
  bool winHelpUsed = false;             // HELP_QUIT is owed at the end
} viewer;

struct HelpKeys {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} helpKeys;

HtmlHelpFunction HtmlHelpInUse() { return viewer.replaced ? viewer.replaced : SystemHtmlHelp(); }

bool OpenHtmlHelp(HWND owner, HelpTopicRef topic) {
  HtmlHelpFunction htmlHelp = HtmlHelpInUse();
  if (!htmlHelp) return false;
  const std::string url = ChmTopicUrl(FileBesideModule(kChmHelpFile), topic);
  viewer.htmlHelpUsed = true;
  return htmlHelp(owner, url.c_str(), HH_DISPLAY_TOPIC, 0) != nullptr;
}

// The viewer of .HLP files: the contents for the first topic, any other
// by its context number.
bool OpenWinHelp(HWND owner, HelpTopicRef topic) {
  const std::string path = FileBesideModule(kWinHelpFile);
  viewer.winHelpUsed = true;
  if (std::string_view(topic.context) == kContentsTopic.context) {
    return WinHelpA(owner, path.c_str(), HELP_INDEX, 0);
  }
  const auto number = static_cast<ULONG_PTR>(static_cast<uint32_t>(HelpContextHash(topic.context)));
  return WinHelpA(owner, path.c_str(), HELP_CONTEXT, number);
}

HWND RootOf(HWND window) { return window ? GetAncestor(window, GA_ROOT) : nullptr; }

bool IsConjugationWindow(HWND window) {
  return window && GetWindowLongPtrA(window, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(CONJUGATIONDLG);
}

// Shift+F1: the sentence a right click on the focused control shows, in a
// popup over the control's top left corner.
void ShowFocusSentence(HWND dialog, HWND focus) {
  HWND root = RootOf(focus);
  const int id = GetDlgCtrlID(focus);
  const char* sentence = nullptr;
  if (root == dialog) sentence = HelpSentence(id);
  if (root && root == OpenedFindWindow()) sentence = FindHelpSentence(id);
  if (!sentence) return;
  RECT rect;
  GetWindowRect(focus, &rect);
  CreateHelpBoxAt(root, sentence, {rect.left + 8, rect.top + 8});
}

bool IsHelpKey(const MSG& msg) { return msg.message == WM_KEYDOWN && msg.wParam == VK_F1; }

// The lookup popup, the Options and the Study list dialogs.
bool IsLookupToolWindow(HWND root) {
  return root &&
         (root == PopupWindow() || GetDlgItem(root, IDC_OPT_CLIPBOARD) || GetDlgItem(root, IDC_STUDY_ITEMS));
}

bool OursToServe(HWND window) {
  HWND root = RootOf(window);
  return root && (root == helpKeys.dialog || root == OpenedFindWindow() || IsConjugationWindow(root) ||
                  IsLookupToolWindow(root));
}

LRESULT CALLBACK HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) &&
      OursToServe(msg->hwnd)) {
    // A key closes a popup that Shift+F1 opened; a held Shift+F1 keeps it.
    const bool repeat = (msg->lParam & (1 << 30)) != 0;
    if (!(IsHelpKey(*msg) && repeat)) CloseKeyboardHelpBox();
    if (IsHelpKey(*msg)) {
      if (!repeat && GetKeyState(VK_SHIFT) < 0) {
        ShowFocusSentence(helpKeys.dialog, msg->hwnd);
      } else if (!repeat) {
        HelpTopicRef topic = kContentsTopic;
        FocusHelpTopic(helpKeys.dialog, msg->hwnd, &topic);
        OpenHelpTopic(helpKeys.dialog, topic);
      }
      return 1;
    }
  }
  return CallNextHookEx(helpKeys.hook, code, wParam, lParam);
}

}  // namespace

HtmlHelpFunction SystemHtmlHelp() {
  if (!viewer.loadTried) {
    viewer.loadTried = true;
    viewer.library = LoadLibraryA("hhctrl.ocx");
    if (viewer.library) {
      viewer.system = reinterpret_cast<HtmlHelpFunction>(
          reinterpret_cast<void*>(GetProcAddress(viewer.library, "HtmlHelpA")));
    }
  }
  return viewer.system;
}

void SetHtmlHelpFunction(HtmlHelpFunction function) { viewer.replaced = function; }

bool OpenHelpTopic(HWND owner, HelpTopicRef topic) {
  return OpenHtmlHelp(owner, topic) || OpenWinHelp(owner, topic);
}

bool FocusHelpTopic(HWND dialog, HWND focus, HelpTopicRef* topic) {
  HWND root = RootOf(focus);
  if (!root) return false;
  if (root == dialog) {
    *topic = HelpTopicFor(HelpWindow::kMain, focus == dialog ? kAnyControl : GetDlgCtrlID(focus));
  } else if (root == OpenedFindWindow()) {
    *topic = HelpTopicFor(HelpWindow::kFind, GetDlgCtrlID(focus));
  } else if (IsConjugationWindow(root)) {
    *topic = HelpTopicFor(HelpWindow::kConjugation, GetDlgCtrlID(focus));
  } else if (root == PopupWindow()) {
    *topic = HelpTopicFor(HelpWindow::kPopup, GetDlgCtrlID(focus));
  } else if (GetDlgItem(root, IDC_OPT_CLIPBOARD)) {
    *topic = HelpTopicFor(HelpWindow::kOptions, GetDlgCtrlID(focus));
  } else if (GetDlgItem(root, IDC_STUDY_ITEMS)) {
    *topic = HelpTopicFor(HelpWindow::kStudyList, GetDlgCtrlID(focus));
  } else {
    return false;
  }
  return true;
}

void InstallHelpKeys(HWND dialog) {
  helpKeys.dialog = dialog;
  helpKeys.hook = SetWindowsHookExA(WH_MSGFILTER, HelpKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveHelpKeys() {
  if (helpKeys.hook) UnhookWindowsHookEx(helpKeys.hook);
  helpKeys = {};
}

void CloseHelpWindows(HWND dialog) {
  if (viewer.htmlHelpUsed) {
    if (HtmlHelpFunction htmlHelp = HtmlHelpInUse()) htmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
    viewer.htmlHelpUsed = false;
  }
  if (viewer.winHelpUsed) {
    WinHelpA(dialog, FileBesideModule(kWinHelpFile).c_str(), HELP_QUIT, 0);
    viewer.winHelpUsed = false;
  }
}

}  // namespace glossa

// The hotkey, the clipboard watch and the drop target that bring words from
// other programs to the lookup popup.
#include "app/ways_in.h"

#include <ole2.h>

#include <cstring>
#include <new>

#include "app/app_ids.h"
#include "app/lookup.h"
#include "app/popup_model.h"
#include "app/popup_window.h"
#include "winshared/settings.h"

namespace glossa {
namespace {

// How long the hotkey waits for the focused program to copy its selection.
constexpr DWORD kCopyWait = 300;  // milliseconds

// `ways` holds what the user wants, the flags what Windows granted. TurnOff goes by the flags, so
// it can undo the earlier state whatever the settings say.
struct WaysState {
  WaysIn ways;
  bool hotkeyRegistered = false;
  bool listening = false;
  // Stays true while settings change; RemoveWaysIn alone ends OLE, so drop targets can still be
  // revoked until then.
  bool oleStarted = false;
  HWND dialog = nullptr;
  // The clipboard changes the hotkey made itself (the copy it asked for
  // and the text it put back): the watch does not show them again.
  DWORD handledSequence = 0;
} state;

bool ReadFlag(const char* name, bool fallback) {
  DWORD value = 0;
  return ReadSettingDword(name, &value) ? value != 0 : fallback;
}

bool IsOwnWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // A null window is not ours; the clipboard's owner can be null.
  return window && process == GetCurrentProcessId();
}

// Empty when another program has the clipboard open or it holds no text.
std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The block comes from another program and may lack a terminator, so the search for one
      // stops at the block's size.
      text.assign(p, wcsnlen(p, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool PutClipboardText(HWND owner, const std::wstring& text) {
  // SetClipboardData requires a movable block. It stays ours until that call succeeds; from then
  // on the system owns it and it must not be freed, hence the two separate GlobalFree calls for
  // the failures.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (!block) return false;
  if (auto* p = static_cast<wchar_t*>(GlobalLock(block))) {
    std::memcpy(p, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
  }
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
  if (!put) GlobalFree(block);
  CloseClipboard();
  return put;
}

void KeyEvent(INPUT& input, WORD key, bool up) {
  input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
}

// Ctrl+C to the focused program. The hotkey's own Alt and Shift may still
// be held: they are let go first, or the program would see Ctrl+Alt+C.
void SendCopyKeys() {
  // Room for the most that can be needed: two keys let go and four events for Ctrl+C.
  INPUT inputs[6];
  UINT count = 0;
  for (WORD held : {static_cast<WORD>(VK_MENU), static_cast<WORD>(VK_SHIFT)}) {
    if (GetAsyncKeyState(held) & 0x8000) KeyEvent(inputs[count++], held, true);
  }
  KeyEvent(inputs[count++], VK_CONTROL, false);
  KeyEvent(inputs[count++], 'C', false);
  KeyEvent(inputs[count++], 'C', true);
  KeyEvent(inputs[count++], VK_CONTROL, true);
  // One call for the whole batch keeps the user's own key strokes from getting in between.
  SendInput(count, inputs, sizeof(INPUT));
}

// Asks the program in front for its selection; true when the clipboard
// changed within the wait.
bool CopyFromForeground() {
  HWND front = GetForegroundWindow();
  // Our own windows would have to answer the keys while this waits.
  if (!front || IsOwnWindow(front)) return false;
  // Taken before the keys are sent, or a quick copy would go unnoticed.
  const DWORD before = GetClipboardSequenceNumber();
  SendCopyKeys();
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // milliseconds.
  while (GetTickCount() - start < kCopyWait) {
    if (GetClipboardSequenceNumber() != before) return true;
    Sleep(10);
  }
  return false;
}

void ShowForText(HWND dialog, const std::wstring& text) {
  const std::string word = OutsideTextToWord(text);
  // Text without a word to look up opens no popup.
  if (!word.empty()) ShowPopupWord(dialog, word.c_str());
}

// ---------------------------------------------------------------------------
// Drop target: text dropped on the main window is looked up there, on the
// popup it is shown in the popup.

class TextDropTarget final : public IDropTarget {
 public:
  explicit TextDropTarget(HWND window, bool popup) : window_(window), popup_(popup) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object, with its member, is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    // DragOver gets no data object, so the answer is remembered here for it.
    accept_ = HasText(data);
    *effect = accept_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = accept_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_NONE;
    const std::wstring text = TextOf(data);
    const std::string word = OutsideTextToWord(text);
    // The effect is still "none" here, which tells the source that nothing was taken.
    if (word.empty()) return S_OK;
    *effect = DROPEFFECT_COPY;
    if (popup_) {
      ShowPopupWord(state.dialog, word.c_str());
    } else {
      Lookup(window_, word.c_str());
    }
    return S_OK;
  }

 private:
  static bool HasText(IDataObject* data) {
    FORMATETC unicode{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    FORMATETC ansi{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return data && (data->QueryGetData(&unicode) == S_OK || data->QueryGetData(&ansi) == S_OK);
  }
  static std::wstring TextOf(IDataObject* data) {
    std::wstring text;
    // Unicode is asked for first; ANSI text is fetched only when that request fails.
    for (CLIPFORMAT format : {static_cast<CLIPFORMAT>(CF_UNICODETEXT), static_cast<CLIPFORMAT>(CF_TEXT)}) {
      FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
      STGMEDIUM medium{};
      if (!data || data->GetData(&wanted, &medium) != S_OK) continue;
      const SIZE_T size = GlobalSize(medium.hGlobal);
      if (const void* p = GlobalLock(medium.hGlobal)) {
        if (format == CF_UNICODETEXT) {
          text.assign(static_cast<const wchar_t*>(p), wcsnlen(static_cast<const wchar_t*>(p), size / 2));
        } else {
          const char* ansiText = static_cast<const char*>(p);
          const int length = static_cast<int>(strnlen(ansiText, size));
          // A character takes at least as many ANSI bytes as it takes wide units, so `length`
          // units are enough. The second resize cuts the string to what was made, or empties it
          // after a failure.
          text.resize(static_cast<size_t>(length));
          const int made = MultiByteToWideChar(CP_ACP, 0, ansiText, length, text.data(), length);
          text.resize(static_cast<size_t>(made > 0 ? made : 0));
        }
        GlobalUnlock(medium.hGlobal);
      }
      // A successful GetData leaves the medium to the caller, who must release it after unlocking.
      ReleaseStgMedium(&medium);
      break;
    }
    return text;
  }

  HWND window_;
  bool popup_;
  bool accept_ = false;
  // Starts at 1 for the creator, whose share RegisterDrop gives back. If the registration failed,
  // that Release deletes the object.
  ULONG references_ = 1;
};

void RegisterDrop(HWND window, bool popup) {
  auto* target = new (std::nothrow) TextDropTarget(window, popup);
  if (!target) return;
  RegisterDragDrop(window, target);
  target->Release();  // the registration holds its own reference
}

void TurnOn(HWND dialog) {
  const WaysIn& ways = state.ways;
  // The low byte is the key and the high byte its modifiers: 0x0644 is Ctrl (0x02) and Alt (0x04)
  // with D (0x44). A zero low byte means no key.
  if (ways.hotkeyOn && LOBYTE(ways.hotkey) != 0) {
    // Holding the keys down then sends a single hotkey message, not a row of them.
    UINT modifiers = MOD_NOREPEAT;
    if (HIBYTE(ways.hotkey) & 0x01) modifiers |= MOD_SHIFT;
    if (HIBYTE(ways.hotkey) & 0x02) modifiers |= MOD_CONTROL;
    if (HIBYTE(ways.hotkey) & 0x04) modifiers |= MOD_ALT;
    // Taken by another program: the hotkey is simply not there.
    state.hotkeyRegistered = RegisterHotKey(dialog, ID_LOOKUP_HOTKEY, modifiers, LOBYTE(ways.hotkey)) != 0;
  }
  if (ways.clipboardWatch) state.listening = AddClipboardFormatListener(dialog) != 0;
  if (ways.dropOn) {
    // OLE is started at most once, however often the settings are applied.
    if (!state.oleStarted) state.oleStarted = SUCCEEDED(OleInitialize(nullptr));
    if (state.oleStarted) RegisterDrop(dialog, false);
  }
}

void TurnOff(HWND dialog) {
  if (state.hotkeyRegistered) UnregisterHotKey(dialog, ID_LOOKUP_HOTKEY);
  state.hotkeyRegistered = false;
  if (state.listening) RemoveClipboardFormatListener(dialog);
  state.listening = false;
  // Also runs when no drop target is registered; the call then just returns an error, which does
  // not matter here.
  if (state.oleStarted) RevokeDragDrop(dialog);
}

}  // namespace

std::string OutsideTextToWord(const std::wstring& text) {
  // wchar_t is 16 bits wide on Windows, so copying unit by unit keeps the UTF-16 as it is.
  const std::u16string wide(text.begin(), text.end());
  const auto word = WordToLookUp(wide);
  if (!word) return {};
  const std::wstring chosen(word->begin(), word->end());
  char ansi[kWordBufferSize] = {};
  BOOL lost = FALSE;
  const int made = WideCharToMultiByte(CP_ACP, 0, chosen.c_str(), static_cast<int>(chosen.size()), ansi,
                                       kWordBufferSize - 1, nullptr, &lost);
  // Zero also means that the word did not fit the buffer: it is dropped, not cut.
  if (made <= 0) return {};
  return std::string(ansi, static_cast<size_t>(made));
}

WaysIn ReadWaysIn() {
  // Starts from the defaults of WaysIn, and a value missing from the settings leaves its default
  // in place.
  WaysIn ways;
  ways.hotkeyOn = ReadFlag(kHotkeyOnSetting, ways.hotkeyOn);
  DWORD hotkey = 0;
  // A stored hotkey without a key, such as 0x0600, is passed over in favour of the default.
  if (ReadSettingDword(kHotkeySetting, &hotkey) && LOBYTE(hotkey) != 0)
    ways.hotkey = static_cast<WORD>(hotkey);
  ways.clipboardWatch = ReadFlag(kClipboardWatchSetting, ways.clipboardWatch);
  ways.dropOn = ReadFlag(kDropSetting, ways.dropOn);
  ways.keepInTray = ReadFlag(kTraySetting, ways.keepInTray);
  return ways;
}

void WriteWaysIn(const WaysIn& ways) {
  WriteSettingDword(kHotkeyOnSetting, ways.hotkeyOn ? 1 : 0);
  WriteSettingDword(kHotkeySetting, ways.hotkey);
  WriteSettingDword(kClipboardWatchSetting, ways.clipboardWatch ? 1 : 0);
  WriteSettingDword(kDropSetting, ways.dropOn ? 1 : 0);
  WriteSettingDword(kTraySetting, ways.keepInTray ? 1 : 0);
}

const WaysIn& CurrentWaysIn() { return state.ways; }

void AcceptDropsOnPopup(HWND popup) {
  if (state.ways.dropOn && state.oleStarted) RegisterDrop(popup, true);
}

void RefuseDropsOnPopup(HWND popup) {
  // The drop setting is not asked: it may have been switched off since the popup was registered.
  if (state.oleStarted) RevokeDragDrop(popup);
}

void InstallWaysIn(HWND dialog) {
  state.dialog = dialog;
  // The settings must be in `state` before TurnOn, which reads them from there.
  state.ways = ReadWaysIn();
  InstallPopupKeys(dialog);
  TurnOn(dialog);
}

void RemoveWaysIn(HWND dialog) {
  // Revoking the drop target needs OLE, so this comes before OleUninitialize.
  TurnOff(dialog);
  RemovePopupKeys();
  if (state.oleStarted) OleUninitialize();
  state.oleStarted = false;
}

bool ApplyWaysIn(HWND dialog, const WaysIn& ways) {
  TurnOff(dialog);
  state.ways = ways;
  WriteWaysIn(ways);
  TurnOn(dialog);
  // False only when the hotkey is wanted and could not be registered, for instance because another
  // program has it. The new settings are stored and written in that case too.
  return !ways.hotkeyOn || state.hotkeyRegistered;
}

void OnLookupHotkey(HWND dialog) {
  const std::wstring before = ClipboardText(dialog);
  const bool copied = CopyFromForeground();
  // Read whether or not a copy arrived: with nothing selected, the hotkey looks up what the
  // clipboard already held.
  const std::wstring text = ClipboardText(dialog);
  // The user's clipboard as it was, when the copy replaced it.
  if (copied && !before.empty() && text != before) PutClipboardText(dialog, before);
  // Taken after the text was put back, so the number covers both changes. OnClipboardUpdate then
  // finds it unchanged and does not show the word a second time.
  state.handledSequence = GetClipboardSequenceNumber();
  ShowForText(dialog, text);
}

void OnClipboardUpdate(HWND dialog) {
  if (!state.ways.clipboardWatch) return;
  if (GetClipboardSequenceNumber() == state.handledSequence) return;
  // Our own copies (the entry views') are not looked up again.
  if (IsOwnWindow(GetClipboardOwner())) return;
  ShowForText(dialog, ClipboardText(dialog));
}

}  // namespace glossa

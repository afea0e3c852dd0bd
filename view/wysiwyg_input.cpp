// The entry view's interactive handlers: focus and caret, keyboard, mouse
// with auto-scroll and wheel, select all, copy, and the word for a lookup.
#include <climits>
#include <new>

#include "view/clipboard.h"
#include "view/entry_code_page.h"
#include "view/readable_text.h"
#include "view/wysiwyg.h"
#include "view/wysiwyg_msgs.h"
#include "view/wysiwyg_view.h"
#include "view/zoom.h"

namespace glossa {
namespace {

constexpr UINT kScrollInterval = 50;  // milliseconds

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// A key that only changes what the next key means: pressed alone it leaves
// the caret and the selection as they are.
bool IsModifierKey(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
      return true;
    default:
      return false;
  }
}

void PlaceCaretAt(int x, int y) {
  GdiTextDevice device = ViewDevice();
  PlaceCaretAtPoint(TheView().model, device, x, y);
  MoveSystemCaret();
  UpdateScrollBox();
}

void ClearSelection() {
  ViewModel& model = TheView().model;
  if (!model.selection) return;
  model.selection = false;
  RepaintView(true);
}

// Moves that stay on the caret's line.
enum class Horizontal { kLeft, kRight, kHome, kEnd };

void MoveHorizontally(Horizontal move) {
  ViewModel& model = TheView().model;
  GdiTextDevice device = ViewDevice();
  switch (move) {
    case Horizontal::kLeft:
      CaretLeft(model, device);
      break;
    case Horizontal::kRight:
      CaretRight(model, device);
      break;
    case Horizontal::kHome:
      CaretHome(model);
      UpdateScrollBox();
      break;
    case Horizontal::kEnd:
      CaretEnd(model, device);
      UpdateScrollBox();
      break;
  }
  MoveSystemCaret();
}

}  // namespace

void OnSetFocus(HWND window) {
  ViewModel& model = TheView().model;
  CreateCaret(window, nullptr, CaretWidth(), model.rowHeight);
  SetCaretPos(model.caretX, model.caretY);
  ShowCaret(window);
  model.selection = false;
  model.focus = true;
  RepaintView(true);
}

void OnKillFocus(HWND) {
  DestroyCaret();
  TheView().model.focus = false;
}

void OnKeyDown(HWND window, WPARAM key, LPARAM keyData) {
  ViewModel& model = TheView().model;
  auto passOn = [&] { PostMessageA(TheView().parent, WM_KEYDOWN, key, keyData); };
  if (IsModifierKey(key)) return passOn();
  const bool control = KeyIsDown(VK_CONTROL);
  // Ctrl+C and Ctrl+Insert copy the selection and keep it.
  if (control && (key == 'C' || key == VK_INSERT)) return OnCopy(window);
  if (control) {
    if (const int zoom = ZoomForKey(key, TheView().zoom)) {
      SetZoom(zoom);
      return;
    }
  }
  bool shift = KeyIsDown(VK_SHIFT);
  if (shift && !model.selection) AnchorSelectionAtCaret(model);
  if (!shift) ClearSelection();

  if (control) {
    if (key == VK_PRIOR)
      FinishVerticalMove(GoToTop(model));
    else if (key == VK_NEXT)
      FinishVerticalMove(GoToBottom(model));
    else
      return passOn();
  } else {
    switch (key) {
      case VK_PRIOR:
        FinishVerticalMove(PageUp(model));
        break;
      case VK_NEXT:
        FinishVerticalMove(PageDown(model));
        break;
      case VK_END:
        MoveHorizontally(Horizontal::kEnd);
        break;
      case VK_HOME:
        MoveHorizontally(Horizontal::kHome);
        break;
      case VK_LEFT:
        MoveHorizontally(Horizontal::kLeft);
        break;
      case VK_UP:
        FinishVerticalMove(LineUp(model));
        break;
      case VK_RIGHT:
        MoveHorizontally(Horizontal::kRight);
        break;
      case VK_DOWN:
        FinishVerticalMove(LineDown(model));
        break;
      default:
        return passOn();
    }
  }
  if (model.selection) RepaintView(true);
}

void OnLButtonDown(HWND window, int x, int y) {
  if (GetFocus() != window) SetFocus(window);
  PlaceCaretAt(x, y);
  ClearSelection();
  SetTimer(window, WYSIWYG_SCROLL_TIMER, kScrollInterval, nullptr);
  SetCapture(window);
}

void OnMouseMove(HWND, WPARAM keys, int x, int y) {
  ViewModel& model = TheView().model;
  if (!model.focus || keys != MK_LBUTTON) return;
  if (!model.selection) AnchorSelectionAtCaret(model);
  PlaceCaretAt(x, y);
  RepaintView(false);
}

void OnLButtonUp(HWND window) {
  ReleaseCapture();
  KillTimer(window, WYSIWYG_SCROLL_TIMER);
}

void OnTimer(HWND window) {
  ViewModel& model = TheView().model;
  if (!model.selection) return;
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(window, &pointer);
  if (pointer.y < 0)
    FinishVerticalMove(LineUp(model));
  else if (pointer.y > model.rowsHeight)
    FinishVerticalMove(LineDown(model));
  else
    return;
  PlaceCaretAt(pointer.x, pointer.y);
  RepaintView(true);
}

// The selection as the text it shows: the phonetic symbols as Unicode, a
// line of the entry as one line however the view wrapped it, lines ended by
// CR LF; as CF_UNICODETEXT and, best fit, as CF_TEXT.
void OnCopy(HWND window) {
  static const EntryCodePage codePage;
  try {
    const std::u16string text = ReadableText(SelectedEntryText(TheView().model), codePage.map);
    CopyUnicodeTextToClipboard(window, std::wstring(text.begin(), text.end()));
  } catch (const std::bad_alloc&) {
    MessageBoxA(window, "Can't allocate memory for text.", nullptr, MB_OK);
  }
}

void OnGetWord(HWND, WPARAM size, char* buffer) {
  if (!buffer || size == 0) return;
  GetWordForLookup(TheView().model, buffer, size > INT_MAX ? INT_MAX : static_cast<int>(size));
}

// The system's setting of lines a notch, 3 where it cannot be read.
UINT WheelLinesPerNotch() {
  UINT lines = 3;
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
  return lines;
}

// Like the scroll bar, the wheel ends a selection (its caret end would move
// with the text); unlike it, it leaves the focus where it is.
void OnMouseWheel(HWND, WPARAM keys, int delta) {
  WysiwygView& view = TheView();
  if (keys & MK_CONTROL) {
    // Ctrl+wheel: a zoom step a notch, away from the user larger.
    view.zoomWheel += delta;
    for (; view.zoomWheel >= WHEEL_DELTA; view.zoomWheel -= WHEEL_DELTA) SetZoom(ZoomIn(view.zoom));
    for (; view.zoomWheel <= -WHEEL_DELTA; view.zoomWheel += WHEEL_DELTA) SetZoom(ZoomOut(view.zoom));
    return;
  }
  ViewModel& model = view.model;
  const VerticalMove move = TurnWheel(model, TheView().wheel, delta, WheelLinesPerNotch());
  if (move == VerticalMove::kNone) return;
  ClearSelection();
  FinishVerticalMove(move);
}

void OnSelectAll(HWND) {
  ViewModel& model = TheView().model;
  SelectAll(model);
  MoveSystemCaret();
  UpdateScrollBox();
  RepaintView(true);
}

}  // namespace glossa

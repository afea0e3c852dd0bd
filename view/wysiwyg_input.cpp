// The entry view's interactive handlers: focus and caret, keyboard, mouse
// with auto-scroll and wheel, select all, copy, and the word for a lookup.
#include <climits>
#include <memory>
#include <new>

#include "view/clipboard.h"
#include "view/wysiwyg_msgs.h"
#include "view/wysiwyg_view.h"

namespace glossa {
namespace {

constexpr int kCaretWidth = 2;
constexpr UINT kScrollInterval = 50;  // milliseconds

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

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
  CreateCaret(window, nullptr, kCaretWidth, kRowHeight);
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

void OnKeyDown(HWND, WPARAM key, LPARAM keyData) {
  ViewModel& model = TheView().model;
  bool shift = KeyIsDown(VK_SHIFT);
  if (shift && !model.selection) AnchorSelectionAtCaret(model);
  if (!shift) ClearSelection();

  auto passOn = [&] { PostMessageA(TheView().parent, WM_KEYDOWN, key, keyData); };
  if (KeyIsDown(VK_CONTROL)) {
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

void OnCopy(HWND window) {
  const ViewModel& model = TheView().model;
  int count = GetSelectedText(model, nullptr, 0);
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(count) + 1]);
  if (!buffer) {
    MessageBoxA(window, "Can't allocate memory for text.", nullptr, MB_OK);
    return;
  }
  GetSelectedText(model, buffer.get(), count);
  CopyTextToClipboard(window, buffer.get());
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
void OnMouseWheel(HWND, int delta) {
  ViewModel& model = TheView().model;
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

// The WYSIWYG window class: registration, creation, new text, scrolling and
// painting. The interactive handlers are in wysiwyg_input.cpp, the
// accessible object in wysiwyg_accessible.cpp.
#include "view/wysiwyg.h"

#include <windowsx.h>

#include <new>

#include "view/styled_text.h"
#include "view/wysiwyg_view.h"
#include "view/zoom.h"
#include "winshared/dpi_scale.h"
#include "winshared/register_class.h"

namespace glossa {
namespace {

// Each view window owns a record, made at WM_NCCREATE and freed at
// WM_NCDESTROY; `current` is the one handling a message, `idle` stands in
// outside any. The first view made is the one WysiwygModel reports.
WysiwygView idle;
WysiwygView* current = &idle;
WysiwygView* firstView = nullptr;

LRESULT OnCreate(HWND window) {
  WysiwygView& view = *current;
  view.model.focus = false;
  view.window = window;
  view.parent = GetParent(window);
  view.dc = GetDC(window);
  view.text.clear();
  view.wheel = {};
  view.zoomWheel = 0;
  view.zoom = kDefaultZoom;
  view.dpi = static_cast<int>(WindowDpi(window));
  view.model.rowHeight = ScaledPixels(kRowHeight, view.dpi, view.zoom);
  ResetView(view.model);
  UpdateScrollBox();
  RECT client{};
  GetClientRect(window, &client);
  SetViewGeometry(view.model, client.right - client.left, client.bottom - client.top);
  CreateStyleFonts(window, view.model.rowHeight);
  return 0;
}

// WM_DPICHANGED_AFTERPARENT, which the parent may also send after it moved
// or resized the view: fonts and rows for the window's DPI and size now.
LRESULT OnDpiChanged(HWND window) {
  current->dpi = static_cast<int>(WindowDpi(window));
  ApplyScale();
  return 0;
}

LRESULT OnDestroy(HWND) {
  // A font still selected into the view's device context cannot be deleted.
  SelectObject(current->dc, GetStockObject(SYSTEM_FONT));
  DestroyStyleFonts();
  return 0;
}

LRESULT OnSetText(HWND window, const char* text) {
  ViewModel& model = current->model;
  GdiTextDevice device = ViewDevice();
  current->text = text ? text : "";
  TakeText(model, device, current->text.c_str());
  UpdateScrollBox();
  RepaintView(true);
  MoveSystemCaret();
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  return 0;
}

LRESULT OnPaint(HWND window) {
  const ViewModel& model = current->model;
  if (model.focus) HideCaret(window);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  GdiTextDevice device(dc);
  SelectionRange range = GetSelectionRange(model);
  for (int row = 0; row < model.rows; ++row) {
    int line = model.topLine + row;
    SelectionColumns columns = model.selection ? LineSelectionColumns(range, line) : SelectionColumns{};
    DrawStyledText(device, 0, row * model.rowHeight, GetLineText(model.lineTable, line),
                   LineLength(model.lineTable, line), columns.start, columns.end);
  }
  EndPaint(window, &paint);
  if (model.focus) ShowCaret(window);
  return 0;
}

LRESULT OnVScroll(HWND window, int code, unsigned thumb) {
  ViewModel& model = current->model;
  if (!model.focus) SetFocus(window);
  if (model.selection) {
    model.selection = false;
    RepaintView(true);
  }
  switch (code) {
    case SB_LINEUP:
      FinishVerticalMove(LineUp(model));
      break;
    case SB_LINEDOWN:
      FinishVerticalMove(LineDown(model));
      break;
    case SB_PAGEUP:
      FinishVerticalMove(PageUp(model));
      break;
    case SB_PAGEDOWN:
      FinishVerticalMove(PageDown(model));
      break;
    case SB_THUMBPOSITION:
      FinishVerticalMove(GoToLine(model, ThumbLine(model, thumb)));
      break;
    case SB_TOP:
      FinishVerticalMove(GoToTop(model));
      break;
    case SB_BOTTOM:
      FinishVerticalMove(GoToBottom(model));
      break;
    default:  // the view follows the thumb only when it is dropped
      break;
  }
  return 0;
}

}  // namespace

WysiwygView& TheView() { return *current; }

WysiwygView* ViewOf(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, "WYSIWYG") != 0) return nullptr;
  return reinterpret_cast<WysiwygView*>(GetWindowLongPtrA(window, 0));
}

const ViewModel& WysiwygModel() { return firstView ? firstView->model : idle.model; }

void RepaintView(bool erase) {
  InvalidateRect(current->window, nullptr, erase ? TRUE : FALSE);
  UpdateWindow(current->window);
}

void ApplyScale() {
  WysiwygView& view = *current;
  const int height = ScaledPixels(kRowHeight, view.dpi, view.zoom);
  // A font still selected into the view's device context cannot be deleted.
  SelectObject(view.dc, GetStockObject(SYSTEM_FONT));
  RemakeStyleFonts(height);
  view.model.rowHeight = height;
  RECT client{};
  GetClientRect(view.window, &client);
  SetViewGeometry(view.model, client.right - client.left, client.bottom - client.top);
  // The lines wrap anew at the new size; the line that was on top stays.
  const int top = TopTextOffset(view.model);
  GdiTextDevice device = ViewDevice();
  TakeText(view.model, device, view.text.c_str());
  ShowTextOffsetAtTop(view.model, top);
  if (view.model.focus) {
    DestroyCaret();
    CreateCaret(view.window, nullptr, CaretWidth(), height);
    ShowCaret(view.window);
  }
  MoveSystemCaret();
  UpdateScrollBox();
  RepaintView(true);
}

int CaretWidth() { return ScaledPixels(2, current->dpi, kDefaultZoom); }

int ZoomForKey(WPARAM key, int zoom) {
  switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
      return ZoomIn(zoom);
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      return ZoomOut(zoom);
    case '0':
    case VK_NUMPAD0:
      return kDefaultZoom;
    default:
      return 0;
  }
}

int SetZoom(int percent) {
  const int zoom = NearestZoomStep(percent);
  if (zoom != current->zoom) {
    current->zoom = zoom;
    ApplyScale();
  }
  return current->zoom;
}

void UpdateScrollBox() { SetScrollPos(current->window, SB_VERT, ScrollBoxPosition(current->model), TRUE); }

void MoveSystemCaret() {
  if (current->model.focus) SetCaretPos(current->model.caretX, current->model.caretY);
}

void SettleCaretOnRow(bool repaint) {
  GdiTextDevice device = ViewDevice();
  SettleCaret(current->model, device);
  MoveSystemCaret();
  UpdateScrollBox();
  if (repaint) RepaintView(true);
}

void FinishVerticalMove(VerticalMove move) {
  if (move != VerticalMove::kNone) SettleCaretOnRow(move == VerticalMove::kScrolled);
}

int RegisterWysiwygClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = WYSIWYGWNDPROC;
  wc.cbWndExtra = sizeof(WysiwygView*);
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "WYSIWYG";
  return RegisterClassOrReport(wc, GetFocus(), "Can't register WYSIWYG window class.");
}

namespace {

LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window);
    case WM_DESTROY:
      return OnDestroy(window);
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETTEXT:
      return OnSetText(window, reinterpret_cast<const char*>(lParam));
    case WM_PAINT:
      return OnPaint(window);
    case WM_VSCROLL:
      return OnVScroll(window, LOWORD(wParam), HIWORD(wParam));
    case WM_MOUSEWHEEL:
      OnMouseWheel(window, GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_DPICHANGED_AFTERPARENT:
      return OnDpiChanged(window);
    case WVM_SETZOOM:
      return SetZoom(static_cast<int>(wParam));
    case WVM_GETZOOM:
      return current->zoom;
    case WM_GETOBJECT:
      return AnswerWysiwygGetObject(window, wParam, lParam);
    case WM_SETFOCUS:
      OnSetFocus(window);
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(window);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      OnKeyDown(window, wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(window);
      return 0;
    case WM_TIMER:
      OnTimer(window);
      return 0;
    case WM_COPY:
      OnCopy(window);
      return 0;
    case WVM_GETWORD:
      OnGetWord(window, wParam, reinterpret_cast<char*>(lParam));
      return 0;
    case WVM_SELECTALL:
      OnSelectAll(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

extern "C" LRESULT CALLBACK WYSIWYGWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* view = reinterpret_cast<WysiwygView*>(GetWindowLongPtrA(window, 0));
  if (message == WM_NCCREATE && !view) {
    view = new (std::nothrow) WysiwygView;
    if (!view) return FALSE;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(view));
    if (!firstView) firstView = view;
  }
  if (!view) return DefWindowProcA(window, message, wParam, lParam);
  // The handlers work on the view's record and fonts; a message sent from
  // inside another view's handler gets them back after.
  WysiwygView* const outer = current;
  current = view;
  UseStyleFonts(&view->fonts);
  const LRESULT result = Dispatch(window, message, wParam, lParam);
  current = outer;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, 0, 0);
    if (firstView == view) firstView = nullptr;
    delete view;
  }
  // Outside any view's message, the first view's fonts are the ones in use
  // (what a caller measuring "the" entry view's text expects).
  if (outer != &idle) {
    UseStyleFonts(&outer->fonts);
  } else {
    UseStyleFonts(firstView ? &firstView->fonts : nullptr);
  }
  return result;
}

}  // namespace glossa

// The DBLIST control. It keeps no per-row data: its model holds the row
// count, the word number in the first visible row and the current row within
// the page (wordlist/wordlist_model.h). This file turns what the model's
// moves ask to redraw into invalidation and scrolling, keeps the scroll bar
// in step and tells the parent. Only one list exists at a time; its state is
// the one record below.
//
// Lists shorter than a page: the parent is asked to draw only rows that
// exist, so no word number at or past the row count is ever drawn, made
// current or announced.
//
// The wheel scrolls the page by the rows a notch the system sets; screen
// readers get the accessible object of dblist_accessible.cpp and an event
// for each new current row.
#include "wordlist/dblist.h"

#include <windowsx.h>

#include <cstdint>

#include "winshared/dpi_scale.h"
#include "winshared/register_class.h"
#include "wordlist/dblist_accessible.h"
#include "wordlist/dblist_thumb.h"
#include "wordlist/wordlist_model.h"

namespace glossa {

namespace {

struct DbListState {
  glossa::WordListModel model;
  glossa::WheelSteps wheel;  // wheel turn not yet worth a row
  uint16_t hasFocus;         // 1 while the control has the keyboard focus
  int32_t lastNotified;      // word number last announced; -1 forces the next
  uint16_t controlId;
  HWND parent;
  HWND window;
  RECT clientRect;
  HFONT font;  // the rows' face above or below 96 dpi; null at 96
};

DbListState dbList;

int32_t CurrentWord() { return glossa::CurrentWord(dbList.model); }

RECT RowRect(int row) {
  RECT rect = dbList.clientRect;
  rect.top = row * dbList.model.rowHeight;
  rect.bottom = rect.top + dbList.model.rowHeight;
  return rect;
}

void InvalidateRow(int row) {
  RECT rect = RowRect(row);
  InvalidateRect(dbList.window, &rect, TRUE);
}

void InvalidateAll() { InvalidateRect(dbList.window, nullptr, TRUE); }

// Scrolls and invalidates what a move of the model asks for.
void Apply(const Redraw& redraw) {
  if (redraw.shift != 0) {
    RECT band = dbList.clientRect;
    band.top = redraw.bandTop * dbList.model.rowHeight;
    band.bottom = redraw.bandBottom * dbList.model.rowHeight;
    ScrollWindow(dbList.window, 0, redraw.shift * dbList.model.rowHeight, &band, &band);
  }
  for (int32_t row : redraw.rows) {
    if (row != glossa::kNoRow) InvalidateRow(row);
  }
  if (redraw.page) InvalidateAll();
}

void ThumbStep() {
  SetScrollPos(dbList.window, SB_VERT, glossa::ThumbPosition(CurrentWord(), dbList.model.rowCount), TRUE);
}

void NotifyStep() {
  if (CurrentWord() == dbList.lastNotified) return;
  PostMessageA(dbList.parent, WM_COMMAND, MAKEWPARAM(dbList.controlId, DBLN_SELCHANGE),
               reinterpret_cast<LPARAM>(dbList.window));
  dbList.lastNotified = CurrentWord();
  glossa::AnnounceCurrentRow(dbList.window, dbList.hasFocus != 0);
}

void LayoutStep() {
  GetClientRect(dbList.window, &dbList.clientRect);
  Apply(glossa::Layout(dbList.model, dbList.clientRect.bottom - dbList.clientRect.top));
  NotifyStep();
}

void RefreshStep() {
  LayoutStep();
  dbList.lastNotified = -1;
  UpdateWindow(dbList.window);
  NotifyStep();
  ThumbStep();
}

// A dropped thumb: nothing at all happens when it stands for the current word.
void ThumbDrop(int position) {
  Redraw redraw = glossa::DropThumb(dbList.model, position);
  if (redraw.IsNothing()) return;
  Apply(redraw);
  ThumbStep();
  UpdateWindow(dbList.window);
  NotifyStep();
}

// The row height the parent gives (WM_MEASUREITEM), and the face the rows
// are drawn in at the window's DPI. At 96 dpi the parent draws in the
// device context's own font, as the rows were made for; at any other DPI
// that font may be a bitmap face of another size, so the rows get the
// system's message face, scaled to fill the row as at 96 dpi.
void MeasureRowsStep() {
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_LISTBOX;
  measure.CtlID = dbList.controlId;
  SendMessageA(dbList.parent, WM_MEASUREITEM, dbList.controlId, reinterpret_cast<LPARAM>(&measure));
  glossa::SetRowHeight(dbList.model, measure.itemHeight);
  if (dbList.font) DeleteObject(dbList.font);
  dbList.font = nullptr;
  if (glossa::WindowDpi(dbList.window) == 96) return;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTA face{};
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    face = metrics.lfMessageFont;
  face.lfHeight = dbList.model.rowHeight;  // the cell as high as the row
  face.lfWidth = 0;
  face.lfWeight = FW_NORMAL;
  face.lfQuality = DEFAULT_QUALITY;
  dbList.font = CreateFontIndirectA(&face);
}

// ---- message handlers -----------------------------------------------------

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  dbList.window = window;
  dbList.parent = create->hwndParent;
  dbList.controlId = static_cast<uint16_t>(reinterpret_cast<UINT_PTR>(create->hMenu));
  dbList.model = {};
  dbList.wheel = {};
  dbList.font = nullptr;
  MeasureRowsStep();
  LayoutStep();
  SetScrollRange(window, SB_VERT, 0, glossa::kThumbRange, TRUE);
  NotifyStep();
  return 0;
}

void OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dbList.window, &paint);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_LISTBOX;
  item.CtlID = dbList.controlId;
  item.hwndItem = dbList.window;
  item.hDC = dc;
  item.rcItem = RowRect(0);
  item.itemData = static_cast<ULONG_PTR>(dbList.model.topRow);
  HGDIOBJ oldFont = dbList.font ? SelectObject(dc, dbList.font) : nullptr;
  const int32_t rows = glossa::VisibleRows(dbList.model);
  for (int32_t row = 0; row < rows; ++row) {
    // Half-open rectangles: a row that only touches the paint area is skipped.
    if (item.rcItem.bottom > paint.rcPaint.top && item.rcItem.top < paint.rcPaint.bottom) {
      item.itemState = 0;
      if (row == dbList.model.currentRow)
        item.itemState = dbList.hasFocus ? ODS_SELECTED | ODS_FOCUS : ODS_SELECTED;
      SendMessageA(dbList.parent, WM_DRAWITEM, dbList.controlId, reinterpret_cast<LPARAM>(&item));
    }
    item.itemData += 1;
    item.rcItem.top = item.rcItem.bottom;
    item.rcItem.bottom += dbList.model.rowHeight;
  }
  if (oldFont) SelectObject(dc, oldFont);
  EndPaint(dbList.window, &paint);
}

void OnFocusChange(bool hasFocus) {
  dbList.hasFocus = hasFocus ? 1 : 0;
  InvalidateRow(dbList.model.currentRow);
  UpdateWindow(dbList.window);
  if (hasFocus) glossa::AnnounceRowFocus(dbList.window);
}

// The system's setting of rows a notch, 3 where it cannot be read.
UINT WheelRowsPerNotch() {
  UINT rows = 3;
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &rows, 0)) rows = 3;
  return rows;
}

// Like the scroll bar, except that the focus stays where it is.
void OnMouseWheel(int delta) {
  Redraw redraw = glossa::TurnWheel(dbList.model, dbList.wheel, delta, WheelRowsPerNotch());
  if (redraw.IsNothing()) return;
  Apply(redraw);
  ThumbStep();
  UpdateWindow(dbList.window);
  NotifyStep();
}

void OnVScroll(int code, int position) {
  if (GetFocus() != dbList.window) SetFocus(dbList.window);
  glossa::WordListModel& list = dbList.model;
  switch (code) {
    case SB_LINEUP:
      Apply(glossa::LineUp(list));
      break;
    case SB_LINEDOWN:
      Apply(glossa::LineDown(list));
      break;
    case SB_PAGEUP:
      Apply(glossa::PageUp(list));
      break;
    case SB_PAGEDOWN:
      Apply(glossa::PageDown(list));
      break;
    case SB_TOP:
      Apply(glossa::GoToTop(list));
      break;
    case SB_BOTTOM:
      Apply(glossa::GoToBottom(list));
      break;
    case SB_THUMBPOSITION:
      ThumbDrop(position);
      return;
    default:
      return;  // SB_THUMBTRACK, SB_ENDSCROLL
  }
  ThumbStep();
  UpdateWindow(dbList.window);
  NotifyStep();
}

void OnKeyDown(WPARAM key, LPARAM keyData) {
  int code;
  switch (key) {
    case VK_UP:
      code = SB_LINEUP;
      break;
    case VK_DOWN:
      code = SB_LINEDOWN;
      break;
    case VK_PRIOR:
      code = SB_PAGEUP;
      break;
    case VK_NEXT:
      code = SB_PAGEDOWN;
      break;
    case VK_HOME:
      code = SB_TOP;
      break;
    case VK_END:
      code = SB_BOTTOM;
      break;
    case VK_TAB:
      PostMessageA(dbList.parent, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0, 0);
      return;
    default:
      PostMessageA(dbList.parent, WM_KEYDOWN, key, keyData);
      return;
  }
  SendMessageA(dbList.window, WM_VSCROLL, code, 0);
}

void OnLButtonDown(LPARAM point) {
  SetFocus(dbList.window);
  Redraw redraw = glossa::ClickRow(dbList.model, HIWORD(point));
  if (!redraw.IsNothing()) {
    Apply(redraw);
    ThumbStep();
    UpdateWindow(dbList.window);
  }
  NotifyStep();
}

// WM_DPICHANGED_AFTERPARENT, also sent by the parent after a layout
// change: rows and face for the DPI now, the current word kept.
void OnDpiChanged() {
  MeasureRowsStep();
  RefreshStep();
  InvalidateAll();
}

void OnSetCount(LPARAM count) {
  Apply(glossa::SetRowCount(dbList.model, static_cast<int32_t>(count)));
  RefreshStep();
}

void OnSetCurSel(LPARAM word) {
  Apply(glossa::SetCurrentWord(dbList.model, static_cast<int32_t>(word)));
  UpdateWindow(dbList.window);
  ThumbStep();
  NotifyStep();
}

}  // namespace

DbListCurrentRow ReadDbListCurrentRow(HWND window) {
  DbListCurrentRow row;
  if (window != dbList.window) return row;
  row.exists = dbList.model.rowCount > 0;
  row.word = glossa::CurrentWord(dbList.model);
  row.rect = RowRect(dbList.model.currentRow);
  return row;
}

int RegisterDbListClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = DBLISTWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "DBLIST";
  return glossa::RegisterClassOrReport(windowClass, GetFocus(), "Can't register DBLIST window class.");
}

extern "C" LRESULT CALLBACK DBLISTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SIZE:
      RefreshStep();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_SETFOCUS:
      OnFocusChange(true);
      return 0;
    case WM_KILLFOCUS:
      OnFocusChange(false);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      OnKeyDown(wParam, lParam);
      return 0;
    case WM_VSCROLL:
      OnVScroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_GETOBJECT:
      return glossa::AnswerDbListGetObject(window, wParam, lParam);
    case WM_LBUTTONDOWN:
      OnLButtonDown(lParam);
      return 0;
    case DBL_SETCOUNT:
      OnSetCount(lParam);
      return 0;
    case DBL_SETCURSEL:
      OnSetCurSel(lParam);
      return 0;
    case DBL_GETCURSEL:
      return CurrentWord();
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DPICHANGED_AFTERPARENT:
      OnDpiChanged();
      return 0;
    case WM_DESTROY:
      dbList.hasFocus = 0;
      if (dbList.font) DeleteObject(dbList.font);
      dbList.font = nullptr;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace glossa

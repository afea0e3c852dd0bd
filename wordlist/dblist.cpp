// The DBLIST control. It keeps no per-row data: only the row count, the word
// number in the first visible row and the current row within the page. Only
// one list exists at a time; its state is the one record below.
//
// Lists shorter than a page: the current row is kept below the row count and
// the parent is asked to draw only rows that exist, so no word number at or
// past the row count is ever drawn, made current or announced.
#include "wordlist/dblist.h"

#include <algorithm>
#include <cstdint>

#include "wordlist/dblist_thumb.h"

namespace {

struct DbListState {
  uint16_t hasFocus;     // 1 while the control has the keyboard focus
  int32_t rowCount;      // rows in the list (headwords of the dictionary)
  int32_t topRow;        // word number shown in the first visible row
  int32_t maxTopRow;     // largest value topRow may take
  int16_t currentRow;    // current row within the page, 0 = first visible
  int32_t lastNotified;  // word number last announced; -1 forces the next
  int16_t rowsPerPage;   // whole rows that fit in the client area
  int16_t lastRowInPage;
  uint16_t rowHeight;  // pixels, as answered by the parent
  uint16_t controlId;
  HWND parent;
  HWND window;
  RECT clientRect;
};

DbListState dbList;

int32_t CurrentWord() { return dbList.topRow + dbList.currentRow; }

// The last row of the page that may be current: short lists stop at their
// last existing row.
int16_t LastCurrentRow() {
  if (dbList.rowCount < dbList.rowsPerPage) return static_cast<int16_t>(std::max(dbList.rowCount - 1, 0));
  return dbList.lastRowInPage;
}

bool AtTop() { return dbList.topRow == 0 && dbList.currentRow == 0; }
bool AtBottom() { return dbList.topRow == dbList.maxTopRow && dbList.currentRow == LastCurrentRow(); }

RECT RowRect(int row) {
  RECT rect = dbList.clientRect;
  rect.top = row * dbList.rowHeight;
  rect.bottom = rect.top + dbList.rowHeight;
  return rect;
}

void InvalidateRow(int row) {
  RECT rect = RowRect(row);
  InvalidateRect(dbList.window, &rect, TRUE);
}

void InvalidateAll() { InvalidateRect(dbList.window, nullptr, TRUE); }

void MoveCurrentRow(int row) {
  InvalidateRow(dbList.currentRow);
  dbList.currentRow = static_cast<int16_t>(row);
  InvalidateRow(row);
}

void ThumbStep() {
  SetScrollPos(dbList.window, SB_VERT, glossa::ThumbPosition(CurrentWord(), dbList.rowCount), TRUE);
}

void NotifyStep() {
  if (CurrentWord() == dbList.lastNotified) return;
  PostMessageA(dbList.parent, WM_COMMAND, MAKEWPARAM(dbList.controlId, DBLN_SELCHANGE),
               reinterpret_cast<LPARAM>(dbList.window));
  dbList.lastNotified = CurrentWord();
}

void LayoutStep() {
  GetClientRect(dbList.window, &dbList.clientRect);
  int height = dbList.clientRect.bottom - dbList.clientRect.top;
  dbList.rowsPerPage = static_cast<int16_t>(std::clamp(height / dbList.rowHeight, 0, INT16_MAX));
  dbList.maxTopRow = dbList.rowCount >= dbList.rowsPerPage ? dbList.rowCount - dbList.rowsPerPage : 0;
  dbList.lastRowInPage = static_cast<int16_t>(dbList.rowsPerPage >= 1 ? dbList.rowsPerPage - 1 : 0);
  dbList.topRow = std::clamp(dbList.topRow, int32_t{0}, dbList.maxTopRow);
  dbList.currentRow = std::clamp(dbList.currentRow, int16_t{0}, LastCurrentRow());
  NotifyStep();
}

void RefreshStep() {
  LayoutStep();
  dbList.lastNotified = -1;
  InvalidateAll();
  UpdateWindow(dbList.window);
  NotifyStep();
  ThumbStep();
}

// ---- scroll actions -------------------------------------------------------

void LineUp() {
  if (AtTop()) return;
  if (dbList.currentRow > 0) {
    MoveCurrentRow(dbList.currentRow - 1);
    return;
  }
  dbList.topRow -= 1;
  // Every whole row but the first moves down; the first is drawn anew.
  RECT band = dbList.clientRect;
  band.top = dbList.clientRect.top + dbList.rowHeight;
  band.bottom = dbList.rowHeight * dbList.rowsPerPage;
  ScrollWindow(dbList.window, 0, dbList.rowHeight, &band, &band);
  InvalidateRow(0);
}

void LineDown() {
  if (AtBottom()) return;
  if (dbList.currentRow < LastCurrentRow()) {
    MoveCurrentRow(dbList.currentRow + 1);
    return;
  }
  if (dbList.topRow >= dbList.maxTopRow) return;
  dbList.topRow += 1;
  // Every whole row but the last (the current one) moves up.
  RECT band = dbList.clientRect;
  band.bottom = dbList.rowHeight * (dbList.rowsPerPage - 1);
  ScrollWindow(dbList.window, 0, -dbList.rowHeight, &band, &band);
  InvalidateRow(dbList.currentRow);
}

void PageUp() {
  if (AtTop()) return;
  if (dbList.topRow == 0) {
    MoveCurrentRow(0);
    return;
  }
  dbList.topRow -= dbList.rowsPerPage;
  if (dbList.topRow < 0) {
    dbList.topRow = 0;
    dbList.currentRow = 0;
  }
  InvalidateAll();
}

void PageDown() {
  if (AtBottom()) return;
  if (dbList.topRow == dbList.maxTopRow) {
    MoveCurrentRow(LastCurrentRow());
    return;
  }
  dbList.topRow += dbList.rowsPerPage;
  if (dbList.topRow > dbList.maxTopRow) {
    dbList.topRow = dbList.maxTopRow;
    dbList.currentRow = LastCurrentRow();
  }
  InvalidateAll();
}

void Top() {
  if (AtTop()) return;
  if (dbList.topRow == 0) {
    MoveCurrentRow(0);
    return;
  }
  dbList.topRow = 0;
  dbList.currentRow = 0;
  InvalidateAll();
}

void Bottom() {
  if (AtBottom()) return;
  if (dbList.topRow == dbList.maxTopRow) {
    MoveCurrentRow(LastCurrentRow());
    return;
  }
  dbList.topRow = dbList.maxTopRow;
  dbList.currentRow = LastCurrentRow();
  InvalidateAll();
}

void ThumbDrop(int position) {
  int32_t target = glossa::ThumbTarget(position, dbList.rowCount);
  if (target == CurrentWord()) return;
  InvalidateRow(dbList.currentRow);
  glossa::PageSpot spot =
      glossa::LandOnWord(target, dbList.topRow, dbList.currentRow, LastCurrentRow(), dbList.maxTopRow);
  dbList.currentRow = static_cast<int16_t>(spot.currentRow);
  InvalidateRow(dbList.currentRow);
  if (spot.scrolled) {
    dbList.topRow = spot.topRow;
    InvalidateAll();
  }
  ThumbStep();
  UpdateWindow(dbList.window);
  NotifyStep();
}

// ---- message handlers -----------------------------------------------------

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  dbList.window = window;
  dbList.parent = create->hwndParent;
  dbList.controlId = static_cast<uint16_t>(reinterpret_cast<UINT_PTR>(create->hMenu));
  dbList.rowCount = 0;
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_LISTBOX;
  measure.CtlID = dbList.controlId;
  SendMessageA(dbList.parent, WM_MEASUREITEM, dbList.controlId, reinterpret_cast<LPARAM>(&measure));
  // Every layout and click divides by the row height: never let it be 0.
  dbList.rowHeight = static_cast<uint16_t>(std::clamp<UINT>(measure.itemHeight, 1, UINT16_MAX));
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
  item.itemData = static_cast<ULONG_PTR>(dbList.topRow);
  for (int row = 0; row < dbList.rowsPerPage && dbList.topRow + row < dbList.rowCount; ++row) {
    // Half-open rectangles: a row that only touches the paint area is skipped.
    if (item.rcItem.bottom > paint.rcPaint.top && item.rcItem.top < paint.rcPaint.bottom) {
      item.itemState = 0;
      if (row == dbList.currentRow)
        item.itemState = dbList.hasFocus ? ODS_SELECTED | ODS_FOCUS : ODS_SELECTED;
      SendMessageA(dbList.parent, WM_DRAWITEM, dbList.controlId, reinterpret_cast<LPARAM>(&item));
    }
    item.itemData += 1;
    item.rcItem.top = item.rcItem.bottom;
    item.rcItem.bottom += dbList.rowHeight;
  }
  EndPaint(dbList.window, &paint);
}

void OnFocusChange(bool hasFocus) {
  dbList.hasFocus = hasFocus ? 1 : 0;
  InvalidateRow(dbList.currentRow);
  UpdateWindow(dbList.window);
}

void OnVScroll(int code, int position) {
  if (GetFocus() != dbList.window) SetFocus(dbList.window);
  switch (code) {
    case SB_LINEUP:
      LineUp();
      break;
    case SB_LINEDOWN:
      LineDown();
      break;
    case SB_PAGEUP:
      PageUp();
      break;
    case SB_PAGEDOWN:
      PageDown();
      break;
    case SB_TOP:
      Top();
      break;
    case SB_BOTTOM:
      Bottom();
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
  int row = HIWORD(point) / dbList.rowHeight;
  if (row < dbList.rowsPerPage && dbList.topRow + row < dbList.rowCount) {
    MoveCurrentRow(row);
    ThumbStep();
    UpdateWindow(dbList.window);
  }
  NotifyStep();
}

void OnSetCount(LPARAM count) {
  dbList.rowCount = std::max(static_cast<int32_t>(count), int32_t{0});
  dbList.topRow = 0;
  dbList.currentRow = 0;
  RefreshStep();
}

void OnSetCurSel(LPARAM word) {
  // Word numbers outside the list are pulled onto it rather than breaking
  // the page invariants.
  int32_t n = std::clamp(static_cast<int32_t>(word), int32_t{0}, std::max(dbList.rowCount - 1, 0));
  if (n <= dbList.lastRowInPage) {
    dbList.topRow = 0;
    dbList.currentRow = static_cast<int16_t>(n);
  }
  if (n < dbList.maxTopRow) {
    dbList.topRow = n - dbList.currentRow;
  } else {
    dbList.topRow = dbList.maxTopRow;
    dbList.currentRow = static_cast<int16_t>(n - dbList.maxTopRow);
  }
  InvalidateAll();
  UpdateWindow(dbList.window);
  ThumbStep();
  NotifyStep();
}

}  // namespace

int RegisterDbListClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = DBLISTWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "DBLIST";
  if (RegisterClassA(&windowClass) != 0) return 1;
  MessageBoxA(GetFocus(), "Can't register DBLIST window class.", nullptr, MB_OK);
  return 0;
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
    case WM_DESTROY:
      dbList.hasFocus = 0;
      return 0;  // nothing to release
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

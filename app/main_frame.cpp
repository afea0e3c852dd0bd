// The main dialog's frame: the Win32 side of app/main_layout.h.
#include "app/main_frame.h"

#include <algorithm>

#include "app/app_ids.h"
#include "app/main_layout.h"
#include "winshared/dpi.h"

namespace glossa {
namespace {

struct FrameState {
  DialogScale scale;  // zero until WM_INITDIALOG
  UINT dpi = kDesignDpi;
  HFONT font = nullptr;  // see SetControlFonts
} frame;

// The controls in the layout's order.
constexpr int kControlIds[kLayoutControlCount] = {IDC_EDIT_BOX, IDC_LOOKUP,     IDC_SPANISH,
                                                  IDC_ENGLISH,  IDC_WORD_LIST,  0 /* the label */,
                                                  IDC_MATCHES,  IDC_ENTRY_VIEW, IDC_ENYE};

// The static label "Matches" has no id of its own (-1): it is the one
// static child.
HWND LabelOf(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "STATIC") == 0) return child;
  }
  return nullptr;
}

HWND ControlOf(HWND dialog, int control) {
  return control == kLayoutLabel ? LabelOf(dialog) : GetDlgItem(dialog, kControlIds[control]);
}

// The picture buttons take their bitmaps' size: as they are now.
LayoutSize PictureSize(HWND dialog) {
  RECT rect{};
  GetWindowRect(GetDlgItem(dialog, IDC_LOOKUP), &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

LayoutSize ClientSize(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  return {client.right, client.bottom};
}

MainLayout CurrentLayout(HWND dialog) {
  return LayOutMainDialog(frame.scale, PictureSize(dialog), ClientSize(dialog));
}

// The window size that gives the dialog a client of `client`.
SIZE FrameSize(HWND dialog, LayoutSize client) {
  RECT rect{0, 0, client.width, client.height};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)),
                     GetMenu(dialog) != nullptr, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The edit box, the label and the Matches list draw with the system font;
// where that is smaller than the units the dialog was laid out in (Wine at
// another DPI than 96) they take a font made for the DPI.
void SetControlFonts(HWND dialog) {
  if (!frame.font) return;
  for (int control : {kLayoutEditBox, kLayoutLabel, kLayoutMatches}) {
    SendMessageA(ControlOf(dialog, control), WM_SETFONT, reinterpret_cast<WPARAM>(frame.font), FALSE);
  }
}

}  // namespace

void InitMainFrame(HWND dialog) {
  RECT units{0, 0, 4, 8};
  MapDialogRect(dialog, &units);
  frame.scale = {static_cast<int>(units.right), static_cast<int>(units.bottom)};
  frame.dpi = DpiOfWindow(dialog);
  frame.font = MakeFontForDialogUnits(dialog);
  SetControlFonts(dialog);
  // With a system font narrower than the one the layout was drawn for, the
  // language switch would run past the right edge: the dialog grows until
  // it fits with the layout's own right margin.
  const MainLayout layout = CurrentLayout(dialog);
  const LayoutSize client = ClientSize(dialog);
  if (client.width < layout.minimum.width || client.height < layout.minimum.height) {
    RECT window{};
    GetWindowRect(dialog, &window);
    const SIZE grown = FrameSize(dialog, {std::max(client.width, layout.minimum.width),
                                          std::max(client.height, layout.minimum.height)});
    SetWindowPos(dialog, nullptr, 0, 0, std::max<LONG>(grown.cx, window.right - window.left),
                 std::max<LONG>(grown.cy, window.bottom - window.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  LayOutMainFrame(dialog);
}

void LayOutMainFrame(HWND dialog) {
  if (frame.scale.baseX == 0 || IsIconic(dialog)) return;
  const MainLayout layout = CurrentLayout(dialog);
  HDWP moves = BeginDeferWindowPos(kLayoutControlCount);
  for (int c = 0; c < kLayoutControlCount; ++c) {
    HWND control = ControlOf(dialog, c);
    if (!control || !moves) continue;
    const LayoutRect& r = layout.controls[c];
    // A picture button keeps the size of the picture it took for the DPI
    // (the language buttons' pictures are wider than the Lookup one's).
    const bool picture = c == kLayoutLookup || c == kLayoutSpanish || c == kLayoutEnglish;
    moves = DeferWindowPos(moves, control, nullptr, r.left, r.top, r.Width(), r.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | (picture ? SWP_NOSIZE : 0));
  }
  if (moves) EndDeferWindowPos(moves);
}

bool LimitMainFrame(HWND dialog, MINMAXINFO& limits) {
  if (frame.scale.baseX == 0) return false;
  const SIZE smallest = SmallestMainFrame(dialog);
  limits.ptMinTrackSize = {smallest.cx, smallest.cy};
  return true;
}

void ReleaseMainFrame() {
  if (frame.font) DeleteObject(frame.font);
  frame = FrameState{};
}

void KeepMainFrameSize(HWND dialog, WINDOWPOS& position) {
  if (frame.scale.baseX == 0 || (position.flags & SWP_NOSIZE) || IsIconic(dialog)) return;
  const SIZE smallest = SmallestMainFrame(dialog);
  position.cx = std::max<int>(position.cx, smallest.cx);
  position.cy = std::max<int>(position.cy, smallest.cy);
}

SIZE SmallestMainFrame(HWND dialog) { return FrameSize(dialog, CurrentLayout(dialog).minimum); }

void FollowDpiChange(HWND dialog, UINT dpi, const RECT& suggested) {
  if (dpi == 0) return;
  frame.scale = ScaleToDpi(frame.scale, frame.dpi, dpi);
  if (frame.font) {
    HFONT old = frame.font;
    frame.font = RescaleFont(old, frame.dpi, dpi);
    SetControlFonts(dialog);
    DeleteObject(old);
  }
  frame.dpi = dpi;
  SetWindowPos(dialog, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The controls scale their own drawing when told of the change, which
  // may come after this message: the layout is made again once they have.
  PostMessageA(dialog, WM_COMMAND, IDM_RELAYOUT, 0);
}

}  // namespace glossa

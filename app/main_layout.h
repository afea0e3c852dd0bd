// Where the main dialog's controls go for a client size: the template's
// layout, in dialog units, is the smallest the window may be; what the
// window has beyond it goes to the entry view (width and height) and to the
// word list and the Matches list (height), while the buttons keep their
// distance to the edges they belong to. Portable: no Windows header, so it
// is tested natively.
#pragma once

#include <array>

namespace glossa {

struct LayoutRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const LayoutRect&) const = default;
};

struct LayoutSize {
  int width = 0, height = 0;
  bool operator==(const LayoutSize&) const = default;
};

// The controls the layout places, in the template's order.
enum LayoutControl {
  kLayoutEditBox,
  kLayoutLookup,
  kLayoutSpanish,
  kLayoutEnglish,
  kLayoutWordList,
  kLayoutLabel,
  kLayoutMatches,
  kLayoutEntryView,
  kLayoutEnye,
  kLayoutControlCount
};

// Pixels per 4 horizontal and per 8 vertical dialog units, as the dialog
// manager converts them (MapDialogRect of {0, 0, 4, 8}).
struct DialogScale {
  int baseX = 0, baseY = 0;
};

// The template's rectangle of a control, in dialog units.
LayoutRect TemplateRect(LayoutControl control);

// What the layout makes of the dialog: every control's rectangle in client
// pixels and the smallest client size, the template's.
struct MainLayout {
  std::array<LayoutRect, kLayoutControlCount> controls;
  LayoutSize minimum;
};

// The layout for a client size at a dialog scale. The picture buttons keep
// `picture`, their size in pixels (they take their bitmaps' size), at their
// template position; when they reach further right than the template's
// width allows, the smallest width grows so they fit with the template's
// own right margin. A client smaller than the minimum is laid out as the
// minimum.
MainLayout LayOutMainDialog(DialogScale scale, LayoutSize picture, LayoutSize client);

// The scale for another DPI: the base units grow or shrink with it.
DialogScale ScaleToDpi(DialogScale scale, unsigned fromDpi, unsigned toDpi);

}  // namespace glossa

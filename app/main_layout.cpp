// The main dialog's layout for a client size: see app/main_layout.h.
#include "app/main_layout.h"

#include <algorithm>

namespace glossa {
namespace {

// The template's size (res/main_dialog.rc) and its right margin, in dialog
// units.
constexpr int kTemplateWidth = 234, kTemplateHeight = 143, kRightMargin = 4;

// How a control follows the growth of the client beyond the minimum.
enum class Follow {
  kStays,      // the edit box and the Lookup button, at the top left
  kRight,      // moves with the right edge: the language buttons
  kWordList,   // at the right edge, takes two thirds of the added height
  kBelowList,  // at the right edge, moves down by the word list's growth
  kMatches,    // at the right edge, below the word list, down to the bottom
  kEverything  // the entry view: all the added width and height
};

struct Placement {
  LayoutRect rect;  // dialog units
  Follow follow;
};

constexpr Placement kPlacements[kLayoutControlCount] = {
    /* edit box */ {{4, 4, 120, 60}, Follow::kStays},
    /* Lookup */ {{124, 2, 136, 14}, Follow::kStays},
    /* Spanish */ {{162, 2, 174, 14}, Follow::kRight},
    /* English */ {{162, 2, 174, 14}, Follow::kRight},
    /* word list */ {{162, 20, 230, 98}, Follow::kWordList},
    /* "Matches" */ {{162, 98, 228, 106}, Follow::kBelowList},
    /* Matches */ {{162, 108, 230, 140}, Follow::kMatches},
    /* entry view */ {{4, 20, 156, 140}, Follow::kEverything},
    /* hidden enye button */ {{212, 4, 222, 14}, Follow::kRight},
};

bool IsPicture(int control) {
  return control == kLayoutLookup || control == kLayoutSpanish || control == kLayoutEnglish;
}

// Dialog units to pixels as the dialog manager rounds them.
int PixelsX(int units, DialogScale scale) { return units * scale.baseX / 4; }
int PixelsY(int units, DialogScale scale) { return units * scale.baseY / 8; }

// A template rectangle as the dialog manager makes it: left, top, width and
// height each converted.
LayoutRect TemplatePixels(const LayoutRect& units, DialogScale scale) {
  const int left = PixelsX(units.left, scale), top = PixelsY(units.top, scale);
  return {left, top, left + PixelsX(units.Width(), scale), top + PixelsY(units.Height(), scale)};
}

LayoutRect Grown(LayoutRect r, Follow follow, int addedX, int addedY) {
  const int split = addedY * 2 / 3;
  auto moveRight = [&] {
    r.left += addedX;
    r.right += addedX;
  };
  switch (follow) {
    case Follow::kStays:
      break;
    case Follow::kRight:
      moveRight();
      break;
    case Follow::kWordList:
      moveRight();
      r.bottom += split;
      break;
    case Follow::kBelowList:
      moveRight();
      r.top += split;
      r.bottom += split;
      break;
    case Follow::kMatches:
      moveRight();
      r.top += split;
      r.bottom += addedY;
      break;
    case Follow::kEverything:
      r.right += addedX;
      r.bottom += addedY;
      break;
  }
  return r;
}

}  // namespace

LayoutRect TemplateRect(LayoutControl control) { return kPlacements[control].rect; }

MainLayout LayOutMainDialog(DialogScale scale, LayoutSize picture, LayoutSize client) {
  std::array<LayoutRect, kLayoutControlCount> rects;
  // The smallest size: the template's, wide enough for the picture buttons.
  int width = PixelsX(kTemplateWidth, scale);
  const int margin = PixelsX(kRightMargin, scale);
  for (int c = 0; c < kLayoutControlCount; ++c) {
    rects[c] = TemplatePixels(kPlacements[c].rect, scale);
    if (IsPicture(c))
      rects[c] = {rects[c].left, rects[c].top, rects[c].left + picture.width, rects[c].top + picture.height};
    if (c != kLayoutEnye) width = std::max(width, rects[c].right + margin);  // hidden: needs no room
  }
  MainLayout layout;
  layout.minimum = {width, PixelsY(kTemplateHeight, scale)};
  const int addedX = std::max(0, client.width - layout.minimum.width);
  const int addedY = std::max(0, client.height - layout.minimum.height);
  for (int c = 0; c < kLayoutControlCount; ++c) {
    layout.controls[c] = Grown(rects[c], kPlacements[c].follow, addedX, addedY);
  }
  return layout;
}

DialogScale ScaleToDpi(DialogScale scale, unsigned fromDpi, unsigned toDpi) {
  if (fromDpi == 0 || fromDpi == toDpi) return scale;
  auto scaled = [&](int value) {
    return static_cast<int>((static_cast<long long>(value) * toDpi + fromDpi / 2) / fromDpi);
  };
  return {scaled(scale.baseX), scaled(scale.baseY)};
}

}  // namespace glossa

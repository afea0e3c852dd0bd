// The main dialog's layout: the template's rectangles at the smallest size,
// what each control takes of a larger client, the widening for picture
// buttons wider than their template place, and the scale for another DPI.
#include "app/main_layout.h"

#include <gtest/gtest.h>

namespace glossa {

// Rectangles in failure messages as {left,top,right,bottom}.
void PrintTo(const LayoutRect& r, std::ostream* out) {
  *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

// The dialog manager's units for an 8 x 16 system font (96 dpi) and for the
// same font at 144 dpi.
constexpr DialogScale kScale96{6, 13};
constexpr DialogScale kScale144{9, 20};
constexpr LayoutSize kPicture96{24, 24};

TEST(MainLayout, AtTheSmallestSizeEveryControlIsWhereTheTemplatePutsIt) {
  const MainLayout layout = LayOutMainDialog(kScale96, kPicture96, {0, 0});
  // 234 x 143 dialog units.
  EXPECT_EQ(layout.minimum, (LayoutSize{351, 232}));
  struct Case {
    LayoutControl control;
    LayoutRect pixels;
  };
  const Case cases[] = {
      {kLayoutEditBox, {6, 6, 180, 97}},     {kLayoutLookup, {186, 3, 210, 27}},
      {kLayoutSpanish, {243, 3, 267, 27}},   {kLayoutWordList, {243, 32, 345, 158}},
      {kLayoutLabel, {243, 159, 342, 172}},  {kLayoutMatches, {243, 175, 345, 227}},
      {kLayoutEntryView, {6, 32, 234, 227}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(layout.controls[c.control], c.pixels);
  }
  // A client smaller than the minimum is laid out as the minimum.
  EXPECT_EQ(LayOutMainDialog(kScale96, kPicture96, {100, 50}).controls,
            LayOutMainDialog(kScale96, kPicture96, layout.minimum).controls);
}

TEST(MainLayout, TheEntryViewTakesTheAddedSizeAndTheRightColumnFollowsTheEdges) {
  const MainLayout small = LayOutMainDialog(kScale96, kPicture96, {0, 0});
  const int addedX = 300, addedY = 301;
  const MainLayout big =
      LayOutMainDialog(kScale96, kPicture96, {small.minimum.width + addedX, small.minimum.height + addedY});
  auto delta = [&](LayoutControl c) {
    const LayoutRect &a = small.controls[c], &b = big.controls[c];
    return LayoutRect{b.left - a.left, b.top - a.top, b.right - a.right, b.bottom - a.bottom};
  };
  const int split = addedY * 2 / 3;
  struct Case {
    LayoutControl control;
    LayoutRect moved;  // by how much each edge moved
  };
  const Case cases[] = {
      {kLayoutEditBox, {0, 0, 0, 0}},
      {kLayoutLookup, {0, 0, 0, 0}},
      {kLayoutSpanish, {addedX, 0, addedX, 0}},
      {kLayoutEnglish, {addedX, 0, addedX, 0}},
      {kLayoutWordList, {addedX, 0, addedX, split}},
      {kLayoutLabel, {addedX, split, addedX, split}},
      {kLayoutMatches, {addedX, split, addedX, addedY}},
      {kLayoutEntryView, {0, 0, addedX, addedY}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(delta(c.control), c.moved);
  }
  // The Matches list keeps its bottom margin; the label stays between the
  // two lists.
  EXPECT_EQ(big.minimum, small.minimum);
  EXPECT_EQ(big.controls[kLayoutLabel].top - big.controls[kLayoutWordList].bottom,
            small.controls[kLayoutLabel].top - small.controls[kLayoutWordList].bottom);
  EXPECT_LT(big.controls[kLayoutLabel].bottom, big.controls[kLayoutMatches].top);
}

TEST(MainLayout, PictureButtonsWiderThanTheirPlaceWidenTheSmallestSize) {
  // 40-pixel pictures from x 243 reach 283 + the 6-pixel margin: narrower
  // than 351, so nothing changes; 120-pixel ones reach 369.
  EXPECT_EQ(LayOutMainDialog(kScale96, {40, 40}, {0, 0}).minimum.width, 351);
  const MainLayout wide = LayOutMainDialog(kScale96, {120, 24}, {0, 0});
  EXPECT_EQ(wide.minimum.width, 243 + 120 + 6);
  EXPECT_EQ(wide.controls[kLayoutSpanish], (LayoutRect{243, 3, 363, 27}));
  // The right column stays where the template puts it at that width.
  EXPECT_EQ(wide.controls[kLayoutWordList].left, 243);
  EXPECT_EQ(wide.controls[kLayoutEntryView].right, 234);
}

TEST(MainLayout, AnotherDpiScalesTheUnitsAndTheLayoutWithThem) {
  struct Case {
    DialogScale from;
    unsigned fromDpi, toDpi;
    DialogScale to;
  };
  const Case cases[] = {
      {kScale96, 96, 144, kScale144},  // 6 x 13 -> 9 x 19.5, rounded
      {kScale144, 144, 96, {6, 13}},
      {kScale96, 96, 96, kScale96},
      {kScale96, 0, 144, kScale96},  // an unknown DPI changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toDpi);
    const DialogScale to = ScaleToDpi(c.from, c.fromDpi, c.toDpi);
    EXPECT_EQ(to.baseX, c.to.baseX);
    EXPECT_EQ(to.baseY, c.to.baseY);
  }
  const MainLayout at144 = LayOutMainDialog(kScale144, {36, 36}, {0, 0});
  EXPECT_EQ(at144.minimum, (LayoutSize{526, 357}));
  EXPECT_EQ(at144.controls[kLayoutEntryView], (LayoutRect{9, 50, 351, 350}));
}

}  // namespace
}  // namespace glossa

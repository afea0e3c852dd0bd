// The entry view's text size: the zoom steps the keys and the wheel go
// through, and the pixel arithmetic that turns a size drawn for 96 dots per
// inch at 100 % into the size at a window's DPI and zoom.
#pragma once

namespace glossa {

// The zoom steps in percent, smallest first; 100 is the size the text was
// drawn for.
inline constexpr int kZoomSteps[] = {80, 90, 100, 110, 125, 150, 175, 200, 250};
inline constexpr int kDefaultZoom = 100;
inline constexpr int kBaseDpi = 96;

// The step nearest to `percent` (the smaller of two equally near): how a
// stored or requested zoom that is no step is taken.
int NearestZoomStep(int percent);
// The next step above / below the step nearest to `percent`; the largest
// (smallest) step stays where it is.
int ZoomIn(int percent);
int ZoomOut(int percent);

// `pixels` at 96 dpi and 100 % scaled to `dpi` and `percent`, rounded to the
// nearest pixel and never below 1. A dpi of 0 or less counts as 96.
int ScaledPixels(int pixels, int dpi, int percent);

}  // namespace glossa

// Inside the entry view: its one state record and the operations its
// handlers share. Only the view's own files include this.
#pragma once

#include <windows.h>

#include <string>

#include "view/style_fonts.h"
#include "view/view_model.h"

namespace glossa {

struct WysiwygView {
  ViewModel model;
  HWND window = nullptr;
  HWND parent = nullptr;
  HDC dc = nullptr;   // the window's own device context, kept for its life
  std::string text;   // the entry as set, markup included: what screen readers get
  WheelSteps wheel;   // wheel turn not yet worth a line
  int dpi = 96;       // the window's DPI the fonts are made for
  int zoom = 100;     // text size in percent, one of kZoomSteps
  int zoomWheel = 0;  // Ctrl+wheel turn not yet worth a zoom step
  StyleFonts fonts;   // this view's five fonts
};

// The view whose message is being handled (each window has its own record).
WysiwygView& TheView();
// The record of a view window, or null for any other window.
WysiwygView* ViewOf(HWND window);
inline GdiTextDevice ViewDevice() { return GdiTextDevice(TheView().dc); }

// Invalidates the client area (erasing it or not) and paints at once.
void RepaintView(bool erase);
void UpdateScrollBox();
// Moves the system caret to the caret position while the view has the focus.
void MoveSystemCaret();
// Places the caret on its row nearest to the goal x, after a vertical move.
void SettleCaretOnRow(bool repaint);
// Ends a vertical move: settles the caret unless nothing changed.
void FinishVerticalMove(VerticalMove move);

// Handlers of the interactive messages (wysiwyg_input.cpp).
void OnSetFocus(HWND window);
void OnKillFocus(HWND window);
void OnKeyDown(HWND window, WPARAM key, LPARAM keyData);
void OnLButtonDown(HWND window, int x, int y);
void OnMouseMove(HWND window, WPARAM keys, int x, int y);
void OnLButtonUp(HWND window);
void OnTimer(HWND window);
void OnCopy(HWND window);
void OnGetWord(HWND window, WPARAM size, char* buffer);
void OnSelectAll(HWND window);
void OnMouseWheel(HWND window, WPARAM keys, int delta);

// Fonts, rows and lines again for the view's DPI and zoom (wysiwyg.cpp).
void ApplyScale();
// Takes the zoom step nearest to `percent`; returns the zoom taken.
int SetZoom(int percent);
// The caret's width in pixels at the view's DPI.
int CaretWidth();

// WM_GETOBJECT: the view as a read-only text whose value is the entry
// (wysiwyg_accessible.cpp).
LRESULT AnswerWysiwygGetObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace glossa

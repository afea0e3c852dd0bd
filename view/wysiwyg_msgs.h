/* Messages of the WYSIWYG entry view. Plain defines, shared with .rc scripts. */
#ifndef GLOSSA_VIEW_WYSIWYG_MSGS_H
#define GLOSSA_VIEW_WYSIWYG_MSGS_H

#ifndef WM_USER
#define WM_USER 0x0400
#endif

/* wParam: buffer size in bytes; lParam: buffer. Fills it with the selected
   text, or the word at the caret. */
#define WVM_GETWORD (WM_USER + 0)
/* wParam, lParam ignored. Selects the whole text. */
#define WVM_SELECTALL (WM_USER + 1)

/* wParam: text size in percent (taken as the nearest of the zoom steps,
   80 to 250); lParam ignored. Returns the size taken. The fonts and rows
   follow; the text wraps anew, the line that was on top still on top. */
#define WVM_SETZOOM (WM_USER + 2)
/* wParam, lParam ignored. Returns the text size in percent. */
#define WVM_GETZOOM (WM_USER + 3)

/* Timer of the auto-scroll while the left button is held in the view. */
#define WYSIWYG_SCROLL_TIMER 1

#endif

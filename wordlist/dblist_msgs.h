// Messages of the DBLIST word list control. Plain numbers (WM_USER is 0x0400)
// so the header can be included by resource scripts as well as by C++.
#ifndef GLOSSA_WORDLIST_DBLIST_MSGS_H
#define GLOSSA_WORDLIST_DBLIST_MSGS_H

// Parent -> control.
#define DBL_SETCOUNT 1026   // WM_USER + 2: lParam = new row count; returns 0
#define DBL_SETCURSEL 1030  // WM_USER + 6: lParam = word number to make current; returns 0
#define DBL_GETCURSEL 1032  // WM_USER + 8: returns the current word number

// Control -> parent: notification code in HIWORD(wParam) of a posted WM_COMMAND.
#define DBLN_SELCHANGE 1

// Control -> parent, sent when a screen reader asks for the current row's
// name: wParam = word number, lParam = a buffer of DBL_ROWTEXTSIZE bytes that
// holds an empty text. The parent writes the row's text into it (ANSI, at
// most DBL_ROWTEXTSIZE bytes with the zero); left empty, the row has no name.
// WM_USER + 256: clear of the dialog manager's own DM_ messages.
#define DBL_GETROWTEXT 1280
#define DBL_ROWTEXTSIZE 128

#endif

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

#endif

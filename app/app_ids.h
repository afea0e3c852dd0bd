/* Control and command ids of the main dialog GLOSSA and its menu. Plain
   defines, shared with the resource script res/main_dialog.rc. */
#ifndef GLOSSA_APP_APP_IDS_H
#define GLOSSA_APP_APP_IDS_H

/* Controls of the dialog template. */
#define IDC_EDIT_BOX 101    /* combo box: the edit box with the history */
#define IDC_ENTRY_VIEW 102  /* WYSIWYG */
#define IDC_WORD_LIST 103   /* DBLIST */
#define IDC_MATCHES 104     /* owner-drawn list box of the last lookup */
#define IDC_LOOKUP 105      /* picture button; also the command Enter posts */
#define IDC_ENGLISH 106     /* picture button shown while ENGLSPAN.DIC is open */
#define IDC_SPANISH 107     /* picture button shown while SPANENGL.DIC is open */
#define IDC_ENYE 108        /* hidden button: its mnemonic Alt+N types the enye */
#define IDC_EDIT_CHILD 1001 /* the edit child of the combo box */
#define IDC_LABEL (-1)      /* the static label "Matches" */

/* Menu commands. */
#define IDM_EXIT 200
#define IDM_SELECT_ALL 201
#define IDM_COPY 202
#define IDM_ABOUT 203
#define IDM_CONJUGATE 204
#define IDM_HELP_INDEX 205
#define IDM_FIND 209     /* Edit > Find... (Ctrl+F): opens the Find window */
#define IDM_BACK 1100    /* Edit > Back (Alt+Left): the headword shown before */
#define IDM_FORWARD 1101 /* Edit > Forward (Alt+Right): the one shown after */

/* Commands the dialog posts to itself. */
#define IDM_CONTEXT_HELP 206 /* low word of lParam: control id or hit-test code */
#define IDM_SWITCH_LANGUAGE 207
#define IDM_OUTSIDE_WORD 208 /* runs the word of the command line or of a second start */
#define IDM_RELAYOUT 1102    /* lays the controls out again, after a change of DPI */

/* Enter in the Matches list while it holds the rows of a missed word: shows
   the selected row's headword. */
#define IDM_PICK_MATCH 1300
/* Edit > Look up in the other dictionary (F7): the word at the entry view's
   caret, or the edit box's word, looked up in the other dictionary. */
#define IDM_LOOKUP_OTHER 1301

/* Controls of the Find window (app/find_window.cpp). */
#define IDC_FIND_EDIT 301          /* the typed word */
#define IDC_FIND_LIST 302          /* the rows found for it */
#define IDC_FIND_WORD_LABEL 303    /* "Word:" */
#define IDC_FIND_RESULTS_LABEL 304 /* "Results:" */

/* The lookup popup (app/popup_window.cpp) and the ways into it. */
#define IDC_POPUP_LINE 1500   /* the single line of headwords */
#define IDC_POPUP_VIEW 1501   /* WYSIWYG: the entry */
#define IDC_POPUP_OPEN 1502   /* opens the word in the main window (Enter) */
#define IDC_POPUP_SWITCH 1503 /* the other dictionary (Tab, Alt+S) */
#define IDC_POPUP_STUDY 1504  /* adds the headword to the study list (Ctrl+D) */
#define IDM_OPTIONS 1510      /* Edit > Options... */
#define IDM_STUDY_ADD 1511    /* Edit > Add to study list (Ctrl+D) */
#define IDM_STUDY_LIST 1512   /* Edit > Study list... */
#define IDM_POPUP_WORD 1513   /* posted: shows the popup for the queued word */
#define IDM_TRAY_OPEN 1520    /* notification-area menu: open the main window */
#define IDM_TRAY_CLIPBOARD 1521
#define IDM_TRAY_HOTKEY 1522
#define IDM_TRAY_EXIT 1523
#define ID_LOOKUP_HOTKEY 1530 /* RegisterHotKey id of the lookup hotkey */

/* Controls of the Options dialog (res/options_dialog.rc). */
#define IDC_OPT_HOTKEY_ON 1540
#define IDC_OPT_HOTKEY 1541
#define IDC_OPT_CLIPBOARD 1542
#define IDC_OPT_DROP 1543
#define IDC_OPT_TRAY 1544

/* Controls of the study list dialog (res/study_dialog.rc). */
#define IDC_STUDY_ITEMS 1560
#define IDC_STUDY_SORT_WORD 1561
#define IDC_STUDY_SORT_DATE 1562
#define IDC_STUDY_DELETE 1563
#define IDC_STUDY_EXPORT 1564

#endif

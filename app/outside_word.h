// A word handed to the program from outside: on its command line,
// `GLOSSA.EXE [/en | /es] [WORD]`, or by such a start while a copy is already
// running, which hands the word over to that copy in a WM_COPYDATA.
#pragma once

#include <windows.h>

#include "app/lookup.h"

namespace glossa {

// dwData of the WM_COPYDATA a second start sends the running copy's main
// dialog ("GLSW"). Its data is a payload as PackOutsideWord writes it.
inline constexpr ULONG_PTR kOutsideWordTag = 0x474C5357;
// A payload: one language letter ('e' English, 's' Spanish, '-' the open
// dictionary), the word (at most kWordBufferSize - 1 bytes) and its zero.
inline constexpr DWORD kOutsideWordPayloadSize = 1 + kWordBufferSize;

// What a command line asks for.
struct OutsideWord {
  int language = -1;                // kLanguageEnglish, kLanguageSpanish; -1: the open one
  char word[kWordBufferSize] = {};  // ANSI; empty for none

  bool Empty() const { return language < 0 && word[0] == '\0'; }
};

// Reads "[/en | /es] [WORD]": a first blank-delimited /en or /es (any case)
// picks the dictionary; the rest of the line, without the blanks around it
// and without a quote at its start and at its end, is the word, cut to the
// 127 bytes the edit box text is handled in. A null line asks for nothing.
OutsideWord ParseCommandLine(const char* commandLine);

// Writes the payload of a request; returns its size in bytes.
DWORD PackOutsideWord(const OutsideWord& request, char (&payload)[kOutsideWordPayloadSize]);
// Reads a WM_COPYDATA. Anything but a tagged, well-formed payload (known
// language letter, a zero as its last byte and nowhere before it, at most
// kOutsideWordPayloadSize bytes) is refused: false, request untouched.
bool UnpackOutsideWord(const COPYDATASTRUCT* data, OutsideWord& request);

// The second start: hands the request to the running copy's main dialog and
// lets that copy come to the foreground; true once that copy has taken it.
bool HandOverOutsideWord(HWND runningDialog, const OutsideWord& request);

// The main dialog's side. A request waits until the dialog runs it with the
// command IDM_OUTSIDE_WORD; a newer request replaces one still waiting.
void QueueOutsideWord(const OutsideWord& request);
// End of WM_INITDIALOG: posts IDM_OUTSIDE_WORD for a request of the command
// line.
void PostQueuedOutsideWord(HWND dialog);
// WM_COPYDATA of the main dialog: queues a valid request and posts
// IDM_OUTSIDE_WORD. True when taken.
bool ReceiveOutsideWord(HWND dialog, const COPYDATASTRUCT* data);
// Command IDM_OUTSIDE_WORD: opens the asked dictionary when another one is
// open, looks the word up as the Lookup button does for a typed word, and
// brings the dialog (or its open popup) to the front.
void RunOutsideWord(HWND dialog);

}  // namespace glossa

// Program entry: one instance only, the window classes, and the modal main
// dialog whose loop runs for the whole life of the program. A word on the
// command line is looked up at start, or, when a copy already runs, handed
// over to that copy.
#include <windows.h>

#include <cstring>

#include "app/main_dialog.h"
#include "app/outside_word.h"
#include "app/remembered_settings.h"
#include "app/single_instance.h"
#include "auxwin/bitmapbutton.h"
#include "view/wysiwyg.h"
#include "wordlist/dblist.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  const glossa::OutsideWord request = glossa::ParseCommandLine(commandLine);
  if (!glossa::ClaimInstance(request)) return 0;  // the running copy took it
  glossa::QueueOutsideWord(request);
  glossa::EnableRememberedSettings();
  if (!glossa::RegisterMainDialogClass(instance)) return 0;
  // Each reports its own failure; the dialog then cannot be created.
  glossa::RegisterBitmapButtonClass(instance);
  glossa::RegisterDbListClass(instance);
  glossa::RegisterWysiwygClass(instance);

  INT_PTR result = DialogBoxParamA(instance, "GLOSSA", nullptr, glossa::DLGPROC, 0);
  glossa::ReleaseInstance();
  // The exit code is the low byte of the result: -1 (no dialog) gives 255.
  return static_cast<int>(result) & 0xFF;
}

// The settings the main dialog keeps between starts: see
// app/remembered_settings.h.
#include "app/remembered_settings.h"

#include <algorithm>
#include <string>

#include "app/history.h"
#include "app/main_frame.h"
#include "dict/dictionary.h"
#include "winshared/settings.h"

namespace glossa {
namespace {

constexpr char kLanguageValue[] = "Language";
constexpr char kPlacementValue[] = "Placement";
constexpr char kHistoryValue[] = "History";

bool enabled = false;

// A rectangle of `size` moved (and cut, when larger) into `area`.
RECT MovedInto(const RECT& rect, const RECT& area) {
  const LONG width = std::min(rect.right - rect.left, area.right - area.left);
  const LONG height = std::min(rect.bottom - rect.top, area.bottom - area.top);
  const LONG left = std::clamp(rect.left, area.left, area.right - width);
  const LONG top = std::clamp(rect.top, area.top, area.bottom - height);
  return {left, top, left + width, top + height};
}

// A placement saved on a monitor that is no longer there (or a damaged
// one) goes onto the work area of the nearest monitor.
void KeepOnScreen(WINDOWPLACEMENT& placement) {
  RECT& rect = placement.rcNormalPosition;
  if (MonitorFromRect(&rect, MONITOR_DEFAULTTONULL)) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  rect = MovedInto(rect, monitor.rcWork);
}

}  // namespace

void EnableRememberedSettings() { enabled = true; }

const Language& RememberedLanguage() {
  DWORD id = kLanguageSpanish;
  if (enabled) ReadSettingDword(kLanguageValue, &id);
  const Language* language = LanguageById(static_cast<int>(id));
  return language ? *language : kSpanishLanguage;
}

void RestoreRememberedWindow(HWND dialog) {
  if (!enabled) return;
  std::string history;
  if (ReadSettingString(kHistoryValue, &history)) RestoreHistory(dialog, history);

  WINDOWPLACEMENT placement{};
  if (!ReadSettingBinary(kPlacementValue, &placement, sizeof placement) ||
      placement.length != sizeof placement) {
    return;
  }
  RECT& rect = placement.rcNormalPosition;
  // Never smaller than the layout allows, never turned inside out.
  const SIZE smallest = SmallestMainFrame(dialog);
  rect.right = std::max(rect.right, rect.left + smallest.cx);
  rect.bottom = std::max(rect.bottom, rect.top + smallest.cy);
  KeepOnScreen(placement);
  // Maximized stays maximized; a minimized window comes back normal.
  placement.showCmd = placement.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement.flags = 0;
  SetWindowPlacement(dialog, &placement);
}

void SaveRememberedSettings(HWND dialog) {
  if (!enabled) return;
  WriteSettingDword(kLanguageValue, static_cast<DWORD>(ProgramDictionary().language().id));
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (GetWindowPlacement(dialog, &placement))
    WriteSettingBinary(kPlacementValue, &placement, sizeof placement);
  WriteSettingString(kHistoryValue, HistoryText());
}

}  // namespace glossa

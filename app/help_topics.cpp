#include "app/help_topics.h"

#include "app/app_ids.h"

namespace glossa {
namespace {

constexpr HelpTopicRow kRows[] = {
    {HelpWindow::kMain, IDC_EDIT_BOX, {"how_to_use", "looking_up_a_word"}},
    {HelpWindow::kMain, IDC_EDIT_CHILD, {"how_to_use", "looking_up_a_word"}},
    {HelpWindow::kMain, IDC_LOOKUP, {"how_to_use", "looking_up_a_word"}},
    {HelpWindow::kMain, IDC_WORD_LIST, {"how_to_use", "the_word_list"}},
    {HelpWindow::kMain, IDC_MATCHES, {"how_to_use", "the_matches_list"}},
    {HelpWindow::kMain, IDC_ENGLISH, {"how_to_use", "switching_dictionaries"}},
    {HelpWindow::kMain, IDC_SPANISH, {"how_to_use", "switching_dictionaries"}},
    // The translation box: what its marks and transcriptions mean.
    {HelpWindow::kMain, IDC_ENTRY_VIEW, {"region_marks", ""}},
    {HelpWindow::kMain, kAnyControl, kContentsTopic},
    {HelpWindow::kFind, kAnyControl, {"find_window", ""}},
    {HelpWindow::kConjugation, kAnyControl, {"verb_tables", ""}},
    {HelpWindow::kPopup, kAnyControl, {"popup_lookup", "the_lookup_window"}},
    {HelpWindow::kOptions, IDC_OPT_HOTKEY_ON, {"popup_lookup", "the_hotkey"}},
    {HelpWindow::kOptions, IDC_OPT_HOTKEY, {"popup_lookup", "the_hotkey"}},
    {HelpWindow::kOptions, IDC_OPT_CLIPBOARD, {"popup_lookup", "copied_words"}},
    {HelpWindow::kOptions, IDC_OPT_DROP, {"popup_lookup", "dropping_text"}},
    {HelpWindow::kOptions, IDC_OPT_TRAY, {"popup_lookup", "the_notification_area"}},
    {HelpWindow::kOptions, kAnyControl, {"popup_lookup", ""}},
    {HelpWindow::kStudyList, kAnyControl, {"popup_lookup", "the_study_list"}},
};

}  // namespace

std::span<const HelpTopicRow> HelpTopicRows() { return kRows; }

HelpTopicRef HelpTopicFor(HelpWindow window, int control) {
  for (const HelpTopicRow& row : kRows) {
    if (row.window == window && row.control == control) return row.topic;
  }
  for (const HelpTopicRow& row : kRows) {
    if (row.window == window && row.control == kAnyControl) return row.topic;
  }
  return kContentsTopic;
}

std::string ChmTopicUrl(const std::string& chmPath, HelpTopicRef topic) {
  std::string url = chmPath + "::/" + topic.context + ".htm";
  if (topic.anchor[0] != '\0') url += std::string("#") + topic.anchor;
  return url;
}

}  // namespace glossa

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the menu bar comes from the catalogue handed to the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

// Every caption the menus compose on one screen, each with its English form.
std::vector<std::string> captions(MenuScreen screen, const TextCatalogue& texts) {
  std::vector<std::string> out;
  for (int n = 1; n <= level_count; ++n) out.push_back(level_caption(screen, n, texts));
  for (int i = 0; i < function_count; ++i) out.push_back(function_caption(i, texts));
  for (int i = 0; i < way_count; ++i) out.push_back(way_caption(i, texts));
  for (int i = 0; i <= 12; ++i) out.push_back(hint_delay_caption(screen, i, texts));
  for (int i = 0; i < 2; ++i) out.push_back(sound_caption(i, texts));
  for (const auto& entries :
       {help_entries(screen, texts), glossary_entries(texts), added_help_entries(texts)}) {
    for (const HelpEntry& entry : entries) out.push_back(entry.caption);
  }
  return out;
}

TEST(MenuTexts, EveryCaptionOfBothScreensComesFromTheCatalogue) {
  for (MenuScreen screen : {MenuScreen::board, MenuScreen::summary}) {
    const MarkingTexts marking;
    const std::vector<std::string> shown = captions(screen, marking);
    const std::vector<std::string> designed = captions(screen, english_texts());
    ASSERT_EQ(shown.size(), designed.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(only_blanks_digits_signs(unmarked(shown[i]))) << shown[i];
      EXPECT_EQ(without_marks(shown[i]), designed[i]);
      EXPECT_FALSE(designed[i].empty()) << i;
    }
    for (const std::string& asked : marking.asked) EXPECT_EQ(asked.rfind("Menus|", 0), 0u) << asked;
    for (const std::string& text : captions(screen, LetterHidingTexts()))
      EXPECT_TRUE(letters_all_hidden(text)) << text;
  }
}

TEST(MenuTexts, ATranslationMayPutTheSecondsFirst) {
  const OneTranslation reordered("%1 Seconds", "Sekunden: %1");
  EXPECT_EQ(hint_delay_caption(MenuScreen::summary, 5, reordered), "Sekunden: 30");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 11, reordered), "Sekunden: 60");
  // The board's own "30 seconds" is a text of its own.
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 5, reordered), "30 seconds");
}

}  // namespace
}  // namespace zenquo

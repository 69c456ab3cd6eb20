// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every help topic, title and whole text, and the window's captions come from the catalogue
// handed to the rules; formulas are kept whole in whatever language the text arrives in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "help/formula_wrap.h"
#include "help/help_topics.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

std::vector<int> every_topic_number() {
  std::vector<int> numbers;
  for (const auto* topics : {&help_topics(), &added_help_topics(), &keys_help_topics()}) {
    for (const HelpTopic& topic : *topics) numbers.push_back(topic.number);
  }
  return numbers;
}

TEST(HelpTexts, EveryTopicIsTwoWholeMessagesOfTheCatalogue) {
  ASSERT_EQ(every_topic_number().size(), 12u);
  for (int number : every_topic_number()) {
    const MarkingTexts marking;
    const HelpTopic marked = help_topic(number, marking);
    const HelpTopic english = help_topic(number, english_texts());
    // Title and text each come back as one marked message, byte for byte the English.
    EXPECT_EQ(marked.title, "\u00ab" + english.title + "\u00bb") << number;
    EXPECT_EQ(marked.text, "\u00ab" + english.text + "\u00bb") << number;
    ASSERT_EQ(marking.asked.size(), 2u) << number;
    for (const std::string& asked : marking.asked) EXPECT_EQ(asked.rfind("Help|", 0), 0u) << number;

    const std::string caption = help_window_caption(number, marking);
    EXPECT_TRUE(only_blanks_digits_signs(unmarked(caption))) << caption;
    EXPECT_EQ(without_marks(caption), help_window_caption(number, english_texts())) << number;
  }
  // The lists the menus walk are the same topics in the catalogue's words.
  const MarkingTexts marking;
  for (const auto& [marked, english] : {std::pair{help_topics(marking), help_topics()},
                                        std::pair{added_help_topics(marking), added_help_topics()},
                                        std::pair{keys_help_topics(marking), keys_help_topics()}}) {
    ASSERT_EQ(marked.size(), english.size());
    for (std::size_t i = 0; i < marked.size(); ++i) {
      EXPECT_EQ(marked[i].number, english[i].number);
      EXPECT_EQ(without_marks(marked[i].text), english[i].text) << english[i].number;
    }
  }
}

TEST(HelpTexts, TheWindowsOwnCaptionsAreTexts) {
  const MarkingTexts marking;
  EXPECT_EQ(help_window_caption(2, marking), "\u00abGlossary\u00bb");
  EXPECT_EQ(help_window_caption(17, marking), "\u00abScoring\u00bb");
  EXPECT_EQ(marking.text(help_ok), "\u00abOK\u00bb");
}

TEST(HelpTexts, ATranslatedTopicKeepsItsFormulasWhole) {
  const std::string source = help_topic(2, english_texts()).text;
  const OneTranslation german(source, "Bei z = a|x| + b multipliziert a den Betrag.");
  const HelpTopic topic = help_topic(2, german);
  EXPECT_EQ(topic.title, "Absolute Value");
  EXPECT_EQ(keep_formulas_whole(topic.text),
            "Bei z\u00A0=\u00A0a|x|\u00A0+\u00A0b multipliziert a den Betrag.");
}

}  // namespace
}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_topics.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/menus.h"

namespace zenquo {
namespace {

// One row per designed topic: its number, the title and window caption expected in English, and
// the opening sentence. An empty opening matches every text, because the prefix of length zero is
// always "".
struct TopicCase {
  int number;
  const char* title;
  const char* caption;
  const char* opening;  // the first sentence, where the game has always had a fixed one
};

class Topic : public ::testing::TestWithParam<TopicCase> {};

TEST_P(Topic, HasItsTitleCaptionAndOpening) {
  const TopicCase& c = GetParam();
  const HelpTopic topic = help_topic(c.number, english_texts());
  EXPECT_EQ(topic.number, c.number);
  EXPECT_EQ(topic.title, c.title);
  EXPECT_EQ(help_window_caption(c.number, english_texts()), c.caption);
  // Only the first opening.size() bytes are compared, so a row with an empty opening passes this
  // check and is judged by the length check below alone.
  EXPECT_EQ(topic.text.substr(0, std::string(c.opening).size()), c.opening);
  // Every topic explains something: more than its opening line.
  EXPECT_GT(topic.text.size(), std::string(c.opening).size() + 200) << c.number;
}

// The name generator labels each row with its topic number, so a failure reads as ".../17". The
// rows also record that topics 1 to 16 open under the "Glossary" caption, while 17 onward carry
// their own title as caption.
INSTANTIATE_TEST_SUITE_P(
    Menus, Topic,
    ::testing::Values(
        TopicCase{1, "Instructions For Beginners", "Glossary", "Welcome to Zenquo!"},
        TopicCase{2, "Absolute Value", "Glossary",
                  "Taking the absolute value of a number means removing the minus sign."},
        TopicCase{3, "drop remainder", "Glossary",
                  "Dropping the remainder after division means ignoring the remainder."},
        TopicCase{7, "Browsing", "Glossary", ""}, TopicCase{12, "What Is Algebra?", "Glossary", ""},
        TopicCase{16, "Instructions", "Glossary", ""},
        TopicCase{17, "Scoring", "Scoring",
                  "Each problem is worth a maximum of 100 points plus the time bonus."},
        TopicCase{18, "Why Play?", "Why Play?", "Playing this game will  help you learn algebra."},
        TopicCase{20, "Hints and Strategies", "Hints and Strategies",
                  "1.  Before advancing to a higher level, practice the function under the Level menu."},
        TopicCase{21, "Combat! Game Instructions", "Combat! Game Instructions", ""}),
    [](const auto& row) { return std::to_string(row.param.number); });

// Each number is followed by one blank, so count, order and gaps (4 to 6, 8 to 11, 19) are all
// checked by one string comparison.
TEST(HelpTopics, TheMenusReachTenTopicsInNumberOrder) {
  std::string numbers;
  for (const auto& topic : help_topics()) numbers += std::to_string(topic.number) + " ";
  EXPECT_EQ(numbers, "1 2 3 7 12 16 17 18 20 21 ");
}

TEST(HelpTopics, TipsAreSevenNumberedParagraphs) {
  const std::string text = help_topic(20, english_texts()).text;
  for (int tip = 1; tip <= 7; ++tip) {
    const std::string mark = std::to_string(tip) + ".  ";
    // A tip counts only where its mark, the number, a dot and two blanks, opens the text or
    // follows a newline; a "3.  " inside a sentence would not count.
    const bool starts_a_line = text.rfind(mark, 0) == 0 || text.find("\n" + mark) != std::string::npos;
    EXPECT_TRUE(starts_a_line) << "tip " << tip;
  }
  // There must be no eighth tip; the check only catches one that starts after a newline.
  EXPECT_EQ(text.find("\n8.  "), std::string::npos);
}

TEST(HelpTopics, BeginnersAreSentToTheScoreSummaryToAdvance) {
  const std::string text = help_topic(1, english_texts()).text;
  // rfind takes the last mention, so the check below concerns the final place the button is named.
  const auto at = text.rfind("\"Advance To Next Suggested Game\"");
  ASSERT_NE(at, std::string::npos);
  // It is the closing advice.
  EXPECT_EQ(text.find("\n\n", at), std::string::npos);
}

// Each fact is looked up as a plain substring, so wording around it may change but these phrases
// and numbers must stay.
TEST(HelpTopics, ScoringStatesTheBonusRules) {
  const std::string text = help_topic(17, english_texts()).text;
  for (const char* fact :
       {"1.6 times (20 minus", "0.45 times (60 minus", "costs 20 points", "1230", "1250"}) {
    EXPECT_NE(text.find(fact), std::string::npos) << fact;
  }
}

TEST(HelpTopics, CombatStatesKeysStealAndTarget) {
  const std::string text = help_topic(21, english_texts()).text;
  for (const char* fact : {"Q key", "P key", "7 seconds", "steal", "\"Skip Problem\"", "5 points"}) {
    EXPECT_NE(text.find(fact), std::string::npos) << fact;
  }
}

// A help text that sends the player to a menu names one the menu bar has ("the Level menu", "the
// Level and Ways To Play menus"), never one it lacks.
TEST(HelpTopics, NameOnlyMenusTheMenuBarHas) {
  // The menus' English source names, compared against the English help text; a translated
  // catalogue plays no part here.
  const std::set<std::string> menus = {menu_text::level_menu.source,   menu_text::ways_menu.source,
                                       menu_text::options_menu.source, menu_text::settings_menu.source,
                                       menu_text::help_menu.source,    menu_text::glossary_menu.source,
                                       menu_text::sound_menu.source,   menu_text::hint_delay_menu.source};
  // One or more capitalised names joined by "and", then "menu" or "menus".
  const std::regex named(
      R"(((?:[A-Z][\w!]*(?: [A-Z][\w!]*)*)(?: and (?:[A-Z][\w!]*(?: [A-Z][\w!]*)*))*) menus?\b)");
  int found = 0;
  for (const HelpTopic& topic : help_topics()) {
    for (std::sregex_iterator it(topic.text.begin(), topic.text.end(), named), end; it != end; ++it) {
      std::string names = (*it)[1].str();
      // A name that opens a sentence takes a capitalised "The" into the capture; "The Level menu"
      // gives "The Level", trimmed here to "Level".
      if (names.rfind("The ", 0) == 0) names.erase(0, 4);
      std::size_t from = 0;
      // Each piece before an " and " is checked, and from skips the five characters of " and ";
      // the piece after the last " and " is checked on the next line. "Level and Ways To Play"
      // gives "Level", then "Ways To Play".
      for (std::size_t and_at; (and_at = names.find(" and ", from)) != std::string::npos; from = and_at + 5)
        EXPECT_TRUE(menus.count(names.substr(from, and_at - from))) << topic.number << ": " << it->str();
      EXPECT_TRUE(menus.count(names.substr(from))) << topic.number << ": " << it->str();
      ++found;
    }
  }
  // Without this count a regex that matched nothing would let the test pass with no menu checked.
  EXPECT_GE(found, 8);  // the texts do send the player to menus
}

TEST(HelpTopics, SayRemainderWhereTheyMeanIt) {
  for (const HelpTopic& topic : help_topics()) {
    // These phrases are "remember" written where "remainder" was meant.
    for (const char* slip : {"remember after", "the remember", "remember is"})
      EXPECT_EQ(topic.text.find(slip), std::string::npos) << topic.number << ": " << slip;
  }
}

TEST(HelpTopics, UnknownNumberIsEmptyUnderTheDesignedCaption) {
  // 17 + 2 is 19, a gap between designed numbers; 0, 4, 22 and -1 have no topic either. Each comes
  // back with an empty title and text, but its caption falls back to "Glossary".
  for (int number : {0, 4, 17 + 2, 22, -1}) {
    const HelpTopic topic = help_topic(number, english_texts());
    EXPECT_EQ(topic.title, "") << number;
    EXPECT_EQ(topic.text, "") << number;
    EXPECT_EQ(help_window_caption(number, english_texts()), "Glossary") << number;
  }
}

}  // namespace
}  // namespace zenquo

namespace zenquo {
namespace {

// The picture's topic came after the designed ones: it has its own menu entry below them and
// leaves the designed list as it was.
TEST(HelpTopics, PicturesOfFunctionsIsAnAddedTopicWithItsKeys) {
  const HelpTopic topic = help_topic(23, english_texts());
  EXPECT_EQ(topic.title, "Pictures of functions");
  EXPECT_EQ(help_window_caption(23, english_texts()), "Pictures of functions");
  // The added list holds exactly topic 23, and the loop below shows the designed list does not.
  ASSERT_EQ(added_help_topics().size(), 1u);
  EXPECT_EQ(added_help_topics().front().number, 23);
  for (const auto& designed : help_topics()) EXPECT_NE(designed.number, 23);
  for (const char* needed :
       {"heat map", "contour", "surface", "left mouse button", "arrow keys", "Tab", "right mouse button",
        "V key", "Picture", "yellow", "Esc"})
    EXPECT_NE(topic.text.find(needed), std::string::npos) << needed;
}

}  // namespace
}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of the keys: every key the game answers to is on it, and it leaves the designed
// and the added topics as they were.
#include <gtest/gtest.h>

#include <string>

#include "app/menus.h"
#include "help/help_topics.h"

namespace zenquo {
namespace {

TEST(KeysHelp, ListsEveryKey) {
  const HelpTopic topic = help_topic(keyboard_help_topic, english_texts());
  EXPECT_EQ(topic.number, 24);
  EXPECT_EQ(topic.title, "Playing with the keyboard");
  EXPECT_EQ(help_window_caption(keyboard_help_topic, english_texts()), "Playing with the keyboard");
  for (const char* key : {"Enter or Space",
                          "1 to 5:",
                          "1 to 5 in Choose Formula",
                          "S:",
                          "V:",
                          "Q:",
                          "P:",
                          "F10",
                          "Alt+L",
                          "Alt+W",
                          "Alt+O",
                          "Alt+S",
                          "Alt+H",
                          "Alt+E",
                          "Ctrl++",
                          "Ctrl+-",
                          "Ctrl+0",
                          "F11",
                          "F1",
                          "Alt+P",
                          "Alt+A",
                          "Tab",
                          "arrow keys",
                          "Esc",
                          "screen reader"})
    EXPECT_NE(topic.text.find(key), std::string::npos) << key;
}

TEST(KeysHelp, StandsApartFromTheMenusTopics) {
  for (const auto* topics : {&help_topics(), &added_help_topics()})
    for (const HelpTopic& t : *topics) EXPECT_NE(t.number, keyboard_help_topic) << t.title;
  ASSERT_EQ(keys_help_topics().size(), 1u);
  EXPECT_EQ(keys_help_topics().front().number, keyboard_help_topic);
  EXPECT_EQ(help_topic(22, english_texts()).title, "");
}

}  // namespace
}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help topics the Help menus reach: number, title and text, and the caption of the window
// that shows them.
#include <string>
#include <vector>

namespace zenquo {

struct HelpTopic {
  int number = 0;
  std::string title;
  std::string text;  // paragraphs and lines separated by "\n"
};

// The topics in menu-number order: 1, 2, 3, 7, 12, 16, 17, 18, 20, 21.
const std::vector<HelpTopic>& help_topics();

// Topics added to the game after its design, each reached by its own menu entry.
const std::vector<HelpTopic>& added_help_topics();

// The topic of the keyboard's keys, number keyboard_help_topic: F1 opens it rather than a menu
// entry.
const std::vector<HelpTopic>& keys_help_topics();

// The topic with this number; a number no menu sets gives an empty topic with that number.
HelpTopic help_topic(int number);

// The glossary entries keep the window's designed caption; the longer topics carry their title.
std::string help_window_caption(int number);

inline constexpr const char* help_designed_caption = "Glossary";
inline constexpr const char* help_ok_caption = "OK";

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help topics the Help menus reach: number, title and text, and the caption of the window
// that shows them.
#include <string>
#include <vector>

#include "app/text_catalogue.h"

namespace zenquo {

struct HelpTopic {
  int number = 0;
  std::string title;
  std::string text;  // paragraphs and lines separated by "\n"
};

// Each list comes in English, held for the program's lifetime, and in the words of a catalogue.

// The topics in menu-number order: 1, 2, 3, 7, 12, 16, 17, 18, 20, 21.
const std::vector<HelpTopic>& help_topics();
std::vector<HelpTopic> help_topics(const TextCatalogue& texts);

// Topics added to the game after its design, each reached by its own menu entry.
const std::vector<HelpTopic>& added_help_topics();
std::vector<HelpTopic> added_help_topics(const TextCatalogue& texts);

// The topic of the keyboard's keys, number keyboard_help_topic: F1 opens it rather than a menu
// entry.
const std::vector<HelpTopic>& keys_help_topics();
std::vector<HelpTopic> keys_help_topics(const TextCatalogue& texts);

// The topic with this number; a number no menu sets gives an empty topic with that number.
HelpTopic help_topic(int number, const TextCatalogue& texts);

// The glossary entries keep the window's designed caption; the longer topics carry their title.
std::string help_window_caption(int number, const TextCatalogue& texts);

//: The caption of the help window for the glossary's topics.
inline constexpr Text help_designed = ZQ_TEXT("Help", "Glossary");
// The help window's own button.
inline constexpr Text help_ok = ZQ_TEXT("Help", "OK");
// English sources, for what shows them before a language is chosen.
inline constexpr const char* help_designed_caption = help_designed.source;
inline constexpr const char* help_ok_caption = help_ok.source;

}  // namespace zenquo

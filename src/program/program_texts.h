// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the splash, the goodbye screen and the About box say: each a text of the catalogue, and
// its English source for what shows it before a language is chosen.
#include <string>

#include "app/text_catalogue.h"

namespace zenquo {

namespace program_text {
inline constexpr Text quillory = ZQ_TEXT("Program", "Quillory Presents");
//: The game's name on the splash screen.
inline constexpr Text splash_title = ZQ_TEXT("Program", "Zenquo");
inline constexpr Text press_any_key = ZQ_TEXT("Program", "Press Any Key To Continue");
inline constexpr Text enjoy = ZQ_TEXT("Program", "Hope you enjoyed playing!");
inline constexpr Text exit = ZQ_TEXT("Program", "Exit");
//: %1 is the player's first name; before anyone has signed in it is empty ("Goodbye, !!!").
inline constexpr Text goodbye = ZQ_TEXT("Program", "Goodbye, %1!!!");
}  // namespace program_text

// The box of Help > About Zenquo.
namespace about_text {
inline constexpr Text title = ZQ_TEXT("About", "About Zenquo");
inline constexpr Text body = ZQ_TEXT("About", "Zenquo\nVersion %1\n\nA game of functions of two variables.");
}  // namespace about_text

inline constexpr const char* quillory_caption = program_text::quillory.source;
inline constexpr const char* splash_title_caption = program_text::splash_title.source;
inline constexpr const char* press_any_key_caption = program_text::press_any_key.source;
inline constexpr const char* enjoy_caption = program_text::enjoy.source;
inline constexpr const char* exit_caption = program_text::exit.source;

// Before anyone has signed in the first name is empty: "Goodbye, !!!".
inline std::string goodbye_text(const std::string& first_name, const TextCatalogue& texts) {
  return say(texts, program_text::goodbye, {first_name});
}

}  // namespace zenquo

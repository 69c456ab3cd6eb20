// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the splash and the goodbye screen say.
#include <string>

namespace zenquo {

inline constexpr const char* quillory_caption = "Quillory Presents";
inline constexpr const char* splash_title_caption = "Zenquo";
inline constexpr const char* press_any_key_caption = "Press Any Key To Continue";
inline constexpr const char* enjoy_caption = "Hope you enjoyed playing!";
inline constexpr const char* exit_caption = "Exit";

// Before anyone has signed in the first name is empty: "Goodbye, !!!".
inline std::string goodbye_text(const std::string& first_name) { return "Goodbye, " + first_name + "!!!"; }

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sign-in screen says, apart from its refusals (those come with the sign-in rules).
namespace zenquo {

inline constexpr const char* welcome_caption = "Welcome to Zenquo";
inline constexpr const char* please_sign_in_caption = "Please Sign In";
inline constexpr const char* first_time_caption =
    "First time players, please type your name.  When you're done, click OK.";
inline constexpr const char* otherwise_caption = "Otherwise, please select your name from the list.";
inline constexpr const char* ok_caption = "OK";
inline constexpr const char* sign_in_exit_caption = "Exit";

}  // namespace zenquo

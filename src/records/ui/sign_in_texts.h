// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sign-in screen says, apart from its refusals (those come with the sign-in rules); the
// English sources under the old names, for what compares with them.
#include "app/text_catalogue.h"

namespace zenquo {

namespace sign_in_words {
inline constexpr Text welcome = ZQ_TEXT("SignIn", "Welcome to Zenquo");
inline constexpr Text please_sign_in = ZQ_TEXT("SignIn", "Please Sign In");
//: The two blanks between the sentences are designed.
inline constexpr Text first_time =
    ZQ_TEXT("SignIn", "First time players, please type your name.  When you're done, click OK.");
inline constexpr Text otherwise = ZQ_TEXT("SignIn", "Otherwise, please select your name from the list.");
inline constexpr Text ok = ZQ_TEXT("SignIn", "OK");
inline constexpr Text exit = ZQ_TEXT("SignIn", "Exit");
}  // namespace sign_in_words

inline constexpr const char* welcome_caption = sign_in_words::welcome.source;
inline constexpr const char* please_sign_in_caption = sign_in_words::please_sign_in.source;
inline constexpr const char* first_time_caption = sign_in_words::first_time.source;
inline constexpr const char* otherwise_caption = sign_in_words::otherwise.source;
inline constexpr const char* ok_caption = sign_in_words::ok.source;
inline constexpr const char* sign_in_exit_caption = sign_in_words::exit.source;

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading UTF-8 one code point at a time, for the history file's texts and the names typed at
// sign-in alike.
#include <cstddef>
#include <string_view>

namespace zenquo {

// A byte that does not start a well-formed UTF-8 sequence stands for itself among the lone
// surrogates, which no well-formed sequence can give: every text still reads as one sequence of
// values, and two different texts never as the same.
inline constexpr char32_t stray_byte = 0xDC00;

// The code point at `i`, moving `i` past it; stray_byte plus the byte for a byte that starts no
// well-formed sequence.
char32_t next_code_point(std::string_view text, std::size_t& i);

inline bool is_stray(char32_t code) { return code >= stray_byte + 0x80 && code <= stray_byte + 0xFF; }

bool is_valid_utf8(std::string_view text);

}  // namespace zenquo

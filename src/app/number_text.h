// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways a number reaches the screen, and the one way a caption is read back as a number.
#include <string>
#include <string_view>

namespace zenquo {

// "-5", "0", "1240": a minus sign before a negative value and nothing else.
std::string plain_number(long value);

// " 1240", " 0", "-5": one blank before a value that is zero or positive.
std::string signed_number(long value);

// Reads a caption the way the board reads its squares: leading blanks are skipped and reading
// stops at the first character that cannot continue a number ("12abc" is 12, "?" is 0).
double caption_value(std::string_view caption);

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help texts are wrapped to the window's width; a formula broken over two lines ("z = a|x| +" and
// "b") reads as two wrong formulas. This keeps each formula in one piece.
#include <string>

namespace zenquo {

// The text with the blanks that hold a formula together made non-breaking (U+00A0): the blanks
// on either side of an operator (= + - − × ÷ < > ≤ ≥) and those inside parentheses. Other blanks,
// line ends and every other character stay as they are. Text in UTF-8.
std::string keep_formulas_whole(const std::string& text);

}  // namespace zenquo

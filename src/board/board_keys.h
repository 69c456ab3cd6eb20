// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board from the keyboard: which control each key stands for. A key goes to the very handler
// that a click on its control calls, so whatever a click may not do at that moment, the key may
// not do either.
#include <vector>

#include "board/board_state.h"

namespace zenquo {

// Enter and Space both press the start button; the window hands them over as these characters.
inline constexpr char32_t enter_key = U'\r';
inline constexpr char32_t space_key = U' ';

// The answer squares on show, left to right: digit k answers with the k-th of them. They stand in
// their designed places, which run left to right in the order of their numbers.
std::vector<int> answer_squares_in_reading_order(const BoardShows& shows);
// The formula check boxes on show, top to bottom: digit k ticks the k-th of them. They too stand
// where designed, the first at the top.
std::vector<int> formula_choices_in_reading_order(const BoardShows& shows);

}  // namespace zenquo

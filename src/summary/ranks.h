// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight-step rank ladders of the score summary. A Ten Problem Game and a Time Trial Game are
// measured on different ladders, since a Time Trial total depends on how many problems fit in.
#include <string>

#include "app/text_catalogue.h"

namespace zenquo {

inline constexpr int rank_count = 8;

// The highest index 0..7 whose threshold is not above `value`; everything below the second
// step (negative values included) is 0. Integer scores and real averages share the rule.
int rank_index(double value, bool time_trial);

// The lowest value that earns `index`, for index 1..7.
int rank_threshold(int index, bool time_trial);

// The ladder row, e.g. "  800   LEARNER", with its leading blanks.
std::string rank_row_caption(int index, bool time_trial, const TextCatalogue& texts);

// The name the promotion texts use, e.g. "player" for the row called LEARNER.
std::string rank_name(int index, const TextCatalogue& texts);
// The same name as the promotion sentences write it, in capitals: "PLAYER".
std::string rank_name_in_capitals(int index, const TextCatalogue& texts);

}  // namespace zenquo

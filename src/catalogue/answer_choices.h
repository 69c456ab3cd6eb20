// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five purple answer squares and the five formula choices of a problem.
#include <cstdint>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo {

// Five values rising evenly around `correct`, which lands at a random position: one apart when
// the z squares without "?" lie within 5 of each other, a fifth of their spread apart otherwise.
// Seeds the random source from the clock, then writes answer_values[1..5] and squares 24..28.
void make_answer_values(std::int16_t correct, ProblemFields& problem, SquareCaptions& squares,
                        RandomSource& random);

// The Maximum/Minimum spread: values two apart around `correct`, with `other` (the hidden
// column's other number) put among them as the tempting wrong answer. Seeds the random source
// from the clock, then writes answer_values[1..5] and squares 24..28.
void make_max_min_answer_values(std::int16_t other, std::int16_t correct, ProblemFields& problem,
                                SquareCaptions& squares, RandomSource& random);

// The Choose Formula choices: the right variant and up to four wrong ones of the level, ascending.
// Fewer than five when the level has fewer candidates. A choice is judged by its variant, never
// by its caption: two formulas may read alike in some language.
std::vector<std::int16_t> formula_choices(const GameSettings& settings, int variant_number,
                                          RandomSource& random);

// The caption of a Choose Formula choice of this variant, in the language of `texts`.
std::string correct_formula_caption(const GameSettings& settings, int variant_number,
                                    const TextCatalogue& texts);

}  // namespace zenquo

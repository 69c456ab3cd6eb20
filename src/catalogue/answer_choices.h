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

// The Choose Formula captions: the right variant and up to four wrong ones of the level,
// ascending by variant number. Fewer than five when the level has fewer candidates.
// Compose them with the same catalogue as correct_formula_caption, so that the right choice reads
// exactly as the right caption.
std::vector<std::string> formula_choices(const GameSettings& settings, int variant_number,
                                         RandomSource& random, const TextCatalogue& texts = english_texts());

// The caption that answers a Choose Formula problem of this variant.
std::string correct_formula_caption(const GameSettings& settings, int variant_number,
                                    const TextCatalogue& texts = english_texts());

}  // namespace zenquo

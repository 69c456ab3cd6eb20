// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds one problem: family and variant, parameters, the x, y and z rows, the formula text, the
// hidden column and its answer, and the hint texts.
#include <cstdint>
#include <string>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo {

// Which first-time tutorial text boxes go with the problem just generated; the board shows them.
struct TutorialsShown {
  bool welcome_box = false;  // initial_instructions_textbox(0)
  bool figure_box = false;   // initial_instructions_textbox(1)
};

// One problem for settings.game_code / way_to_play / combat_game. Writes the problem fields (a
// field the family does not draw keeps its previous value), the captions of squares 0..23 (in
// Calculate Value the hidden column is copied into column 1 under a "?"), and hint_text[1..4].
// Always plays Cue::new_problem. May clear settings.new_player or set
// settings.figure_tutorial_seen. The caller seeds the random source beforehand. The formula and
// hint texts are composed with `texts`.
TutorialsShown generate_problem(GameSettings& settings, ProblemFields& problem, SquareCaptions& squares,
                                RandomSource& random, SoundSink& sound, const TextCatalogue& texts);

// z of one column for a variant (1..33) and its parameters. The divisor of the quotient
// variants must not be 0: the generator turns a 0 divisor into 1 before it gets here.
std::int16_t z_value(int variant, int a, int b, int c, int x, int y);

// The formula as the player reads it under the table, with the parameters written in.
// Formulas with a word in them come from `texts`; the rest is notation, the same in every language.
std::string formula_text_for(int variant, int a, int b, int c, const TextCatalogue& texts);

}  // namespace zenquo

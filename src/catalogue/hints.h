// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the formula label says, stage by stage, while the player figures out a hidden formula,
// and the first-time tutorial texts.
#include <array>
#include <string>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo {

// Hint texts 1..4 (entry 0 stays empty) for the problem's variant, parameters and game code.
std::array<std::string, 5> compose_hints(const GameSettings& settings, const ProblemFields& problem,
                                         const TextCatalogue& texts);

// initial_instructions_textbox(0): the first problem a new player sees.
std::string welcome_tutorial_text(const TextCatalogue& texts);
// initial_instructions_textbox(1): the first Figure Formula and Calculate problem, nine lines.
std::string figure_tutorial_text(const TextCatalogue& texts);

}  // namespace zenquo

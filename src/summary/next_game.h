// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning path that "Advance to the next recommended game" walks: every game first with the
// formula given, then (from Algebra level 2 on) choosing it, then figuring it out; after that the
// next game, alternating between practising one more function and the level that adds it.
#include <cstdint>
#include <string>

#include "app/game_settings.h"
#include "app/text_catalogue.h"

namespace zenquo {

struct GameStep {
  std::int16_t game_code = first_practice_code;
  WayToPlay way_to_play = calculate_value;
  bool operator==(const GameStep&) const = default;
};

GameStep recommend_next_game(GameStep current);

// Level 21 figured out is the end of the path: there is nothing to advance to.
bool is_last_step(GameStep step);

// The confirmation message, with its two carriage returns (code 13) between the sentences.
std::string advance_message(GameStep current, GameStep next, const TextCatalogue& texts);

}  // namespace zenquo

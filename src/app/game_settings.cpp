// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_settings.h"

namespace zenquo {

// The two flags are derived from the type in this one place, so they cannot disagree:
// combat_game_type sets combat_game and clears time_trial_game, and ten_problem_game clears both.
void set_game_type(GameSettings& settings, GameType type) {
  settings.game_type = type;
  settings.time_trial_game = type == time_trial_game_type;
  settings.combat_game = type == combat_game_type;
}

// Tries the code against both ranges: 121 gives practice function 21 and passes, 222 gives Algebra
// level 21 and passes, while 201 gives 101 and 0 and fails both.
bool is_valid_game_code(int game_code) {
  const int practice_function = game_code - practice_code_base;
  const int algebra_level = game_code - algebra_code_base;
  return (practice_function >= 1 && practice_function <= function_count) ||
         (algebra_level >= 1 && algebra_level <= level_count);
}

double time_factor(TimeAllowance allowance) {
  switch (allowance) {
    case TimeAllowance::normal: return 1;
    case TimeAllowance::one_and_a_half: return 1.5;
    case TimeAllowance::twice: return 2;
    case TimeAllowance::three_times: return 3;
    case TimeAllowance::unlimited: return 0;
  }
  return 1;
}

int time_allowance_tenths(TimeAllowance allowance) {
  // The added half rounds to the nearest whole number of tenths, so 1.5 gives 15 and unlimited's 0
  // gives 0.
  return static_cast<int>(time_factor(allowance) * 10 + 0.5);
}

bool time_allowance_from_tenths(long tenths, TimeAllowance& out) {
  // Tries the five allowances in order; out is written only on a match.
  for (int i = 0; i < time_allowance_count; ++i) {
    const auto allowance = static_cast<TimeAllowance>(i);
    if (time_allowance_tenths(allowance) == tenths) {
      out = allowance;
      return true;
    }
  }
  return false;
}

int level_number(int game_code) {
  return game_code - (is_practice_code(game_code) ? practice_code_base : algebra_code_base);
}

std::string first_name_of(const std::string& player_name) {
  auto blank = player_name.find(' ');
  return blank == std::string::npos ? player_name : player_name.substr(0, blank);
}

}  // namespace zenquo

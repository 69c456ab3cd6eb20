// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of settings that lives for the whole run and that every screen reads.
#include <cstdint>
#include <string>
#include <vector>

namespace zenquo {

// The numbers are the ones the history file stores and the menus count from.
enum WayToPlay : std::int16_t { calculate_value = 0, choose_formula = 1, figure_formula = 2 };
inline constexpr int way_count = 3;
enum GameType : std::int16_t { ten_problem_game = 1, time_trial_game_type = 2, combat_game_type = 3 };

inline constexpr int hint_delay_none = 1000;

// How much time a player is given, for those who need more than the designed game allows:
// the designed timing, the designed times stretched by a factor, or no time limit at all. The
// numbers are the entries of Settings > Time, top to bottom.
enum class TimeAllowance : std::int16_t { normal = 0, one_and_a_half = 1, twice = 2, three_times = 3, unlimited = 4 };
inline constexpr int time_allowance_count = 5;
// The factor the designed times are stretched by; 0 for no time limit.
double time_factor(TimeAllowance allowance);
// Whether a game with this allowance is timed as designed: only such games are ranked.
inline bool designed_timing(TimeAllowance allowance) { return allowance == TimeAllowance::normal; }
// The allowance as the answer file keeps it: the factor in tenths (10, 15, 20, 30), 0 for no time
// limit; and back, nothing for a number that is none of these.
int time_allowance_tenths(TimeAllowance allowance);
bool time_allowance_from_tenths(long tenths, TimeAllowance& out);

// The game has 21 numbered functions. A game code is 100 + the function for the Individual
// Function Practice Game (101..121) and 201 + the level for the Algebra Game (202..222); the last
// level, 21, is the one with the extra parameter.
inline constexpr int function_count = 21;
inline constexpr int practice_code_base = 100;
inline constexpr int algebra_code_base = 201;
inline constexpr int level_21_code = algebra_code_base + function_count;
inline constexpr int level_count = level_21_code - algebra_code_base;
inline constexpr int practice_code(int function) { return practice_code_base + function; }
inline constexpr int algebra_code(int level) { return algebra_code_base + level; }
// Function 1 of the Practice Game: the first game of a new player, with the tutorials.
inline constexpr int first_practice_code = practice_code(1);

// The history file, in the folder the game is started in.
inline constexpr const char* history_file_name = "vexdata.txt";

struct GameSettings {
  std::int16_t game_code = first_practice_code;
  WayToPlay way_to_play = calculate_value;
  // The game type and its two flags always agree: set them through set_game_type only.
  GameType game_type = ten_problem_game;
  bool time_trial_game = false;
  bool combat_game = false;
  std::int16_t hint_delay = 30;
  // Kept per computer: a pupil who needs more time gets it on the computer set up for them.
  TimeAllowance time_allowance = TimeAllowance::normal;
  bool sound_on = true;
  std::int16_t help_topic = 0;
  std::string player_name;
  std::string first_name;
  std::string data_file_path = history_file_name;
  std::vector<std::string> known_players;  // known_player_count is its size
  bool new_player = true;
  bool figure_tutorial_seen = false;
  std::int16_t time_trial_seconds = 0;
  std::int16_t last_game_score = 0;
  bool last_game_saved = true;  // false when the last game's record could not be appended
  // "Practise my weak functions": ten problems of the player's weakest functions in the way to
  // play chosen, kept only as answers. The game code stays the designed game's, to come back to.
  bool practise_weak = false;
  std::vector<std::int16_t> practised_functions;  // those of the last practice, in the order met
  std::string game_title;
};

// Selects the Ten Problem, Time Trial or Combat game and sets the two flags that go with it.
void set_game_type(GameSettings& settings, GameType type);

// Game codes: 101..121 practice function n, 202..221 Algebra level 1..20, 222 level 21.
inline bool is_practice_code(int game_code) { return game_code < 200; }
inline bool is_algebra_code(int game_code) { return game_code > 200; }
bool is_valid_game_code(int game_code);

// Choose Formula needs five formulas to offer: Algebra level 2 and above.
inline bool offers_choose_formula(int game_code) { return game_code > algebra_code(1); }

// The level shown on the board and the summary: the function number or the Algebra level.
int level_number(int game_code);

// "Alex Doe" -> "Alex"; a name that begins with a blank has an empty first name.
std::string first_name_of(const std::string& player_name);

inline constexpr const char* product_name = "Zenquo";

}  // namespace zenquo

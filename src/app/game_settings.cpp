#include "app/game_settings.h"

namespace zenquo {

bool is_valid_game_code(int game_code) {
  const int practice_function = game_code - practice_code_base;
  const int algebra_level = game_code - algebra_code_base;
  return (practice_function >= 1 && practice_function <= function_count) ||
         (algebra_level >= 1 && algebra_level <= function_count);
}

int level_number(int game_code) {
  return game_code - (is_practice_code(game_code) ? practice_code_base : algebra_code_base);
}

std::string first_name_of(const std::string& player_name) {
  auto blank = player_name.find(' ');
  return blank == std::string::npos ? player_name : player_name.substr(0, blank);
}

}  // namespace zenquo

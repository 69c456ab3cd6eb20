#include "app/game_settings.h"

#include "app/number_text.h"

namespace zenquo {

bool is_valid_game_code(int game_code) {
  return (game_code >= 101 && game_code <= 121) || (game_code >= 202 && game_code <= 222);
}

int level_number(int game_code) { return is_practice_code(game_code) ? game_code - 100 : game_code - 201; }

std::string first_name_of(const std::string& player_name) {
  auto blank = player_name.find(' ');
  return blank == std::string::npos ? player_name : player_name.substr(0, blank);
}

std::string game_title(const GameSettings& settings) {
  const int code = settings.game_code;
  if (is_practice_code(code)) {
    const int family = code - 100;
    const std::string formula = family >= 1 && family <= 21 ? settings.family_formulas[family] : std::string();
    return "Practice Game" + std::string(15, ' ') + formula;
  }
  std::string title = "Algebra Game" + std::string(26, ' ');
  if (code == 202) return title + "Either of two functions";
  if (code == 222) return title + "Quorvant Level";
  return title + "Any 1 of " + signed_number(code - 200) + " functions";
}

std::string window_caption(const GameSettings& settings) {
  const int blanks = is_practice_code(settings.game_code) ? 14 : 23;
  return std::string(product_name) + std::string(blanks, ' ') + game_title(settings);
}

}  // namespace zenquo

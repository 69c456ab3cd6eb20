#include "summary/next_game.h"

#include "app/game_settings.h"
#include "app/number_text.h"

namespace zenquo {

namespace {

constexpr int last_code = 222;

std::string kind_text(int code) {
  return code >= 101 && code <= 199 ? "Individual Function Practice Game..." : "Algebra Game...";
}

// The game just played ends in three dots like the rest; the next game's Quorvant Level does not.
std::string game_text(int code, bool next) {
  if (is_practice_code(code)) return "Function " + plain_number(code - 100) + "...";
  if (code == last_code) return next ? "Quorvant Level" : "Quorvant Level...";
  return "Level " + plain_number(code - 201) + "...";
}

std::string way_text(int way) {
  switch (way) {
    case 0:
      return "Calculate Value";
    case 1:
      return "Choose Formula ";
    case 2:
      return "Figure Formula and Calculate ";
  }
  return {};
}

}  // namespace

GameStep recommend_next_game(GameStep current) {
  const int c = current.game_code;
  auto step = [](int code, int way) {
    return GameStep{static_cast<std::int16_t>(code), static_cast<std::int16_t>(way)};
  };
  switch (current.way_to_play) {
    case 0:
      // Level 1 offers only four formulas, too few for five choices, so it skips Choose Formula.
      return step(c, c >= 203 ? 1 : 2);
    case 1:
      return step(c, 2);
    default:
      if (c == 101) return step(102, 0);
      if (c <= 199) return step(c + 100, 0);  // function n leads to level n - 1, which adds it
      if (c <= 220) return step(c - 99, 0);   // level n leads to function n + 2
      return step(last_code, 0);
  }
}

bool is_last_step(GameStep step) { return step.game_code == last_code && step.way_to_play == 2; }

std::string advance_message(GameStep current, GameStep next) {
  return "You were playing the " + kind_text(current.game_code) + game_text(current.game_code, false) +
         way_text(current.way_to_play) + ". " + "\r\r" + " You will be advanced to the " + kind_text(next.game_code) +
         game_text(next.game_code, true) + way_text(next.way_to_play) + ". ";
}

}  // namespace zenquo

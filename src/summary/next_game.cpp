// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/next_game.h"

#include "app/game_settings.h"
#include "app/number_text.h"

namespace zenquo {

namespace {

std::string kind_text(int code, const TextCatalogue& texts) {
  return texts.text(is_practice_code(code) ? ZQ_TEXT("NextGame", "Individual Function Practice Game...")
                                           : ZQ_TEXT("NextGame", "Algebra Game..."));
}

// The game just played ends in three dots like the rest; the next game's Quorvant Level does not.
std::string game_text(int code, bool next, const TextCatalogue& texts) {
  //: %1 is the function's number, 1 to 21.
  if (is_practice_code(code))
    return say(texts, ZQ_TEXT("NextGame", "Function %1..."), {plain_number(level_number(code))});
  if (code == level_21_code)
    return texts.text(next ? ZQ_TEXT("NextGame", "Quorvant Level")
                           : ZQ_TEXT("NextGame", "Quorvant Level..."));
  //: %1 is the level's number, 1 to 20.
  return say(texts, ZQ_TEXT("NextGame", "Level %1..."), {plain_number(level_number(code))});
}

// The blank that ends the last two names is designed: the message then reads "Choose Formula . ".
std::string way_text(WayToPlay way, const TextCatalogue& texts) {
  switch (way) {
    case calculate_value: return texts.text(ZQ_TEXT("NextGame", "Calculate Value"));
    //: The blank at the end is designed: the message reads "Choose Formula . ".
    case choose_formula: return texts.text(ZQ_TEXT("NextGame", "Choose Formula "));
    //: The blank at the end is designed, as in "Choose Formula ".
    case figure_formula: return texts.text(ZQ_TEXT("NextGame", "Figure Formula and Calculate "));
  }
  return {};
}

GameStep step(int code, WayToPlay way) { return GameStep{static_cast<std::int16_t>(code), way}; }

}  // namespace

GameStep recommend_next_game(GameStep current) {
  const int c = current.game_code;
  switch (current.way_to_play) {
    case calculate_value:
      // Level 1 offers only four formulas, too few for five choices, so it skips Choose Formula.
      return step(c, offers_choose_formula(c) ? choose_formula : figure_formula);
    case choose_formula: return step(c, figure_formula);
    case figure_formula: break;
  }
  const int n = level_number(c);
  if (c == first_practice_code) return step(practice_code(2), calculate_value);
  if (is_practice_code(c)) return step(algebra_code(n - 1), calculate_value);  // level n - 1 adds function n
  if (n + 2 <= function_count)
    return step(practice_code(n + 2), calculate_value);  // level n leads to function n + 2
  return step(level_21_code, calculate_value);
}

bool is_last_step(GameStep step) {
  return step.game_code == level_21_code && step.way_to_play == figure_formula;
}

std::string advance_message(GameStep current, GameStep next, const TextCatalogue& texts) {
  //: The game played, then the game to come, each as its kind (%1, %4), its game (%2, %5) and its
  //: way to play (%3, %6). The two line breaks and the blanks around them are designed.
  return say(texts,
             ZQ_TEXT("NextGame", "You were playing the %1%2%3. \r\r You will be advanced to the %4%5%6. "),
             {kind_text(current.game_code, texts), game_text(current.game_code, false, texts),
              way_text(current.way_to_play, texts), kind_text(next.game_code, texts),
              game_text(next.game_code, true, texts), way_text(next.way_to_play, texts)});
}

}  // namespace zenquo

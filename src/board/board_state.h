// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the board remembers between its events. Each field notes when it goes back to its
// starting value: at every load of the board, at every problem start, or never. Times are readings
// of the monotonic game clock in seconds; only their differences mean anything.
#include <array>
#include <cstdint>
#include <string>

#include "app/menus.h"
#include "board/board_view.h"
#include "catalogue/problem.h"

namespace zenquo {

// What a click on the start button does. Its caption only shows this, in the player's language.
enum class StartAction { start, next_problem, show_scores, play_again };

// What the status bar's problem slot counts, and how the screen reader names a new problem.
enum class ProblemCount { of_ten, combat, time_left };

struct BoardState {
  // Game progress.
  bool reloading = false;             // load: false
  bool clock_running = false;         // load and problem start: false
  std::int16_t problem_number = 0;    // load: 0
  double problem_start_time = 0;      // problem start
  std::int16_t problem_points = 100;  // problem start: 100
  bool problem_solved = false;        // cleared when the layout is complete
  bool bonus_running = true;          // problem start: true
  std::int16_t time_bonus = 0;        // recomputed by Timer1
  std::int16_t total_score = 0;       // load: 0
  std::int16_t elapsed_seconds = 0;   // load: 0
  std::int16_t flash_ticks = 0;       // problem start: 0
  std::int16_t game_over_ticks = 0;   // load: 0
  // Never reset, and only its remainder modulo 8 matters, so it is kept as that remainder: a
  // plain count would run out of 16 bits after an hour of a blinking button.
  std::int16_t blink_ticks = 0;
  StartAction start_action = StartAction::start;      // load: start
  ProblemCount problem_count = ProblemCount::of_ten;  // load: from the kind of game
  // The points the score label shows, which a problem that ends adds to the total; load: 0.
  long shown_score = 0;

  // The two-player game.
  std::int16_t p_player_score = 0;  // load: 0
  std::int16_t q_player_score = 0;  // load: 0
  bool p_buzzed = false;            // problem start: false
  bool q_buzzed = false;            // problem start: false
  std::int16_t buzz_count = 0;      // problem start: 0
  double buzz_time = 0;             // at each buzz-in
  std::int16_t answer_limit = 7;    // load: 7
  std::int16_t answer_elapsed = 0;  // Timer2
  bool steal_open = false;          // problem start: false
  std::int16_t steal_limit = 150;   // load: 150
  std::int16_t steal_elapsed = 0;   // Timer2
  double steal_start_time = 0;      // when a steal window opens

  // The open problem. Its x, y and z rows and the answer squares live only in the captions of
  // view.puzzle_square, never in a second copy.
  ProblemFields problem;
  // The caption of a wrong Choose Formula answer, for the picture; problem start: empty.
  std::string wrong_formula_text;
  // The variant each formula choice line shows, and the wrongly chosen one, so that their captions
  // can be worded again in another language; 0 for none.
  std::array<std::int16_t, 5> choice_variants{};
  std::int16_t wrong_variant = 0;

  BoardView view;
  MenuState menus;
};

}  // namespace zenquo

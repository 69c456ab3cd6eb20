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
#include "board/board_texts.h"
#include "board/board_view.h"
#include "board/problem_timing.h"
#include "catalogue/problem.h"

namespace zenquo {

// What a click on the start button does. Its caption only shows this, in the player's language.
enum class StartAction { start, next_problem, show_scores, play_again };

// What the status bar's problem slot counts, and how the screen reader names a new problem.
enum class ProblemCount { of_ten, combat, time_left };

// What the line under the table holds: nothing yet, the given formula, or the hint of the
// problem's hint_stage.
enum class FormulaLine { nothing, formula, hint };

// What the board shows and what takes an answer. The rules decide on these and draw the view from
// them; they never read the view back. Every field starts as the designed board shows it, and a
// load puts it back there.
struct BoardShows {
  // The x, y and z rows and the answer squares as the generator wrote them; the squares of the
  // table show these numbers.
  SquareCaptions table{};
  std::array<bool, last_answer_square + 1> square{};  // each square of the table and answer row
  // The answer squares crossed out as wrong, by position 1..5, and the one framed as the right
  // answer after a reveal (0: none).
  std::array<bool, answer_square_count + 1> crossed_out{};
  std::int16_t framed_square = 0;
  bool squares_take_answers = false;                  // the answer squares answer a click
  // The instruction line above the table: on show, and which of the board's texts it says.
  bool instruction_shown = true;
  const Text* instruction = &board_words::click_start;
  bool start_button = true;                           // with its caption and panel
  bool start_pressed = false;                         // darkened under the mouse button
  bool skip_button = false;
  bool picture_button = false;
  FormulaLine formula_line = FormulaLine::nothing;
  bool formula_line_shown = false;
  // The formula each choice line offers, as a variant number (0: none yet); its caption is composed
  // from it in the board's language.
  std::array<std::int16_t, 5> choice_variant{};
  std::array<bool, 5> choice_box{};                                       // each check box on show
  std::array<bool, 5> choice_takes_answer{true, true, true, true, true};  // each check box enabled
  std::array<bool, 5> choice_ruled_out{};                                 // greyed as a wrong choice
  // The variant chosen by a wrong Choose Formula answer, for the picture; 0 for none.
  std::int16_t wrong_variant = 0;
  bool right_picture = false;
  bool wrong_picture = false;
  bool game_over_panel = false;  // the chalk board in front
  bool game_over = false;        // the well-done line and "Game Over ", until the next load
  std::int16_t steps_shown = 0;  // the worked solution's lines on show, from the first
  bool welcome_tutorial_written = false;
  bool figure_tutorial_written = false;
  // The Combat players: name and score on show, the buzz instruction on show (the player may still
  // buzz in), and shut out (greyed: may not buzz in).
  bool q_panel = false, p_panel = false;
  bool q_may_buzz = false, p_may_buzz = false;
  bool q_shut_out = false, p_shut_out = false;
};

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
  // The time given for this game (Settings > Time), fixed at load: it sets the two limits above,
  // the hint delays and the time bonus's window.
  ProblemTiming timing;
  std::int16_t steal_elapsed = 0;   // Timer2
  double steal_start_time = 0;      // when a steal window opens

  // The open problem; its x, y and z rows and the answer squares are shows.table.
  ProblemFields problem;
  BoardShows shows;

  // Drawn from the fields above; the window mirrors it.
  BoardView view;
  MenuState menus;
};

}  // namespace zenquo

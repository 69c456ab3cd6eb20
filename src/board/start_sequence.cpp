// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start button: from one problem to the next, the score summary, or a new Combat game.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_texts.h"
#include "catalogue/answer_choices.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"

namespace zenquo {

namespace words = board_words;

namespace {

// Every square and frame goes, the frames back to the plain picture. The z row from column 2 on
// and the answer squares take the face of answer square 2 again; the first z square, which shows
// the "?" of Calculate Value, keeps its own.
void hide_table(BoardView& v) {
  for (int i = 0; i < puzzle_square_count; ++i) {
    v.puzzle_square[i].visible = false;
    v.puzzle_square_background[i].visible = false;
    v.puzzle_square_background[i].picture = Picture::plain_backing;
    if (i >= z_square(2)) v.puzzle_square[i].font_family = v.puzzle_square[answer_square(2)].font_family;
  }
  for (Control& backdrop : v.xy_back_shape) {
    backdrop.visible = false;
    backdrop.back = blue;
  }
  for (Control* c : {&v.X_label, &v.Y_label, &v.Q_label, &v.Q_background_image, &v.equal_sign_label}) {
    c->visible = false;
  }
  for (int column = 1; column <= column_count; ++column) v.puzzle_square[z_square(column)].fore = red;
  for (int k = 1; k <= answer_square_count; ++k) v.Big_red_X[k].visible = false;
}

}  // namespace

void BoardGame::press_start_button(bool pressed) {
  s_.shows.start_pressed = pressed;
  s_.view.start_dark.visible = pressed;
}

void BoardGame::hide_problem_table() {
  s_.shows.square.fill(false);
  s_.shows.crossed_out.fill(false);
  hide_table(s_.view);
  show_instruction(false);
  show_formula_line(false);
  set_formula_line(FormulaLine::nothing);
}

void BoardGame::click_start() {
  BoardView& v = s_.view;
  // A hidden button takes no clicks; while a problem is open the button is hidden. After some
  // answers the button shows at once while the problem's clock still runs until the next tick
  // counts the points and decides whether the game is over: a click in between would start
  // another problem past the last one, and the game would never end.
  if (!s_.shows.start_button || s_.clock_running) return;

  // What the last answer left in front of the board, and the welcome text of the load.
  show_right_picture(false);
  show_wrong_picture(false);
  v.initial_instructions_textbox[2].visible = false;
  s_.flash_ticks = 0;
  const StartAction action = s_.start_action;
  if (action == StartAction::play_again) start_new_combat_game();
  clear_last_problem();
  if (action == StartAction::show_scores) {
    leave_for_score_summary();
    return;
  }
  lay_out_problem();
  open_problem();
  if (settings_.combat_game) show_player_panel();
}

// The board is rebuilt exactly as a fresh load builds it, and the click carries on there with the
// first problem.
void BoardGame::start_new_combat_game() {
  s_.reloading = true;
  load();
  outcomes_.push_back(BoardOutcome::board_reloaded);
}

void BoardGame::leave_for_score_summary() {
  if (settings_.time_trial_game)
    show_text(s_.view.Problem_number_label, words::time_left, {signed_number(0)});
  s_.reloading = true;
  outcomes_.push_back(BoardOutcome::open_score_summary);
}

void BoardGame::clear_last_problem() {
  BoardView& v = s_.view;
  s_.clock_running = false;
  show_picture_button(false);
  s_.shows.wrong_variant = 0;
  for (int i = 0; i < 5; ++i) {
    let_choice_take_answer(i, false);
    show_choice_box(i, false);
    v.function_choice_command[i].checked = false;
    v.function_choice_label[i].visible = false;
  }
  hide_solution();
  v.combat_answer_explanation.visible = false;
  hide_player_panel();
  reset_buzz_ins();
  show_skip_button(false);
  press_start_button(false);
  cue(Cue::click);
  hide_problem_table();
  count_problem();
  if (!settings_.combat_game) show_text(v.time_bonus, words::time_bonus, {plain_number(25)});
  start_problem_clock();
}

void BoardGame::hide_player_panel() {
  for (Side side : {Side::q, Side::p}) {
    show_player(side, false);
    show_buzz_instructions(side, false);
    border_shape(side).visible = false;
    set_player_back(side, black);
  }
  unframe_answer_square();
  put_player_labels_in_their_frames();
}

void BoardGame::reset_buzz_ins() {
  s_.p_buzzed = false;
  s_.q_buzzed = false;
  s_.buzz_count = 0;
  s_.steal_open = false;
}

// No square can be clicked until the problem clock (or a Combat buzz-in) allows it. A Time Trial
// shows its countdown where the problem number would stand.
void BoardGame::count_problem() {
  BoardView& v = s_.view;
  ++s_.problem_number;
  s_.shows.squares_take_answers = false;
  for (Control& square : v.puzzle_square) square.pointer = Pointer::no_drop;
  if (settings_.time_trial_game) {
    if (s_.problem_number == 1) clear_text(v.Problem_number_label);
  } else {
    show_text(v.Problem_number_label, settings_.combat_game ? words::problem_number : words::problem_of_ten,
              {signed_number(s_.problem_number)});
  }
  v.Problem_number_label.visible = true;
  show_start_button(false);
}

// The hourglass stays until the problem clock's first tick; only the Combat game listens for keys.
void BoardGame::start_problem_clock() {
  BoardView& v = s_.view;
  v.instruction_label.transparent = true;
  v.key_preview = settings_.combat_game;
  v.board_pointer = Pointer::hourglass;
  s_.problem_start_time = now();
  s_.problem_points = 100;
  s_.bonus_running = true;
  random_.seed_from_clock();
}

// The time spent laying out does not count.
void BoardGame::open_problem() {
  BoardView& v = s_.view;
  s_.problem_start_time = now();
  hide_game_over_panel();
  if (settings_.way_to_play == choose_formula) {
    instruct(words::answer_from_checkboxes);
    s_.problem.correct_formula_text =
        correct_formula_caption(problem_settings(), s_.problem.variant_number, texts_);
  } else {
    instruct(words::answer_from_squares);
  }
  v.X_label.visible = true;
  v.Y_label.visible = true;
  v.z_label.visible = true;
  s_.problem_solved = false;
}

void BoardGame::show_player_panel() {
  for (Side side : {Side::q, Side::p}) {
    show_player(side, true);
    show_buzz_instructions(side, true);
  }
  show_skip_button(true);
}

void BoardGame::lay_out_problem() {
  SquareCaptions& squares = s_.shows.table;
  if (practising()) draw_practice_function();
  GameSettings& made_for = practising() ? problem_settings_ : settings_;
  show_tutorials(generate_problem(made_for, s_.problem, squares, random_, sound_, texts_));
  switch (settings_.way_to_play) {
    case calculate_value: lay_out_calculate_value(); break;
    case choose_formula: lay_out_formula_choices(); break;
    case figure_formula: lay_out_figure_formula(); break;
  }
  s_.clock_running = true;
  if (settings_.way_to_play != choose_formula) fill_answer_squares(squares);
  draw_table();
}

void BoardGame::show_tutorials(const TutorialsShown& tutorials) {
  BoardView& v = s_.view;
  if (tutorials.welcome_box) {
    s_.shows.welcome_tutorial_written = true;
    v.initial_instructions_textbox[0].visible = true;
  }
  if (tutorials.figure_box) {
    s_.shows.figure_tutorial_written = true;
    v.initial_instructions_textbox[1].visible = true;
  }
  draw_tutorials();
}

void BoardGame::show_square(int i) {
  s_.shows.square[static_cast<std::size_t>(i)] = true;
  s_.view.puzzle_square[i].visible = true;
  s_.view.puzzle_square_background[i].visible = true;
}

void BoardGame::show_column_backdrops() {
  s_.view.backdrops_behind = true;
  for (Control& backdrop : s_.view.xy_back_shape) backdrop.visible = true;
}

// Only the hidden column, its "?" in black, the answer squares and the formula.
void BoardGame::lay_out_calculate_value() {
  BoardView& v = s_.view;
  for (int i : {x_square(1), y_square(1), z_square(1)}) show_square(i);
  v.puzzle_square[z_square(1)].fore = black;
  for (int k = first_answer_square; k <= last_answer_square; ++k) show_square(k);
  set_formula_line(FormulaLine::formula);
  show_formula_line(true);
}

// The whole table and five formulas; in the Combat game the boxes wait for a buzz-in.
void BoardGame::lay_out_formula_choices() {
  BoardView& v = s_.view;
  for (int i = 0; i < first_answer_square; ++i) show_square(i);
  show_column_backdrops();
  for (int i = 0; i < 5; ++i) {
    show_choice_box(i, true);
    v.function_choice_command[i].checked = false;
    let_choice_take_answer(i, !settings_.combat_game);
    v.function_choice_label[i].visible = true;
    rule_out_choice(i, false);
  }
  // A level with fewer candidates leaves the last lines with their earlier formulas.
  GameSettings offered = problem_settings();
  if (practising()) offered.game_code = static_cast<std::int16_t>(algebra_code(level_count - 1));
  const std::vector<std::int16_t> variants = formula_choices(offered, s_.problem.variant_number, random_);
  for (std::size_t i = 0; i < variants.size() && i < 5; ++i) offer_variant(static_cast<int>(i), variants[i]);
}

// Every square; the hidden column stands out on yellow frames, its "?" in black.
void BoardGame::lay_out_figure_formula() {
  BoardView& v = s_.view;
  for (int i = 0; i < puzzle_square_count; ++i) show_square(i);
  show_column_backdrops();
  const int column = s_.problem.missing_column;
  if (column >= 1 && column <= column_count) {
    v.puzzle_square[z_square(column)].fore = black;
    for (int i : {x_square(column), y_square(column), z_square(column)}) {
      v.puzzle_square_background[i].picture = Picture::yellow_backing;
    }
  }
}

// The evenly spaced spread, replaced for the Maximum and Minimum families by the spread that puts
// the hidden column's other number among the choices; level 21 keeps the even spread.
void BoardGame::fill_answer_squares(SquareCaptions& squares) {
  ProblemFields& p = s_.problem;
  make_answer_values(p.correct_answer, p, squares, random_);
  const int family = p.function_code - practice_code_base;
  if (family == 2) p.other_value = static_cast<std::int16_t>(std::abs(p.other_value));
  if ((family == 1 || family == 2) && problem_settings().game_code != level_21_code) {
    make_max_min_answer_values(p.other_value, p.correct_answer, p, squares, random_);
  }
}

// ---- pressed looks ----

void BoardGame::press_start() {
  if (s_.shows.start_button) press_start_button(true);
}

void BoardGame::move_over_start(int x, int y) {
  const Control& image = s_.view.start_image;
  if (x < 0 || y < 0 || x > image.width || y > image.height) press_start_button(false);
}

void BoardGame::press_square(int i) {
  if (i < 0 || i > last_answer_square) return;
  if (!s_.shows.square[static_cast<std::size_t>(i)] || !takes_answer(i)) return;
  const Control& square = s_.view.puzzle_square[i];
  Control& frame = s_.view.puzzle_square_yellow;
  frame.top = square.top;
  frame.left = s_.view.puzzle_square_background[i].left + 1;
  frame.visible = true;
}

void BoardGame::move_over_square(int i, int x, int y) {
  if (i < 0 || i > last_answer_square) return;
  const Control& square = s_.view.puzzle_square[i];
  if (x < 0 || y < 0 || x > square.width || y > square.height) s_.view.puzzle_square_yellow.visible = false;
}

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer: a click on an answer square or on a formula check box.
#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_texts.h"

namespace zenquo {

namespace words = board_words;

void BoardGame::click_square(int i) {
  if (i < 0 || i > last_answer_square || !s_.view.puzzle_square[i].visible) return;
  BoardView& v = s_.view;
  // The pointer is the square's clickable state: a square that takes no answer only beeps.
  if (v.puzzle_square[i].pointer != Pointer::hand) {
    beep();
    return;
  }
  v.puzzle_square_yellow.visible = false;
  cue(Cue::click);
  hide_first_time_tutorials();
  // Only answer squares are ever switched to the hand pointer.
  if (i < first_answer_square) return;

  if (square_holds_answer(i)) {
    right_square(i);
  } else {
    wrong_square(i);
  }
}

void BoardGame::hide_first_time_tutorials() {
  s_.view.initial_instructions_textbox[0].visible = false;
  s_.view.initial_instructions_textbox[1].visible = false;
}

// In the Combat game the turn ends first, which may open the other player's steal window; the
// board then waits for that. A one-player game shows the right answer at once.
void BoardGame::wrong_square(int i) {
  BoardView& v = s_.view;
  if (settings_.combat_game) end_turn(TurnEnd::wrong_square, i);
  charge_wrong_answer();
  s_.problem_solved = true;
  set_answer_squares_clickable(false);
  cue(Cue::wrong_answer);
  v.incorrect_image.visible = true;
  cross_out_square(i);
  if (settings_.combat_game) return;
  v.X_label.visible = false;
  v.Y_label.visible = false;
  if (settings_.way_to_play != calculate_value) v.formula_label.visible = false;
  frame_right_square_beside(i);
}

void BoardGame::cross_out_square(int i) {
  Control& cross = s_.view.Big_red_X[answer_position(i)];
  cross.left = s_.view.puzzle_square[i].left;
  cross.top = s_.view.puzzle_square[i].top - 4;
  cross.visible = true;
}

// The chosen square keeps its cross, the right one is framed, the rest go.
void BoardGame::frame_right_square_beside(int chosen) {
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    if (square_holds_answer(k)) {
      frame_answer_square(k);
      beep();
      instruct(words::click_next_problem);
      show_next_problem_button();
    } else if (k != chosen) {
      hide_answer_square(k);
    }
  }
}

void BoardGame::charge_wrong_answer() {
  s_.problem_points = -20;
  if (!one_player()) return;
  show_text(s_.view.time_bonus, words::time_bonus, {plain_number(0)});
  show_score(s_.problem_points);
}

// A right answer stops the bonus, which makes the next Timer1 tick end the problem.
void BoardGame::right_square(int i) {
  BoardView& v = s_.view;
  v.X_label.visible = false;
  v.Y_label.visible = false;
  v.formula_label.visible = false;
  set_answer_squares_clickable(false);
  if (one_player()) v.total_game_score_label.visible = true;
  if (const auto side = answering_side()) win_point(*side);
  s_.bonus_running = false;
  s_.problem_solved = true;
  v.correct_image.visible = true;
  instruct(words::click_next_problem);
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    if (k != i) hide_answer_square(k);
  }
  cue(Cue::right_answer);
}

void BoardGame::click_formula_choice(int i) {
  if (i < 0 || i > 4) return;
  BoardView& v = s_.view;
  Control& box = v.function_choice_command[i];
  // A hidden or disabled check box takes no clicks; an enabled one ticks itself.
  if (!box.visible || !box.enabled) return;
  box.checked = !box.checked;
  // Between problems a tick means nothing.
  if (!s_.clock_running || v.start_image.visible) return;
  cue(Cue::click);
  if (v.function_choice_label[i].caption == s_.problem.correct_formula_text) {
    right_formula_choice();
  } else {
    wrong_formula_choice(i);
  }
}

void BoardGame::right_formula_choice() {
  BoardView& v = s_.view;
  v.X_label.visible = false;
  v.Y_label.visible = false;
  show_formula_line_answer();
  hide_first_time_tutorials();
  if (one_player()) v.total_game_score_label.visible = true;
  if (const auto side = answering_side()) win_point(*side);
  hide_formula_lines_1_to_4();
  s_.bonus_running = false;
  s_.problem_solved = true;
  v.correct_image.visible = true;
  instruct(words::click_next_problem);
  v.q_combat_instructions_label.visible = false;
  v.p_combat_instructions_label.visible = false;
  v.skip_problem_command.visible = false;
  cue(Cue::right_answer);
}

// In the Combat game the wrong line is greyed where it stands and the turn ends; a one-player
// game greys it on line 0, where the right formula will replace it, and hides the rest.
void BoardGame::wrong_formula_choice(int i) {
  BoardView& v = s_.view;
  // The picture of the problem shows the chosen formula beside the right one.
  s_.wrong_formula_text = v.function_choice_label[i].caption;
  s_.wrong_variant = s_.choice_variants[i];
  if (settings_.combat_game) {
    v.function_choice_command[i].enabled = false;
    v.function_choice_label[i].fore = grey_out;
  } else {
    v.function_choice_label[0].caption = v.function_choice_label[i].caption;
    s_.choice_variants[0] = s_.choice_variants[i];
    v.function_choice_command[0].enabled = false;
    v.function_choice_label[0].fore = grey_out;
  }
  if (settings_.combat_game) end_turn(TurnEnd::wrong_formula, -1);
  charge_wrong_answer();
  s_.problem_solved = true;
  cue(Cue::wrong_answer);
  v.incorrect_image.visible = true;
  if (settings_.combat_game) return;
  hide_formula_lines_1_to_4();
  v.X_label.visible = false;
  v.Y_label.visible = false;
  instruct(words::click_next_problem);
  show_next_problem_button();
}

}  // namespace zenquo

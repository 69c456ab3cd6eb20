// Judging an answer: a click on an answer square or on a formula check box.
#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_texts.h"

namespace zenquo {

namespace texts = board_texts;

void BoardGame::click_square(int i) {
  if (i < 0 || i > 28 || !s_.view.puzzle_square[i].visible) return;
  BoardView& v = s_.view;
  // 1. The pointer is the square's clickable state.
  if (v.puzzle_square[i].pointer != Pointer::hand) {
    beep();
    return;
  }
  // 2.
  v.puzzle_square_yellow.visible = false;
  cue(Cue::click);
  v.initial_instructions_textbox[0].visible = false;
  v.initial_instructions_textbox[1].visible = false;
  // Only answer squares are ever switched to the hand pointer.
  if (i < first_answer_square) return;

  if (square_holds_answer(i)) {
    right_square(i);
  } else {
    wrong_square(i);
  }
}

void BoardGame::wrong_square(int i) {
  BoardView& v = s_.view;
  // 1.
  if (settings_.combat_game) end_turn(TurnEnd::wrong_square, i);
  // 2.
  charge_wrong_answer();
  // 3.
  s_.problem_solved = true;
  set_answer_squares_clickable(false);
  // 4.
  cue(Cue::wrong_answer);
  v.incorrect_image.visible = true;
  // 5.
  Control& cross = v.Big_red_X[i - 23];
  cross.left = v.puzzle_square[i].left;
  cross.top = v.puzzle_square[i].top - 4;
  cross.visible = true;
  // 6.
  if (settings_.combat_game) return;
  // 7.
  v.X_label.visible = false;
  v.Y_label.visible = false;
  if (settings_.way_to_play != calculate_value) v.formula_label.visible = false;
  // 8. The chosen square keeps its cross, the right one is framed, the rest go.
  for (int k = first_answer_square; k <= 28; ++k) {
    if (square_holds_answer(k)) {
      frame_answer_square(k);
      beep();
      v.instruction_label.caption = texts::click_next_problem;
      show_next_problem_button();
    } else if (k != i) {
      hide_answer_square(k);
    }
  }
}

void BoardGame::charge_wrong_answer() {
  s_.problem_points = -20;
  if (!one_player()) return;
  s_.view.time_bonus.caption = texts::time_bonus_zero;
  s_.view.score_label.caption = texts::score_prefix + signed_number(s_.problem_points);
}

void BoardGame::right_square(int i) {
  BoardView& v = s_.view;
  // 1.
  v.X_label.visible = false;
  v.Y_label.visible = false;
  v.formula_label.visible = false;
  set_answer_squares_clickable(false);
  // 2, 3.
  if (one_player()) v.total_game_score_label.visible = true;
  if (const auto side = answering_side()) win_point(*side);
  // 4.
  s_.bonus_running = false;
  s_.problem_solved = true;
  v.correct_image.visible = true;
  // 5.
  v.instruction_label.caption = texts::click_next_problem;
  // 6.
  for (int k = first_answer_square; k <= 28; ++k) {
    if (k != i) hide_answer_square(k);
  }
  // 7.
  cue(Cue::right_answer);
}

void BoardGame::click_formula_choice(int i) {
  if (i < 0 || i > 4) return;
  BoardView& v = s_.view;
  Control& box = v.function_choice_command[i];
  // A hidden or disabled check box takes no clicks; an enabled one ticks itself.
  if (!box.visible || !box.enabled) return;
  box.checked = !box.checked;

  // 1.
  if (!s_.clock_running || v.start_image.visible) return;
  // 2.
  cue(Cue::click);

  if (v.function_choice_label[i].caption == s_.problem.correct_formula_text) {
    // 3.1, 3.2
    v.X_label.visible = false;
    v.Y_label.visible = false;
    show_formula_line_answer();
    v.initial_instructions_textbox[0].visible = false;
    v.initial_instructions_textbox[1].visible = false;
    // 3.3
    if (one_player()) v.total_game_score_label.visible = true;
    if (const auto side = answering_side()) win_point(*side);
    // 3.4
    hide_formula_lines_1_to_4();
    // 3.5
    s_.bonus_running = false;
    s_.problem_solved = true;
    v.correct_image.visible = true;
    v.instruction_label.caption = texts::click_next_problem;
    v.q_combat_instructions_label.visible = false;
    v.p_combat_instructions_label.visible = false;
    v.skip_problem_command.visible = false;
    // 3.6
    cue(Cue::right_answer);
    return;
  }

  s_.wrong_formula_text = v.function_choice_label[i].caption;
  // 4.1
  if (settings_.combat_game) {
    box.enabled = false;
    v.function_choice_label[i].fore = grey_out;
  } else {
    v.function_choice_label[0].caption = v.function_choice_label[i].caption;
    v.function_choice_command[0].enabled = false;
    v.function_choice_label[0].fore = grey_out;
  }
  // 4.2
  if (settings_.combat_game) end_turn(TurnEnd::wrong_formula, -1);
  // 4.3
  charge_wrong_answer();
  // 4.4
  s_.problem_solved = true;
  cue(Cue::wrong_answer);
  v.incorrect_image.visible = true;
  // 4.5
  if (settings_.combat_game) return;
  // 4.6
  hide_formula_lines_1_to_4();
  v.X_label.visible = false;
  v.Y_label.visible = false;
  v.instruction_label.caption = texts::click_next_problem;
  show_next_problem_button();
}

}  // namespace zenquo

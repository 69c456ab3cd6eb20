// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer: a click on an answer square or on a formula check box.
#include <algorithm>

#include "app/number_text.h"
#include "app/rounding.h"
#include "board/board_game.h"
#include "board/board_texts.h"
#include "mastery/answer_record.h"

namespace zenquo {

namespace words = board_words;

void BoardGame::click_square(int i) {
  if (i < 0 || i > last_answer_square || !s_.shows.square[static_cast<std::size_t>(i)]) return;
  // A square that takes no answer only beeps; its pointer says so.
  if (!takes_answer(i)) {
    beep();
    return;
  }
  s_.view.puzzle_square_yellow.visible = false;
  cue(Cue::click);
  hide_first_time_tutorials();
  record_answer(square_holds_answer(i));

  if (square_holds_answer(i)) {
    right_square(i);
  } else {
    wrong_square(i);
  }
}

// Read before the answer moves anything: the Combat player who answers is still the one who
// buzzed in, and the score label still shows what a right answer earns. In the Combat game a
// player's points move by one, and only the problem's first answer is its first try: a steal
// comes after the other player's answer has been seen.
void BoardGame::record_answer(bool right) {
  const ProblemFields& p = s_.problem;
  AnswerRecord answer;
  answer.date = clock_.today();
  answer.time_of_day = clock_.time_of_day();
  answer.game_code = problem_settings().game_code;
  answer.way_to_play = settings_.way_to_play;
  answer.option = settings_.game_type;
  answer.function = static_cast<std::int16_t>(p.function_code - practice_code_base);
  answer.variant = p.variant_number;
  answer.a = p.param_a;
  answer.b = p.param_b;
  answer.c = p.param_c;
  answer.right = right;
  answer.hints = s_.shows.formula_line == FormulaLine::hint ? p.hint_stage : std::int16_t{0};
  const double tenths = std::max(0.0, seconds_since(s_.problem_start_time) * 10);
  answer.time_allowance = s_.timing.allowance;
  answer.tenths =
      tenths >= max_answer_tenths ? max_answer_tenths : static_cast<std::int32_t>(round_half_even(tenths));
  if (one_player()) {
    answer.player = settings_.player_name;
    answer.first_try = true;
    answer.points = right ? saturate16(s_.shown_score) : std::int16_t{-20};
  } else {
    const auto side = answering_side();
    answer.player = (side == Side::p ? words::player_p : words::player_q).source;
    answer.first_try = s_.buzz_count == 1;
    answer.points = right ? 1 : -1;
  }
  if (practising()) mastery_.learn(answer);
  if (!answers_.append(answer)) answers_kept_ = false;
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
  show_wrong_picture(true);
  cross_out_square(i);
  if (settings_.combat_game) return;
  v.X_label.visible = false;
  v.Y_label.visible = false;
  if (settings_.way_to_play != calculate_value) show_formula_line(false);
  frame_right_square_beside(i);
}

void BoardGame::cross_out_square(int i) {
  s_.shows.crossed_out[static_cast<std::size_t>(answer_position(i))] = true;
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
  show_formula_line(false);
  set_answer_squares_clickable(false);
  if (one_player()) v.total_game_score_label.visible = true;
  if (const auto side = answering_side()) win_point(*side);
  s_.bonus_running = false;
  s_.problem_solved = true;
  show_right_picture(true);
  instruct(words::click_next_problem);
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    if (k != i) hide_answer_square(k);
  }
  cue(Cue::right_answer);
}

void BoardGame::click_formula_choice(int i) {
  if (i < 0 || i > 4) return;
  const auto line = static_cast<std::size_t>(i);
  // A hidden or disabled check box takes no clicks; an enabled one ticks itself.
  if (!s_.shows.choice_box[line] || !s_.shows.choice_takes_answer[line]) return;
  Control& box = s_.view.function_choice_command[i];
  box.checked = !box.checked;
  // Between problems a tick means nothing.
  if (!s_.clock_running || s_.shows.start_button) return;
  cue(Cue::click);
  // Judged by the variant the line offers, whatever its caption reads in this language.
  record_answer(s_.shows.choice_variant[line] == s_.problem.variant_number);
  if (s_.shows.choice_variant[line] == s_.problem.variant_number) {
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
  show_right_picture(true);
  instruct(words::click_next_problem);
  show_buzz_instructions(Side::q, false);
  show_buzz_instructions(Side::p, false);
  show_skip_button(false);
  cue(Cue::right_answer);
}

// In the Combat game the wrong line is greyed where it stands and the turn ends; a one-player
// game greys it on line 0, where the right formula will replace it, and hides the rest.
void BoardGame::wrong_formula_choice(int i) {
  BoardView& v = s_.view;
  // The picture of the problem shows the chosen formula beside the right one.
  const std::int16_t chosen = s_.shows.choice_variant[static_cast<std::size_t>(i)];
  s_.shows.wrong_variant = chosen;
  const int greyed = settings_.combat_game ? i : 0;
  offer_variant(greyed, chosen);
  let_choice_take_answer(greyed, false);
  rule_out_choice(greyed, true);
  if (settings_.combat_game) end_turn(TurnEnd::wrong_formula, -1);
  charge_wrong_answer();
  s_.problem_solved = true;
  cue(Cue::wrong_answer);
  show_wrong_picture(true);
  if (settings_.combat_game) return;
  hide_formula_lines_1_to_4();
  v.X_label.visible = false;
  v.Y_label.visible = false;
  instruct(words::click_next_problem);
  show_next_problem_button();
}

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What follows an answer: the picture, the right answer, the solution lines; and the skip button.
#include <algorithm>

#include "board/board_game.h"
#include "board/board_texts.h"
#include "solutions/solutions.h"

namespace zenquo {

void BoardGame::timer2_tick() {
  if (paused()) return;
  flash_correct_picture();
  flash_incorrect_picture();
  if (s_.steal_open) {
    steal_countdown();
  } else {
    answer_countdown();
    blink_and_game_over_panel();
  }
}

// The correct picture stays 1.1 seconds, then the solution follows. The game-over panel stops
// the picture's clock.
void BoardGame::flash_correct_picture() {
  BoardView& v = s_.view;
  if (!v.correct_image.visible || v.chalk_board.visible) return;
  ++s_.flash_ticks;
  if (s_.flash_ticks <= 10) return;
  v.correct_image.visible = false;
  for (Side side : {Side::q, Side::p}) {
    player_label(side).visible = false;
    player_score_label(side).visible = false;
    border_shape(side).visible = false;
  }
  show_solution();
}

// The incorrect picture stays 2.1 seconds. The right answer and the solution follow unless the
// other Combat player may still steal the problem.
void BoardGame::flash_incorrect_picture() {
  BoardView& v = s_.view;
  if (!v.incorrect_image.visible || v.chalk_board.visible) return;
  ++s_.flash_ticks;
  if (s_.flash_ticks <= 20) return;
  v.incorrect_image.visible = false;
  s_.flash_ticks = 0;
  if (!one_player() && !both_players_done()) return;
  if (settings_.way_to_play == choose_formula) {
    hide_formula_lines_1_to_4();
    show_formula_line_answer();
  }
  if (settings_.combat_game && settings_.way_to_play == figure_formula) v.formula_label.visible = false;
  show_solution();
}

void BoardGame::reveal_answer() {
  if (settings_.way_to_play == choose_formula) {
    show_formula_line_answer();
    hide_formula_lines_1_to_4();
    return;
  }
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    if (square_holds_answer(k)) {
      frame_answer_square(k);
      beep();
    } else {
      hide_answer_square(k);
    }
  }
}

void BoardGame::show_solution() {
  const Solution solution =
      zenquo::show_solution(settings_.way_to_play, s_.problem, square_captions(), texts_);
  const std::size_t count = std::min<std::size_t>(solution.lines.size(), s_.view.correct_step_label.size());
  for (std::size_t k = 0; k < count; ++k) {
    s_.view.correct_step_label[k].caption = solution.lines[k];
    s_.view.correct_step_label[k].visible = true;
  }
  s_.problem.correct_answer = solution.correct_answer;
  s_.view.picture_command.visible = true;
  if (settings_.combat_game) keep_player_labels_off_solution();
}

// A skipped problem adds no points and no time: Timer1 will not end it. Whoever could still buzz
// in is out, and the answer and the solution are shown at once.
void BoardGame::click_skip() {
  BoardView& v = s_.view;
  if (!v.skip_problem_command.visible) return;
  v.skip_problem_command.visible = false;
  s_.clock_running = false;
  s_.steal_open = false;
  for (Side side : shut_out_waiting_players()) {
    player_label(side).visible = false;
    player_score_label(side).visible = false;
  }
  instruct(board_words::click_next_problem);
  show_next_problem_button();
  reveal_answer();
  if (settings_.way_to_play == choose_formula) {
    v.X_label.visible = false;
    v.Y_label.visible = false;
    v.z_label.visible = false;
  }
  show_solution();
}

}  // namespace zenquo

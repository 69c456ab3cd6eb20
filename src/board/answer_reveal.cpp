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
  if (!s_.shows.right_picture || s_.shows.game_over_panel) return;
  ++s_.flash_ticks;
  if (s_.flash_ticks <= 10) return;
  show_right_picture(false);
  for (Side side : {Side::q, Side::p}) {
    show_player(side, false);
    border_shape(side).visible = false;
  }
  show_solution();
}

// The incorrect picture stays 2.1 seconds. The right answer and the solution follow unless the
// other Combat player may still steal the problem.
void BoardGame::flash_incorrect_picture() {
  if (!s_.shows.wrong_picture || s_.shows.game_over_panel) return;
  ++s_.flash_ticks;
  if (s_.flash_ticks <= 20) return;
  show_wrong_picture(false);
  s_.flash_ticks = 0;
  if (!one_player() && !both_players_done()) return;
  if (settings_.way_to_play == choose_formula) {
    hide_formula_lines_1_to_4();
    show_formula_line_answer();
  }
  if (settings_.combat_game && settings_.way_to_play == figure_formula) show_formula_line(false);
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
  const Solution solution = zenquo::show_solution(settings_.way_to_play, s_.problem, s_.shows.table, texts_);
  const std::size_t count = std::min<std::size_t>(solution.lines.size(), s_.view.correct_step_label.size());
  s_.shows.steps_shown = static_cast<std::int16_t>(count);
  for (std::size_t k = 0; k < count; ++k) s_.view.correct_step_label[k].visible = true;
  draw_solution();
  s_.problem.correct_answer = solution.correct_answer;
  show_picture_button(true);
  if (settings_.combat_game) keep_player_labels_off_solution();
}

// A skipped problem adds no points and no time: Timer1 will not end it. Whoever could still buzz
// in is out, and the answer and the solution are shown at once.
void BoardGame::click_skip() {
  BoardView& v = s_.view;
  if (!s_.shows.skip_button) return;
  show_skip_button(false);
  s_.clock_running = false;
  s_.steal_open = false;
  for (Side side : shut_out_waiting_players()) show_player(side, false);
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

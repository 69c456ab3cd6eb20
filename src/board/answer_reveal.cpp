// What follows an answer: the picture, the right answer, the solution lines; and the skip button.
#include <algorithm>

#include "board/board_game.h"
#include "board/board_texts.h"
#include "solutions/solutions.h"

namespace zenquo {

void BoardGame::timer2_tick() {
  if (paused()) return;
  BoardView& v = s_.view;

  // 1. The correct picture, for 1.1 seconds.
  if (v.correct_image.visible && !v.chalk_board.visible) {
    ++s_.flash_ticks;
    if (s_.flash_ticks > 10) {
      v.correct_image.visible = false;
      for (Side side : {Side::q, Side::p}) {
        player_label(side).visible = false;
        player_score_label(side).visible = false;
        border_shape(side).visible = false;
      }
      show_solution();
    }
  }

  // 2. The incorrect picture, for 2.1 seconds.
  if (v.incorrect_image.visible && !v.chalk_board.visible) {
    ++s_.flash_ticks;
    if (s_.flash_ticks > 20) {
      v.incorrect_image.visible = false;
      s_.flash_ticks = 0;
      if (one_player() || both_players_done()) {
        if (settings_.way_to_play == choose_formula) {
          hide_formula_lines_1_to_4();
          show_formula_line_answer();
        }
        if (settings_.combat_game && settings_.way_to_play == figure_formula) v.formula_label.visible = false;
        show_solution();
      }
    }
  }

  // 3, 4.
  if (s_.steal_open) {
    steal_countdown();
  } else {
    answer_countdown();
    blink_and_game_over_panel();
  }
}

void BoardGame::reveal_answer() {
  if (settings_.way_to_play == choose_formula) {
    show_formula_line_answer();
    hide_formula_lines_1_to_4();
    return;
  }
  for (int k = first_answer_square; k <= 28; ++k) {
    if (square_holds_answer(k)) {
      frame_answer_square(k);
      beep();
    } else {
      hide_answer_square(k);
    }
  }
}

void BoardGame::show_solution() {
  const Solution solution = zenquo::show_solution(settings_.way_to_play, s_.problem, square_captions());
  const std::size_t count = std::min<std::size_t>(solution.lines.size(), s_.view.correct_step_label.size());
  for (std::size_t k = 0; k < count; ++k) {
    s_.view.correct_step_label[k].caption = solution.lines[k];
    s_.view.correct_step_label[k].visible = true;
  }
  s_.problem.correct_answer = solution.correct_answer;
  s_.view.picture_command.visible = true;
}

void BoardGame::click_skip() {
  BoardView& v = s_.view;
  if (!v.skip_problem_command.visible) return;
  // 1. Timer1 will not end this problem: it adds no points and no time.
  v.skip_problem_command.visible = false;
  s_.clock_running = false;
  s_.steal_open = false;
  // 2. Whoever could still buzz in is out.
  for (Side side : shut_out_waiting_players()) {
    player_label(side).visible = false;
    player_score_label(side).visible = false;
  }
  // 3.
  v.instruction_label.caption = board_texts::click_next_problem;
  show_next_problem_button();
  // 4.
  reveal_answer();
  if (settings_.way_to_play == choose_formula) {
    v.X_label.visible = false;
    v.Y_label.visible = false;
    v.z_label.visible = false;
  }
  // 5.
  show_solution();
}

}  // namespace zenquo

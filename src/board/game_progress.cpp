// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open problem's clock (hints, time bonus, Time Trial countdown), the end of each problem and
// of the game. Every duration is a difference of two readings of the monotonic clock: a clock
// that restarts at midnight would make a problem open across midnight pay a huge time bonus.
#include <string>

#include "app/number_text.h"
#include "app/rounding.h"
#include "board/board_game.h"
#include "board/board_texts.h"

namespace zenquo {

namespace words = board_words;

namespace {

// Whole seconds of a duration, fraction dropped, kept within 16 bits.
std::int16_t whole_seconds(double t) { return saturate16(truncate_toward_zero(t)); }

}  // namespace

void BoardGame::timer1_tick() {
  if (!s_.clock_running || paused()) return;
  reveal_hints();
  show_open_problem();
  const double t = seconds_since(s_.problem_start_time);
  if (settings_.time_trial_game) show_time_left(t);
  // A wrong answer (or a Combat reveal) shows the start button; a right one stops the bonus.
  if (s_.shows.start_button || !s_.bonus_running) end_problem(t);
  if (one_player() && !s_.problem_solved && s_.timing.designed_seconds(t) < 60) update_time_bonus(t);
}

// What a freshly laid out problem shows from its first tick on; the hourglass of the start click
// goes. In the Combat game the answer squares wait for a buzz-in.
void BoardGame::show_open_problem() {
  BoardView& v = s_.view;
  if (settings_.way_to_play != choose_formula) {
    v.equal_sign_label.visible = true;
    v.Q_label.visible = true;
    v.Q_background_image.visible = true;
  }
  if (one_player() && !s_.problem_solved) set_answer_squares_clickable(true);
  if (one_player()) show_instruction(true);
  v.board_pointer = Pointer::arrow;
  if (one_player()) {
    v.score_label.visible = true;
    v.time_bonus.visible = true;
    if (ten_problem_game() && s_.problem_number >= 2) v.average_score_label.visible = true;
  }
}

void BoardGame::show_time_left(double t) {
  const long remaining = long{settings_.time_trial_seconds} - s_.elapsed_seconds - whole_seconds(t);
  show_text(s_.view.Problem_number_label, words::time_left, {signed_number(remaining > 0 ? remaining : 0)});
}

void BoardGame::reveal_hints() {
  if (s_.shows.start_button || s_.shows.right_picture) return;
  const double d = s_.timing.hint_delay(settings_.way_to_play == choose_formula ? hint_delay_none : settings_.hint_delay);
  const double e = seconds_since(s_.problem_start_time);
  ProblemFields& p = s_.problem;

  if (e > d && !s_.shows.formula_line_shown) {
    beep();
    show_formula_line(true);
    p.hint_stage = 1;
    set_formula_line(FormulaLine::hint);
  }
  for (int k = 2; k <= 4; ++k) {
    if (p.hint_stage == k - 1 && e > k * d) {
      if (p.hint_text[k] != p.hint_text[k - 1]) beep();
      p.hint_stage = static_cast<std::int16_t>(k);
      set_formula_line(FormulaLine::hint);
    }
  }
}

void BoardGame::end_problem(double t) {
  s_.clock_running = false;
  s_.elapsed_seconds = saturate16(long{s_.elapsed_seconds} + whole_seconds(t));
  if (one_player()) add_problem_points();
  if (ten_problem_game()) show_average_score();
  if (game_is_over()) {
    end_game();
  } else {
    show_next_problem_button();
  }
}

// The points are the number the score label shows. A Time Trial of instant answers can run on
// for ever, so the total stops at the limit of its 16 bits instead of wrapping round to a negative
// score.
void BoardGame::add_problem_points() {
  BoardView& v = s_.view;
  s_.total_score = saturate16(long{s_.total_score} + s_.shown_score);
  show_text(v.total_game_score_label, words::total_score, {signed_number(s_.total_score)});
}

void BoardGame::show_average_score() {
  BoardView& v = s_.view;
  v.average_score_label.visible = true;
  const long average = round_down(static_cast<double>(s_.total_score) / s_.problem_number);
  show_text(v.average_score_label, words::average_score, {signed_number(average)});
}

bool BoardGame::game_is_over() const {
  if (settings_.combat_game) return s_.p_player_score == 5 || s_.q_player_score == 5;
  if (settings_.time_trial_game) return s_.elapsed_seconds >= settings_.time_trial_seconds;
  return s_.problem_number == 10;
}

void BoardGame::end_game() {
  BoardView& v = s_.view;
  const bool combat = settings_.combat_game;
  // "show scores" leads a one-player game to its summary, "Play Again" a Combat game to a new one.
  set_start_action(combat ? StartAction::play_again : StartAction::show_scores);
  instruct(combat ? words::click_play_again : words::click_show_scores);
  v.start_label.font_size = 12;
  show_start_button(true);
  put_away_player_panel();
  if (combat) {
    const Text& winner = s_.p_player_score < s_.q_player_score ? words::player_q : words::player_p;
    show_text(v.advanced_well_done_label, words::well_done_combat, {winner});
  }
  show_game_over_panel();
  // Only a one-player game leaves a record, and only one timed as designed goes to the history:
  // every rank, average and recommendation is read from there, and a game played with more time
  // must never be measured against them. Its answers keep it, marked with its time. A practice of
  // weak functions leaves only its answers.
  if (practising()) {
    settings_.last_game_score = s_.total_score;
  } else if (!combat) {
    settings_.last_game_score = s_.total_score;
    settings_.last_game_saved = !designed_timing(s_.timing.allowance) ||
                                history_.append(settings_, s_.total_score, clock_);
    if (!settings_.last_game_saved) outcomes_.push_back(BoardOutcome::result_not_saved);
  }
  if (!answers_kept_) outcomes_.push_back(BoardOutcome::answers_not_saved);
}

void BoardGame::put_away_player_panel() {
  for (Side side : {Side::q, Side::p}) {
    show_player(side, false);
    show_buzz_instructions(side, false);
    border_shape(side).visible = false;
  }
  show_skip_button(false);
}

void BoardGame::update_time_bonus(double seconds) {
  BoardView& v = s_.view;
  const double t = s_.timing.designed_seconds(seconds);
  if (!s_.timing.limited()) {
    s_.time_bonus = 0;
  } else if (settings_.way_to_play == figure_formula) {
    s_.time_bonus = s_.shows.formula_line_shown && !s_.shows.start_button
                        ? std::int16_t{0}
                        : saturate16(round_half_even(0.45 * (60 - t)));
  } else if (t < 20) {
    s_.time_bonus = saturate16(round_half_even(1.6 * (20 - t)));
  }
  show_text(v.time_bonus, words::time_bonus, {signed_number(s_.time_bonus)});
  show_score(100 + s_.time_bonus);
}

void BoardGame::blink_and_game_over_panel() {
  BoardView& v = s_.view;
  if (s_.shows.start_button) {
    s_.blink_ticks = static_cast<std::int16_t>((s_.blink_ticks + 1) % 8);
    if (s_.blink_ticks == 0) v.start_label.fore = black;
    if (s_.blink_ticks == 5) v.start_label.fore = yellow;
  }
  if (s_.shows.game_over_panel) {
    ++s_.game_over_ticks;
    if (s_.game_over_ticks == 10) cue(Cue::cheer);
    if (s_.game_over_ticks == 40) {
      hide_game_over_panel();
      v.chalk_board_in_front = false;
    }
  }
}

}  // namespace zenquo

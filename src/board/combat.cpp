// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two-player game: buzz-ins on Q and P, the answer and steal countdowns, the points, and the
// reveal once nobody may answer any more.
#include <algorithm>

#include "app/number_text.h"
#include "app/rounding.h"
#include "board/board_game.h"
#include "board/board_texts.h"

namespace zenquo {

namespace words = board_words;

BoardGame::Side BoardGame::other_side(Side side) { return side == Side::q ? Side::p : Side::q; }

bool& BoardGame::buzzed(Side side) { return side == Side::q ? s_.q_buzzed : s_.p_buzzed; }
std::int16_t& BoardGame::points(Side side) { return side == Side::q ? s_.q_player_score : s_.p_player_score; }
Control& BoardGame::player_label(Side side) {
  return side == Side::q ? s_.view.q_player_label : s_.view.p_player_label;
}
Control& BoardGame::player_score_label(Side side) {
  return side == Side::q ? s_.view.q_player_score_label : s_.view.p_player_score_label;
}
Control& BoardGame::border_shape(Side side) {
  return side == Side::q ? s_.view.q_player_border_shape : s_.view.p_player_border_shape;
}
Control& BoardGame::buzz_instructions(Side side) {
  return side == Side::q ? s_.view.q_combat_instructions_label : s_.view.p_combat_instructions_label;
}

bool& BoardGame::panel_shown(Side side) { return side == Side::q ? s_.shows.q_panel : s_.shows.p_panel; }
bool& BoardGame::may_buzz(Side side) { return side == Side::q ? s_.shows.q_may_buzz : s_.shows.p_may_buzz; }
bool& BoardGame::is_shut_out(Side side) {
  return side == Side::q ? s_.shows.q_shut_out : s_.shows.p_shut_out;
}

// A player's name and score come and go together.
void BoardGame::show_player(Side side, bool shown) {
  panel_shown(side) = shown;
  player_label(side).visible = shown;
  player_score_label(side).visible = shown;
}

// The buzz instruction shows while the player may still buzz in.
void BoardGame::show_buzz_instructions(Side side, bool shown) {
  may_buzz(side) = shown;
  buzz_instructions(side).visible = shown;
}

std::optional<BoardGame::Side> BoardGame::answering_side() const {
  if (s_.q_buzzed) return Side::q;
  if (s_.p_buzzed) return Side::p;
  return std::nullopt;
}

// Both have had their turn only once the second one is over, not while it is still being played:
// the solution must not appear under the eyes of a player who is stealing.
bool BoardGame::both_players_done() const { return s_.buzz_count > 1 && !answering_side(); }

void BoardGame::set_player_back(Side side, Rgb colour) {
  is_shut_out(side) = colour == shut_out;
  // White reads well on black but hardly on the light grey of a player who is shut out.
  const Rgb text = is_shut_out(side) ? shut_out_text : player_text;
  for (Control* label : {&player_label(side), &player_score_label(side)}) {
    label->back = colour;
    label->fore = text;
  }
}

void BoardGame::write_player_score(Side side) {
  const std::string shown = plain_number(points(side));
  show_text(player_score_label(side), words::score, {shown});
  if (side == Side::p) {
    show_text(s_.view.total_game_score_label, words::p_status, {shown});
  } else {
    show_text(s_.view.time_bonus, words::q_status, {shown});
  }
}

void BoardGame::win_point(Side side) {
  ++points(side);
  write_player_score(side);
  buzzed(side) = false;
}

void BoardGame::click_player_panel() { beep(); }

void BoardGame::key_press(char32_t key) {
  if (!settings_.combat_game || !s_.shows.q_panel || !s_.view.key_preview) return;
  if (key == U'q' || key == U'Q') {
    if (!s_.q_buzzed) buzz_in(Side::q);
  } else if (key == U'p' || key == U'P') {
    if (!s_.p_buzzed) buzz_in(Side::p);
  }
}

void BoardGame::buzz_in(Side side) {
  BoardView& v = s_.view;
  if (!panel_shown(side) || is_shut_out(side)) return;
  const Side other = other_side(side);

  show_skip_button(false);
  s_.steal_open = false;
  v.average_score_label.visible = true;
  v.key_preview = false;
  ++s_.buzz_count;
  buzzed(side) = true;
  buzzed(other) = false;
  s_.buzz_time = now();
  border_shape(side).visible = true;
  set_player_back(other, shut_out);
  show_instruction(true);
  instruct(side == Side::q ? words::q_answer_now : words::p_answer_now);
  show_buzz_instructions(Side::q, false);
  show_buzz_instructions(Side::p, false);
  set_answer_squares_clickable(true);
  set_formula_choices_enabled(true);
}

void BoardGame::end_turn(TurnEnd how, int chosen_square) {
  const auto answering = answering_side();
  if (!answering) return;
  const Side x = *answering;
  const Side y = other_side(x);

  // The player who answered loses a point and is shut out.
  buzzed(x) = false;
  border_shape(x).visible = false;
  --points(x);
  write_player_score(x);
  set_answer_squares_clickable(false);
  set_formula_choices_enabled(false);
  set_player_back(x, shut_out);
  show_skip_button(false);
  if (s_.buzz_count == 1) {
    open_steal_window(y);
  } else {
    combat_reveal(how, chosen_square);
  }
}

// The first turn of a problem is over: the other player may steal it, or anyone may skip it.
void BoardGame::open_steal_window(Side side) {
  show_skip_button(true);
  show_buzz_instructions(side, true);
  s_.steal_open = true;
  s_.steal_start_time = now();
  set_player_back(side, black);
  s_.view.key_preview = true;
}

void BoardGame::combat_reveal(TurnEnd how, int chosen_square) {
  BoardView& v = s_.view;
  for (Side side : {Side::q, Side::p}) show_player(side, false);
  instruct(words::click_next_problem);
  show_next_problem_button();

  switch (how) {
    case TurnEnd::wrong_square:
      // The solution follows the incorrect picture.
      beep();
      for (int k = first_answer_square; k <= last_answer_square; ++k) {
        if (square_holds_answer(k)) {
          frame_answer_square(k);
        } else if (k != chosen_square) {
          hide_answer_square(k);
        }
      }
      break;
    case TurnEnd::wrong_formula:
      // The right formula and the solution follow the incorrect picture.
      beep();
      show_skip_button(false);
      show_buzz_instructions(Side::q, false);
      show_buzz_instructions(Side::p, false);
      break;
    case TurnEnd::time_out:
    case TurnEnd::steal_time_up:
      reveal_answer();
      if (settings_.way_to_play == choose_formula) {
        v.combat_answer_explanation.visible = true;
        if (how == TurnEnd::time_out) v.z_label.visible = false;
      }
      show_solution();
      break;
  }
}

void BoardGame::answer_countdown() {
  if (!settings_.combat_game) return;
  BoardView& v = s_.view;
  const auto answering = answering_side();
  if (!answering) {
    v.average_score_label.visible = false;
    return;
  }
  // Without a time limit no countdown shows and none runs out.
  if (!s_.timing.limited()) {
    v.average_score_label.visible = false;
    return;
  }
  s_.answer_elapsed = saturate16(round_half_even(seconds_since(s_.buzz_time)));
  if (s_.answer_elapsed > s_.answer_limit) {
    instruct(*answering == Side::q ? words::q_too_slow : words::p_too_slow);
    end_turn(TurnEnd::time_out, -1);
  }
  show_text(v.average_score_label, words::answer_time, {plain_number(s_.answer_limit - s_.answer_elapsed)});
}

void BoardGame::steal_countdown() {
  BoardView& v = s_.view;
  if (!s_.timing.limited()) {
    v.average_score_label.visible = false;
    return;
  }
  s_.steal_elapsed = saturate16(round_half_even(seconds_since(s_.steal_start_time)));
  show_text(v.average_score_label, words::steal_time, {plain_number(s_.steal_limit - s_.steal_elapsed)});
  v.average_score_label.visible = true;
  if (s_.steal_elapsed <= s_.steal_limit) return;

  // The steal time is up. Its own short notice would be overwritten within this same step, so
  // the player is only ever told to move on.
  s_.steal_open = false;
  show_skip_button(false);
  shut_out_waiting_players();
  combat_reveal(TurnEnd::steal_time_up, -1);
}

// A player who answered before the problem was skipped keeps a grey name and score while the
// solution shows; its lines run across the panel, so a name or score that would cover one stands,
// with its partner, in the margin left of the lines, at their own heights. The next problem puts
// them back in their frames.
void BoardGame::keep_player_labels_off_solution() {
  BoardView& v = s_.view;
  constexpr int gap = 6;
  const auto shown = v.correct_step_label.begin() + s_.shows.steps_shown;
  auto covers_a_step = [&v, shown](const Control& label) {
    return std::any_of(v.correct_step_label.begin(), shown, [&label](const Control& step) {
      return label.left < step.left + step.width && step.left < label.left + label.width &&
             label.top < step.top + step.height && step.top < label.top + label.height;
    });
  };
  for (Side side : {Side::q, Side::p}) {
    Control& name = player_label(side);
    Control& score = player_score_label(side);
    // Name and score move together, so that the score still stands under its name.
    if (!panel_shown(side) || (!covers_a_step(name) && !covers_a_step(score))) continue;
    for (Control* label : {&name, &score}) label->left = v.correct_step_label[0].left - gap - label->width;
  }
}

void BoardGame::put_player_labels_in_their_frames() {
  for (Side side : {Side::q, Side::p}) {
    player_label(side).left = border_shape(side).left;
    player_score_label(side).left = border_shape(side).left;
  }
}

std::vector<BoardGame::Side> BoardGame::shut_out_waiting_players() {
  std::vector<Side> waiting;
  for (Side side : {Side::q, Side::p}) {
    if (!may_buzz(side)) continue;
    show_buzz_instructions(side, false);
    border_shape(side).visible = false;
    set_answer_squares_clickable(false);
    set_formula_choices_enabled(false);
    waiting.push_back(side);
  }
  return waiting;
}

}  // namespace zenquo

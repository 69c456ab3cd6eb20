// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_speech.h"

#include <algorithm>

#include "app/number_text.h"
#include "board/board_keys.h"
#include "board/board_texts.h"

namespace zenquo {

namespace speech = board_speech;

std::string spoken_caption(const std::string& caption, const TextCatalogue& texts) {
  if (caption == "?") return say(texts, speech::question_mark);
  if (caption.size() > 1 && caption[0] == '-' && caption[1] >= '0' && caption[1] <= '9')
    return say(texts, speech::minus, {caption.substr(1)});
  return caption;
}

namespace {

char row_of(int square) {
  if (square < y_square(1)) return 'x';
  if (square < z_square(1)) return 'y';
  return 'z';
}

bool became_visible(const Control& before, const Control& after) {
  return after.visible && (!before.visible || before.caption != after.caption);
}

}  // namespace

std::string square_name(const BoardState& s, int i, const TextCatalogue& texts) {
  const BoardView& v = s.view;
  const std::string value = spoken_caption(v.puzzle_square[i].caption, texts);
  if (i < first_answer_square) return say(texts, speech::equals, {std::string(1, row_of(i)), value});
  const std::vector<int> order = answer_squares_in_reading_order(v);
  const auto at = std::find(order.begin(), order.end(), i);
  std::string name = at != order.end()
                         ? say(texts, speech::numbered_answer, {plain_number(at - order.begin() + 1), value})
                         : say(texts, speech::answer, {value});
  if (s.shows.crossed_out[static_cast<std::size_t>(answer_position(i))]) name += say(texts, speech::crossed_out);
  if (s.shows.framed_square == i) name += say(texts, speech::right_answer_mark);
  return name;
}

std::string square_description(int i, const TextCatalogue& texts) {
  if (i >= first_answer_square) return {};
  return say(texts, speech::column, {plain_number(i % column_count + 1)});
}

std::string row_title_name(char row, const TextCatalogue& texts) {
  return say(texts, speech::row, {std::string(1, row)});
}

std::string formula_line_name(const BoardView& v, bool hints, const TextCatalogue& texts) {
  if (hints) return v.formula_label.caption;
  return say(texts, speech::formula, {v.formula_label.caption});
}

std::string formula_choice_name(const BoardState& s, int i, const TextCatalogue& texts) {
  const BoardView& v = s.view;
  const std::vector<int> order = formula_choices_in_reading_order(v);
  const auto at = std::find(order.begin(), order.end(), i);
  const std::string& formula = v.function_choice_label[i].caption;
  std::string name = at != order.end() ? say(texts, speech::numbered_formula,
                                             {plain_number(at - order.begin() + 1), formula})
                                       : say(texts, speech::formula, {formula});
  if (s.shows.choice_ruled_out[static_cast<std::size_t>(i)]) name += say(texts, speech::wrong_choice);
  return name;
}

std::string start_button_name(const BoardView& v) { return v.start_label.caption; }

std::vector<std::string> board_announcements(const BoardState& before, const BoardState& after, bool hints,
                                             const TextCatalogue& texts) {
  const BoardView& b = before.view;
  const BoardView& a = after.view;
  std::vector<std::string> said;
  const bool new_problem = after.problem_number != before.problem_number && after.problem_number > 0;
  const bool combat = after.shows.q_panel || before.shows.q_panel;

  if (new_problem) {
    // A Time Trial shows its countdown where the problem number would stand.
    said.push_back(after.problem_count == ProblemCount::time_left
                       ? say(texts, board_words::problem_number, {plain_number(after.problem_number)})
                       : a.Problem_number_label.caption);
    if (a.formula_label.visible) said.push_back(formula_line_name(a, hints, texts));
    for (const Control* c : {&a.q_combat_instructions_label, &a.p_combat_instructions_label})
      if (c->visible) said.push_back(c->caption);
  }
  if (!new_problem) {
    // Right or wrong, with the points the answer earned or cost.
    const bool right = after.shows.right_picture && !before.shows.right_picture;
    const bool wrong = after.shows.wrong_picture && !before.shows.wrong_picture;
    if (right || wrong) {
      said.push_back(
          say(texts, right ? speech::right : speech::wrong, {combat ? "" : a.score_label.caption}));
    }
    if (a.q_player_score_label.caption != b.q_player_score_label.caption)
      said.push_back(say(texts, speech::player_q, {a.q_player_score_label.caption}));
    if (a.p_player_score_label.caption != b.p_player_score_label.caption)
      said.push_back(say(texts, speech::player_p, {a.p_player_score_label.caption}));
  }
  if (after.shows.game_over && !before.shows.game_over) {
    said.push_back(a.game_over_label.caption + a.advanced_well_done_label.caption);
    // The two-player game ends with both players' points.
    if (after.problem_count == ProblemCount::combat) said.push_back(a.time_bonus.caption);
    said.push_back(a.total_game_score_label.caption);
  }
  if (became_visible(b.instruction_label, a.instruction_label)) said.push_back(a.instruction_label.caption);
  if (!new_problem) {
    // The other Combat player may steal.
    for (auto member : {&BoardView::q_combat_instructions_label, &BoardView::p_combat_instructions_label})
      if (became_visible(b.*member, a.*member)) said.push_back((a.*member).caption);
    if (became_visible(b.formula_label, a.formula_label)) said.push_back(formula_line_name(a, hints, texts));
  }
  for (std::size_t k = 0; k < a.correct_step_label.size(); ++k)
    if (became_visible(b.correct_step_label[k], a.correct_step_label[k]))
      said.push_back(a.correct_step_label[k].caption);
  return said;
}

}  // namespace zenquo

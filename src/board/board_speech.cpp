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

// The line under the table says something new: it comes to show, or turns from formula to hint,
// or reaches a hint whose words differ from the last one's (a stage that repeats them is no news).
bool formula_line_news(const BoardState& before, const BoardState& after) {
  const BoardShows& b = before.shows;
  const BoardShows& a = after.shows;
  if (!a.formula_line_shown) return false;
  if (!b.formula_line_shown || b.formula_line != a.formula_line) return true;
  if (a.formula_line != FormulaLine::hint) return false;
  const ProblemFields& p = after.problem;
  const int to = std::clamp<int>(p.hint_stage, 0, 4);
  for (int k = std::clamp<int>(before.problem.hint_stage, 0, 4) + 1; k <= to && k >= 1; ++k)
    if (k == 1 || p.hint_text[std::size_t(k)] != p.hint_text[std::size_t(k - 1)]) return true;
  return false;
}

bool instruction_news(const BoardShows& before, const BoardShows& after) {
  return after.instruction_shown && (!before.instruction_shown || before.instruction != after.instruction);
}

}  // namespace

std::string square_name(const BoardState& s, int i, const TextCatalogue& texts) {
  const std::string value = spoken_caption(s.view.puzzle_square[i].caption, texts);
  if (i < first_answer_square) return say(texts, speech::equals, {std::string(1, row_of(i)), value});
  const std::vector<int> order = answer_squares_in_reading_order(s.shows);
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
  const std::vector<int> order = formula_choices_in_reading_order(s.shows);
  const auto at = std::find(order.begin(), order.end(), i);
  const std::string& formula = s.view.function_choice_label[i].caption;
  std::string name = at != order.end() ? say(texts, speech::numbered_formula,
                                             {plain_number(at - order.begin() + 1), formula})
                                       : say(texts, speech::formula, {formula});
  if (s.shows.choice_ruled_out[static_cast<std::size_t>(i)]) name += say(texts, speech::wrong_choice);
  return name;
}

std::string start_button_name(const BoardView& v) { return v.start_label.caption; }

std::vector<std::string> board_announcements(const BoardState& before, const BoardState& after, bool hints,
                                             const TextCatalogue& texts) {
  // What to say is decided from what the board decided to show; the view only lends the words
  // as they stand on the screen. A switch of language redraws every caption and says nothing.
  const BoardShows& b = before.shows;
  const BoardShows& s = after.shows;
  const BoardView& a = after.view;
  std::vector<std::string> said;
  const bool new_problem = after.problem_number != before.problem_number && after.problem_number > 0;
  const bool combat = s.q_panel || b.q_panel;

  if (new_problem) {
    // A Time Trial shows its countdown where the problem number would stand.
    said.push_back(after.problem_count == ProblemCount::time_left
                       ? say(texts, board_words::problem_number, {plain_number(after.problem_number)})
                       : a.Problem_number_label.caption);
    if (s.formula_line_shown) said.push_back(formula_line_name(a, hints, texts));
    if (s.q_may_buzz) said.push_back(a.q_combat_instructions_label.caption);
    if (s.p_may_buzz) said.push_back(a.p_combat_instructions_label.caption);
  }
  if (!new_problem) {
    // Right or wrong, with the points the answer earned or cost.
    const bool right = s.right_picture && !b.right_picture;
    const bool wrong = s.wrong_picture && !b.wrong_picture;
    if (right || wrong) {
      said.push_back(
          say(texts, right ? speech::right : speech::wrong, {combat ? "" : a.score_label.caption}));
    }
    if (after.q_player_score != before.q_player_score)
      said.push_back(say(texts, speech::player_q, {a.q_player_score_label.caption}));
    if (after.p_player_score != before.p_player_score)
      said.push_back(say(texts, speech::player_p, {a.p_player_score_label.caption}));
  }
  if (s.game_over && !b.game_over) {
    said.push_back(a.game_over_label.caption + a.advanced_well_done_label.caption);
    // The two-player game ends with both players' points.
    if (after.problem_count == ProblemCount::combat) said.push_back(a.time_bonus.caption);
    said.push_back(a.total_game_score_label.caption);
  }
  if (instruction_news(b, s)) said.push_back(a.instruction_label.caption);
  if (!new_problem) {
    // The other Combat player may steal.
    if (s.q_may_buzz && !b.q_may_buzz) said.push_back(a.q_combat_instructions_label.caption);
    if (s.p_may_buzz && !b.p_may_buzz) said.push_back(a.p_combat_instructions_label.caption);
    if (formula_line_news(before, after)) said.push_back(formula_line_name(a, hints, texts));
  }
  // The worked solution's lines as they come to show.
  const std::size_t steps = std::min(std::size_t(std::max<int>(s.steps_shown, 0)), a.correct_step_label.size());
  for (std::size_t k = std::size_t(std::max<int>(b.steps_shown, 0)); k < steps; ++k)
    said.push_back(a.correct_step_label[k].caption);
  return said;
}

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solutions/solutions.h"

#include <optional>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/rounding.h"
#include "solutions/step_lines.h"

namespace zenquo {
namespace {

using solution_steps::Column;
using solution_steps::Form;
using solution_steps::StepLines;

// Subtracting the base turns a code into a function number: practice_code_base + 17 gives 17.
int function_of(const ProblemFields& problem) { return problem.function_code - practice_code_base; }
bool is_function_1_11(const ProblemFields& problem) {
  return function_of(problem) >= 1 && function_of(problem) <= 11;
}
// The upper bound is function_count; calculation_steps_12_21 writes nothing for a number it has no
// case for.
bool is_function_12_21(const ProblemFields& problem) {
  return function_of(problem) >= 12 && function_of(problem) <= function_count;
}

// The squares are the only store of the x and z rows once a problem is laid out, so the numbers
// come back from their captions.
std::int16_t square_number(const SquareCaptions& squares, int index) {
  // caption_value's number is rounded half to even, so 2.5 gives 2 and 3.5 gives 4, then
  // saturate16 narrows it to 16 bits.
  return saturate16(round_half_even(caption_value(squares[static_cast<std::size_t>(index)])));
}

// Choose Formula explains column 1 and works toward its z; Figure Formula and Calculate explains
// the column behind the "?", whose z is already the correct answer. The generator always leaves
// missing_column inside the table; should it ever be outside, there is no column to explain.
std::optional<Column> explained_column(int way_to_play, const ProblemFields& problem,
                                       const SquareCaptions& squares) {
  // Any way other than choose_formula explains missing_column; show_solution only calls this for
  // choose_formula and figure_formula.
  const int column = way_to_play == choose_formula ? 1 : problem.missing_column;
  if (column < 1 || column > column_count) return std::nullopt;
  const std::int16_t z =
      way_to_play == choose_formula ? square_number(squares, z_square(1)) : problem.correct_answer;
  return Column{square_number(squares, x_square(column)), square_number(squares, y_square(column)), z};
}

// Calculate Value always explains column 1, with the problem's correct_answer as the z to reach.
Column calculate_value_column(const ProblemFields& problem, const SquareCaptions& squares) {
  return {square_number(squares, x_square(1)), square_number(squares, y_square(1)), problem.correct_answer};
}

// Steps is the callable that writes the calculation lines for one column; it runs only when
// own_function holds.
template <typename Steps>
Solution figure_formula_steps(int way_to_play, const ProblemFields& problem, const SquareCaptions& squares,
                              bool own_function, const TextCatalogue& texts, Steps steps) {
  const std::optional<Column> column = explained_column(way_to_play, problem, squares);
  // With no column to explain, not even the formula line is written, and correct_answer comes back
  // unchanged.
  if (!column) return {{}, problem.correct_answer};
  StepLines out(texts);
  out.add(solution_steps::formula_step, problem.formula_text);
  // For a function outside this half, only the formula line is returned.
  if (own_function) steps(out, *column);
  return {out.take(), column->z};
}

}  // namespace

Solution given_formula_steps_1_11(const ProblemFields& problem, const SquareCaptions& squares,
                                  const TextCatalogue& texts) {
  StepLines out(texts);
  // Outside functions 1 to 11 the solution has no lines but keeps correct_answer.
  if (is_function_1_11(problem)) {
    solution_steps::calculation_steps_1_11(out, problem, calculate_value_column(problem, squares),
                                           Form::formula_given);
  }
  return {out.take(), problem.correct_answer};
}

Solution given_formula_steps_12_21(const ProblemFields& problem, const SquareCaptions& squares,
                                   const TextCatalogue& texts) {
  StepLines out(texts);
  if (is_function_12_21(problem)) {
    solution_steps::calculation_steps_12_21(out, problem, calculate_value_column(problem, squares));
  }
  return {out.take(), problem.correct_answer};
}

Solution figure_formula_steps_1_11(int way_to_play, const ProblemFields& problem,
                                   const SquareCaptions& squares, const TextCatalogue& texts) {
  return figure_formula_steps(
      way_to_play, problem, squares, is_function_1_11(problem), texts, [&](StepLines& out, Column column) {
        solution_steps::calculation_steps_1_11(out, problem, column, Form::formula_found);
      });
}

Solution figure_formula_steps_12_21(int way_to_play, const ProblemFields& problem,
                                    const SquareCaptions& squares, const TextCatalogue& texts) {
  return figure_formula_steps(
      way_to_play, problem, squares, is_function_12_21(problem), texts,
      [&](StepLines& out, Column column) { solution_steps::calculation_steps_12_21(out, problem, column); });
}

Solution show_solution(int way_to_play, const ProblemFields& problem, const SquareCaptions& squares,
                       const TextCatalogue& texts) {
  // Every number below 12, including 0 and negatives, goes to the 1-to-11 procedures. Their range
  // checks then write no calculation lines, though the figure-formula ones still write the formula
  // line.
  const bool low_functions = function_of(problem) < 12;
  switch (way_to_play) {
    case calculate_value:
      return low_functions ? given_formula_steps_1_11(problem, squares, texts)
                           : given_formula_steps_12_21(problem, squares, texts);
    case choose_formula:
    case figure_formula:
      return low_functions ? figure_formula_steps_1_11(way_to_play, problem, squares, texts)
                           : figure_formula_steps_12_21(way_to_play, problem, squares, texts);
    // An unknown way shows no lines and leaves the answer as it was.
    default: return {{}, problem.correct_answer};
  }
}

}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbered solution lines the board shows once a problem is over: how the z of one column
// follows from its x and y, and, when the formula had to be found, which formula it was.
#include <cstdint>
#include <string>
#include <vector>

#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo {

struct Solution {
  std::vector<std::string> lines;  // lines[k] is the caption of correct_step_label(k); at most 6
  std::int16_t correct_answer;     // the value of correct_answer after the call (Choose Formula
                                   // sets it to the z of column 1; otherwise unchanged)
};

// Runs the one procedure chosen by way_to_play and problem.function_code: the given-formula
// steps for way 0, the figure-formula steps for ways 1 and 2. Any other way shows nothing.
// x and y are read from the captions of the explained column, rounded half to even. The lines are
// worded by `texts`; the formula on line 0 is problem.formula_text as it stands.
Solution show_solution(int way_to_play, const ProblemFields& problem, const SquareCaptions& squares,
                       const TextCatalogue& texts);

// The four procedures behind show_solution. Each writes nothing for a function_code outside
// its own functions, except that the figure-formula ones still name the formula on line 0.
// The given-formula ones explain column 1, where Calculate Value lays its problem out.
Solution given_formula_steps_1_11(const ProblemFields& problem, const SquareCaptions& squares,
                                  const TextCatalogue& texts);
Solution given_formula_steps_12_21(const ProblemFields& problem, const SquareCaptions& squares,
                                   const TextCatalogue& texts);
// Choose Formula (way 1) explains column 1 and works toward its z; Figure Formula and Calculate
// (way 2) explains missing_column.
Solution figure_formula_steps_1_11(int way_to_play, const ProblemFields& problem,
                                   const SquareCaptions& squares, const TextCatalogue& texts);
Solution figure_formula_steps_12_21(int way_to_play, const ProblemFields& problem,
                                    const SquareCaptions& squares, const TextCatalogue& texts);

}  // namespace zenquo

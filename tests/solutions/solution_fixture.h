// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the board's view of one problem for the solution tests: the problem fields and the 24
// captions of the table, with the explained column's x and y in place and every other square
// holding a number of its own, so that a read from the wrong square shows in the lines.
#include <cstdint>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "catalogue/problem.h"

namespace zenquo::testing {

struct ProblemSetup {
  int function = 1;
  int x = 0;
  int y = 0;
  int z = 0;
  int a = 1;
  int b = 0;
  int c = 0;
  int second_variant = 0;
  bool in_x = true;  // formula_in_x and uses_x alike
};

struct LinesCase {
  ProblemSetup setup;
  std::vector<std::string> lines;
};

inline ProblemFields problem_of(const ProblemSetup& s) {
  ProblemFields p;
  p.function_code = static_cast<std::int16_t>(100 + s.function);
  p.param_a = static_cast<std::int16_t>(s.a);
  p.param_b = static_cast<std::int16_t>(s.b);
  p.param_c = static_cast<std::int16_t>(s.c);
  p.second_variant = static_cast<std::int16_t>(s.second_variant);
  p.formula_in_x = s.in_x;
  p.uses_x = s.in_x;
  p.correct_answer = static_cast<std::int16_t>(s.z);
  p.missing_column = 1;
  p.formula_text = "z = the formula of function " + std::to_string(s.function);
  return p;
}

// Every square shows a decoy number (40 and up) except the x and y of `column`; the z of that
// column shows `z_caption`.
inline SquareCaptions squares_with(int column, const std::string& x, const std::string& y,
                                   const std::string& z_caption) {
  SquareCaptions squares;
  for (int i = 0; i < 24; ++i) squares[static_cast<std::size_t>(i)] = plain_number(40 + i);
  squares[static_cast<std::size_t>(x_square(column))] = x;
  squares[static_cast<std::size_t>(y_square(column))] = y;
  squares[static_cast<std::size_t>(z_square(column))] = z_caption;
  return squares;
}

inline SquareCaptions squares_of(const ProblemSetup& s, int column = 1, const std::string& z_caption = "?") {
  return squares_with(column, plain_number(s.x), plain_number(s.y), z_caption);
}

}  // namespace zenquo::testing

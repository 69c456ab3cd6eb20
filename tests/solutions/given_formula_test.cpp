// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the Calculate Value way: every shape of every function, with the exact texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_settings.h"
#include "solution_tables.h"
#include "solutions/solutions.h"

namespace zenquo {
namespace {

using testing::LinesCase;
using testing::problem_of;
using testing::ProblemSetup;
using testing::squares_of;

// Runs each table case through Calculate Value with x and y in column 1. It checks the exact lines
// and that the reported answer equals the setup's z. SCOPED_TRACE tags every failure inside the
// loop with the whole setup, because one table holds many cases of the same function.
void expect_given_lines(const std::vector<LinesCase>& cases) {
  for (const LinesCase& c : cases) {
    const ProblemSetup& s = c.setup;
    SCOPED_TRACE("function " + std::to_string(s.function) + ", x " + std::to_string(s.x) + ", y " +
                 std::to_string(s.y) + ", a " + std::to_string(s.a) + ", b " + std::to_string(s.b) + ", c " +
                 std::to_string(s.c) + ", second variant " + std::to_string(s.second_variant) + ", in x " +
                 std::to_string(s.in_x));
    const Solution solution = show_solution(calculate_value, problem_of(s), squares_of(s), english_texts());
    EXPECT_EQ(solution.lines, c.lines);
    EXPECT_EQ(solution.correct_answer, s.z);
  }
}

TEST(GivenFormulaSteps, Functions1To11WriteEachShapeExactly) {
  expect_given_lines(testing::given_cases_1_11());
}

TEST(GivenFormulaSteps, Functions12To21WriteEachShapeExactly) {
  expect_given_lines(testing::given_cases_12_21());
}

// The tables reach both the shortest and the longest solution of every function, so no shape
// (a = 1 or not, b or c = 0 or not) goes untested.
TEST(GivenFormulaSteps, TablesCoverTheShortestAndLongestShapeOfEachFunction) {
  // Both arrays are indexed by function number, so slot 0 only pads them and function n reads
  // element n. fewest[n] and most[n] are the line counts of the shortest and longest case the
  // tables must hold for function n.
  const int fewest[] = {0, 1, 3, 2, 4, 1, 2, 1, 1, 1, 1, 2, 2, 2, 3, 1, 2, 1, 3, 3, 3, 3};
  const int most[] = {0, 2, 4, 3, 5, 2, 3, 2, 3, 3, 3, 4, 3, 3, 4, 3, 4, 4, 5, 5, 5, 5};
  // Both tables are merged, so a function's cases may sit in either one.
  std::vector<LinesCase> all = testing::given_cases_1_11();
  for (const LinesCase& c : testing::given_cases_12_21()) all.push_back(c);
  for (int function = 1; function <= 21; ++function) {
    // 99 starts above any real count; a function with no case at all leaves shortest at 99 and
    // longest at 0, so both expectations fail for it.
    int shortest = 99;
    int longest = 0;
    for (const LinesCase& c : all) {
      if (c.setup.function != function) continue;
      shortest = std::min(shortest, static_cast<int>(c.lines.size()));
      longest = std::max(longest, static_cast<int>(c.lines.size()));
    }
    EXPECT_EQ(shortest, fewest[function]) << "function " << function;
    EXPECT_EQ(longest, most[function]) << "function " << function;
  }
}

// Calculate Value copies the hidden column into column 1; the other columns still hold the
// problem's own numbers and must not be read.
TEST(GivenFormulaSteps, ReadsColumnOneOnly) {
  // Column 1 holds x = -3 and y = 4, so xy = -12 matches z.
  const ProblemSetup s{.function = 10, .x = -3, .y = 4, .z = -12};
  SquareCaptions squares = testing::squares_of(s);
  // Column 4 is named the missing column and shows 0 as its x. The expected line still shows -3
  // and 4, which proves the solution reads column 1 and not the column the problem names.
  squares[static_cast<std::size_t>(x_square(4))] = "0";
  ProblemFields problem = problem_of(s);
  problem.missing_column = 4;
  EXPECT_EQ(show_solution(calculate_value, problem, squares, english_texts()).lines,
            std::vector<std::string>{"Step 1.  compute the value of xy:    -3 times  4 = -12"});
}

TEST(GivenFormulaSteps, CaptionsAreRoundedHalfToEven) {
  const struct {
    const char* x;
    const char* y;
    const char* line;
  } cases[] = {
      {"2.5", "-3.5", "Step 1.  compute the value of xy:    2 times  -4 = -8"},
      {"3.5", "-2.5", "Step 1.  compute the value of xy:    4 times  -2 = -8"},
      {" 7", "1.4", "Step 1.  compute the value of xy:    7 times  1 = 7"},
  };
  for (const auto& c : cases) {
    ProblemFields problem = problem_of({.function = 10, .z = -8});
    const Solution solution =
        show_solution(calculate_value, problem, testing::squares_with(1, c.x, c.y, "?"), english_texts());
    // ASSERT stops a case with no line before lines[0] is read; the third case reaches 7 rather
    // than the problem's z, and only its line is compared.
    ASSERT_EQ(solution.lines.size(), 1u) << c.x << ' ' << c.y;
    EXPECT_EQ(solution.lines[0], c.line);
  }
}

TEST(GivenFormulaSteps, EachProcedureIgnoresTheOtherHalfOfTheFunctions) {
  // Functions 1 and 11 bound the range of the first procedure, and 12 and 21 bound the second;
  // each procedure must give lines for its own functions and none for the other's.
  for (int function : {1, 11}) {
    const ProblemSetup s{.function = function, .x = 2, .y = 3, .z = 3};
    EXPECT_TRUE(given_formula_steps_12_21(problem_of(s), squares_of(s), english_texts()).lines.empty())
        << function;
    EXPECT_FALSE(given_formula_steps_1_11(problem_of(s), squares_of(s), english_texts()).lines.empty())
        << function;
  }
  for (int function : {12, 21}) {
    const ProblemSetup s{.function = function, .x = 2, .y = 3, .z = 3, .b = 1};
    EXPECT_TRUE(given_formula_steps_1_11(problem_of(s), squares_of(s), english_texts()).lines.empty())
        << function;
    EXPECT_FALSE(given_formula_steps_12_21(problem_of(s), squares_of(s), english_texts()).lines.empty())
        << function;
  }
  // Function numbers just outside 1 to 21 give no lines at all, yet the reported answer still
  // falls back to the problem's own z of 7.
  for (int function : {0, 22}) {
    const ProblemSetup s{.function = function, .x = 2, .y = 3, .z = 7};
    const Solution solution = show_solution(calculate_value, problem_of(s), squares_of(s), english_texts());
    EXPECT_TRUE(solution.lines.empty()) << function;
    EXPECT_EQ(solution.correct_answer, 7);
  }
}

TEST(GivenFormulaSteps, AWayToPlayBeyondTheThreeShowsNothing) {
  const ProblemSetup s{.function = 10, .x = -3, .y = 4, .z = -12};
  // -1 and 3 lie just outside the three ways to play; column 1's z square shows -12, and -12 is
  // still reported as the answer with no lines.
  for (int way : {-1, 3}) {
    const Solution solution = show_solution(way, problem_of(s), squares_of(s, 1, "-12"), english_texts());
    EXPECT_TRUE(solution.lines.empty()) << way;
    EXPECT_EQ(solution.correct_answer, -12) << way;
  }
}

// The generator never lets a 0 into a divisor row. Should one get through, the solution shows
// the steps before the division and stops: no false quotient, no division by zero.
TEST(GivenFormulaSteps, ADivisorOfZeroStopsBeforeTheDivision) {
  // Each case puts a 0 where the function would divide. The first two stop with no line at all.
  // The others keep only the steps that come before the division, such as the absolute value of -7
  // in function 6.
  const LinesCase cases[] = {
      {{.function = 5, .x = 7, .y = 0, .z = 7}, {}},
      {{.function = 5, .x = 0, .y = 7, .z = 7, .a = 2, .second_variant = 1}, {}},
      {{.function = 6, .x = -7, .y = 0, .z = 7}, {"Step 1.  compute the absolute value of -7 = 7"}},
      {{.function = 12, .x = 3, .y = 0, .z = 9}, {"Step 1.  compute the value of x² :    3 times  3 = 9"}},
      {{.function = 13, .x = 0, .y = 2, .z = 8, .in_x = false},
       {"Step 1.  compute the value of y³ :    2 x 2 x 2 = 8"}},
      {{.function = 14, .x = -2, .y = 0, .z = 8},
       {"Step 1.  compute the value of x³ :    -2 x -2 x -2 = -8",
        "Step 2.  compute the absolute value of x³ :   |-8| = 8"}},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(show_solution(calculate_value, problem_of(c.setup), squares_of(c.setup), english_texts()).lines,
              c.lines)
        << "function " << c.setup.function;
    // The formula step still comes first when the formula had to be found.
    std::vector<std::string> figured{"Step 1.  determine the correct formula: " +
                                     problem_of(c.setup).formula_text};
    // In Figure Formula the same calculation lines follow the formula line, each passed through
    // renumbered to fit its position after it.
    for (const std::string& line : c.lines) figured.push_back(testing::renumbered(line));
    EXPECT_EQ(show_solution(figure_formula, problem_of(c.setup), squares_of(c.setup), english_texts()).lines,
              figured)
        << "function " << c.setup.function;
  }
}

}  // namespace
}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of Choose Formula and Figure Formula and Calculate: the formula first, then the
// calculation one step lower, and the column each way explains.
#include <gtest/gtest.h>

#include <string_view>

#include "app/game_settings.h"
#include "solution_tables.h"
#include "solutions/solutions.h"

namespace zenquo {
namespace {

using testing::LinesCase;
using testing::problem_of;
using testing::ProblemSetup;
using testing::squares_of;

struct FigureCase {
  ProblemSetup setup;
  const char* formula_text;
  std::vector<std::string> lines;
};

// Worked examples, each run both ways: Figure Formula and Calculate explains the "?" column
// (column 5 here), Choose Formula always column 1.
TEST(FigureFormulaSteps, NameTheFormulaThenCalculateOneStepLower) {
  // Each case is traced by its numbers: in the first, function 7 with a = 2, b = -1 and x = 3
  // gives 2 times 3 = 6, then 6 + -1 = 5, which is z. The spaces inside each literal, such as the
  // three after "Step 6.", are compared exactly, so a case only passes when the procedure's text
  // matches byte for byte.
  const FigureCase cases[] = {
      {{.function = 7, .x = 3, .y = -2, .z = 5, .a = 2, .b = -1},
       "z = 2x  - 1",
       {"Step 1.  determine the correct formula: z = 2x  - 1",
        "Step 2.  compute the value of ax:    2 times  3 = 6", "Step 3.  now add ax to b:   6 + -1 = 5"}},
      {{.function = 4, .x = -4, .y = 1, .z = 4, .a = 2},
       "z = 2 + ((|x| + |y|)/2), drop remainder) ",
       {"Step 1.  determine the correct formula: z = 2 + ((|x| + |y|)/2), drop remainder) ",
        "Step 2.  compute the absolute value of -4 = 4", "Step 3.  compute the absolute value of 1 = 1",
        "Step 4.  compute the sum of 4 and 1 = 5", "Step 5.  divide the sum by two, drop remainder:  5/2 = 2",
        "Step 6.   compute 2 plus 2 = 4"}},
      {{.function = 4, .x = -5, .y = 3, .z = 4, .a = 0},
       "z = (|x| + |y|)/2, drop remainder",
       {"Step 1.  determine the correct formula: z = (|x| + |y|)/2, drop remainder",
        "Step 2.  compute the absolute value of -5 = 5", "Step 3.  compute the absolute value of 3 = 3",
        "Step 4.  compute the sum of 5 and 3 = 8", "Step 5.  divide the sum by two 8/2 = 4"}},
      {{.function = 1, .x = -4, .y = 5, .z = 8, .a = -2, .second_variant = 1},
       "z = -2(Minimum(x,y))",
       {"Step 1.  determine the correct formula: z = -2(Minimum(x,y))",
        "Step 2.  -4 is the minimum (smallest) of -4 and 5", "Step 3.   compute -2 times -4 = 8"}},
      {{.function = 5, .x = 9, .y = 3, .z = -6, .a = -2},
       "z = -2(x/y, drop remainder)",
       {"Step 1.  determine the correct formula: z = -2(x/y, drop remainder)", "Step 2.  compute 9/3 = 3",
        "Step 3.   compute -2 times 3 = -6"}},
      {{.function = 3, .x = 2, .y = 6, .z = 4, .a = 0},
       "z = (x + y)/2, drop remainder",
       {"Step 1.  determine the correct formula: z = (x + y)/2, drop remainder",
        "Step 2.   compute the sum of 2 and 6 = 8", "Step 3.   divide the sum by two 8/2 = 4"}},
      {{.function = 3, .x = -4, .y = 1, .z = -1, .a = 0},
       "z = (x + y)/2, drop remainder",
       {"Step 1.  determine the correct formula: z = (x + y)/2, drop remainder",
        "Step 2.   compute the sum of -4 and 1 = -3",
        "Step 3.   divide the sum by two, drop remainder -3/2 = -1"}},
      {{.function = 2, .x = -7, .y = 3, .z = 7},
       "z = Maximum(|x|,|y|)",
       {"Step 1.  determine the correct formula: z = Maximum(|x|,|y|)",
        "Step 2.  compute the absolute value of -7 = 7", "Step 3.  compute the absolute value of 3 = 3",
        "Step 4.  7 is the maximum (largest) of 7 and 3"}},
      {{.function = 8, .x = -3, .y = 2, .z = -5, .a = -2, .b = 1},
       "z = -2|x|  + 1",
       {"Step 1.  determine the correct formula: z = -2|x|  + 1",
        "Step 2.  compute the absolute value of -3 = 3",
        "Step 3.  compute the value of a|x|:    -2 times  3 = -6",
        "Step 4.  now add a|x| to b:   -6 + 1 = -5"}},
      {{.function = 21, .x = 1, .y = -2, .z = 15, .a = -1, .b = 2},
       "z = - |x³|  + 2|y³|",
       {"Step 1.  determine the correct formula: z = - |x³|  + 2|y³|",
        "Step 2.  compute the value of |x³| :    |1 x 1 x 1| = 1",
        "Step 3.  compute the value of a|x³| :    -1 times  1 = -1",
        "Step 4.  compute the value of b|y³| :    2 times  |-8| = 16",
        "Step 5.  now add a|x³| to b|y³| :    -1 + 16 = 15"}},
  };
  // The loop runs every case through both procedures against one expected list, so any difference
  // between the two ways fails here.
  for (const FigureCase& c : cases) {
    // The formula text labels any failure, because several cases share a function number and only
    // the formula tells them apart.
    SCOPED_TRACE(c.formula_text);
    ProblemFields problem = problem_of(c.setup);
    // Step 1 quotes problem.formula_text as it stands, so the case's own text is written over
    // whatever problem_of put there.
    problem.formula_text = c.formula_text;

    // Column 5 is hidden and squares_of puts "?" in it, so Figure Formula must find the answer
    // itself and arrive at the case's z.
    problem.missing_column = 5;
    const Solution figured =
        show_solution(figure_formula, problem, squares_of(c.setup, 5, "?"), english_texts());
    EXPECT_EQ(figured.lines, c.lines);
    EXPECT_EQ(figured.correct_answer, c.setup.z);

    // Choose Formula must take its answer from the caption of column 1, plain_number(z), and not
    // from this field; expecting z rather than 555 proves that.
    problem.correct_answer = 555;  // left over from an earlier problem
    const Solution chosen = show_solution(choose_formula, problem,
                                          squares_of(c.setup, 1, plain_number(c.setup.z)), english_texts());
    EXPECT_EQ(chosen.lines, c.lines);
    EXPECT_EQ(chosen.correct_answer, c.setup.z);
  }
}

// Only these literals change beyond their step number when the formula had to be found; the
// left side is the given-formula literal after renumbering.
struct LiteralChange {
  int function;
  std::string_view renumbered_prefix;
  std::string_view found_prefix;
};
// Entries are keyed by function number: for function 3, a renumbered "Step 2.  compute the sum of
// 2 and 6 = 8" becomes "Step 2.   compute the sum of 2 and 6 = 8", with one more space. Functions
// not listed here keep their renumbered lines unchanged.
constexpr LiteralChange literal_changes[] = {
    {1, "Step 2.   ", "Step 2.  "},
    {2, "Step 2.   compute the absolute value of ", "Step 2.  compute the absolute value of "},
    {2, "Step 3.   compute the absolute value of ", "Step 3.  compute the absolute value of "},
    {3, "Step 2.  compute the sum of ", "Step 2.   compute the sum of "},
    {3, "Step 3.  divide the sum by two ", "Step 3.   divide the sum by two "},
    {4, "Step 5.  divide the sum by two:  ", "Step 5.  divide the sum by two "},
};

// The expected Figure Formula lines are built from the given-formula lines of the same setup: a
// Step 1 that names the formula, then each given line after testing::renumbered, with at most one
// literal swapped from the table.
std::vector<std::string> expected_figure_lines(const LinesCase& c, const std::string& formula_text) {
  std::vector<std::string> lines{"Step 1.  determine the correct formula: " + formula_text};
  for (const std::string& given : c.lines) {
    std::string line = testing::renumbered(given);
    for (const LiteralChange& change : literal_changes) {
      // Both the function and the prefix must match, and the break stops after the first match, so
      // no line is rewritten twice.
      if (change.function == c.setup.function && line.starts_with(change.renumbered_prefix)) {
        line = std::string(change.found_prefix) + line.substr(change.renumbered_prefix.size());
        break;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// Every shape from the given-formula tables for functions 1 to 21 is checked, which ties both
// Figure Formula and Choose Formula to those tables.
TEST(FigureFormulaSteps, AreTheGivenFormulaStepsOneLowerForEveryShape) {
  std::vector<LinesCase> all = testing::given_cases_1_11();
  for (const LinesCase& c : testing::given_cases_12_21()) all.push_back(c);
  for (const LinesCase& c : all) {
    // A case with no lines is still labelled, since front() on an empty list cannot be called.
    SCOPED_TRACE(c.lines.empty() ? std::string("(no lines)") : c.lines.front());
    const ProblemFields problem = [&] {
      ProblemFields p = problem_of(c.setup);
      // Column 8 is hidden, and squares_of(c.setup, 8) fills that column for Figure Formula to
      // explain.
      p.missing_column = 8;
      return p;
    }();
    const std::vector<std::string> expected = expected_figure_lines(c, problem.formula_text);
    // Step 1 plus the renumbered given lines must come to six lines at most.
    EXPECT_LE(expected.size(), 6u);
    EXPECT_EQ(show_solution(figure_formula, problem, squares_of(c.setup, 8), english_texts()).lines,
              expected);
    EXPECT_EQ(show_solution(choose_formula, problem, squares_of(c.setup, 1, plain_number(c.setup.z)),
                            english_texts())
                  .lines,
              expected);
  }
}

TEST(FigureFormulaSteps, ChooseFormulaWorksTowardTheZOfColumnOne) {
  // Function 10 multiplies x by y: -3 times 4 = -12, the z that the caption of column 1 shows.
  const ProblemSetup s{.function = 10, .x = -3, .y = 4, .z = -12};
  ProblemFields problem = problem_of(s);
  problem.missing_column = 6;   // stale: Choose Formula hides no column
  problem.correct_answer = 77;  // stale as well
  SquareCaptions squares = squares_of(s, 1, "-12");
  // Neither the stale column 6 nor the stale 77 may steer the result; the lines and the answer
  // come from column 1 alone.
  const Solution solution = show_solution(choose_formula, problem, squares, english_texts());
  EXPECT_EQ(solution.correct_answer, -12);
  EXPECT_EQ(solution.lines,
            (std::vector<std::string>{"Step 1.  determine the correct formula: " + problem.formula_text,
                                      "Step 2.  compute the value of xy:    -3 times  4 = -12"}));
}

TEST(FigureFormulaSteps, FigureFormulaExplainsTheHiddenColumnAndKeepsTheAnswer) {
  // Hiding each column in turn, 1 to 8, must change neither the lines nor the answer. Function 17
  // adds x to y: 2 + -3 = -1.
  for (int column = 1; column <= 8; ++column) {
    const ProblemSetup s{.function = 17, .x = 2, .y = -3, .z = -1, .b = 1};
    ProblemFields problem = problem_of(s);
    problem.missing_column = static_cast<std::int16_t>(column);
    const Solution solution =
        show_solution(figure_formula, problem, squares_of(s, column, "?"), english_texts());
    EXPECT_EQ(solution.correct_answer, -1) << column;
    EXPECT_EQ(solution.lines,
              (std::vector<std::string>{"Step 1.  determine the correct formula: " + problem.formula_text,
                                        "Step 2.  compute the value of x + y:    2 + -3 = -1"}))
        << column;
  }
}

TEST(FigureFormulaSteps, AnUnknownFunctionStillNamesTheFormulaAndSetsTheAnswer) {
  // Functions 0 and 22 lie outside 1 to 21, so only Step 1 is written. The answer is still 9, read
  // from the caption of column 1, and not the 1 stored in correct_answer.
  for (int function : {0, 22}) {
    const ProblemSetup s{.function = function, .x = 2, .y = 3, .z = 9};
    ProblemFields problem = problem_of(s);
    problem.correct_answer = 1;
    const Solution chosen = show_solution(choose_formula, problem, squares_of(s, 1, "9"), english_texts());
    EXPECT_EQ(chosen.lines,
              std::vector<std::string>{"Step 1.  determine the correct formula: " + problem.formula_text});
    EXPECT_EQ(chosen.correct_answer, 9);
  }
  // Each procedure leaves the other half's functions to the other.
  const ProblemSetup low{.function = 3, .x = 2, .y = 6, .z = 4, .a = 0};
  // Function 3 belongs to the half for 1 to 11, so the procedure for 12 to 21 writes only Step 1
  // for it, and the reverse holds for function 17.
  EXPECT_EQ(figure_formula_steps_12_21(figure_formula, problem_of(low), squares_of(low), english_texts())
                .lines.size(),
            1u);
  const ProblemSetup high{.function = 17, .x = 2, .y = 6, .z = 8, .b = 1};
  EXPECT_EQ(figure_formula_steps_1_11(figure_formula, problem_of(high), squares_of(high), english_texts())
                .lines.size(),
            1u);
}

// The generator always sets missing_column in this way to play; should it ever be outside the
// table, there is no column to read and nothing is shown.
TEST(FigureFormulaSteps, AMissingColumnOutsideTheTableShowsNothing) {
  // Columns 0 and 9 lie just outside 1 to 8, and -1 is a negative index. With no lines written,
  // the answer still comes out as -12 for each of them.
  for (int column : {0, 9, -1}) {
    const ProblemSetup s{.function = 10, .x = -3, .y = 4, .z = -12};
    ProblemFields problem = problem_of(s);
    problem.missing_column = static_cast<std::int16_t>(column);
    const Solution solution = show_solution(figure_formula, problem, squares_of(s), english_texts());
    EXPECT_TRUE(solution.lines.empty()) << column;
    EXPECT_EQ(solution.correct_answer, -12) << column;
  }
}

}  // namespace
}  // namespace zenquo

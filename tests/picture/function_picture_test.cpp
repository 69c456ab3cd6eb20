// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/function_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/number_text.h"
#include "catalogue/answer_choices.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::RecordingSound;

// One function of the catalogue with its parameters, as a problem carries them.
struct FunctionCase {
  int function_code;
  int variant;
  int a, b, c;
  bool uses_x;
};

// Builds a unique test name from every field; gtest names allow only letters, digits and
// underscores, so a negative value gets an "m" prefix, e.g. {102, 3, -3, 0, 0, true} becomes
// "102_v3_am3_b0_c0_x", and the two rows for variant 5 differ only in "a0" against "am4".
std::string case_name(const FunctionCase& f) {
  auto n = [](int v) { return v < 0 ? "m" + std::to_string(-v) : std::to_string(v); };
  return std::to_string(f.function_code) + "_v" + std::to_string(f.variant) + "_a" + n(f.a) + "_b" + n(f.b) +
         "_c" + n(f.c) + (f.uses_x ? "_x" : "_y");
}

// The parameterised fixture holds no state; each instance gets one FunctionCase from every_variant
// through GetParam.
class EveryVariant : public ::testing::TestWithParam<FunctionCase> {};

// The grid is the catalogue's z at every point; a quotient's 0 divisor is read as 1, as the
// generator reads it.
TEST_P(EveryVariant, GridIsTheCataloguesZOnEveryPoint) {
  const FunctionCase& f = GetParam();
  ProblemFields problem;
  problem.function_code = static_cast<std::int16_t>(f.function_code);
  // Copied into the ProblemFields that picture_range reads, so the test checks the range the
  // picture itself would use for this function code and choice of x or y.
  problem.uses_x = f.uses_x;
  // No picture points are passed, so the range is the function code's band alone and is not
  // widened by any table point.
  const GridRange range = picture_range(problem, {});
  const FunctionGrid grid = sample_function(f.variant, f.a, f.b, f.c, range);
  // ASSERT rather than EXPECT, because the loop below reads grid.at over the whole range and must
  // not run if the grid has the wrong number of values.
  ASSERT_EQ(grid.z.size(), static_cast<std::size_t>(grid.columns() * grid.rows()));
  // These variants take y as a divisor and the ones below take x, so the expected z is computed
  // with 1 in place of 0 on that axis: for variant 7 the point (3, 0) is compared with z_value(7,
  // a, b, c, 3, 1).
  const bool by_y = f.variant == 7 || f.variant == 9 || f.variant == 19 || f.variant == 21 || f.variant == 23;
  const bool by_x =
      f.variant == 8 || f.variant == 10 || f.variant == 20 || f.variant == 22 || f.variant == 24;
  // The sentinels are far outside any z of these grids, so the first point replaces both; 1 << 30
  // still fits in an int with room to negate.
  int z_min = 1 << 30, z_max = -(1 << 30);
  for (int y = range.y_min; y <= range.y_max; ++y) {
    for (int x = range.x_min; x <= range.x_max; ++x) {
      const int z = z_value(f.variant, f.a, f.b, f.c, by_x && x == 0 ? 1 : x, by_y && y == 0 ? 1 : y);
      // Stops at the first point that differs and reports its x and y, so one bad formula does not
      // flood the log with every point of the grid.
      ASSERT_EQ(grid.at(x, y), z) << "x " << x << " y " << y;
      z_min = std::min(z_min, z);
      z_max = std::max(z_max, z);
    }
  }
  // The grid's extremes must come from the same points, including the ones where a 0 divisor was
  // read as 1, or the colour scale would not match what is drawn.
  EXPECT_EQ(grid.z_min, z_min);
  EXPECT_EQ(grid.z_max, z_max);
}

// Lists every variant from 1 to 33 at least once, under its function code from 101 to 121, with
// parameters including negatives and zero; variant 5 appears with a = 0 and a = -4.
std::vector<FunctionCase> every_variant() {
  return {
      {101, 1, 1, 0, 0, true},   {101, 2, 1, 0, 0, true},    {102, 3, -3, 0, 0, true},
      {102, 4, 2, 0, 0, true},   {103, 5, 0, 0, 0, true},    {103, 5, -4, 0, 0, true},
      {104, 6, 3, 0, 0, true},   {105, 7, 1, 0, 0, true},    {105, 8, -2, 0, 0, true},
      {106, 9, 1, 0, 0, true},   {106, 10, 4, 0, 0, true},   {107, 11, 2, -1, 0, true},
      {107, 12, -1, 2, 0, true}, {108, 13, -2, 1, 0, true},  {108, 14, 1, -2, 0, true},
      {109, 15, 2, 0, 0, true},  {109, 16, -1, 1, 0, true},  {110, 17, -2, 2, 0, true},
      {111, 18, 1, -1, 0, true}, {112, 19, 1, 0, 0, true},   {112, 20, -3, 0, 0, true},
      {113, 21, 1, 0, 0, true},  {113, 22, 2, 0, 0, false},  {114, 23, -1, 0, 0, true},
      {114, 24, 4, 0, 0, false}, {115, 25, 2, -2, 0, true},  {115, 26, -1, 1, 0, false},
      {116, 27, 1, 2, 0, true},  {116, 28, -2, 0, 0, false}, {117, 29, 2, -1, 1, true},
      {118, 30, 1, 1, 0, true},  {119, 31, -1, 2, -1, true}, {120, 32, 1, -2, 1, true},
      {121, 33, -2, 1, 1, true},
  };
}

// The name generator turns each row into the string from case_name, so a failure names the variant
// and its parameters.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryVariant, ::testing::ValuesIn(every_variant()),
                         [](const auto& row) { return case_name(row.param); });

// Each expected GridRange gives x's bounds first and then y's, as the row comments show: cubing a
// variable narrows its band from -9..9 to -5..5.
TEST(PictureRange, FollowsTheGeneratorsBands) {
  struct Case {
    int function_code;
    bool uses_x;
    GridRange expected;
  };
  const Case cases[] = {
      {101, true, {-9, 9, -9, 9}},   // wide rows
      {115, true, {-5, 5, -9, 9}},   // x cubed: the narrow band for x
      {116, false, {-9, 9, -5, 5}},  // y cubed
      {120, true, {-5, 5, -5, 5}},   // both cubed
      {121, false, {-5, 5, -5, 5}},
  };
  for (const Case& c : cases) {
    ProblemFields problem;
    problem.function_code = static_cast<std::int16_t>(c.function_code);
    problem.uses_x = c.uses_x;
    // Called with no points, so only the band chosen by function_code and uses_x decides the
    // range.
    EXPECT_EQ(picture_range(problem, {}), c.expected) << c.function_code;
  }
}

// A table point outside the band widens the range to include it, and only on the side that needs
// it.
TEST(PictureRange, GrowsToTakeInAMaximumColumnsRaisedY) {
  ProblemFields problem;
  problem.function_code = 101;
  // y = -7 under x = 7 became 17.
  const std::vector<PicturePoint> points = {{1, 7, 17, 17, false}};
  // The point has y = 17, above the band's 9, so only y_max moves, to 17; x and y_min stay at the
  // band's -9 and 9.
  EXPECT_EQ(picture_range(problem, points), (GridRange{-9, 9, -9, 17}));
}

// Levels are the multiples of a round step that fall inside z_min..z_max, endpoints included when
// they land on the step: 0..18 steps by 2 and gives 10 levels, -9..9 steps by 2 and leaves out the
// odd ends, and -250..252 steps by 50; a flat range gives no level.
TEST(ContourLevels, AreRoundValuesAcrossTheRange) {
  struct Case {
    int z_min, z_max;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {0, 18, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
      {-9, 9, {-8, -6, -4, -2, 0, 2, 4, 6, 8}},
      {-3, 4, {-3, -2, -1, 0, 1, 2, 3, 4}},
      {-250, 252, {-250, -200, -150, -100, -50, 0, 50, 100, 150, 200, 250}},
      {5, 5, {}},
  };
  // The message names the range, so a failing case is identified without a debugger.
  for (const Case& c : cases)
    EXPECT_EQ(contour_levels(c.z_min, c.z_max), c.levels) << c.z_min << ".." << c.z_max;
}

// Holds the three inputs picture_of_problem takes besides the wrong variant and the texts, so
// tests can alter one before drawing.
struct Board {
  GameSettings settings;
  ProblemFields problem;
  SquareCaptions squares;
};

// Builds a fixed table for variant 14 with a = 2 and b = -1 at game code 209, each column's z
// computed by z_value, so every point lies on that formula's grid by construction.
Board hand_made_problem(int way) {
  Board b;
  b.settings.game_code = 209;
  b.settings.way_to_play = static_cast<WayToPlay>(way);
  b.problem.function_code = 108;
  b.problem.variant_number = 14;
  b.problem.param_a = 2;
  b.problem.param_b = -1;
  b.problem.formula_text = formula_text_for(14, 2, -1, 0, english_texts());
  const int xs[8] = {-8, -6, -2, 0, 3, 4, 6, 9};
  const int ys[8] = {5, -7, 3, -4, -1, 8, 2, -9};
  for (int column = 1; column <= 8; ++column) {
    // Squares are addressed through x_square, y_square and z_square for columns 1 to 8, and
    // captions are written with plain_number, the same form the tests compare against.
    b.squares[static_cast<std::size_t>(x_square(column))] = plain_number(xs[column - 1]);
    b.squares[static_cast<std::size_t>(y_square(column))] = plain_number(ys[column - 1]);
    b.squares[static_cast<std::size_t>(z_square(column))] =
        plain_number(z_value(14, 2, -1, 0, xs[column - 1], ys[column - 1]));
  }
  return b;
}

TEST(TablePoints, StandAtTheirColumnsXYZWithTheAskedColumnMarked) {
  struct Case {
    int way;
    int hidden;        // the column behind "?", 0 for none
    int asked_column;  // 0 for none
  };
  // Calculate Value holds the asked column in column 1; Figure Formula in its own place;
  // Choose Formula asks for no z.
  const Case cases[] = {{calculate_value, 1, 1}, {figure_formula, 6, 6}, {choose_formula, 0, 0}};
  for (const Case& c : cases) {
    Board b = hand_made_problem(c.way);
    // Keeps the eight z captions before any is replaced by "?"; this relies on the z squares
    // taking indices 16 to 23 in column order, so entry column - 1 is that column's true z.
    std::vector<std::string> z_captions(b.squares.begin() + 16, b.squares.begin() + 24);
    if (c.hidden != 0) {
      // Hides the column as a played problem would: correct_answer and missing_column carry the
      // value, and the square shows "?", so the picture must take the hidden z from
      // correct_answer.
      b.problem.correct_answer = static_cast<std::int16_t>(std::stoi(z_captions[c.hidden - 1]));
      b.problem.missing_column = static_cast<std::int16_t>(c.hidden);
      b.squares[static_cast<std::size_t>(z_square(c.hidden))] = "?";
    }
    // A wrong variant of 0 means no wrong answer, so exactly one formula is drawn.
    const ProblemPicture picture = picture_of_problem(b.settings, b.problem, b.squares, 0, english_texts());
    ASSERT_EQ(picture.points.size(), 8u);
    for (int column = 1; column <= 8; ++column) {
      const PicturePoint& p = picture.points[static_cast<std::size_t>(column - 1)];
      EXPECT_EQ(p.column, column);
      EXPECT_EQ(plain_number(p.x), b.squares[static_cast<std::size_t>(x_square(column))]);
      EXPECT_EQ(plain_number(p.y), b.squares[static_cast<std::size_t>(y_square(column))]);
      // Even for the hidden column, p.z must equal the caption saved before hiding.
      EXPECT_EQ(plain_number(p.z), z_captions[static_cast<std::size_t>(column - 1)]) << "way " << c.way;
      EXPECT_EQ(p.asked, column == c.asked_column) << "way " << c.way << " column " << column;
      // Each point stands on the right formula's grid.
      EXPECT_EQ(picture.formulas.front().grid.at(p.x, p.y), p.z);
    }
  }
}

// shows_two_formulas is true only for Choose Formula with a nonzero wrong variant, and the built
// picture must agree through side_by_side and its number of formulas.
TEST(TwoFormulas, OnlyAfterAWrongChooseFormulaAnswer) {
  struct Case {
    int way;
    int wrong;  // the variant chosen, 0 for none
    bool two;
  };
  const Case cases[] = {
      {choose_formula, 3, true},   // z = Maximum( |x|,|y| )
      {choose_formula, 0, false},  // a right answer, or a skipped problem
      {calculate_value, 3, false},
      {figure_formula, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shows_two_formulas(c.way, c.wrong), c.two) << c.way << " " << c.wrong;
    const Board b = hand_made_problem(c.way);
    const ProblemPicture picture =
        picture_of_problem(b.settings, b.problem, b.squares, c.wrong, english_texts());
    EXPECT_EQ(picture.side_by_side(), c.two);
    EXPECT_EQ(picture.formulas.size(), c.two ? 2u : 1u);
  }
}

TEST(TwoFormulas, TheChosenOneIsDrawnOnTheSameGridAndShowsWhereItMisses) {
  const Board b = hand_made_problem(choose_formula);
  // The player is taken to have chosen variant 3 in place of the table's variant 14.
  const ProblemPicture picture = picture_of_problem(b.settings, b.problem, b.squares, 3, english_texts());
  ASSERT_EQ(picture.formulas.size(), 2u);
  const FunctionPicture& right = picture.formulas[0];
  const FunctionPicture& chosen = picture.formulas[1];
  EXPECT_EQ(right.variant, 14);
  // The table was built from variant 14, so the right formula misses no column.
  EXPECT_TRUE(right.missed_columns.empty());
  EXPECT_EQ(chosen.variant, 3);
  // Both formulas are sampled over the same range, so each table point can be looked up on the
  // chosen grid as well.
  EXPECT_EQ(chosen.grid.range, right.grid.range);
  EXPECT_FALSE(chosen.missed_columns.empty());
  // Every column listed as missed must really be off the chosen grid at its x and y.
  for (int column : chosen.missed_columns) {
    const PicturePoint& p = picture.points[static_cast<std::size_t>(column - 1)];
    EXPECT_NE(chosen.grid.at(p.x, p.y), p.z) << column;
  }
  // One colour scale for both.
  EXPECT_EQ(picture.z_min, std::min(right.grid.z_min, chosen.grid.z_min));
  // z_min and z_max are shared across both grids, taking the lower minimum and the higher maximum.
  EXPECT_EQ(picture.z_max, std::max(right.grid.z_max, chosen.grid.z_max));
}

TEST(ClosestParameters, FindTheTablesOwnWhenTheFormulaIsRight) {
  const Board b = hand_made_problem(choose_formula);
  const ProblemPicture picture = picture_of_problem(b.settings, b.problem, b.squares, 0, english_texts());
  // Arguments are the variant, the game code and the table's points; for the table's own variant
  // the search finds the a = 2, b = -1, c = 0 the table was built from.
  EXPECT_EQ(closest_parameters(14, 209, picture.points), (Parameters{2, -1, 0}));
  // Maximum outside level 21 has no parameter to choose.
  EXPECT_EQ(closest_parameters(1, 209, picture.points), (Parameters{1, 0, 0}));
}

TEST(TextAlternative, SpeaksTheFormulaTheRangeOfZAndTheEightPoints) {
  Board b = hand_made_problem(figure_formula);
  b.problem.missing_column = 6;
  b.problem.correct_answer =
      static_cast<std::int16_t>(std::stoi(b.squares[static_cast<std::size_t>(z_square(6))]));
  b.squares[static_cast<std::size_t>(z_square(6))] = "?";
  const ProblemPicture picture = picture_of_problem(b.settings, b.problem, b.squares, 0, english_texts());
  const std::string& text = picture.text_alternative;
  EXPECT_NE(text.find(b.problem.formula_text), std::string::npos) << text;
  const FunctionGrid& g = picture.formulas.front().grid;
  EXPECT_NE(text.find("z runs from " + plain_number(g.z_min) + " to " + plain_number(g.z_max)),
            std::string::npos)
      << text;
  for (const PicturePoint& p : picture.points) {
    std::string line = "column " + plain_number(p.column) + (p.asked ? " (asked)" : "") +
                       ": x = " + plain_number(p.x) + ", y = " + plain_number(p.y) +
                       ", z = " + plain_number(p.z);
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// Every problem the generator makes, in every way to play and at every game code, has all its
// table's points on the right formula's picture: the picture draws the function the table came from.
TEST(GeneratedProblems, EveryPointLiesOnTheRightFormula) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  // A fixed seed makes the sequence of problems repeatable, so a failure recurs on the next run.
  GameRandom random(2026);
  RecordingSound sound;
  // Codes 101 to 121 and 202 to 222 give 42 game codes; with three ways and 20 draws each, 2520
  // problems are checked.
  std::vector<int> codes;
  for (int code = 101; code <= 121; ++code) codes.push_back(code);
  for (int code = 202; code <= 222; ++code) codes.push_back(code);
  for (int code : codes) {
    for (int way : {calculate_value, choose_formula, figure_formula}) {
      settings.game_code = static_cast<std::int16_t>(code);
      settings.way_to_play = static_cast<WayToPlay>(way);
      for (int n = 0; n < 20; ++n) {
        ProblemFields problem;
        SquareCaptions squares;
        generate_problem(settings, problem, squares, random, sound, english_texts());
        const ProblemPicture picture = picture_of_problem(settings, problem, squares, 0, english_texts());
        // No wrong variant is passed, so each picture must have exactly one formula.
        ASSERT_EQ(picture.formulas.size(), 1u);
        // An empty missed_columns means every table point lies on the drawn grid; the message adds
        // the text alternative to show the points.
        EXPECT_TRUE(picture.formulas.front().missed_columns.empty())
            << "code " << code << " way " << way << " variant " << problem.variant_number << " "
            << picture.text_alternative;
      }
    }
  }
}

// A wrongly chosen formula is drawn with the parameters the generator could have given it. Asked
// about the formula that really made the table, that search must find parameters that give every
// z of the table, at every game code: the search and the generator read the same ranges.
TEST(GeneratedProblems, TheParameterSearchFindsEveryDrawOfTheGenerator) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.way_to_play = choose_formula;
  GameRandom random(221);
  RecordingSound sound;
  for (int code : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                   115, 116, 117, 118, 119, 120, 121, 202, 203, 204, 205, 206, 207, 208,
                   209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222}) {
    settings.game_code = static_cast<std::int16_t>(code);
    // Code 222 gets 400 draws and every other code 40.
    for (int n = 0; n < (code == 222 ? 400 : 40); ++n) {
      ProblemFields problem;
      SquareCaptions squares;
      generate_problem(settings, problem, squares, random, sound, english_texts());
      // Reads the eight points the way Choose Formula lays out the squares, the same input the
      // picture's search would get.
      const std::vector<PicturePoint> points = table_points(choose_formula, problem, squares);
      // The found parameters need not equal the drawn param_a, param_b and param_c; any set giving
      // every z of the table passes, and the message prints both sets.
      const Parameters found = closest_parameters(problem.variant_number, code, points);
      for (const PicturePoint& p : points) {
        // Compares through picture_z, the value that is drawn.
        ASSERT_EQ(picture_z(problem.variant_number, found.a, found.b, found.c, p.x, p.y), p.z)
            << "code " << code << " variant " << problem.variant_number << ": drawn a=" << problem.param_a
            << " b=" << problem.param_b << " c=" << problem.param_c << ", found a=" << found.a
            << " b=" << found.b << " c=" << found.c << ", column " << p.column;
      }
    }
  }
}

// The table as the generator drew it, every column under its own number: the same draws laid out
// for Figure Formula, where each column keeps its own squares and only the asked z is behind "?".
struct DrawnTable {
  // The generated problem as produced, with missing_column and correct_answer describing the
  // hidden z.
  ProblemFields problem;
  SquareCaptions squares;
};

// A fresh GameRandom from the given seed on each call makes the same seed and code give the same
// draws whatever the way, and the test below depends on that to compare two layouts of one table.
DrawnTable draw_table(int game_code, int way, std::uint64_t seed) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.game_code = static_cast<std::int16_t>(game_code);
  settings.way_to_play = static_cast<WayToPlay>(way);
  GameRandom random(seed);
  RecordingSound sound;
  DrawnTable t;
  generate_problem(settings, t.problem, t.squares, random, sound, english_texts());
  return t;
}

// name becomes the test name suffix, and asks_a_z says whether the way has a column whose z is
// asked.
struct WayCase {
  const char* name;
  int way;
  bool asks_a_z;
};

class EachWayToPlay : public ::testing::TestWithParam<WayCase> {};

// However the board shows the table, the picture marks each of its eight columns once, at that
// column's own x, y and z and under its own number; the asked column, and only it, is marked (in
// yellow) and said to be asked, and the text alternative speaks each column once.
TEST_P(EachWayToPlay, MarksEachColumnOnceUnderItsOwnNumber) {
  const WayCase& c = GetParam();
  // Ten game codes across both ranges, each with 40 seeds.
  for (int game_code : {101, 103, 105, 109, 113, 116, 203, 209, 215, 222}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      // The Figure Formula draw serves as the truth, since there each column keeps its own
      // squares; shown is the same draw laid out for the way under test.
      const DrawnTable truth = draw_table(game_code, figure_formula, seed);
      const DrawnTable shown = draw_table(game_code, c.way, seed);
      // If the variants differ, the two draws did not follow the same path and comparing their
      // squares would mean nothing.
      ASSERT_EQ(shown.problem.variant_number, truth.problem.variant_number);
      // The picture gets settings with only game_code and way_to_play set.
      GameSettings settings;
      settings.game_code = static_cast<std::int16_t>(game_code);
      settings.way_to_play = static_cast<WayToPlay>(c.way);
      const ProblemPicture picture = picture_of_problem(settings, shown.problem, shown.squares, 0, english_texts());
      const std::string where = std::string(c.name) + " code " + std::to_string(game_code) + " seed " +
                                std::to_string(seed) + "\n" + picture.text_alternative;
      ASSERT_EQ(picture.points.size(), 8u) << where;
      int asked = 0;
      for (int column = 1; column <= 8; ++column) {
        const PicturePoint& p = picture.points[static_cast<std::size_t>(column - 1)];
        EXPECT_EQ(p.column, column) << where;
        EXPECT_EQ(plain_number(p.x), truth.squares[static_cast<std::size_t>(x_square(column))])
            << where << "\ncolumn " << column;
        EXPECT_EQ(plain_number(p.y), truth.squares[static_cast<std::size_t>(y_square(column))])
            << where << "\ncolumn " << column;
        const std::string& z = truth.squares[static_cast<std::size_t>(z_square(column))];
        // The truth's hidden z shows "?", so its expected value is correct_answer.
        EXPECT_EQ(plain_number(p.z), z == "?" ? plain_number(truth.problem.correct_answer) : z)
            << where << "\ncolumn " << column;
        // In Choose Formula no column is asked, so should_ask is false for every column.
        const bool should_ask = c.asks_a_z && column == truth.problem.missing_column;
        EXPECT_EQ(p.asked, should_ask) << where << "\ncolumn " << column;
        asked += p.asked ? 1 : 0;
        // Said once, as asked or not.
        const std::string line = "column " + plain_number(column) + (p.asked ? " (asked)" : "") + ": x = ";
        const std::size_t at = picture.text_alternative.find(line);
        EXPECT_NE(at, std::string::npos) << where << "\n" << line;
        // The opposite form must be absent: an asked column never appears as "column N: x = " and
        // an unasked one never with "(asked)"; as columns only run from 1 to 8, "column 1" cannot
        // be a prefix of another column's line.
        const std::string any_line = "column " + plain_number(column) + (p.asked ? ": x = " : " (asked)");
        EXPECT_EQ(picture.text_alternative.find(any_line), std::string::npos) << where << "\n" << any_line;
        if (at != std::string::npos) {
          // Searching again from just past the first match finds no second copy, so each column is
          // spoken only once.
          EXPECT_EQ(picture.text_alternative.find(line, at + 1), std::string::npos) << where << "\n" << line;
        }
      }
      // Exactly one asked column when the way asks a z, none otherwise.
      EXPECT_EQ(asked, c.asks_a_z ? 1 : 0) << where;
    }
  }
}

// Each way runs under its own name, and asks_a_z is false only for Choose Formula.
INSTANTIATE_TEST_SUITE_P(Picture, EachWayToPlay,
                         ::testing::Values(WayCase{"CalculateValue", calculate_value, true},
                                           WayCase{"ChooseFormula", choose_formula, false},
                                           WayCase{"FigureFormula", figure_formula, true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zenquo

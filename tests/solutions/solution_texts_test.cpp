// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every word of a solution comes from the text catalogue it is handed, and a language may put a
// step's numbers where its grammar wants them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/generator.h"
#include "catalogue/text_checks.h"
#include "solution_fixture.h"
#include "solutions/solutions.h"
#include "support/fakes.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

using testing::all_game_codes;
using testing::ArgumentMarkingTexts;
using testing::first_word;
using testing::outside_sources;

constexpr int problems_per_game = 40;

class SolutionTexts : public ::testing::TestWithParam<int> {};

// Each line is checked twice: nothing outside the catalogue's marks, and nothing filled into a
// step's template but numbers and notation (the formula on the first line is itself marked).
TEST_P(SolutionTexts, EveryWordOfEveryLineComesFromTheCatalogue) {
  const ArgumentMarkingTexts texts;
  const int way = GetParam();
  for (int code : all_game_codes()) {
    GameSettings settings;
    settings.game_code = static_cast<std::int16_t>(code);
    settings.way_to_play = static_cast<WayToPlay>(way);
    GameRandom random(static_cast<std::uint64_t>(code * 10 + way));
    testing::RecordingSound sound;
    ProblemFields problem;  // carried from problem to problem, as on the board
    SquareCaptions squares;
    for (int i = 0; i < problems_per_game; ++i) {
      generate_problem(settings, problem, squares, random, sound, texts);
      const Solution solution = show_solution(way, problem, squares, texts);
      // The same problem in English has as many lines: the catalogue changes the words only.
      ASSERT_EQ(solution.lines.size(), show_solution(way, problem, squares, english_texts()).lines.size())
          << "game " << code;
      ASSERT_FALSE(solution.lines.empty()) << "game " << code << ", function " << problem.function_code - 100;
      for (const std::string& line : solution.lines) {
        EXPECT_EQ(first_word(unmarked(line)), "") << "game " << code << ": " << line;
        EXPECT_EQ(first_word(outside_sources(line)), "") << "game " << code << ": " << line;
      }
      problem.correct_answer = solution.correct_answer;
    }
  }
}

std::string way_name(const ::testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case calculate_value: return "CalculateValue";
    case choose_formula: return "ChooseFormula";
    default: return "FigureFormula";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWayToPlay, SolutionTexts,
                         ::testing::Values(int{calculate_value}, int{choose_formula}, int{figure_formula}),
                         way_name);

// A language that puts the numbers elsewhere: the sources listed are reworded, every other text
// stays English.
class ReorderingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override {
    const auto found = reworded.find(text.source);
    return found == reworded.end() ? std::string(text.source) : found->second;
  }
  std::map<std::string, std::string> reworded = {
      {"Step %1.%2", "%2 [%1]"},
      {"  compute the value of xy:    %1 times  %2 = %3", " xy = %3 = %2 \u00b7 %1"},
      {"  now add axy to b:   %1 + %2 = %3", " %3 = b + axy = %2 + %1"},
      {"   %1 is the maximum (largest) of %2 and %3", " max(%2, %3) = %1"},
      {"  determine the correct formula: %1", " %1 is the formula"},
  };
};

TEST(SolutionTexts, ATranslationMayMoveTheNumbers) {
  const ReorderingTexts texts;
  const struct {
    testing::ProblemSetup setup;
    int way;
    std::vector<std::string> lines;
  } cases[] = {
      {{.function = 10, .x = -3, .y = 4, .z = -25, .a = 2, .b = -1},
       calculate_value,
       {" xy = -12 = 4 \u00b7 -3 [1]", "  compute the value of axy:    2 times  -12 = -24 [2]",
        " -25 = b + axy = -1 + -24 [3]"}},
      {{.function = 1, .x = -3, .y = 7, .z = 7}, calculate_value, {" max(-3, 7) = 7 [1]"}},
      {{.function = 1, .x = -3, .y = 7, .z = 7},
       figure_formula,
       {" z = the formula of function 1 is the formula [1]", "  7 is the maximum (largest) of -3 and 7 [2]"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines =
        show_solution(c.way, testing::problem_of(c.setup), testing::squares_of(c.setup), texts).lines;
    EXPECT_EQ(lines, c.lines) << "function " << c.setup.function;
  }
}

}  // namespace
}  // namespace zenquo

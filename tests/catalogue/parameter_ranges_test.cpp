// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/parameter_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/generator.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::RecordingSound;
using testing::ScriptedRandom;

struct RangeCase {
  const char* name;
  ParameterRange range;
  std::vector<int> level_21_values;  // from the smallest r up
  std::vector<int> other_values;     // below level 21
};

// Each draw, r by r: the listed values are the ones drawn, in the order of r, and nothing else.
TEST(ParameterRanges, ListTheValuesTheDrawGivesInDrawingOrder) {
  const RangeCase cases[] = {
      {"multiplier", family_parameters(1).a, {-4, -3, -2, -1, 1, 2, 3, 4}, {1}},
      {"average offset", family_parameters(3).a, {-4, -3, -2, -1, 0, 1, 2, 3, 4}, {0}},
      {"average of absolute values offset", family_parameters(4).a, {-4, -3, -2, -1, 0, 1, 2, 3}, {0}},
      {"two-parameter a", family_parameters(7).a, {-2, -1, 1, 2}, {-2, -1, 1, 2}},
      {"two-parameter b", family_parameters(7).b, {-2, -1, 0, 1, 2}, {-2, -1, 0, 1, 2}},
      {"three-parameter b", family_parameters(17).b, {-2, -1, 1, 2}, {-2, -1, 1, 2}},
      {"three-parameter c", family_parameters(17).c, {-1, 0, 1}, {-1, 0, 1}},
      {"no such parameter", family_parameters(1).b, {0}, {0}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parameter_values(c.range, true), c.level_21_values);
    EXPECT_EQ(parameter_values(c.range, false), c.other_values);
    if (!c.range.drawn()) continue;
    const int n = c.range.count;
    for (int i = 0; i < n; ++i) {
      ScriptedRandom random({(i + 0.5) / n, (i + 0.5) / n});
      EXPECT_EQ(draw_parameter(c.range, true, random), c.level_21_values[static_cast<std::size_t>(i)]) << i;
      // Below level 21 the draw is made all the same, so that the later draws stay in step.
      const int below = draw_parameter(c.range, false, random);
      EXPECT_EQ(random.draws, 2);
      EXPECT_NE(std::find(c.other_values.begin(), c.other_values.end(), below), c.other_values.end()) << i;
    }
  }
}

TEST(ParameterRanges, OnlyLevel21PlaysLevel21) {
  EXPECT_FALSE(plays_level_21(121));
  EXPECT_FALSE(plays_level_21(221));
  EXPECT_TRUE(plays_level_21(222));
}

// The generator's a, b and c at every game code are values the table lists for the problem's
// family, and at one function's Practice Game each listed value comes up.
TEST(ParameterRanges, TheGeneratorDrawsExactlyTheListedValues) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.way_to_play = choose_formula;
  GameRandom random(2027);
  RecordingSound sound;
  std::vector<int> codes;
  for (int code = 101; code <= 121; ++code) codes.push_back(code);
  for (int code = 202; code <= 222; ++code) codes.push_back(code);
  for (int code : codes) {
    settings.game_code = static_cast<std::int16_t>(code);
    const bool level_21 = plays_level_21(code);
    std::set<int> seen_a, seen_b, seen_c;
    for (int n = 0; n < 120; ++n) {
      ProblemFields problem;
      // Fields a family does not draw keep what they held: a value no range has.
      problem.param_a = problem.param_b = problem.param_c = 99;
      SquareCaptions squares;
      generate_problem(settings, problem, squares, random, sound, english_texts());
      const FamilyParameters& ranges = family_parameters(problem.function_code - practice_code_base);
      const struct {
        const char* name;
        const ParameterRange& range;
        int value;
        std::set<int>& seen;
      } parameters[] = {{"a", ranges.a, problem.param_a, seen_a},
                        {"b", ranges.b, problem.param_b, seen_b},
                        {"c", ranges.c, problem.param_c, seen_c}};
      for (const auto& p : parameters) {
        if (!p.range.drawn()) {
          EXPECT_EQ(p.value, 99) << "code " << code << " " << p.name;
          continue;
        }
        const std::vector<int> listed = parameter_values(p.range, level_21);
        EXPECT_NE(std::find(listed.begin(), listed.end(), p.value), listed.end())
            << "code " << code << " function " << problem.function_code << " " << p.name << " = " << p.value;
        p.seen.insert(p.value);
      }
    }
    if (code > 200) continue;
    const FamilyParameters& ranges = family_parameters(code - practice_code_base);
    const std::pair<const ParameterRange*, const std::set<int>*> all[] = {
        {&ranges.a, &seen_a}, {&ranges.b, &seen_b}, {&ranges.c, &seen_c}};
    for (const auto& [range, seen] : all) {
      if (!range->drawn()) continue;
      const std::vector<int> listed = parameter_values(*range, level_21);
      EXPECT_EQ(std::vector<int>(seen->begin(), seen->end()), listed) << "code " << code;
    }
  }
}

}  // namespace
}  // namespace zenquo

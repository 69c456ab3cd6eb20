// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "catalogue/answer_choices.h"
#include "catalogue/catalogue.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::r_for;
using testing::ScriptedRandom;

using Five = std::array<int, 5>;

// Reads the five choices from answer_values slots 1 to 5, so the result lines up slot for slot
// with the five answer squares read by captions_of.
Five answers_of(const ProblemFields& problem) {
  return {problem.answer_values[1], problem.answer_values[2], problem.answer_values[3],
          problem.answer_values[4], problem.answer_values[5]};
}

// std::stoi on each answer square starting at first_answer_square, so a test fails with an
// exception if a square holds no leading number.
Five captions_of(const SquareCaptions& squares) {
  Five shown{};
  for (int k = 0; k < 5; ++k) shown[k] = std::stoi(squares[first_answer_square + k]);
  return shown;
}

// Records whether the clock seeding came before the first draw.
class OrderRecordingRandom final : public RandomSource {
 public:
  // The log gets 's' for each seeding and 'd' for each draw, so "sd" means one seeding followed by
  // exactly one draw.
  explicit OrderRecordingRandom(double r) : r_(r) {}
  // Every draw returns the same fixed r, so the slot picked never depends on how many draws came
  // before.
  double next() override {
    log += 'd';
    return r_;
  }
  void seed_from_clock() override { log += 's'; }
  std::string log;

 private:
  double r_;
};

// Fills only the z square of columns 1 to 8 from z[0..7] and leaves every other square at its
// default.
SquareCaptions with_z_row(const std::array<std::string, 8>& z) {
  SquareCaptions squares;
  for (int k = 1; k <= 8; ++k) squares[z_square(k)] = z[k - 1];
  return squares;
}

// The step is a fifth of the z row's spread, leaving out the "?" square. The right value sits at
// the drawn position and the others step away from it. For "spread 20" the row runs from 0 to 20,
// so the step is 4, and position 2 gives 6, 10, 14, 18, 22. For "negative right value" the spread
// is 100, so the step is 20, and position 4 puts -30 fourth.
TEST(AnswerValues, EvenSpreadAroundTheRightValue) {
  const struct {
    const char* name;
    std::array<std::string, 8> z;
    int right;
    int position;
    Five expected;
  } cases[] = {
      // z within 5 of each other: one apart.
      {"narrow row", {"?", "3", "4", "5", "6", "7", "8", "4"}, 5, 3, {3, 4, 5, 6, 7}},
      // Spread 20: a fifth of it, 4.
      {"spread 20", {"0", "?", "20", "5", "5", "5", "5", "5"}, 10, 2, {6, 10, 14, 18, 22}},
      // Spread 7: steps of 1.4, rounded to the nearest whole number.
      {"spread 7", {"-2", "5", "?", "0", "0", "0", "0", "0"}, 0, 1, {0, 1, 3, 4, 6}},
      {"spread 6", {"-3", "3", "0", "0", "0", "?", "0", "0"}, 0, 5, {-5, -4, -2, -1, 0}},
      // The "?" square does not count: read as 0 it would make the spread 15.
      {"question mark ignored", {"?", "10", "11", "12", "13", "14", "15", "12"}, 12, 1, {12, 13, 14, 15, 16}},
      {"negative right value",
       {"?", "-40", "60", "0", "0", "0", "0", "0"},
       -30,
       4,
       {-90, -70, -50, -30, -10}},
  };
  // The single scripted value is built with r_for to land on the case's position among five. The
  // loop then checks that the stored values and the square captions agree, and that only one draw
  // was taken.
  for (const auto& c : cases) {
    SquareCaptions squares = with_z_row(c.z);
    ProblemFields problem;
    ScriptedRandom random({r_for(c.position, 5, 1)});
    make_answer_values(static_cast<std::int16_t>(c.right), problem, squares, random);
    EXPECT_EQ(answers_of(problem), c.expected) << c.name;
    EXPECT_EQ(captions_of(squares), c.expected) << c.name;
    EXPECT_EQ(random.draws, 1) << c.name;
  }
}

// A log of "sd" from both builders shows the clock seeding comes first, with no draw before it and
// no second draw after it.
TEST(AnswerValues, BothSpreadsSeedFromTheClockBeforeDrawing) {
  SquareCaptions squares = with_z_row({"?", "1", "2", "3", "4", "5", "6", "7"});
  ProblemFields problem;
  OrderRecordingRandom even(0.5);
  make_answer_values(3, problem, squares, even);
  EXPECT_EQ(even.log, "sd");
  OrderRecordingRandom max_min(0.5);
  make_max_min_answer_values(2, 3, problem, squares, max_min);
  EXPECT_EQ(max_min.log, "sd");
}

// With right 7 the ladder steps by 2, and the other value takes the place of a neighbour or fills
// a gap. At position 1 the ladder 7..15 would leave the other value 3 below everything, so the
// right value moves to second place, the same as at position 2.
TEST(MaxMinAnswerValues, PutsTheOtherValueAmongTheChoices) {
  const struct {
    const char* name;
    int other, right, drawn_position;
    Five expected;
  } cases[] = {
      {"Maximum, 5 replaced by 3", 3, 7, 2, {3, 7, 9, 11, 13}},
      {"right value kept off the far left", 3, 7, 1, {3, 7, 9, 11, 13}},
      {"other already a choice", 5, 7, 3, {3, 5, 7, 9, 11}},
      {"other in the lowest gap", 4, 7, 3, {4, 5, 7, 9, 11}},
      {"right value kept off the far right", 8, 7, 5, {1, 3, 5, 7, 9}},
      {"other in a gap above", 10, 7, 1, {7, 10, 11, 13, 15}},
      {"other beyond the top", 20, 7, 3, {3, 5, 7, 9, 20}},
      {"other beyond the bottom", -20, 7, 5, {-20, 1, 3, 5, 7}},
      {"other equal to the right value", 7, 7, 5, {1, 3, 5, 7, 9}},
      {"negative values", -8, -3, 4, {-8, -7, -5, -3, -1}},
  };
  for (const auto& c : cases) {
    SquareCaptions squares;
    ProblemFields problem;
    ScriptedRandom random({r_for(c.drawn_position, 5, 1)});
    make_max_min_answer_values(static_cast<std::int16_t>(c.other), static_cast<std::int16_t>(c.right),
                               problem, squares, random);
    EXPECT_EQ(answers_of(problem), c.expected) << c.name;
    EXPECT_EQ(captions_of(squares), c.expected) << c.name;
  }
}

// Every pair and every draw: the right value is there, the choices rise, and the other value is
// offered unless it lies just above the right one (a Minimum with other 8 and right 7 never shows 8).
TEST(MaxMinAnswerValues, OtherValueIsOfferedExceptJustAboveTheRightValue) {
  // Sweeps 61 right values, 81 other values and all five positions, 24,705 calls in all. The right
  // value must appear once and the choices must be in order. The right value must not sit at the
  // end facing the other value, so the other value always has room on its side.
  for (int right = -30; right <= 30; ++right) {
    for (int other = -40; other <= 40; ++other) {
      for (int drawn = 1; drawn <= 5; ++drawn) {
        SquareCaptions squares;
        ProblemFields problem;
        ScriptedRandom random({r_for(drawn, 5, 1)});
        make_max_min_answer_values(static_cast<std::int16_t>(other), static_cast<std::int16_t>(right),
                                   problem, squares, random);
        const Five values = answers_of(problem);
        const bool has_right = std::count(values.begin(), values.end(), right) == 1;
        const bool has_other = std::count(values.begin(), values.end(), other) >= 1;
        ASSERT_TRUE(has_right) << "right " << right << " other " << other << " p " << drawn;
        ASSERT_TRUE(std::is_sorted(values.begin(), values.end())) << "right " << right << " other " << other;
        // The one case where the other value is missing is other == right + 1.
        ASSERT_EQ(has_other, other != right + 1) << "right " << right << " other " << other << " p " << drawn;
        if (other < right) {
          ASSERT_NE(values[0], right) << "right " << right << " other " << other;
        }
        if (other > right) {
          ASSERT_NE(values[4], right) << "right " << right << " other " << other;
        }
      }
    }
  }
}

// Only the game code is set; every other setting keeps its default.
GameSettings settings_at(int code) {
  GameSettings s;
  s.game_code = static_cast<std::int16_t>(code);
  return s;
}

// Returns the table index from 1 to 33 whose caption matches. Index 0 is never searched, and 0
// comes back when no entry matches.
int variant_of_caption(const std::array<std::string, 34>& table, const std::string& caption) {
  for (int v = 1; v <= 33; ++v) {
    if (table[v] == caption) return v;
  }
  return 0;
}

// The choices as the board words them in English.
std::vector<std::string> choice_captions(const GameSettings& s, int right, RandomSource& random) {
  // Each chosen variant number becomes its English caption, so comparisons are made on the text
  // the board would show.
  std::vector<std::string> captions;
  for (int v : formula_choices(s, right, random))
    captions.push_back(correct_formula_caption(s, v, english_texts()));
  return captions;
}

// Level 2 has five candidates, so whatever the right value or seed, the choices are exactly
// variants 1 to 5 in table order.
TEST(FormulaChoices, Level2ListsItsFiveVariantsInOrder) {
  const GameSettings s = settings_at(203);
  const std::vector<std::string> expected(variant_formulas().begin() + 1, variant_formulas().begin() + 6);
  for (int right = 1; right <= 5; ++right) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      GameRandom random(seed);
      EXPECT_EQ(choice_captions(s, right, random), expected) << "right " << right;
    }
  }
}

// Code 222 reads the scaled table and the others read the plain one. Each code's candidate count
// comes from family_last_variant at code - 200, and the seed mixes in the code so each level gets
// its own draws.
TEST(FormulaChoices, FiveAscendingDistinctCandidatesThatHoldTheRightOne) {
  for (int code = 204; code <= 222; ++code) {
    const GameSettings s = settings_at(code);
    const auto& table = code == 222 ? scaled_variant_formulas() : variant_formulas();
    const int candidates = family_last_variant()[code - 200];
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      GameRandom random(seed * 31 + static_cast<std::uint64_t>(code));
      const int right = draw(random, candidates, 1);
      const std::vector<std::string> choices = choice_captions(s, right, random);
      ASSERT_EQ(choices.size(), 5u) << "code " << code;
      std::vector<int> variants;
      for (const std::string& caption : choices) variants.push_back(variant_of_caption(table, caption));
      for (int v : variants) {
        EXPECT_GE(v, 1) << "code " << code << ": a caption from the wrong table";
        EXPECT_LE(v, candidates) << "code " << code;
      }
      // adjacent_find with greater_equal finds the first pair that does not rise, so end() means
      // every step is strictly upward.
      EXPECT_TRUE(std::adjacent_find(variants.begin(), variants.end(), std::greater_equal<int>()) ==
                  variants.end())
          << "code " << code << ": not strictly ascending";
      EXPECT_EQ(std::count(variants.begin(), variants.end(), right), 1) << "code " << code;
    }
  }
}

// None of the draws 33, 1, 5 and 29 repeats or equals 7, so four draws plus the right variant make
// five. Sorted, they give variants 1, 5, 7, 29 and 33 from the scaled table.
TEST(FormulaChoices, Level21UsesTheScaledTexts) {
  const GameSettings s = settings_at(222);
  ScriptedRandom random({r_for(33, 33, 1), r_for(1, 33, 1), r_for(5, 33, 1), r_for(29, 33, 1)});
  const std::vector<std::string> expected = {"z = a(Maximum(x,y))", "z = a + (x + y)/2  drop remainder",
                                             "z = a(x/y  drop remainder)", "z = ax + by + c, (a,b not = 0)",
                                             "z = a|x³|+ b|y³| + c (a,b not = 0)"};
  EXPECT_EQ(choice_captions(s, 7, random), expected);
  EXPECT_EQ(random.draws, 4);
}

// Of the draws 7, 3, 3, 12, 1 and 9, the 7 is the right variant and the second 3 is a repeat, and
// both are skipped. The other four plus 7 sort to 1, 3, 7, 9, 12, taking six draws.
TEST(FormulaChoices, SkipsTheRightVariantAndRepeats) {
  const GameSettings s = settings_at(210);
  ScriptedRandom random({r_for(7, 17, 1), r_for(3, 17, 1), r_for(3, 17, 1), r_for(12, 17, 1), r_for(1, 17, 1),
                         r_for(9, 17, 1)});
  const std::vector<std::string> expected = {variant_formulas()[1], variant_formulas()[3],
                                             variant_formulas()[7], variant_formulas()[9],
                                             variant_formulas()[12]};
  EXPECT_EQ(choice_captions(s, 7, random), expected);
  EXPECT_EQ(random.draws, 6);
}

// Level 1 has four candidates: the search gives up after its thousand draws with four captions.
TEST(FormulaChoices, LevelWithFourCandidatesGivesUpWithFour) {
  const GameSettings s = settings_at(202);
  ScriptedRandom random;
  const std::vector<std::string> choices = choice_captions(s, 2, random);
  // All four candidates are found before the search gives up, and they come back in table order.
  const std::vector<std::string> expected(variant_formulas().begin() + 1, variant_formulas().begin() + 5);
  EXPECT_EQ(choices, expected);
  EXPECT_EQ(random.draws, 1000);
}

// Codes 222 and 221 differ: 222 reads the scaled table, while 221 reads the plain table even at
// variant 33.
TEST(FormulaChoices, RightCaptionComesFromTheLevelsTable) {
  const struct {
    int code, variant;
    std::string caption;
  } cases[] = {
      {203, 1, "z = Maximum(x,y)"},    {221, 33, "z = a|x³|+ b|y³| + c (a,b not = 0)"},
      {222, 2, "z = a(Minimum(x,y))"}, {222, 6, "z = a + (|x|+|y|)/2  drop remainder"},
      {222, 11, "z = ax + b"},         {215, 9, "z = |x|/y drop remainder"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(correct_formula_caption(settings_at(c.code), c.variant, english_texts()), c.caption)
        << c.code << " " << c.variant;
  }
}

}  // namespace
}  // namespace zenquo

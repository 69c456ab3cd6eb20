// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ratings, the mastery rule and the bands, answer by answer.
#include "mastery/mastery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace zenquo {
namespace {

AnswerRecord answer(int function, bool right, bool first_try = true, int hints = 0,
                    const std::string& player = "Ann", WayToPlay way = calculate_value) {
  AnswerRecord a;
  a.player = player;
  a.way_to_play = way;
  a.function = static_cast<std::int16_t>(function);
  a.variant = static_cast<std::int16_t>(first_variant_of(function));
  a.game_code = static_cast<std::int16_t>(practice_code(function));
  a.right = right;
  a.first_try = first_try;
  a.hints = static_cast<std::int16_t>(hints);
  return a;
}

TEST(Mastery, DayNumbers) {
  const struct {
    LocalDate date;
    std::int32_t day;
  } cases[] = {
      {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1}, {{2000, 2, 29}, 11016},    {{2000, 3, 1}, 11017},
      {{2001, 3, 7}, 11388}, {{1, 1, 1}, -719162}, {{9999, 12, 31}, 2932896},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(day_number(c.date), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(Mastery, TheStepShrinksWithTheAnswersSeen) {
  EXPECT_DOUBLE_EQ(mastery_step.k(0), mastery_step.alpha);
  EXPECT_LT(mastery_step.k(10), mastery_step.k(1));
  EXPECT_DOUBLE_EQ((MasteryStep{0.5, 0.1}.k(10)), 0.25);
}

// Sure takes three answers in a row right at the first try without a hint; anything else breaks
// the row.
TEST(Mastery, TheMasteryRuleAndTheBands) {
  struct Given {
    bool right;
    bool first_try;
    int hints;
  };
  const Given r{true, true, 0}, wrong{false, true, 0}, hinted{true, true, 1}, later{true, false, 0};
  const struct {
    const char* why;
    std::vector<Given> answers;
    int streak;
    MasteryBand band;
  } cases[] = {
      {"nothing answered", {}, 0, MasteryBand::not_seen},
      {"one right", {r}, 1, MasteryBand::learning},
      {"two right", {r, r}, 2, MasteryBand::learning},
      {"three right", {r, r, r}, 3, MasteryBand::sure},
      {"five right", {r, r, r, r, r}, 5, MasteryBand::sure},
      {"three right, then a wrong one", {r, r, r, wrong}, 0, MasteryBand::learning},
      {"a wrong one, then three right", {wrong, r, r, r}, 3, MasteryBand::sure},
      {"a hint among three", {r, hinted, r}, 1, MasteryBand::learning},
      {"a second try among three", {r, later, r}, 1, MasteryBand::learning},
      {"a hint at the end", {r, r, hinted}, 0, MasteryBand::learning},
      {"one wrong", {wrong}, 0, MasteryBand::not_yet},
      {"three wrong", {wrong, wrong, wrong}, 0, MasteryBand::not_yet},
      {"right with hints only", {hinted, hinted, hinted, hinted}, 0, MasteryBand::learning},
      {"wrong, then right with a hint", {wrong, hinted}, 0, MasteryBand::not_yet},
  };
  for (const auto& c : cases) {
    Mastery mastery;
    for (const Given& g : c.answers) mastery.learn(answer(5, g.right, g.first_try, g.hints));
    const FunctionMastery m = mastery.of("Ann", calculate_value, 5);
    EXPECT_EQ(m.answers, static_cast<int>(c.answers.size())) << c.why;
    EXPECT_EQ(m.streak, c.streak) << c.why;
    EXPECT_EQ(m.band, c.band) << c.why << " (chance " << m.chance << ")";
  }
}

// A right answer with a hint or at a later try counts, for less than one at the first try
// without a hint, and a wrong one counts against.
TEST(Mastery, WhatAnAnswerIsWorth) {
  const auto skill_after = [](const AnswerRecord& a) {
    Mastery mastery;
    mastery.learn(a);
    return mastery.of("Ann", calculate_value, 5).skill;
  };
  const double clean = skill_after(answer(5, true));
  const double hinted = skill_after(answer(5, true, true, 2));
  const double later = skill_after(answer(5, true, false));
  const double wrong = skill_after(answer(5, false));
  EXPECT_GT(clean, hinted);
  EXPECT_DOUBLE_EQ(hinted, later);
  EXPECT_DOUBLE_EQ(hinted, 0.0);  // half a point against an even chance: nothing to learn
  EXPECT_GT(hinted, wrong);
  EXPECT_DOUBLE_EQ(clean, -wrong);
}

// Ann and ann are two players, as in the history; each way to play and each function is learnt
// on its own, but a pupil's rating carries over to the functions not met yet, and a function's
// hardness to the pupils that have not met it.
TEST(Mastery, WhatIsLearntWhere) {
  Mastery mastery;
  for (int i = 0; i < 10; ++i) mastery.learn(answer(5, true, true, 0, "Ann"));
  const FunctionMastery ann = mastery.of("Ann", calculate_value, 5);
  EXPECT_EQ(ann.band, MasteryBand::sure);
  EXPECT_GT(ann.chance, 0.9);
  EXPECT_EQ(mastery.of("ann", calculate_value, 5).band, MasteryBand::not_seen);
  EXPECT_EQ(mastery.of("Ann", choose_formula, 5).band, MasteryBand::not_seen);
  EXPECT_DOUBLE_EQ(mastery.of("Ann", choose_formula, 5).chance, 0.5);
  const FunctionMastery other_function = mastery.of("Ann", calculate_value, 6);
  EXPECT_EQ(other_function.band, MasteryBand::not_seen);
  EXPECT_GT(other_function.chance, 0.5);
  EXPECT_LT(other_function.chance, ann.chance);
  // To everyone else, function 5 now looks easy, though not as easy as to Ann.
  EXPECT_GT(mastery.of("ann", calculate_value, 5).chance, 0.5);
  EXPECT_LT(mastery.of("ann", calculate_value, 5).chance, ann.chance);
  EXPECT_DOUBLE_EQ(mastery.of("ann", calculate_value, 6).chance, 0.5);
}

TEST(Mastery, TheLastDayMet) {
  Mastery mastery;
  AnswerRecord a = answer(2, true);
  a.date = {2001, 3, 7};
  mastery.learn(a);
  a.date = {2001, 3, 9};
  mastery.learn(a);
  EXPECT_EQ(mastery.of("Ann", calculate_value, 2).last_day, day_number({2001, 3, 9}));
}

// Answers out of range teach nothing, and asking about them finds nothing.
TEST(Mastery, OutOfRange) {
  Mastery mastery;
  for (int f : {0, 22, -1}) mastery.learn(answer(f, true));
  AnswerRecord bad_way = answer(1, true);
  bad_way.way_to_play = 3;
  mastery.learn(bad_way);
  for (int f = 1; f <= function_count; ++f) EXPECT_EQ(mastery.of("Ann", calculate_value, f).answers, 0);
  EXPECT_EQ(mastery.of("Ann", calculate_value, 0).band, MasteryBand::not_seen);
  EXPECT_EQ(mastery.of("Ann", static_cast<WayToPlay>(3), 1).band, MasteryBand::not_seen);
}

}  // namespace
}  // namespace zenquo

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Practise my weak functions": which functions a game draws from, the review of a function long
// unseen, the weights, and simulated pupils kept at about three in four right.
#include "mastery/practice_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "simulated_pupils.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::FakeClock;
using testing::r_for;
using testing::ScriptedRandom;

AnswerRecord answer(int function, bool right, LocalDate date = {2001, 3, 7}) {
  AnswerRecord a;
  a.date = date;
  a.player = "Ann";
  a.function = static_cast<std::int16_t>(function);
  a.variant = static_cast<std::int16_t>(first_variant_of(function));
  a.right = right;
  return a;
}

void make_sure(Mastery& mastery, int function, LocalDate date = {2001, 3, 7}) {
  for (int i = 0; i < sure_streak; ++i) mastery.learn(answer(function, true, date));
}

std::vector<int> whole_game(const Mastery& mastery, const Clock& clock, RandomSource& random,
                            PracticeGame* game_out = nullptr) {
  PracticeGame game("Ann", calculate_value);
  std::vector<int> functions;
  for (int f; (f = game.next(mastery, clock, random)) != 0;) functions.push_back(f);
  if (game_out) *game_out = game;
  return functions;
}

// A pupil who has met nothing starts on function 1; a function is new only once every function
// met is sure, and then only the lowest one not met yet.
TEST(PracticeDraw, OneNewFunctionAtATime) {
  const struct {
    const char* why;
    std::vector<int> sure;
    std::vector<int> learning;  // met, answered wrong once
    int new_function;
  } cases[] = {
      {"nothing met", {}, {}, 1},
      {"function 1 sure", {1}, {}, 2},
      {"functions 1 to 3 sure", {1, 2, 3}, {}, 4},
      {"function 2 not sure yet", {1}, {2}, 0},
      {"a gap: 1 and 3 sure", {1, 3}, {}, 2},
      {"all but 21 sure", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}, 21},
      {"all 21 sure", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {}, 0},
  };
  for (const auto& c : cases) {
    Mastery mastery;
    for (int f : c.sure) make_sure(mastery, f);
    for (int f : c.learning) mastery.learn(answer(f, false));
    std::set<int> allowed(c.sure.begin(), c.sure.end());
    allowed.insert(c.learning.begin(), c.learning.end());
    if (c.new_function != 0) allowed.insert(c.new_function);
    FakeClock clock;
    GameRandom random(3);
    std::set<int> drawn;
    for (int game = 0; game < 30; ++game) {
      for (int f : whole_game(mastery, clock, random)) drawn.insert(f);
    }
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), drawn.begin(), drawn.end())) << c.why;
    if (c.new_function != 0) {
      EXPECT_TRUE(drawn.contains(c.new_function)) << c.why;
    }
    for (int f : c.learning) EXPECT_TRUE(drawn.contains(f)) << c.why;
  }
}

// Within a game, a new function made sure makes room for the next at once.
TEST(PracticeDraw, ANewFunctionMadeSureLetsTheNextOneIn) {
  Mastery mastery;
  FakeClock clock;
  GameRandom random(5);
  PracticeGame game("Ann", calculate_value);
  std::vector<int> functions;
  for (int f; (f = game.next(mastery, clock, random)) != 0;) {
    functions.push_back(f);
    mastery.learn(answer(f, true));
  }
  ASSERT_EQ(functions.size(), 10u);
  EXPECT_EQ(std::vector<int>(functions.begin(), functions.begin() + 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(*std::max_element(functions.begin(), functions.end()), 4)
      << "three right answers make each function sure in turn, and then the next one comes";
  EXPECT_EQ(game.next(mastery, clock, random), 0);
  EXPECT_EQ(game.problems_drawn(), 10);
}

// A function last met seven days ago or more takes one problem, at a place drawn at the game's
// first problem; the one longest unseen goes first.
TEST(PracticeDraw, AFunctionLongUnseenComesBackForReview) {
  const struct {
    const char* why;
    int days_ago_2;
    int days_ago_3;
    int review;
  } cases[] = {
      {"six days", 6, 0, 0},          {"seven days", 7, 0, 2},        {"thirty days", 30, 0, 2},
      {"both old, 3 older", 8, 9, 3}, {"both old, 2 older", 9, 8, 2},
  };
  for (const auto& c : cases) {
    for (const int place : {0, 4, 9}) {
      FakeClock clock;
      clock.date = {2001, 3, 31};
      Mastery mastery;
      // Function 1 is met today and is weak, so that the weights alone would seldom draw 2 or 3.
      make_sure(mastery, 2, {2001, 3, 31 - c.days_ago_2});
      make_sure(mastery, 3, {2001, 3, 31 - c.days_ago_3});
      for (int i = 0; i < 6; ++i) mastery.learn(answer(1, false, clock.date));
      ScriptedRandom random;
      if (c.review != 0) random.push(r_for(place, practice_problem_count));
      // Every weighted draw picks the first candidate, function 1.
      for (int i = 0; i < practice_problem_count; ++i) random.push(0.0);
      PracticeGame game("Ann", calculate_value);
      const std::vector<int> functions = whole_game(mastery, clock, random, &game);
      EXPECT_EQ(game.review(), c.review) << c.why;
      std::vector<int> expected(practice_problem_count, 1);
      if (c.review != 0) expected[static_cast<std::size_t>(place)] = c.review;
      EXPECT_EQ(functions, expected) << c.why << ", place " << place;
    }
  }
}

// The draws come from the random source alone: the same draws give the same game.
TEST(PracticeDraw, TheSameDrawsGiveTheSameGame) {
  Mastery mastery;
  for (int f : {1, 2, 3}) make_sure(mastery, f);
  mastery.learn(answer(4, false));
  FakeClock clock;
  std::vector<double> draws;
  GameRandom source(9);
  for (int i = 0; i < 20; ++i) draws.push_back(source.next());
  ScriptedRandom first(draws), second(draws);
  EXPECT_EQ(whole_game(mastery, clock, first), whole_game(mastery, clock, second));
  EXPECT_EQ(first.draws, practice_problem_count);
}

// The functions drawn average a chance of three in four. Where the pupil's functions average more,
// the weakest are drawn most; where they average less, the strongest are, or the pupil would get
// less than three in four right.
TEST(PracticeDraw, ThreeInFourOnAverage) {
  const struct {
    const char* why;
    int strong;  // functions answered right 12 times
    bool weakest_most;
  } cases[] = {
      {"mostly strong", 8, true},
      {"mostly weak", 0, false},
  };
  for (const auto& c : cases) {
    Mastery mastery;
    for (int f = 1; f <= c.strong; ++f) {
      for (int i = 0; i < 12; ++i) mastery.learn(answer(f, true));
    }
    // Two weak functions, one weaker than the other, and one right half the time.
    for (int i = 0; i < 6; ++i) mastery.learn(answer(9, i % 3 == 0));
    for (int i = 0; i < 6; ++i) mastery.learn(answer(10, i == 0));
    for (int i = 0; i < 12; ++i) mastery.learn(answer(11, i >= 6));
    std::vector<double> chance(12, 0.0);
    double plain = 0;
    int met = 0;
    for (int f = 1; f <= 11; ++f) {
      const FunctionMastery m = mastery.of("Ann", calculate_value, f);
      if (m.band == MasteryBand::not_seen) continue;
      chance[static_cast<std::size_t>(f)] = m.chance;
      plain += m.chance;
      ++met;
    }
    plain /= met;
    ASSERT_EQ(plain > practice_target, c.weakest_most) << c.why << ": the plain average is " << plain;
    ASSERT_LT(chance[10], chance[9]);
    ASSERT_LT(chance[9], chance[11]);
    FakeClock clock;
    GameRandom random(21);
    std::vector<int> count(12, 0);
    double sum = 0;
    int n = 0;
    for (int game = 0; game < 500; ++game) {
      for (int f : whole_game(mastery, clock, random)) {
        ++count[static_cast<std::size_t>(f)];
        sum += chance[static_cast<std::size_t>(f)];
        ++n;
      }
    }
    if (c.weakest_most) {
      EXPECT_GT(count[10], count[9]) << c.why;
      EXPECT_GT(count[9], count[11]) << c.why;
      EXPECT_GT(count[11], count[1]) << c.why;
      EXPECT_NEAR(sum / n, practice_target, 0.01) << c.why;
    } else {
      // As near three in four as the pupil's best function allows.
      EXPECT_GT(count[11], count[9]) << c.why;
      EXPECT_GE(count[9], count[10]) << c.why;
      EXPECT_NEAR(sum / n, chance[11], 0.02) << c.why;
    }
  }
}

// Pupils of the table answer 20 games of practice through the rules, each answer learnt before
// the next problem is drawn, a day passing every other game: each gets between 70 % and 85 % right.
// A pupil who cannot get three in four of function 1 stays on it until it is sure, as the rule of
// one new function at a time says, and no draw can help that pupil to three in four: such a pupil
// is checked for keeping to the rule instead.
TEST(PracticeDraw, SimulatedPupilsGetAboutThreeInFourRight) {
  for (const auto& row : testing::pupil_table()) {
    const testing::SimulatedPupil pupil = testing::pupil_of(row);
    Mastery mastery;
    FakeClock clock;
    GameRandom random(11);
    int right = 0, answers = 0, highest = 0;
    for (int g = 0; g < 20; ++g) {
      PracticeGame game(pupil.name, calculate_value);
      for (int f; (f = game.next(mastery, clock, random)) != 0;) {
        const AnswerRecord a = testing::answer_of(pupil, f, clock.date, random);
        right += a.right ? 1 : 0;
        ++answers;
        highest = std::max(highest, f);
        mastery.learn(a);
      }
      if (g % 2 == 1) clock.date.day += 1;
    }
    const double success = static_cast<double>(right) / answers;
    RecordProperty(row.name, std::to_string(success));
    if (testing::chance_of(pupil.abilities[1]) >= practice_target) {
      EXPECT_GE(success, 0.70) << row.name;
      EXPECT_LE(success, 0.85) << row.name;
      EXPECT_GE(highest, 4) << row.name << ": new functions come as the others become sure";
    } else {
      EXPECT_LT(success, 0.75) << row.name;
      EXPECT_LE(highest, 3) << row.name;
    }
  }
}

}  // namespace
}  // namespace zenquo

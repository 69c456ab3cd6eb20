// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played with more time (Settings > Time): the time bonus's window, the hint delays and
// Combat's answer and steal limits stretch by one factor; without a time limit no countdown ends
// anything and no bonus is earned; only games timed as designed reach the history.
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

struct TimeCase {
  TimeAllowance allowance;
  double factor;  // 0: no time limit
  int answer_limit;
  int steal_limit;
};

std::ostream& operator<<(std::ostream& out, const TimeCase& c) {
  return out << "time allowance " << static_cast<int>(c.allowance);
}

// 7 × 1.5 = 10.5 is rounded up: a stretched limit never gives less than its factor.
const TimeCase time_cases[] = {
    {TimeAllowance::normal, 1, 7, 150},
    {TimeAllowance::one_and_a_half, 1.5, 11, 225},
    {TimeAllowance::twice, 2, 14, 300},
    {TimeAllowance::three_times, 3, 21, 450},
    {TimeAllowance::unlimited, 0, 7, 150},
};

// Ticks of 0.1 s that make `seconds` of the designed game stretched by the factor.
int stretched_ticks(const TimeCase& c, double seconds) {
  return static_cast<int>(seconds * 10 * (c.factor > 0 ? c.factor : 1) + 0.5);
}

class MoreTimeTest : public BoardTest {
 protected:
  void load_with(const TimeCase& c, GameKind kind) {
    settings.time_allowance = c.allowance;
    load(kind);
  }
};

// Calculate Value pays 1.6 × (20 − t): 16 after ten designed seconds, nothing after twenty.
TEST_F(MoreTimeTest, TheCalculateBonusWindowStretches) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    load_with(c, {107, calculate_value, ten_problem_game});
    start();
    tick(stretched_ticks(c, 10));
    EXPECT_EQ(view().time_bonus.caption, c.factor > 0 ? "Time Bonus  16" : "Time Bonus  0");
    EXPECT_EQ(view().score_label.caption, c.factor > 0 ? "Score  116" : "Score  100");
    tick(stretched_ticks(c, 10) + 5);
    EXPECT_EQ(view().time_bonus.caption, "Time Bonus  0");
    EXPECT_EQ(view().score_label.caption, "Score  100");
    answer_right();
    tick();
    EXPECT_EQ(state().total_score, 100);
  }
}

// Figure Formula and Calculate pays 0.45 × (60 − t) while no hint shows: 18 after twenty
// designed seconds.
TEST_F(MoreTimeTest, TheFigureFormulaBonusWindowStretches) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    settings.hint_delay = hint_delay_none;
    load_with(c, {107, figure_formula, ten_problem_game});
    start();
    tick(stretched_ticks(c, 20));
    EXPECT_EQ(view().time_bonus.caption, c.factor > 0 ? "Time Bonus  18" : "Time Bonus  0");
    answer_right();
    tick();
    EXPECT_EQ(state().total_score, c.factor > 0 ? 118 : 100);
  }
}

// Hints are help rather than a limit: without a time limit they keep the delay chosen.
TEST_F(MoreTimeTest, TheHintDelaysStretch) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    settings.hint_delay = 5;
    load_with(c, {107, figure_formula, ten_problem_game});
    start();
    int ticks = 0;
    for (int k = 1; k <= 4; ++k) {
      const int due = stretched_ticks(c, 5 * k);
      tick(due - 2 - ticks);
      EXPECT_EQ(state().problem.hint_stage, k - 1) << "before hint " << k;
      tick(4);
      ticks = due + 2;
      EXPECT_EQ(state().problem.hint_stage, k) << "after hint " << k;
    }
  }
}

TEST_F(MoreTimeTest, CombatAnswerTimeStretchesOrNeverRunsOut) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    load_with(c, {107, calculate_value, combat_game_type});
    start();
    tick();
    EXPECT_EQ(state().answer_limit, c.answer_limit);
    EXPECT_EQ(state().steal_limit, c.steal_limit);
    buzz('q');
    tick(2);
    if (c.factor > 0) {
      EXPECT_EQ(view().average_score_label.caption, "Time Left " + plain_number(c.answer_limit));
      // The countdown shows whole seconds, rounded: it runs out half a second after the limit.
      tick(c.answer_limit * 10 + 2);
      EXPECT_TRUE(state().q_buzzed);
      tick(2);
      EXPECT_FALSE(state().q_buzzed);
      EXPECT_EQ(view().instruction_label.caption, "Sorry, Player Q, you took too long to answer.");
    } else {
      EXPECT_FALSE(view().average_score_label.visible);
      tick(6000);
      EXPECT_TRUE(state().q_buzzed);
      EXPECT_EQ(state().q_player_score, 0);
      EXPECT_FALSE(view().average_score_label.visible);
    }
  }
}

TEST_F(MoreTimeTest, CombatStealTimeStretchesOrNeverRunsOut) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    load_with(c, {107, calculate_value, combat_game_type});
    start();
    tick();
    buzz('q');
    tick(10);
    answer_wrong();
    const int limit_ticks = c.factor > 0 ? c.steal_limit * 10 : 6000;
    tick(limit_ticks);
    EXPECT_TRUE(state().steal_open);
    if (c.factor > 0) {
      EXPECT_EQ(view().average_score_label.caption, "Steal Time 0");
      tick(10);
      EXPECT_FALSE(state().steal_open);
      EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
    } else {
      EXPECT_FALSE(view().average_score_label.visible);
      buzz('p');
      EXPECT_TRUE(state().p_buzzed);
    }
  }
}

// Without a time limit a problem earns no bonus from its first second, and one left open for an
// hour stays open, in every kind of game.
TEST_F(MoreTimeTest, NoTimeLimitNeverEndsAProblemByTime) {
  for (const GameKind kind : {GameKind{107, calculate_value, ten_problem_game},
                              GameKind{203, choose_formula, ten_problem_game},
                              GameKind{107, figure_formula, time_trial_game_type}}) {
    SCOPED_TRACE(::testing::Message() << kind);
    settings.time_allowance = TimeAllowance::unlimited;
    load(kind);
    start();
    tick(10);
    EXPECT_EQ(view().time_bonus.caption, "Time Bonus  0");
    EXPECT_EQ(view().score_label.caption, "Score  100");
    tick(36000);
    EXPECT_TRUE(state().clock_running);
    EXPECT_FALSE(view().start_label.visible);
    EXPECT_EQ(view().time_bonus.caption, "Time Bonus  0");
    answer_right();
    tick();
    EXPECT_EQ(state().total_score, 100);
  }
}

// The history, which every rank, average and recommendation is read from, keeps only the games
// timed as designed.
TEST_F(MoreTimeTest, OnlyGamesTimedAsDesignedReachTheHistory) {
  for (const TimeCase& c : time_cases) {
    SCOPED_TRACE(::testing::Message() << c);
    history.games.clear();
    load_with(c, {107, calculate_value, ten_problem_game});
    for (int n = 1; n <= 10; ++n) play_problem(stretched_ticks(c, 10), true);
    const int per_problem = c.factor > 0 ? 116 : 100;
    EXPECT_EQ(state().total_score, 10 * per_problem);
    EXPECT_EQ(settings.last_game_score, 10 * per_problem);
    EXPECT_TRUE(settings.last_game_saved);
    EXPECT_EQ(history_lines(), c.allowance == TimeAllowance::normal ? 1 : 0);
    EXPECT_EQ(view().start_label.caption, "show scores");
  }
}

}  // namespace
}  // namespace zenquo::testing

// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two-player rules that no other test would catch going wrong: who is named the winner, that
// losing points never ends a game, what a skip during a steal hides, and the tick of a time-out.
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

class CombatRules : public BoardTest {
 protected:
  void SetUp() override {
    load({107, calculate_value, combat_game_type});
    start();
    tick();
  }
  // The open problem won by `key`'s player, then the next problem opened.
  void win_problem(char key) {
    buzz(key);
    tick(10);
    answer_right();
    tick(20);
  }
  void lose_problem(char key) {
    buzz(key);
    tick(10);
    answer_wrong();
    game().click_skip();
    tick(30);
  }
  void next_problem() {
    start();
    tick();
  }
};

struct WinCase {
  const char* name;
  const char* wins;  // who wins each problem, in order
  const char* well_done;
};

class Winner : public CombatRules, public ::testing::WithParamInterface<WinCase> {};

TEST_P(Winner, GameOverPanelNamesTheWinner) {
  const WinCase& c = GetParam();
  for (const char* k = c.wins; *k != '\0'; ++k) {
    win_problem(*k);
    if (k[1] != '\0') next_problem();
  }
  ASSERT_EQ(view().start_label.caption, "Play Again");
  EXPECT_EQ(view().advanced_well_done_label.caption, c.well_done);
}

INSTANTIATE_TEST_SUITE_P(Board, Winner,
                         ::testing::Values(WinCase{"PStraight", "ppppp", "Well Done, Player P!!! "},
                                           WinCase{"PAfterQLed", "qqqqppppp", "Well Done, Player P!!! "},
                                           WinCase{"QStraight", "qqqqq", "Well Done, Player Q!!! "},
                                           WinCase{"QAfterPLed", "ppppqqqqq", "Well Done, Player Q!!! "}),
                         [](const auto& row) { return std::string(row.param.name); });

struct LossCase {
  const char* name;
  const char* losses;  // who loses a point on each problem, in order
  int q, p;
};

class Losses : public CombatRules, public ::testing::WithParamInterface<LossCase> {};

TEST_P(Losses, NeverEndTheGame) {
  const LossCase& c = GetParam();
  for (const char* k = c.losses; *k != '\0'; ++k) {
    lose_problem(*k);
    EXPECT_EQ(view().start_label.caption, "Next Problem") << "after loss " << (k - c.losses + 1);
    EXPECT_FALSE(view().chalk_board.visible);
    next_problem();
  }
  EXPECT_EQ(state().q_player_score, c.q);
  EXPECT_EQ(state().p_player_score, c.p);
  EXPECT_TRUE(state().clock_running);
}

INSTANTIATE_TEST_SUITE_P(Board, Losses,
                         ::testing::Values(LossCase{"QToMinusFive", "qqqqq", -5, 0},
                                           LossCase{"PToMinusSix", "pppppp", 0, -6},
                                           LossCase{"BothToMinusFive", "qpqpqpqpqp", -5, -5}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CombatRules, LosingFromFourPointsLeavesTheGameGoingAtThree) {
  for (int n = 0; n < 4; ++n) {
    win_problem('q');
    next_problem();
  }
  lose_problem('q');
  EXPECT_EQ(state().q_player_score, 3);
  EXPECT_EQ(view().start_label.caption, "Next Problem");
}

struct SkipCase {
  const char* name;
  char first;  // the player who buzzed in and answered wrong; the other one may steal
};

class SkipDuringSteal : public CombatRules, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipDuringSteal, HidesOnlyTheWaitingPlayersLabels) {
  const char first = GetParam().first;
  buzz(first);
  tick(10);
  answer_wrong();
  tick(5);
  ASSERT_TRUE(state().steal_open);
  game().click_skip();
  const bool q_waited = first == 'p';
  const BoardView& v = view();
  // The player who had the turn keeps the grey name and score; the one who waited loses all four.
  EXPECT_EQ(v.q_player_label.visible, !q_waited);
  EXPECT_EQ(v.q_player_score_label.visible, !q_waited);
  EXPECT_EQ(v.p_player_label.visible, q_waited);
  EXPECT_EQ(v.p_player_score_label.visible, q_waited);
  EXPECT_FALSE(v.q_combat_instructions_label.visible);
  EXPECT_FALSE(v.p_combat_instructions_label.visible);
  EXPECT_FALSE(v.q_player_border_shape.visible);
  EXPECT_FALSE(v.p_player_border_shape.visible);
}

INSTANTIATE_TEST_SUITE_P(Board, SkipDuringSteal,
                         ::testing::Values(SkipCase{"QAnsweredFirst", 'q'}, SkipCase{"PAnsweredFirst", 'p'}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TimeOutCase {
  double seconds;  // since the buzz-in, at the tick
  bool timed_out;
  const char* countdown;
};

class TimeOutTick : public CombatRules, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutTick, EndsTheTurnOnceTheRoundedTimePassesSeven) {
  const TimeOutCase& c = GetParam();
  buzz('q');
  clock.advance(c.seconds);
  game().timer2_tick();
  EXPECT_EQ(state().q_buzzed, !c.timed_out);
  EXPECT_EQ(state().q_player_score, c.timed_out ? -1 : 0);
  EXPECT_EQ(state().steal_open, c.timed_out);
  EXPECT_EQ(view().average_score_label.caption, c.countdown);
  if (c.timed_out) {
    EXPECT_EQ(view().instruction_label.caption, "Sorry, Player Q, you took too long to answer.");
  }
}

// Seconds are rounded half to even before they are compared with the limit of 7.
INSTANTIATE_TEST_SUITE_P(
    Board, TimeOutTick,
    ::testing::Values(TimeOutCase{6.5, false, "Time Left 1"}, TimeOutCase{7.0, false, "Time Left 0"},
                      TimeOutCase{7.49, false, "Time Left 0"}, TimeOutCase{7.5, true, "Time Left -1"},
                      TimeOutCase{8.5, true, "Time Left -1"}, TimeOutCase{9.6, true, "Time Left -3"}));

}  // namespace
}  // namespace zenquo::testing
